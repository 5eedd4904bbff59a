#!/usr/bin/env bash
# Usage: tools/in-release.sh trixie tools/build-windows.sh STAGE...
#
# Builds Delvoran for 64-bit Windows, cross-compiled with MinGW-w64 in a
# chroot of Debian 13 (tools/in-release.sh). Stages, run in the order given:
#   qt   a static Qt for x86_64-w64-mingw32, built from Debian's own qtbase
#        source, kept in build/windows/qt-VERSION (VERSION the source's) and
#        built again only when that version or the configure options change
#   game delvoran.exe and the in-process test suites, in build/windows/game
#   test those suites under Wine, on a virtual X server, and the game
#        played there by pointer, photographed in build/windows/photos
#   package  the MSI and the zip, in build/windows/packages, and the MSI
#        installed, started, upgraded and removed under Wine
#   references  by hand, after game: test_reference's Windows pictures
#        written again, in tests/reference (look at them before committing)
# Installs what it needs with apt-get, so it is meant for the chroot; needs
# root. JOBS (default 2) sets how many compilers run at once.
set -euo pipefail

tree=$(cd "$(dirname "$0")/.." && pwd)
work=$tree/build/windows
toolchain=$tree/tools/windows/toolchain.cmake
jobs=${JOBS:-2}

say() { echo "build-windows: $*"; }
fail() { echo "build-windows: $*" >&2; exit 1; }
took() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }

install_packages() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return
  say "installing ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# apt-get source needs a deb-src line; the chroot has only its deb line.
enable_source_packages() {
  local list=/etc/apt/sources.list
  grep -q '^deb-src ' "$list" && return
  grep -q '^deb ' "$list" || fail "no deb line in $list to take a deb-src line from"
  sed -n 's/^deb /deb-src /p' "$list" >>"$list"
  say "added $(grep '^deb-src ' "$list" | tr '\n' ' ')to $list"
  apt-get update -qq
}

# The version of qtbase's source that apt-get source would fetch, read from
# the name of its .dsc.
qt_source_version() {
  local dsc
  dsc=$(apt-get source --print-uris qt6-base 2>/dev/null | awk '$2 ~ /\.dsc$/ { print $2 }')
  [ -n "$dsc" ] || fail "apt-get source does not know qt6-base"
  dsc=${dsc#qt6-base_}
  echo "${dsc%.dsc}"
}

# The smallest Qt the game and its Qt Test suites need: Core, Gui, Widgets
# and Test; the windows and offscreen platform plugins.
qt_configure_options() {
  local prefix=$1
  local options=(
    -prefix "$prefix"
    -release -optimize-size
    -static -static-runtime
    -nomake examples -nomake tests
    -no-sbom
    # Only the bundled third-party code: nothing of the build machine's.
    -no-pkg-config
    -qt-zlib -qt-pcre -qt-harfbuzz -qt-libpng -no-libjpeg
    # The offscreen plugin is built only with FreeType.
    -qt-freetype
    # Modules and features nothing of the game's uses.
    -no-opengl -no-feature-vulkan -no-dbus -no-icu
    -no-feature-sql -no-feature-network -no-feature-printsupport
    -no-feature-concurrent -no-feature-xml
    # Debian's source lacks the Wintab headers that tablet input needs.
    -no-feature-tabletevent
    # No direct2d platform plugin, whose sole want is Direct2D 1.1. Direct2D
    # itself stays: Qt 6.8 builds its DirectWrite font engine and font
    # database (the windows plugin's default) only with it, and without it
    # but with DirectWrite does not compile.
    -no-feature-direct2d1_1
    --
    -DCMAKE_TOOLCHAIN_FILE="$toolchain"
    # The build machine's Qt runs moc, rcc and uic; Debian keeps its CMake
    # files in a multiarch folder.
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_BUILD_MULTIARCH)/cmake"
  )
  printf '%s\n' "${options[@]}"
}

fetch_qt_source() {
  local version=$1 source=$2 download=$work/qt-download
  rm -rf "$download" "$source"
  mkdir -p "$download"
  # apt downloads as its own user, who must be able to write there.
  chown _apt "$download"
  (cd "$download" && apt-get source -qq --download-only qt6-base="$version" >/dev/null)
  # apt has checked the files against the archive's signed index already.
  dpkg-source -x "$download/qt6-base_$version.dsc" "$source" >"$download/unpack.log" 2>&1 ||
    { cat "$download/unpack.log"; fail "qtbase's source could not be unpacked"; }
  rm -rf "$download"
  [ "$(dpkg-parsechangelog -l "$source/debian/changelog" -SVersion)" = "$version" ] ||
    fail "the source fetched is not qtbase $version"
}

