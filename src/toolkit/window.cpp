#include "window.h"

#include "element.h"
#include "title_bar.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>
#include <QUrl>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace tk {

namespace {

// A top-level window is a window to assistive technology, not the filler
// Qt makes of a plain widget: screen readers read its title only then.
QAccessibleInterface* accessibleWindow(const QString&, QObject* object)
{
    auto* window = qobject_cast<Window*>(object);
    return window ? new QAccessibleWidget(window, QAccessible::Window) : nullptr;
}

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(u"wayland"_s);
}

// With Qt's own Wayland frames switched off, a desktop that leaves the frame
// to the program shows none at all, and that looks the same from here as a
// desktop that draws one; the window's own bar is the safe side.
bool waylandFramesSwitchedOff()
{
    return onWayland() && qEnvironmentVariableIntValue("QT_WAYLAND_DISABLE_WINDOWDECORATION") != 0;
}

}  // namespace

Window::Window(QWidget* owner, const QString& name, Frame frame, QSizeF clientTwips, const QString& caption)
    : QWidget(owner)
{
    // Installed before Qt first asks about a window, as it asks only once.
    static const bool factoryInstalled = (QAccessible::installFactory(accessibleWindow), true);
    Q_UNUSED(factoryInstalled);
    m_announcer = new Element(this, u"Announcer"_s);
    // A notification, as screen readers speak one when it is shown. It has
    // no size, so it paints nothing and a review of the screen passes it by,
    // and it takes no mouse.
    m_announcer->setAccessibleRole(QAccessible::Notification);
    m_announcer->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_announcer->setRect(0, 0, 0, 0);
    m_announcer->hide();
    setObjectName(name);
    setWindowTitle(caption);
    Qt::WindowFlags flags
        = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    flags |= frame == Frame::FixedToolWindow ? Qt::Tool : Qt::Window | Qt::WindowMinimizeButtonHint;
    m_frame = frame;
    setFixedSize(toPixels(static_cast<float>(clientTwips.width())), toPixels(static_cast<float>(clientTwips.height())));
    setWindowFlags(flags);
    if (waylandFramesSwitchedOff())
        drawOwnTitleBar();
    QPalette colors = palette();
    colors.setColor(QPalette::Window, kButtonFace);
    colors.setColor(QPalette::WindowText, Qt::black);
    setPalette(colors);
    setAutoFillBackground(true);
    setMouseTracking(true);
}

void Window::showInFront()
{
    show();
    raise();
    activateWindow();
}

void Window::announce(const QString& text)
{
    // Kept on the notification whichever way it is spoken, for a screen
    // reader that asks for the latest message.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // From Qt 6.8 on, an announcement reaches screen readers that speak
    // announcements; the notification stays hidden, or they would say the
    // text twice.
    m_announcer->setAccessibleName(text);
    QAccessibleAnnouncementEvent announcement(this, text);
    QAccessible::updateAccessibility(&announcement);
#else
    // Orca speaks a notification when it is shown, not when its text
    // changes, so each message hides it and shows it anew.
    m_announcer->hide();
    m_announcer->setAccessibleName(text);
    m_announcer->show();
#endif
}

QPoint Window::clientOrigin() const
{
    return m_titleBar ? QPoint(0, TitleBar::kHeight) : QPoint();
}

void Window::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    const auto type = event->type();
    if (m_titleBar
        && (type == QEvent::ActivationChange || type == QEvent::WindowTitleChange || type == QEvent::WindowIconChange))
        m_titleBar->update();
}

void Window::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    m_closed = event->isAccepted();
}

// A picture dragged above the client area passes under the bar, as it
// would under a desktop's frame; the layout stacks its elements after the
// bar was made.
void Window::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (onWayland() && !m_frameKnown) {
        takeFrameFromQt();
        if (!m_titleBar)
            windowHandle()->installEventFilter(this);
    }
    if (m_titleBar)
        m_titleBar->raise();
}

// A desktop that leaves the frame to the program may say so only in its
// first answer to the window, before its first frame is drawn.
bool Window::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && !m_frameKnown) {
        m_frameKnown = true;
        watched->removeEventFilter(this);
        takeFrameFromQt();
    }
    return QWidget::eventFilter(watched, event);
}

// Qt draws a frame on Wayland only where the desktop does not, and that
// frame offers maximise, by a button or a double-click, whatever the
// window's fixed size (and GNOME carries it out). Where the desktop draws
// one (KWin), it honours the size, so the window keeps it.
void Window::takeFrameFromQt()
{
    if (!m_titleBar && windowHandle()->frameMargins() != QMargins())
        drawOwnTitleBar();
}

void Window::drawOwnTitleBar()
{
    // Alone: Qt takes a minimise button hint as a wish for its frame.
    const Qt::WindowFlags flags = (windowFlags() & Qt::WindowType_Mask) | Qt::FramelessWindowHint;
    if (QWindow* shown = windowHandle()) {
        // Changed in place: setWindowFlags() would make the window anew.
        overrideWindowFlags(flags);
        shown->setFlags(flags);
    } else {
        setWindowFlags(flags);
    }
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->move(child->pos() + QPoint(0, TitleBar::kHeight));
    setFixedSize(size() + QSize(0, TitleBar::kHeight));
    m_titleBar = new TitleBar(this, m_frame == Frame::FixedSingle);
    // Shown with the window, or now if it is shown already.
    if (isVisible())
        m_titleBar->show();
    m_titleBar->raise();
}

void Window::mousePressEvent(QMouseEvent* event)
{
    emitMouse(this, &Window::mouseDown, *event, clientOrigin());
}

void Window::mouseMoveEvent(QMouseEvent* event)
{
    emitMouse(this, &Window::mouseMove, *event, clientOrigin());
}

void Window::mouseReleaseEvent(QMouseEvent* event)
{
    emitMouse(this, &Window::mouseUp, *event, clientOrigin());
}

void messageBox(QWidget* parent, const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Warning, title, QString(text).replace(u"\r\n"_s, u"\n"_s), QMessageBox::Ok, parent);
    box.exec();
}

bool installCzechQtTexts()
{
    // Qt's own folder on Linux; compiled into the program where Qt is part
    // of it, as on Windows.
    for (const QString& folder : {QLibraryInfo::path(QLibraryInfo::TranslationsPath), u":/translations"_s}) {
        auto* texts = new QTranslator(QCoreApplication::instance());
        if (texts->load(QLocale(QLocale::Czech), u"qtbase"_s, u"_"_s, folder))
            return QCoreApplication::installTranslator(texts);
        delete texts;
    }
    return false;
}

void openAddress(const QUrl& address)
{
    QDesktopServices::openUrl(address);
}

}  // namespace tk
