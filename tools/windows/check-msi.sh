#!/usr/bin/env bash
# Usage: tools/windows/check-msi.sh MSI [SECOND_MSI]
#
# What a player does with the installer, under Wine, in a fresh prefix of its
# own: installs MSI for the current user; checks the program, the licence
# files, the Start-menu shortcut and the entry in Installed apps; starts the
# program; installs a second time; uninstalls; and fails if anything of it is
# left. The second install is MSI again, or SECOND_MSI: a newer version, or
# another build of the same one, which must replace MSI; a newer one must
# then refuse to be downgraded to MSI. The MSIs are named as
# tools/windows/package.sh names them, Delvoran-VERSION-x64.msi, and VERSION
# is what Installed apps must show. Runs under an Xvfb of its own. Needs
# wine, wine64, msitools, xvfb, xauth and xdotool, as Debian packages them.
# Prints each check; exits with 1 if any fails.
set -euo pipefail

tree=$(cd "$(dirname "$0")/../.." && pwd)
say() { echo "check-msi: $*"; }
die() { echo "check-msi: FAILED: $*" >&2; exit 1; }
failures=0
# check DESCRIPTION COMMAND...: passes when the command succeeds.
check() {
  if "${@:2}"; then say "ok: $1"; else echo "check-msi: FAILED: $1" >&2; failures=$((failures + 1)); fi
}

