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

[ $# -ge 1 ] && [ $# -le 2 ] || { sed -n '2,15s/^# \{0,1\}//p' "$0" >&2; exit 2; }
for tool in wine wineserver winepath msiinfo msiextract xvfb-run xauth xdotool; do
  command -v "$tool" >/dev/null || die "needs $tool (apt-get install wine wine64 msitools xvfb xauth xdotool)"
done
# A display of its own for the program's window, where no other window
# named Delvoran can be.
if [ -z "${DELVORAN_CHECK_MSI_XVFB:-}" ]; then
  export DELVORAN_CHECK_MSI_XVFB=1
  exec xvfb-run -a -s '-screen 0 1280x1024x24 -nolisten tcp' "$0" "$@"
fi

failures=0
pass() { say "ok: $*"; }
fail() { echo "check-msi: FAILED: $*" >&2; failures=$((failures + 1)); }
# check DESCRIPTION COMMAND...: passes when the command succeeds.
check() {
  local what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}

scratch=$(mktemp -d)
cleanup() {
  # Only this prefix's wineserver and the programs it runs, all started here.
  if [ -d "$scratch/prefix" ]; then WINEPREFIX=$scratch/prefix wineserver -k 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT

# --- The packages ------------------------------------------------------------

# table MSI NAME: the rows of one of its tables, tab-separated.
table() { msiinfo export "$1" "$2" | tr -d '\r' | tail -n +4; }
property() { table "$1" Property | awk -F'\t' -v p="$2" '$1 == p { print $2 }'; }
# The folders MSI makes inside the user's profile that no RemoveFile row
# removes on uninstall (ICE64's rule). Wine removes emptied folders by
# itself, so only this shows such a folder left behind, as Windows would.
unremoved_folders() {
  local profile='^(AppDataFolder|LocalAppDataFolder|ProgramMenuFolder|StartMenuFolder|StartupFolder|DesktopFolder|PersonalFolder|FavoritesFolder|SendToFolder|TemplateFolder)$'
  awk -F'\t' -v profile="$profile" '
    FNR == 1 { part++ }
    part == 1 { parent[$1] = $2; next }
    part == 2 && $3 == "" && ($5 == 2 || $5 == 3) { removed[$4] = 1 }
    END {
      for (folder in parent) {
        if (folder ~ profile || folder in removed) continue
        for (up = parent[folder]; up != ""; up = parent[up]) if (up ~ profile) { print folder; break }
      }
    }' <(table "$1" Directory) <(table "$1" RemoveFile; echo) | LC_ALL=C sort
}
msis=()
declare -A code version name_version payload
for file in "$@"; do
  [ -f "$file" ] || die "no MSI at $file"
  msi=$(cd "$(dirname "$file")" && pwd)/$(basename "$file")
  name_version[$msi]=$(basename "$msi" | sed -nE 's/^Delvoran-([0-9]+\.[0-9]+\.[0-9]+)-x64\.msi$/\1/p')
  [ -n "${name_version[$msi]}" ] || die "$file is not named Delvoran-VERSION-x64.msi"
  code[$msi]=$(property "$msi" ProductCode)
  version[$msi]=$(property "$msi" ProductVersion)
  [ -n "${code[$msi]}" ] && [ -n "${version[$msi]}" ] || die "$file has no ProductCode or ProductVersion"
  # Its files, to compare the installed ones with; msiextract makes the
  # folders the MSI names, which are flattened here.
  payload[$msi]=$scratch/payload-${#msis[@]}
  mkdir "${payload[$msi]}"
  (cd "${payload[$msi]}" && msiextract "$msi" >/dev/null && find . -mindepth 2 -type f -exec mv -n {} . \;) ||
    die "msiextract could not unpack $file"
  msis+=("$msi")
  say "$(basename "$msi"): ProductVersion ${version[$msi]}, ProductCode ${code[$msi]}"
done
first=${msis[0]}
second=${msis[-1]}
newer=false
upgrade_code=$(property "$first" UpgradeCode)
if [ "$second" != "$first" ]; then
  check "both MSIs have the upgrade code $upgrade_code" test "$(property "$second" UpgradeCode)" = "$upgrade_code"
  case $(printf '%s\n' "${version[$first]}" "${version[$second]}" | sort -uV | tr '\n' ' ') in
    "${version[$first]} ${version[$second]} ") newer=true ;;
    "${version[$first]} ") ;;
    *) die "$(basename "$second") (${version[$second]}) is older than $(basename "$first") (${version[$first]})" ;;
  esac
