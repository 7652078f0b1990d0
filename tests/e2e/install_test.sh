#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the result: the files
# a desktop needs are there and pass the freedesktop validators, they point at
# each other correctly, and the installed player starts on its own (libapp.so
# and the assets come from the prefix, not from the build tree).
#
# Usage: install_test.sh BUILD_DIR [INSTALL_PREFIX (not used: a temporary one is)]
# shellcheck source=lib/harness.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/lib/harness.sh"

BUILD=$(cd "${1:?usage: install_test.sh BUILD_DIR}" && pwd)
CACHE=$BUILD/CMakeCache.txt
[ -f "$CACHE" ] || tw_fail "$BUILD is not a configured build directory"
[ -x "$BUILD/marrowdeck" ] || tw_fail "$BUILD/marrowdeck is not built"
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null 2>&1 ||
    tw_fail "$tool is missing: install desktop-file-utils and appstream (scripts/deps)"
done

cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$CACHE" | head -n1; }

tw_harness_init
PREFIX=$TW_WORK/prefix
cmake --install "$BUILD" --prefix "$PREFIX" >"$TW_WORK/logs/install.log" 2>&1 ||
  tw_fail "cmake --install failed: $(cat "$TW_WORK/logs/install.log")"

BIN=$PREFIX/$(cache_value CMAKE_INSTALL_BINDIR)/marrowdeck
LIBAPP=$PREFIX/$(cache_value CMAKE_INSTALL_LIBDIR)/marrowdeck/libapp.so
PROBE=$PREFIX/$(cache_value CMAKE_INSTALL_LIBDIR)/marrowdeck/marrowdeck-probe
SHARE=$PREFIX/share
DESKTOP=$SHARE/applications/org.tunewright.desktop
METAINFO=$SHARE/metainfo/org.tunewright.metainfo.xml
SVG=$SHARE/icons/hicolor/scalable/apps/org.tunewright.svg
PNG=$SHARE/icons/hicolor/128x128/apps/org.tunewright.png

# ---- the expected files
[ -x "$BIN" ] || tw_fail "no executable $BIN"
[ -x "$PROBE" ] || tw_fail "no executable $PROBE (the duration probe's helper)"
missing=()
for f in "$LIBAPP" "$SHARE/marrowdeck/assets/LICENSE" "$DESKTOP" "$METAINFO" "$SVG"; do
  [ -s "$f" ] || missing+=("${f#"$PREFIX"/}")