[ $# -ge 1 ] && [ $# -le 2 ] || { sed -n '2,14s/^# \{0,1\}//p' "$0" >&2; exit 2; }
for tool in wine wineserver winepath msiinfo msiextract xvfb-run xauth xdotool; do
  command -v "$tool" >/dev/null || die "needs $tool (apt-get install wine wine64 msitools xvfb xauth xdotool)"
done
# A display of its own, where no other window named Delvoran can be.
[ -n "${DELVORAN_CHECK_MSI_XVFB:-}" ] || DELVORAN_CHECK_MSI_XVFB=1 exec xvfb-run -a -s '-screen 0 1280x1024x24 -nolisten tcp' "$0" "$@"
first=$(realpath -e "$1") && second=$(realpath -e "${2:-$1}") || die "no such MSI: $*"
scratch=$(mktemp -d)
# Only this prefix's wineserver and the programs it runs, all started here.
trap '[ ! -d "$scratch/prefix" ] || WINEPREFIX=$scratch/prefix wineserver -k || true; rm -rf "$scratch"' EXIT

# --- The packages, as files -------------------------------------------------

table() { msiinfo export "$1" "$2" | tr -d '\r' | tail -n +4; }
property() { table "$1" Property | awk -F'\t' -v p="$2" '$1 == p { print $2 }'; }
version_in_name() { basename "$1" | sed -nE 's/^Delvoran-([0-9]+\.[0-9]+\.[0-9]+)-x64\.msi$/\1/p'; }
# The folders MSI makes in the user's profile that no RemoveFile row removes
# on uninstall (ICE64's rule). Wine removes emptied folders by itself, so
# only the tables show such a folder, which Windows would leave behind.
unremoved_folders() {
  awk -F'\t' -v profile='^((Local)?AppData|ProgramMenu|StartMenu|Startup|Desktop|Personal)Folder$' '
    FNR == 1 { part++ }
    part == 1 { parent[$1] = $2 }
    part == 2 && $3 == "" && ($5 == 2 || $5 == 3) { removed[$4] = 1 }
    END { for (f in parent) if (f !~ profile && !(f in removed))
            for (up = parent[f]; up != ""; up = parent[up]) if (up ~ profile) { print f; break } }
  ' <(table "$1" Directory) <(table "$1" RemoveFile; echo) | LC_ALL=C sort | paste -sd' '
}
# Per-user: no ALLUSERS, so Windows Installer installs for the current user
# alone, and bit 8 of the summary's word count, "elevated privileges are not
# required", so Windows asks for no administrator.
check_package() {
  local name words left
  name=$(basename "$1")
  [ -n "$(version_in_name "$1")" ] || die "$name is not named Delvoran-VERSION-x64.msi"
  check "$name sets no ALLUSERS (a per-user install)" test -z "$(property "$1" ALLUSERS)"
  words=$(msiinfo suminfo "$1" | awk -F': ' '$1 == "Source" { print $2 + 0 }')
  check "$name needs no elevation (word count ${words:-none} has bit 8)" test $((${words:-0} & 8)) -eq 8
  left=$(unremoved_folders "$1")
  check "$name removes every folder it makes in the profile${left:+ (not: $left)}" test -z "$left"
}

# --- A fresh prefix ------------------------------------------------------------

# Everything Wine writes stays in the scratch folder, HOME too; its menu
# entries for the Linux desktop are turned off, as no part of Windows.
make_prefix() {
  export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/run WINEPREFIX=$scratch/prefix
  export WINEDEBUG=-all WINEDLLOVERRIDES=winemenubuilder.exe=d
  mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
  say "making a Wine prefix in $WINEPREFIX"
  wineboot --init >"$scratch/wineboot.log" 2>&1 || { cat "$scratch/wineboot.log" >&2; die "wineboot failed"; }
  wineserver -w
}
windows_variable() { wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
unix_path() { realpath -m "$(winepath -u "$1" 2>/dev/null)"; }
# What the prefix holds, to diff: every file and folder of drive C:, and each
# key and value of the user's registry, without the times Wine stamps on keys.
snapshot() {
  wineserver -w
  (cd "$WINEPREFIX/drive_c" && find . -printf '%y %p\n') | LC_ALL=C sort >"$scratch/files.$1"
  awk '/^\[/ { key = $0; sub(/\][^]]*$/, "]", key); print key; next }
    /^(#|;|WINE REGISTRY|$)/ { next } { print key "\t" $0 }' "$WINEPREFIX/user.reg" | LC_ALL=C sort >"$scratch/user.reg.$1"
}

# --- Installing ------------------------------------------------------------------

# run_msiexec ACTION MSI: runs msiexec without a UI, for its exit status; its
# log is $log.
run_msiexec() {
  local status=0
  say "msiexec $1 $(basename "$2")"
  log=$(mktemp -p "$scratch" msiexec-XXXX.log)
  wine msiexec "$1" "$(winepath -w "$2")" /qn /l*v "$(winepath -w "$log")" >/dev/null 2>&1 || status=$?
  wineserver -w
  return "$status"
}
msiexec_failed() { grep -aiE 'error|fail' "$log" | head -n 20 >&2; die "msiexec failed (its log's errors above)"; }
# Windows Installer's packed GUID, as its registry keys name it: the first
# three groups reversed, the rest with each pair of digits swapped.
packed() {
  local g=${1//[\{\}-]/} out="" i
  for i in 7 6 5 4 3 2 1 0 11 10 9 8 15 14 13 12 17 16 19 18 21 20 23 22 25 24 27 26 29 28 31 30; do out+=${g:i:1}; done
  echo "$out"
}
# is_icon WINDOWS_PATH: the file there starts as an .ico does.
is_icon() { [ -n "$1" ] && [ "$(od -An -tx1 -N4 "$(unix_path "$1")" 2>/dev/null | tr -d ' \n')" = 00000100 ]; }
# reg_value KEY NAME: the value's data; none if there is no such key or value.
reg_value() { { wine reg query "$1" /v "$2" 2>/dev/null || true; } | tr -d '\r' | sed -n "s/^    $2    REG_[A-Z_]*    //p"; }
# The Installed-apps entries named Delvoran, as HKEY_...\{CODE}, one a line.
# Windows keeps a per-user install's entry under HKCU; Wine 10 writes it
# under HKLM, whatever the scope, so both are looked in.
delvoran_entries() {
  local hive
  for hive in HKCU HKLM; do wine reg query "$hive\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall" /s || true; done 2>/dev/null |
    tr -d '\r' | awk '/^HKEY_/ { key = $0 } $0 == "    DisplayName    REG_SZ    Delvoran" { print key }'
}
# check_entry MSI: Installed apps lists Delvoran once, as MSI's product (so
# a replaced version's entry is gone), with its version, publisher and link.
check_entry() {
  local entry pair name want got
  entry=$(delvoran_entries)
  check "one Installed-apps entry named Delvoran, $(basename "$1")'s: ${entry:-none}" \
    test "$(sed 's/.*\\//' <<<"$entry")" = "$(property "$1" ProductCode)"
  for pair in "DisplayVersion=$(version_in_name "$1")" "Publisher=Vantik Software" "HelpLink=https://www.delvoran.cz/"; do
    name=${pair%%=*} want=${pair#*=}
    got=$(reg_value "$entry" "$name")
    check "its $name is $want (found: ${got:-none})" test "$got" = "$want"
  done
}
check_installed() {
  local payload target icon
  payload=$(mktemp -d -p "$scratch")
  msiextract -C "$payload" "$1" >/dev/null || die "msiextract could not unpack $1"
  check "delvoran.exe installed in $install_dir, as the MSI carries it" \
    cmp -s "$install_dir/delvoran.exe" "$(find "$payload" -name delvoran.exe | head -n1)"
  check "LICENSE installed beside it, the repository's" cmp -s "$install_dir/LICENSE" "$tree/LICENSE"
  check "QT-SOURCE.txt installed beside it, naming Qt's source" \
    grep -sqE '^ +apt-get source qt6-base=[0-9]' "$install_dir/QT-SOURCE.txt"
  # The link names its target in ANSI, and its icon in UTF-16: without its
  # zero bytes, ASCII.
  target=$(winepath -w "$install_dir/delvoran.exe" 2>/dev/null)
  check "Start-menu shortcut $shortcut starts $target" grep -saqF "$target" "$shortcut"
  icon=$(tr -d '\0' 2>/dev/null <"$shortcut" | grep -aoE '[A-Z]:\\[ -9;-~]*\.ico' | head -n1 || true)
  check "the shortcut's icon (${icon:-none}) is an icon file" is_icon "$icon"
  check_entry "$1"
  # Installed apps shows a Windows Installer entry's ProductIcon when it has
  # no DisplayIcon, as Wine's have not. Found under HKCU, it also shows the
  # product is registered for the user, not the machine.
  icon=$(reg_value "HKCU\\Software\\Microsoft\\Installer\\Products\\$(packed "$(property "$1" ProductCode)")" ProductIcon)
  check "its icon, the user's ProductIcon (${icon:-none}), is an icon file" is_icon "${icon%,*}"
}

# The program keeps running for 3 s (so it did not fail to start or crash)
# and shows its window.
check_program_runs() {
  local status=0 windows
  timeout -k 5 3 wine "$install_dir/delvoran.exe" >"$scratch/run.log" 2>&1 &
  sleep 2.5
  windows=$(xdotool search --onlyvisible --name '^Delvoran$' 2>/dev/null | wc -l || true)
  wait $! || status=$?
  check "delvoran.exe kept running for 3 s (exit status $status; 124: stopped by the check)" test "$status" -eq 124
  [ "$status" -eq 124 ] || cat "$scratch/run.log" >&2
  check "delvoran.exe showed a window titled Delvoran ($windows found)" test "$windows" -ge 1
  wineserver -w
}

# Installing the older MSI over the newer must fail and change nothing.
check_downgrade_refused() {
  local status=0
  run_msiexec /i "$1" || status=$?
  check "msiexec refused the downgrade (exit status $status)" test "$status" -ne 0
  check_entry "$2"
}

# Nothing of the install is left: drive C: and user.reg are as before it,
# but for Windows Installer's own folders (its caches of icons and MSIs) and
# empty registration roots, which stay on Windows too, and the user's empty
# fonts key, which Windows has from the start and Wine makes when a program
# first asks for the fonts; and no Installed-apps entry is left (Wine writes
# it under HKLM, outside user.reg).
check_nothing_left() {
  local what changes own='> (d \./(users/[^/]+/AppData/Roaming/Microsoft|windows)/Installer|\[Software\\\\Microsoft\\\\(Installer\\\\(Features|Products|UpgradeCodes)|Windows NT\\\\CurrentVersion\\\\Fonts)\])'
  snapshot after
  for what in files user.reg; do
    changes=$(diff "$scratch/$what.before" "$scratch/$what.after" | grep -E '^[<>]' | grep -vxE "$own" || true)
    check "$what as before the install${changes:+:
$changes}" test -z "$changes"
  done
  changes=$(delvoran_entries)
  check "no Installed-apps entry left${changes:+: $changes}" test -z "$changes"
}

# --- What a player does ----------------------------------------------------------

v1=$(version_in_name "$first") v2=$(version_in_name "$second")
check_package "$first"
[ "$second" = "$first" ] || check_package "$second"
make_prefix
install_dir=$(unix_path "$(windows_variable LOCALAPPDATA)")/Programs/Delvoran
shortcut=$(unix_path "$(windows_variable APPDATA)")/Microsoft/Windows/Start\ Menu/Programs/Delvoran.lnk
snapshot before

run_msiexec /i "$first" || msiexec_failed
check_installed "$first"
check_program_runs
run_msiexec /i "$second" || msiexec_failed
check_installed "$second"
[ "$v2" = "$v1" ] || check_downgrade_refused "$first" "$second"
run_msiexec /x "$second" || msiexec_failed
check_nothing_left

[ "$failures" -eq 0 ] || die "$failures check(s)"
say "all checks passed"
