// What Windows itself reads of the program: both windows' styles and owner,
// as the desktop draws and arranges them, and the icon and version Explorer
// shows for delvoran.exe.

#include "game_harness.h"

#include <windows.h>

namespace {

LONG_PTR style(QWidget* window, int which)
{
    // winId() gives the native handle, creating the native window if it has none yet, so the flags
    // read are the ones Windows applies.
    return GetWindowLongPtrW(reinterpret_cast<HWND>(window->winId()), which);
}

// The sizes of the exe's first icon, as the icon directory lists them.
QList<int> iconSizes(HMODULE exe)
{
    QList<int> sizes;
    HRSRC found = FindResourceW(exe, MAKEINTRESOURCEW(1), RT_GROUP_ICON);
    // If the group is missing, directory stays null and the loop never runs, so an exe without an
    // icon yields an empty list.
    const auto* directory = found ? static_cast<const BYTE*>(LockResource(LoadResource(exe, found))) : nullptr;
    // A header of three WORDs, then 14 bytes an image, its width first (0 for 256).
    for (int i = 0; directory && i < reinterpret_cast<const WORD*>(directory)[2]; ++i)
        sizes.append(directory[6 + 14 * i] ? directory[6 + 14 * i] : 256);
    return sizes;
}

QString versionString(const QString& exe, const QString& name)
{
    const auto path = reinterpret_cast<const wchar_t*>(exe.utf16());
    // A zero size from a file without version data makes GetFileVersionInfoW fail, and an empty
    // string is returned.
    QByteArray block(static_cast<int>(GetFileVersionInfoSizeW(path, nullptr)), 0);
    void* value = nullptr;
    UINT length = 0;
    const QString key = u"\\StringFileInfo\\040504E2\\"_s + name;
    if (!GetFileVersionInfoW(path, 0, static_cast<DWORD>(block.size()), block.data())
        || !VerQueryValueW(block.data(), reinterpret_cast<const wchar_t*>(key.utf16()), &value, &length))
        return {};
    // The reported length counts the terminating null: "Delvoran" gives 9, so 8 characters are
    // kept.
    return QString::fromWCharArray(static_cast<const wchar_t*>(value), static_cast<int>(length) - 1);
}

}  // namespace

class WindowsTest : public QObject {
    Q_OBJECT

private slots:
    // Checks both windows' frame bits as Windows reports them; the click on Image4 comes before
    // about() is read, and each style test masks out the bits it checks, so other bits may vary
    // freely.
    void windowsFramedAsDesigned()
    {
        GameHarness game;
        game.click(u"Image4"_s);
        QWidget* about = game.about();
        const LONG_PTR gameStyle = style(&game.window(), GWL_STYLE);
        // Masking then comparing with the whole mask requires all three bits, not just any one of
        // them.
        QVERIFY((gameStyle & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX)) == (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX));
        QVERIFY(!(gameStyle & (WS_MAXIMIZEBOX | WS_THICKFRAME)));
        QVERIFY(!(style(&game.window(), GWL_EXSTYLE) & WS_EX_TOOLWINDOW));  // a task-bar button
        const LONG_PTR aboutStyle = style(about, GWL_STYLE);
        QVERIFY((aboutStyle & (WS_CAPTION | WS_SYSMENU)) == (WS_CAPTION | WS_SYSMENU));
        QVERIFY(!(aboutStyle & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME)));
        QVERIFY(style(about, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);  // none
        // The about window's owner must be the game window, which keeps it above the game window
        // and minimised along with it.
        QCOMPARE(GetWindow(reinterpret_cast<HWND>(about->winId()), GW_OWNER),
                 reinterpret_cast<HWND>(game.window().winId()));
    }

    void exeCarriesIconAndVersion()
    {
        const QString exe = QStringLiteral(DELVORAN_EXE);
        // Loaded only as resource data, so no code in the exe runs; versionString works from the
        // path and needs no module.
        HMODULE module = LoadLibraryExW(reinterpret_cast<const wchar_t*>(exe.utf16()), nullptr,
                                        LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        QVERIFY(module);
        // Order counts: the sizes must appear in the directory's order.
        QCOMPARE(iconSizes(module), (QList<int>{16, 24, 32, 48, 256}));
        FreeLibrary(module);
        QCOMPARE(versionString(exe, u"FileVersion"_s), QStringLiteral(DELVORAN_VERSION));
        QCOMPARE(versionString(exe, u"ProductName"_s), u"Delvoran"_s);
        GameHarness game;
        game.click(u"Image4"_s);
        QCOMPARE(versionString(exe, u"LegalCopyright"_s), game.find<tk::Label>(u"Label3"_s, game.about())->caption());
    }
};

QTEST_MAIN(WindowsTest)
#include "test_windows.moc"
