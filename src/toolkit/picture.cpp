/*
 * Looks pictures up by name in a compiled-in table and wraps their pixels in pixmaps; Picture
 * shows one at its natural size, reads its pixels only on first paint or take, and can go unlit
 * without leaving the window's elements.
 */
#include "picture.h"

#include "packed_pictures.h"

#include <QPainter>

#include <algorithm>
#include <utility>

namespace tk {

namespace {

const PackedPicture* packedPicture(QStringView name)
{
    const auto pictures = packedPictures();
    const auto found = std::find_if(pictures.begin(), pictures.end(), [name](const PackedPicture& picture) {
        return name == QStringView(picture.name.data(), qsizetype(picture.name.size()));
    });
    // A linear search; null for a name not in the table, which pictureSize turns into an empty
    // size and loadPicture into a null pixmap with a warning.
    return found == pictures.end() ? nullptr : &*found;
}

}  // namespace

QSize pictureSize(const QString& name)
{
    const PackedPicture* picture = packedPicture(name);
    return picture ? QSize(picture->width, picture->height) : QSize();
}

// The pixmap reads the compiled-in pixels in place: QPixmap keeps a
// read-only image's buffer rather than copying it.
QPixmap loadPicture(const QString& name)
{
    const PackedPicture* picture = packedPicture(name);
    if (!picture) {
        qWarning("No picture is compiled in as %s", qUtf8Printable(name));
        return {};
    }
    return QPixmap::fromImage(
        QImage(reinterpret_cast<const uchar*>(picture->pixels), picture->width, picture->height, picture->format));
}

Picture::Picture(QWidget* parent, const QString& name, float left, float top, const QString& picture)
    : Element(parent, name)
    , m_pictureName(picture)
{
    setAccessibleRole(QAccessible::Graphic);
    const QSize natural = pictureSize(picture);
    // Pixels to twips at 15 to one: a 32-pixel-wide picture is 480 twips wide.
    setRect(left, top, toTwips(natural.width()), toTwips(natural.height()));
}

const QPixmap& Picture::picture() const
{
    // The name is emptied as it is read, so the load happens once and later calls return the kept
    // pixmap.
    if (!m_pictureName.isEmpty())
        m_picture = loadPicture(std::exchange(m_pictureName, QString()));
    return m_picture;
}

void Picture::takePictureOf(const Picture& other)
{
    // Cleared first, or a still-unread own name would later replace the taken pixmap.
    m_pictureName.clear();
    m_picture = other.picture();
    setRect(left(), top(), toTwips(m_picture.width()), toTwips(m_picture.height()));
    setAccessibleName(other.accessibleName());
    update();
}

void Picture::setLit(bool lit)
{
    if (lit == m_lit)
        return;
    m_lit = lit;
    setAttribute(Qt::WA_TransparentForMouseEvents, !lit);
    update();
}

// Nearest neighbours: pixel art scaled for a high-density screen stays crisp
// only without smoothing.
void Picture::paintEvent(QPaintEvent*)
{
    if (!m_lit)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(rect(), picture());
}

}  // namespace tk
