// The tick floor: the least a Qt client pays to show a clock that moves once
// a second, as the game window does while a word is in play. No widgets: a
// raster window of the game window's size whose paint draws one caption,
// "Čas slova : 0:0:N", anew each second, repainting only the caption's place.
// What the game pays above it with a word in play is its own.

#include "first_frame.h"

#include <QFont>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QRasterWindow>
#include <QTimer>

#include <utility>

namespace {

const QRect kCaption{160, 216, 120, 13};

class Clock : public QRasterWindow {
public:
    void tick()
    {
        ++m_seconds;
        update(kCaption);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (std::exchange(m_first, false)) {
            painter.fillRect(QRect(QPoint(), size()), QColor(236, 233, 216));
            bench::reportFrameBeingPainted(this);
        }
        painter.fillRect(kCaption, QColor(236, 233, 216));
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(11);
        painter.setFont(font);
        painter.drawText(kCaption, Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("Čas slova : 0:%1:%2").arg(m_seconds / 60).arg(m_seconds % 60));
    }

private:
    int m_seconds = 0;
    bool m_first = true;
};

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    Clock window;
    window.setTitle(QStringLiteral("Delvoran tick floor"));
    window.resize(328, 364);
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, &window, [&window] { window.tick(); });
    clock.start(1000);
    window.show();
    return QGuiApplication::exec();
}