fi

# Per-user: no ALLUSERS, so Windows Installer installs for the current user,
# and the summary's word count has bit 8, "elevated privileges are not
# required", so Windows asks for no administrator.
for msi in "${msis[@]}"; do
  check "$(basename "$msi") sets no ALLUSERS (a per-user install)" test -z "$(property "$msi" ALLUSERS)"
  word_count=$(msiinfo suminfo "$msi" | awk -F': ' '$1 == "Source" { print $2 + 0 }')
  check "$(basename "$msi") needs no elevation (word count ${word_count:-none} has bit 8)" \
    test $((${word_count:-0} & 8)) -eq 8
  left=$(unremoved_folders "$msi" | paste -sd' ')
  check "$(basename "$msi") removes every folder it makes in the profile${left:+ (not: $left)}" test -z "$left"
done

# --- A fresh prefix ----------------------------------------------------------

# Everything Wine writes stays in the scratch folder: the prefix, and HOME,
# where Wine would put menu entries and icons for the Linux desktop (turned
# off besides, as they are no part of Windows).
export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/run WINEPREFIX=$scratch/prefix
export WINEDEBUG=-all WINEDLLOVERRIDES=winemenubuilder.exe=d
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
say "making a Wine prefix in $WINEPREFIX"
wineboot --init >"$scratch/wineboot.log" 2>&1 || { cat "$scratch/wineboot.log" >&2; die "wineboot failed"; }
wineserver -w

win() { wine cmd /c echo "$1" 2>/dev/null | tr -d '\r'; }
unix_path() { realpath -m "$(winepath -u "$1" 2>/dev/null)"; }
local_appdata=$(unix_path "$(win '%LOCALAPPDATA%')")
appdata=$(unix_path "$(win '%APPDATA%')")
[ -d "$local_appdata" ] && [ -d "$appdata" ] || die "could not find the user's AppData folders"
install_dir=$local_appdata/Programs/Delvoran
shortcut=$appdata/Microsoft/Windows/Start\ Menu/Programs/Delvoran.lnk
uninstall='Software\Microsoft\Windows\CurrentVersion\Uninstall'

# A registry file's keys and values, one a line ("KEY" and "KEY<tab>VALUE"),
# sorted, without the times Wine stamps on each key.
registry_listing() {
  awk '
    /^\[/ { key = $0; sub(/^\[/, "", key); sub(/\][^]]*$/, "", key); print key; next }
    /^#/ || /^;/ || /^WINE REGISTRY/ || /^$/ { next }
    { line = $0
      while (line ~ /\\$/ && (getline more) > 0) { sub(/\\$/, "", line); sub(/^ +/, "", more); line = line more }
      print key "\t" line }' "$1" | LC_ALL=C sort
}
files_listing() { (cd "$WINEPREFIX/drive_c" && find . -printf '%y %p\n' | LC_ALL=C sort); }
registry_listing "$WINEPREFIX/user.reg" >"$scratch/user.reg.before"
files_listing >"$scratch/files.before"

# --- Helpers -----------------------------------------------------------------

