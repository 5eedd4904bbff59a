#include "game_window.h"
#include "platform.h"

#ifdef DELVORAN_REPORT_FIRST_FRAME
#include "first_frame.h"
#endif

#include <QApplication>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    // Without a display Qt's default platform aborts with a core dump; say
    // instead how to get one.
    if (!tk::displayAvailable(argc, argv)) {
        std::fputs("Delvoran needs a graphical display and found none: start it from a desktop "
                   "session, or under a virtual display with `xvfb-run ./run.sh`.\n",
                   stderr);
        return EXIT_FAILURE;
    }
    tk::chooseTextRendering(argc, argv);
    // Over X11's shared-memory image path every frame waits for a round
    // trip to the server. The About window sends twenty tiny frames a second
    // while its marks blink, and there the wait costs more than copying the
    // few pixels: without it the window idles at about half the CPU time.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    // Read while connecting; the browser the link starts should not inherit it.
    qunsetenv("QT_XCB_NO_MITSHM");
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(u"cz.delvoran.Delvoran"_s);
    tk::installCzechQtTexts();
    GameWindow window;
#ifdef DELVORAN_REPORT_FIRST_FRAME
    bench::reportFirstFrameWhenAsked(window);
#endif
    window.show();
    return QApplication::exec();
}
