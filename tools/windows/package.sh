#!/usr/bin/env bash
# Usage: tools/windows/package.sh EXE QT_SOURCE_VERSION OUTPUT_DIR
#
# Packs a built delvoran.exe for Windows into OUTPUT_DIR:
#   Delvoran-VERSION-x64.msi  a per-user Windows Installer package, made with
#                             wixl from packaging/windows/delvoran.wxs
#   Delvoran-VERSION-x64.zip  the same files to run from any folder
# VERSION is the one of project() in the top CMakeLists.txt. EXE's folder
# must hold the program's icon, delvoran.ico, which the build makes.
# QT_SOURCE_VERSION is the version of Debian's qt6-base source package the
# static Qt was built from (6.8.2+dfsg-9+deb13u2, say); the packages say where
# to get that source. The zip is the same, byte for byte, for the same inputs
# and commit (its files' times are the last commit's, or SOURCE_DATE_EPOCH).
# Needs wixl, msiinfo (msitools) and zip, as Debian packages them.
set -euo pipefail

tree=$(cd "$(dirname "$0")/../.." && pwd)

fail() { echo "package: $*" >&2; exit 1; }

[ $# -eq 3 ] || { sed -n '2,14s/^# \{0,1\}//p' "$0" >&2; exit 2; }
exe=$1 qt_version=$2 out=$3

for tool in wixl msiinfo zip; do
  command -v "$tool" >/dev/null ||
    fail "needs $tool: apt-get install $( [ "$tool" = zip ] && echo zip || echo wixl msitools)"
done

# The version, from the one line that states it.
version=$(sed -nE 's/^project\(delvoran VERSION ([0-9]+\.[0-9]+\.[0-9]+)[ )].*/\1/p' "$tree/CMakeLists.txt")
[ -n "$version" ] || fail "found no project(delvoran VERSION X.Y.Z ...) in $tree/CMakeLists.txt"

# A Debian version: [epoch:]upstream[-revision], nothing a shell or a URL
# would read as more.
[[ $qt_version =~ ^([0-9]+:)?[0-9][A-Za-z0-9.+~]*(-[A-Za-z0-9.+~]+)?$ ]] ||
  fail "'$qt_version' is not a Debian version such as 6.8.2+dfsg-9+deb13u2"

[ -f "$exe" ] || fail "no program at $exe"
# A 64-bit Windows program: "MZ", and at the offset stored at 0x3c the
# signature "PE\0\0" and the machine 0x8664 (x86-64).
[ "$(head -c2 "$exe")" = MZ ] || fail "$exe is not a Windows program"
pe=$(od -An -t u4 -j 60 -N 4 "$exe" | tr -d ' ')
[ "$(od -An -t x1 -j "$pe" -N 6 "$exe" | tr -d ' \n')" = 504500006486 ] ||
  fail "$exe is not a 64-bit (x86-64) Windows program"
icon=$(dirname "$exe")/delvoran.ico
[ -f "$icon" ] || fail "no delvoran.ico beside $exe (the build makes it there)"

mkdir -p "$out"
out=$(cd "$out" && pwd)
name=Delvoran-$version-x64
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
stage=$scratch/stage
mkdir "$stage"

cp "$exe" "$stage/delvoran.exe"
cp "$icon" "$stage/delvoran.ico"
cp "$tree/LICENSE" "$stage/LICENSE"
snapshot_version=${qt_version//+/%2B}
snapshot_version=${snapshot_version//:/%3A}
cat >"$stage/QT-SOURCE.txt" <<EOF
Delvoran $version for Windows: Qt

delvoran.exe has the Qt libraries linked in statically. Qt is free
software, under the GNU Lesser General Public License version 3 (LGPL-3)
and, in parts, the GNU General Public License (GPL).

This Qt was built from Debian's source package qt6-base, version
$qt_version. On Debian, with source packages enabled:

    apt-get source qt6-base=$qt_version

or download it from
https://snapshot.debian.org/package/qt6-base/$snapshot_version/

Delvoran itself is free software under the GNU General Public License,
version 3 or later: see LICENSE.


Delvoran $version pro Windows: Qt

Program delvoran.exe obsahuje staticky přilinkované knihovny Qt. Qt je
svobodný software, šířený pod licencí GNU LGPL verze 3 (LGPL-3) a zčásti
pod licencí GNU GPL.

Toto Qt bylo sestaveno ze zdrojového balíku qt6-base z Debianu, verze
$qt_version. V Debianu se zapnutými zdrojovými balíky:

    apt-get source qt6-base=$qt_version

nebo ke stažení na
https://snapshot.debian.org/package/qt6-base/$snapshot_version/

Delvoran sám je svobodný software pod licencí GNU GPL verze 3 nebo
novější: viz soubor LICENSE.
EOF

# The installer. wixl gives it a new product code and package code each
# time, as a major upgrade wants.
msi=$out/$name.msi
rm -f "$msi"
wixl --arch x64 -D Version="$version" -D StageDir="$stage" \
  -o "$msi" "$tree/packaging/windows/delvoran.wxs" >"$scratch/wixl.log" 2>&1 ||
  { cat "$scratch/wixl.log" >&2; rm -f "$msi"; fail "wixl failed"; }
# wixl may warn of an attribute it does not know, which it then leaves out.
if grep -q . "$scratch/wixl.log"; then
  cat "$scratch/wixl.log" >&2
  rm -f "$msi"
  fail "wixl warned of the above"
fi
[ "$(msiinfo export "$msi" Property | tr -d '\r' | awk -F'\t' '$1 == "ProductVersion" { print $2 }')" = "$version" ] ||
  fail "$msi does not carry ProductVersion $version"

# The zip: sorted entries, no folders, one fixed time and mode for every
# file, and no extra fields (-X), so the same files make the same zip.
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$tree" log -1 --format=%ct 2>/dev/null || true)}
[[ $epoch =~ ^[0-9]+$ ]] || fail "no SOURCE_DATE_EPOCH and no git commit to take a time from"
portable=$scratch/portable
mkdir "$portable"
for file in delvoran.exe LICENSE QT-SOURCE.txt; do
  cp "$stage/$file" "$portable/$file"
  chmod 644 "$portable/$file"
  touch -d "@$epoch" "$portable/$file"
done
zip_file=$out/$name.zip
rm -f "$zip_file"
(cd "$portable" && LC_ALL=C ls | LC_ALL=C sort | TZ=UTC0 zip -X -D -9 -q "$zip_file" -@)

ls -l "$msi" "$zip_file" | awk '{ print "package: wrote " $NF " (" $5 " bytes)" }'