# reg_value KEY NAME: the data of a registry value, if there is one.
reg_value() {
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
    awk -v name="$2" 'index($0, "    " name "    ") == 1 {
      data = substr($0, length(name) + 9); sub(/^[A-Z_]+ {0,4}/, "", data); print data; found = 1 }
      END { exit !found }'
}
reg_key() { wine reg query "$1" >/dev/null 2>&1; }
no_reg_key() { ! reg_key "$1"; }
# The Installed-apps entries named Delvoran, as HIVE\...\{CODE}, one a line.
delvoran_entries() {
  local hive
  for hive in HKCU HKLM; do
    wine reg query "$hive\\$uninstall" /s 2>/dev/null | tr -d '\r' |
      awk '/^HKEY_/ { key = $0 } $0 == "    DisplayName    REG_SZ    Delvoran" { print key }'
  done
}
# only_entry CODE: the one Installed-apps entry named Delvoran is CODE's.
only_entry() {
  local entries
  entries=$(delvoran_entries)
  [ "$(wc -l <<<"$entries")" -eq 1 ] && [ "${entries##*\\}" = "$1" ]
}
# Windows Installer's packed form of a GUID, as its registry keys name it.
# The first three groups reversed, the rest with each pair of digits swapped.
packed() {
  local g=${1//[\{\}-]/} out="" i
  for ((i = 7; i >= 0; i--)); do out+=${g:i:1}; done
  for ((i = 11; i >= 8; i--)); do out+=${g:i:1}; done
  for ((i = 15; i >= 12; i--)); do out+=${g:i:1}; done
  for ((i = 16; i < 32; i += 2)); do out+=${g:i+1:1}${g:i:1}; done
  echo "$out"
}
# check_value KEY NAME DATA: the registry value is there and holds DATA.
check_value() {
  local data
  data=$(reg_value "$1" "$2") || data="no such value"
  if [ "$data" = "$3" ]; then pass "its $2 is $3"; else fail "its $2 is $3 (it is: $data)"; fi
}
# is_icon WINDOWS_PATH: the file there starts as an .ico does.
is_icon() {
  [ -n "$1" ] && [ "$(od -An -tx1 -N4 "$(unix_path "$1")" 2>/dev/null | tr -d ' \n')" = 00000100 ]
}
runs=0
run_msiexec() {
  local status=0
  last_log=$scratch/msiexec-$((++runs)).log
  wine msiexec "$1" "$(winepath -w "$2")" /qn /l*v "$(winepath -w "$last_log")" >/dev/null 2>&1 || status=$?
  wineserver -w
  return "$status"
}
show_log() { grep -aiE 'error|fail' "$last_log" | head -n 20 >&2 || true; }
install() {
  local status=0
  say "installing $(basename "$1")${2:+ $2}"
  run_msiexec /i "$1" || status=$?
  [ "$status" -eq 0 ] || { show_log; die "msiexec /i $(basename "$1") failed (exit status $status)"; }
}

check_installed() {
  local msi=$1 pc=${code[$1]} file entry hive key icon source target link_icon
  check "delvoran.exe installed in $install_dir, as the MSI carries it" \
    cmp -s "$install_dir/delvoran.exe" "${payload[$msi]}/delvoran.exe"
  check "LICENSE installed beside it, the repository's" cmp -s "$install_dir/LICENSE" "$tree/LICENSE"
  check "QT-SOURCE.txt installed beside it, naming Qt's source" \
    grep -sqE '^ +apt-get source qt6-base=[0-9]' "$install_dir/QT-SOURCE.txt"

  check "Start-menu shortcut $shortcut" test -s "$shortcut"
  # The link names its target in ANSI, and its icon in UTF-16: without its
  # zero bytes, ASCII.
  target=$(winepath -w "$install_dir/delvoran.exe" 2>/dev/null)
  check "the shortcut starts $target" grep -saqF "$target" "$shortcut"
  link_icon=$([ -f "$shortcut" ] && tr -d '\0' <"$shortcut" | grep -aoE '[A-Z]:\\[ -9;-~]*\.ico' | head -n1 || true)
  check "the shortcut's icon (${link_icon:-none}) is an icon file" is_icon "$link_icon"

  # Windows keeps a per-user install's entry under HKCU; Wine 10 writes
  # every entry under HKLM, whatever the scope, so both are looked in.
  entry=""
  for hive in HKCU HKLM; do
    if reg_key "$hive\\$uninstall\\$pc"; then entry+="${entry:+ }$hive"; fi
  done
  check "one Installed-apps entry $uninstall\\$pc (found in: ${entry:-none})" test "$(wc -w <<<"$entry")" -eq 1
  hive=${entry%% *}
  [ -n "$hive" ] || return 0
  key="$hive\\$uninstall\\$pc"
  check_value "$key" DisplayName Delvoran
  check_value "$key" DisplayVersion "${name_version[$msi]}"
  check_value "$key" Publisher "Vantik Software"
  check_value "$key" HelpLink https://www.delvoran.cz/
  # Installed apps shows DisplayIcon or, for Windows Installer's own
  # entries, the ProductIcon it registered from ARPPRODUCTICON. Wine writes
  # only the latter.
  if icon=$(reg_value "$key" DisplayIcon); then
    source=DisplayIcon
  else
    source="ProductIcon of HKCU\\Software\\Microsoft\\Installer\\Products\\$(packed "$pc")"
    icon=$(reg_value "HKCU\\Software\\Microsoft\\Installer\\Products\\$(packed "$pc")" ProductIcon) || icon=""
  fi
  icon=${icon%,*}
  check "its icon ($source: ${icon:-none}) is an icon file" is_icon "$icon"
  check "registered for the current user (HKCU\\Software\\Microsoft\\Installer\\Products)" \
    reg_key "HKCU\\Software\\Microsoft\\Installer\\Products\\$(packed "$pc")"
  check "not registered for the machine (HKLM\\Software\\Classes\\Installer\\Products)" \
    no_reg_key "HKLM\\Software\\Classes\\Installer\\Products\\$(packed "$pc")"
}

# --- Install and start ---------------------------------------------------------

install "$first"
check_installed "$first"

say "starting the installed delvoran.exe"
status=0
timeout -k 5 3 wine "$install_dir/delvoran.exe" >"$scratch/run.log" 2>&1 &
runner=$!
sleep 2.5
windows=$(xdotool search --onlyvisible --name '^Delvoran$' 2>/dev/null | wc -l || true)
wait "$runner" || status=$?
check "delvoran.exe kept running for 3 s (exit status $status; 124: stopped by the check)" test "$status" -eq 124
[ "$status" -eq 124 ] || cat "$scratch/run.log" >&2
check "delvoran.exe showed a window titled Delvoran ($windows found)" test "$windows" -ge 1
wineserver -w

# --- The second install --------------------------------------------------------

if [ "$second" = "$first" ]; then
  install "$first" "again"
else
  install "$second" "to replace $(basename "$first")"
  check_installed "$second"
  check "no entry of $(basename "$first") left (${code[$first]})" \
    eval 'no_reg_key "HKCU\\$uninstall\\${code[$first]}" && no_reg_key "HKLM\\$uninstall\\${code[$first]}"'
fi
check "one Installed-apps entry named Delvoran, $(basename "$second")'s: $(delvoran_entries | tr '\n' ' ')" \
  only_entry "${code[$second]}"

if $newer; then
  say "installing $(basename "$first") again, which must refuse to replace ${version[$second]}"
  status=0
  run_msiexec /i "$first" || status=$?
  check "msiexec refused the downgrade (exit status $status)" test "$status" -ne 0
  # The package's own refusal: it found the newer one installed. (Wine logs
  # the launch condition's message nowhere.)
  check "the package saw ${version[$second]} installed (WIX_DOWNGRADE_DETECTED)" \
    grep -aqF "WIX_DOWNGRADE_DETECTED = ${code[$second]}" "$last_log"
  check "${version[$second]} is still the one installed: $(delvoran_entries | tr '\n' ' ')" \
    only_entry "${code[$second]}"
  check "delvoran.exe is still ${version[$second]}'s" \
    cmp -s "$install_dir/delvoran.exe" "${payload[$second]}/delvoran.exe"
fi

# --- Uninstall -------------------------------------------------------------------

say "uninstalling $(basename "$second")"
status=0
run_msiexec /x "$second" || status=$?
[ "$status" -eq 0 ] || { show_log; die "msiexec /x $(basename "$second") failed (exit status $status)"; }
left=$(find "$install_dir" 2>/dev/null | tr '\n' ' ' || true)
check "nothing left of the install folder${left:+: $left}" test ! -e "$install_dir"
check "no shortcut left" test ! -e "$shortcut"
for msi in "${msis[@]}"; do
  for hive in HKCU HKLM; do
    check "no $hive\\$uninstall\\${code[$msi]}" no_reg_key "$hive\\$uninstall\\${code[$msi]}"
  done
done
check "no Installed-apps entry named Delvoran" test -z "$(delvoran_entries)"
check "no HKCU\\Software\\Vantik Software" no_reg_key "HKCU\\Software\\Vantik Software"

# What the prefix's drive C: and user.reg hold now, against before the
# install. Ignored, as Windows Installer's own:
#  - the folders AppData\Roaming\Microsoft\Installer, where Windows
#    Installer caches a per-user product's icons, and Windows\Installer,
#    where it caches the MSI; what it put in them must go, but the empty
#    folders stay, as they do on Windows;
#  - the empty keys Software\Microsoft\Installer\{Features,Products,
#    UpgradeCodes}, Windows Installer's registration roots for the user,
#    which it leaves when their last product goes.
# The listings leave out the times Wine stamps on every key it touches.
wineserver -w
files_listing >"$scratch/files.after"
registry_listing "$WINEPREFIX/user.reg" >"$scratch/user.reg.after"

diff "$scratch/files.before" "$scratch/files.after" | grep -E '^[<>]' >"$scratch/files.diff" || true
ignored_files='> d \./(users/[^/]+/AppData/Roaming/Microsoft|windows)/Installer'
grep -xE "$ignored_files" "$scratch/files.diff" | sed 's/^/check-msi: ignored, Windows Installer'"'"'s cache folder: /' || true
file_changes=$(grep -vxE "$ignored_files" "$scratch/files.diff" || true)
check "drive C: is as before the install${file_changes:+:
$file_changes}" test -z "$file_changes"

diff "$scratch/user.reg.before" "$scratch/user.reg.after" | grep -E '^[<>]' >"$scratch/user.reg.diff" || true
ignored_keys='> Software\\\\Microsoft\\\\Installer\\\\(Features|Products|UpgradeCodes)'
grep -xE "$ignored_keys" "$scratch/user.reg.diff" | sed 's/^/check-msi: ignored, Windows Installer'"'"'s empty root: /' || true
registry_changes=$(grep -vxE "$ignored_keys" "$scratch/user.reg.diff" || true)
check "user.reg is as before the install${registry_changes:+:
$registry_changes}" test -z "$registry_changes"

# And neither registry file names the product, the publisher or their codes.
names=(Delvoran "Vantik Software" "$(packed "$upgrade_code")")
for msi in "${msis[@]}"; do names+=("${code[$msi]}" "$(packed "${code[$msi]}")"); done
mentions=$(grep -aiF "${names[@]/#/-e}" "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg" || true)
check "neither registry file names any of: ${names[*]}${mentions:+:
$mentions}" test -z "$mentions"

if [ "$failures" -gt 0 ]; then
  echo "check-msi: $failures check(s) FAILED" >&2
  exit 1
fi
say "all checks passed"
