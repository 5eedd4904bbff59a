/*
 * Decides before Qt starts whether a display can be reached and, on Windows, which platform plugin
 * Qt should use, both from the arguments and environment variables.
 */
#include "platform.h"

#include <QByteArrayView>
#include <QtGlobal>

#include <cstdlib>
#include <string_view>

namespace tk {

namespace {

bool set(const char* name)
{
    const char* value = std::getenv(name);
    // Unset and set-but-empty both count as not set.
    return value != nullptr && *value != '\0';
}

bool platformNamed(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Only the option itself is looked for; its value is Qt's to check.
        if (argument == "-platform" || argument == "--platform")
            return true;
    }
    return set("QT_QPA_PLATFORM");
}

}  // namespace

bool displayAvailable(int argc, char* argv[])
{
#ifdef Q_OS_WIN
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return true;
#else
    return platformNamed(argc, argv) || set("DISPLAY") || set("WAYLAND_DISPLAY");
#endif
}

void chooseTextRendering(int argc, char* argv[])
{
#ifdef Q_OS_WIN
    if (!platformNamed(argc, argv))
        qputenv("QT_QPA_PLATFORM", DELVORAN_WINDOWS_PLATFORM);
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
#endif
}

}  // namespace tk