done
[ ${#missing[@]} -eq 0 ] || tw_fail "not installed: ${missing[*]}"
"$TW_PYTHON" -c '
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
sys.exit(0 if root.tag == "{http://www.w3.org/2000/svg}svg" else "root element is " + root.tag)
' "$SVG" || tw_fail "the scalable icon is not an SVG document"
if [ "$(cache_value TW_ICON_PNG_RENDERED)" = ON ]; then
  [ -s "$PNG" ] || tw_fail "the build rendered a 128 px icon but it was not installed"
  # PNG signature, then the IHDR chunk: width and height as 32-bit big-endian.
  header=$(od -An -tx1 -N24 "$PNG" | tr -d ' \n')
  [ "${header:0:16}" = 89504e470d0a1a0a ] || tw_fail "$PNG is not a PNG file"
  [ "${header:32:16}" = 0000008000000080 ] || tw_fail "$PNG is not 128x128 (IHDR $header)"
  icons="scalable SVG and 128x128 PNG"
else
  echo "note: no SVG renderer was found when the build was configured; scalable icon only"
  icons="scalable SVG"
fi
tw_pass "installed: bin, libapp.so, assets, desktop entry, metainfo, $icons icon"

# ---- the validators
out=$(desktop-file-validate "$DESKTOP" 2>&1) || tw_fail "desktop-file-validate rejects the entry:
$out"
[ -z "$out" ] || echo "desktop-file-validate says:
$out"
tw_pass "desktop-file-validate accepts $(basename "$DESKTOP")"

# The id is the application id the running player registers with, so that
# desktops match its windows to the entry; it has two labels, which the
# validator warns about. Any other warning or error fails the test.
ACCEPTED_WARNING=cid-desktopapp-is-not-rdns
appstream_check() {
  local what=$1 out status=0 unexpected
  shift
  out=$(appstreamcli "$@" 2>&1) || status=$?
  echo "appstreamcli $1:"
  # shellcheck disable=SC2001  # indents every line, not one substitution
  sed 's/^/  /' <<<"$out"
  # 0: clean; 3: issues found, which are sorted out below.
  [ "$status" -eq 0 ] || [ "$status" -eq 3 ] || tw_fail "appstreamcli $1 could not run (status $status)"
  unexpected=$(grep -E '^\s*[EW]:' <<<"$out" | grep -v "W: .*$ACCEPTED_WARNING" || true)
  [ -z "$unexpected" ] || tw_fail "appstreamcli $1 reports on $what:
$unexpected"
  [ "$status" -eq 0 ] || echo "  (only the expected $ACCEPTED_WARNING: see above)"
}
appstream_check "the metainfo file" validate --no-net --pedantic "$METAINFO"
# The tree check also follows the launchable to the installed desktop entry.
appstream_check "the installed tree" validate-tree --no-net --pedantic "$PREFIX"
tw_pass "appstreamcli validate and validate-tree report no errors"

# ---- the files refer to each other and to the build
desktop_key() { sed -n "s/^$1=//p" "$DESKTOP" | head -n1; }
exec_cmd=$(desktop_key Exec)
exec_cmd=${exec_cmd%% *}
[ -x "$(dirname "$BIN")/$exec_cmd" ] || tw_fail "Exec=$exec_cmd does not name an installed program"
[ "$(desktop_key Icon)" = "$(basename "$SVG" .svg)" ] ||
  tw_fail "Icon=$(desktop_key Icon) does not name the installed icon $(basename "$SVG")"
read -r meta_id launchable release_version < <("$TW_PYTHON" -c '
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
release = root.find("releases/release")
print(root.findtext("id"), root.findtext("launchable[@type=\"desktop-id\"]"),
      release.get("version") if release is not None else "none")
' "$METAINFO")
[ "$meta_id" = org.tunewright ] || tw_fail "metainfo id is $meta_id, not the application id org.tunewright"
[ "$launchable" = "$(basename "$DESKTOP")" ] ||
  tw_fail "metainfo launchable $launchable is not the installed entry $(basename "$DESKTOP")"
project_version=$(cache_value CMAKE_PROJECT_VERSION)
[ "$release_version" = "$project_version" ] ||
  tw_fail "newest metainfo release is $release_version but the project is $project_version"
tw_pass "Exec, Icon, launchable and release version match what is installed and built"

# ---- the installed player runs from the prefix alone
unset LD_LIBRARY_PATH
resolved=$(ldd "$BIN" | sed -n 's/^\s*libapp\.so => \(\S*\).*/\1/p')
if [ -z "$resolved" ] || [ "$(realpath "$resolved")" != "$(realpath "$LIBAPP")" ]; then
  tw_fail "the installed program loads libapp.so from '${resolved:-nowhere}', not $LIBAPP"
fi
# The duration probe's helper runs from the prefix too and answers its protocol.
probe_out=$("$PROBE" "$TW_WORK/missing.mp3" 2>/dev/null) ||
  tw_fail "the installed $(basename "$PROBE") did not run"
[[ $probe_out == "error "* ]] || tw_fail "the installed probe answered '$probe_out' for a missing file"
tw_start_app installed "$BIN"
installed=$TW_LAST_PID
tw_wait_window "$installed"
installed_wid=$TW_LAST_WID
tw_poll 2000 grep -q 'CliArgs=' "$(tw_app_dir)/log.txt" || tw_fail "the installed player wrote no log"
if grep -q 'cannot start' "$TW_WORK/logs/installed.err"; then
  tw_fail "the installed player could not start: $(cat "$TW_WORK/logs/installed.err")"
fi
tw_close_window "$installed_wid"
tw_wait_exit "$installed" 5000
[ "$TW_EXIT_STATUS" -eq 0 ] || tw_fail "the installed player ended with status $TW_EXIT_STATUS"
tw_pass "the installed player starts, finds its assets and closes with status 0"

# Without its assets the same install must refuse to start: proof that the run
# above really read them from the prefix.
# A song opened from a file manager: the launcher runs the desktop entry's
# Exec line with the file, the way the desktop does.
command -v ffmpeg >/dev/null 2>&1 || tw_fail "ffmpeg is missing (scripts/deps)"
SONG="$TW_WORK/opened song.mp3"
ffmpeg -nostdin -loglevel error -f lavfi -i "sine=frequency=440:duration=3" \
  -metadata title="Opened Song" "$SONG" || tw_fail "ffmpeg could not make a song"
launched_window() { [ -n "$(tw_windows)" ]; }
MARROWDECK_AUDIO_SINK="fakesink sync=true" PATH="$(dirname "$BIN"):$PATH" \
  gio launch "$DESKTOP" "$SONG" >"$TW_WORK/logs/launch.out" 2>&1 ||
  tw_fail "gio launch failed: $(cat "$TW_WORK/logs/launch.out")"
tw_poll 15000 launched_window || tw_fail "no window after launching the desktop entry with a song"
launched_wid=$(tw_windows | head -n1)
launched=$(xdotool getwindowpid "$launched_wid")
TW_PIDS+=("$launched")
tw_poll 15000 grep -q 'played .*Opened Song' "$(tw_app_dir)/log.txt" ||
  tw_fail "the song opened through the desktop entry was not played: $(grep -a 'cliArgs\|CliArgs\|_playFileFromPath' "$(tw_app_dir)/log.txt")"
tw_close_window "$launched_wid"
tw_poll 5000 tw_not_alive "$launched" || tw_fail "the launched player did not end"
tw_pass "a song opened through the desktop entry plays"

mv "$SHARE/marrowdeck/assets/LICENSE" "$TW_WORK/LICENSE.moved"
tw_start_app no_assets "$BIN"
no_assets=$TW_LAST_PID
tw_wait_window "$no_assets"
tw_poll 2000 grep -q 'LICENSE' "$TW_WORK/logs/no_assets.err" ||
  tw_fail "the player did not report the missing LICENSE asset"
tw_close_window "$TW_LAST_WID"
tw_wait_exit "$no_assets" 5000
[ "$TW_EXIT_STATUS" -eq 1 ] ||
  tw_fail "without its assets the installed player ended with status $TW_EXIT_STATUS, expected 1"
tw_pass "the installed player reads its assets from the prefix (refuses to start without them)"

echo "install: 7 passed, 0 failed"