configure_qt() {
  local source=$1 build=$2 prefix=$3 start=$SECONDS
  local options
  mapfile -t options < <(qt_configure_options "$prefix")
  rm -rf "$build"
  mkdir -p "$build"
  say "configuring: configure ${options[*]}"
  (cd "$build" && "$source/configure" "${options[@]}" >configure.log 2>&1) ||
    { tail -n 40 "$build/configure.log"; fail "Qt's configure failed; its log: $build/configure.log"; }
  grep -E '^ *(Qt (Gui|Widgets|Testlib|Network|Xml)|FreeType|HarfBuzz|PNG|DirectWrite.*|Direct 2D|Styles) \.' \
    "$build/config.summary" || true
  say "configure took $(took $((SECONDS - start)))"
}

build_qt() {
  local build=$1 start=$SECONDS
  cmake --build "$build" --parallel "$jobs" >"$build/build.log" 2>&1 ||
    { grep -B5 -A20 -m3 'error:\|FAILED' "$build/build.log" | head -n 80; fail "Qt's build failed; its log: $build/build.log"; }
  say "build took $(took $((SECONDS - start)))"
}

install_qt() {
  local build=$1 start=$SECONDS
  cmake --install "$build" >"$build/install.log" 2>&1 ||
    { tail -n 20 "$build/install.log"; fail "Qt's install failed; its log: $build/install.log"; }
  say "install took $(took $((SECONDS - start)))"
}

stage_qt() {
  install_packages g++-mingw-w64-x86-64-posix cmake ninja-build dpkg-dev qt6-base-dev qt6-base-dev-tools
  enable_source_packages
  local version prefix stamp host
  version=$(qt_source_version)
  prefix=$work/qt-$version
  stamp=$prefix/.delvoran-built
  # The stamp holds the configure options; Qt built with others is built again.
  if [ -e "$stamp" ] && cmp -s "$stamp" <(qt_configure_options "$prefix"); then
    say "Qt $version is built already, in $prefix: nothing to do"
    return
  fi
  if [ -e "$stamp" ]; then say "Qt $version in $prefix was configured otherwise: building it again"; fi
  # moc, rcc and uic come from the build machine's Qt, which must be the
  # very version whose source is built.
  host=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
  [ "$host" = "$version" ] || fail "qt6-base-dev-tools is $host but the source is $version"

  local source=$work/qt-$version.source build=$work/qt-$version.build
  rm -rf "$prefix"
  say "fetching qtbase $version"
  fetch_qt_source "$version" "$source"
  configure_qt "$source" "$build" "$prefix"
  build_qt "$build"
  install_qt "$build"
  rm -rf "$source" "$build"
  qt_configure_options "$prefix" >"$stamp"
  say "Qt $version installed in $prefix: $(du -sh "$prefix" | cut -f1)"
}

# The Qt that the qt stage built for this source version.
built_qt() {
  local prefix
  prefix=$work/qt-$(qt_source_version)
  [ -e "$prefix/.delvoran-built" ] || fail "no Qt built in $prefix: run the qt stage first"
  echo "$prefix"
}

# The game and its in-process suites, warnings as errors, against the static
# Qt. The picture packer runs from a native build of the same tree.
stage_game() {
  install_packages icoutils qt6-translations-l10n g++ qt6-base-dev ninja-build
  local qt start=$SECONDS
  qt=$(built_qt)
  cmake -S "$tree" -B "$work/host-tools" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDELVORAN_BUILD_TESTS=OFF >/dev/null
  cmake --build "$work/host-tools" --target delvoran_pack_pictures >/dev/null
  cmake -S "$tree" -B "$work/game" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DDELVORAN_WERROR=ON \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DDELVORAN_WINDOWS_QT="$qt" -DCMAKE_PREFIX_PATH="$qt" \
    -DDELVORAN_HOST_TOOLS="$work/host-tools" -DCMAKE_CROSSCOMPILING_EMULATOR=wine >/dev/null
  cmake --build "$work/game" --parallel "$jobs" >"$work/game.log" 2>&1 || { tail -n 40 "$work/game.log"; fail "the game's build failed"; }
  say "delvoran.exe built in $(took $((SECONDS - start))): $(stat -c %s "$work/game/src/delvoran.exe") bytes"
}

# A Wine prefix of its own, made afresh (about 15 s). Wine hands a program
# none of Qt's variables from Linux, so the one that sends Qt Test's output
# to the console goes into the prefix's environment.
fresh_wine_prefix() {
  export WINEPREFIX HOME WINEDEBUG=-all WINEDLLOVERRIDES=winemenubuilder.exe=d
  WINEPREFIX=$(mktemp -d)/prefix HOME=$(dirname "$WINEPREFIX")
  wineboot --init >/dev/null 2>&1 || fail "Wine could not make a prefix"
  wine reg add 'HKCU\Environment' /v QT_FORCE_STDERR_LOGGING /d 1 /f >/dev/null 2>&1
  wineserver -w
}

# Windows' display scaling for what runs next in the prefix: 100 % is 96 DPI.
set_display_scale() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d $(($1 * 96 / 100)) /f >/dev/null 2>&1
  wineserver -w
}

on_virtual_screen() {
  xvfb-run -a -s '-screen 0 1280x1024x24 -nolisten tcp' "$@"
}

# test_reference at a display scaling, in percent.
pictures_at() {
  set_display_scale "$1"
  on_virtual_screen ctest --test-dir "$work/game" --output-on-failure -R '^test_reference$'
}

# The in-process suites under Wine, on Qt's own Windows platform, on a
# virtual X server; then the windows' pictures at the display scalings
# Windows offers above 100 %; then delvoran.exe played by pointer to a word
# won and one lost, at 100 and 150 %, photographed in build/windows/photos.
# Wine's own fonts are in the prefix, as a player's Wine has them.
stage_test() {
  install_packages wine wine64 fonts-wine xvfb xauth xdotool imagemagick python3
  fresh_wine_prefix
  on_virtual_screen ctest --test-dir "$work/game" --output-on-failure
  local percent
  for percent in 125 150 200; do
    say "the pictures at $percent % display scaling"
    pictures_at "$percent"
  done
  for percent in 100 150; do
    say "delvoran.exe played by pointer at $percent % display scaling"
    set_display_scale "$percent"
    mkdir -p "$work/photos/$percent"
    on_virtual_screen python3 "$tree/tests/pointer_session.py" "$tree/src/dictionary/dictionary.cpp" \
      "$work/photos/$percent" wine "$work/game/src/delvoran.exe"
    wineserver -k || true
  done
  rm -rf "$(dirname "$WINEPREFIX")"
}

# By hand only, never from CI: the Windows pictures test_reference compares
# with, written again into tests/reference/ from what this build draws.
# Look at every one before committing it.
stage_references() {
  install_packages wine wine64 fonts-wine xvfb xauth
  fresh_wine_prefix
  wine reg add 'HKCU\Environment' /v DELVORAN_WRITE_REFERENCES /d "$tree/tests/reference" /f >/dev/null 2>&1
  local percent
  for percent in 100 125 150 200; do pictures_at "$percent"; done
  rm -rf "$(dirname "$WINEPREFIX")"
}

# The MSI and the zip, and the MSI installed, started, upgraded and removed
# under Wine.
stage_package() {
  install_packages wixl msitools zip wine wine64 fonts-wine xvfb xauth xdotool
  rm -rf "$work/packages"
  "$tree/tools/windows/package.sh" "$work/game/src/delvoran.exe" "$(qt_source_version)" "$work/packages"
  "$tree/tools/windows/check-msi.sh" "$work/packages"/Delvoran-*-x64.msi
  say "packages: $(cd "$work/packages" && stat -c '%n %s bytes' -- *)"
}

[ $# -gt 0 ] || { sed -n '2,17s/^# \{0,1\}//p' "$0" >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || fail "needs root (for apt-get)"
for stage in "$@"; do
  case $stage in
    qt) stage_qt ;;
    game) stage_game ;;
    test) stage_test ;;
    package) stage_package ;;
    references) stage_references ;;
    *) fail "no stage $stage (known: qt, game, test, package, references)" ;;
  esac
done
