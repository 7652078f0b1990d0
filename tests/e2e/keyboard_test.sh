#!/usr/bin/env bash
# Drives the player from the keyboard alone, on a private display and bus:
# moving through the Tracks list and playing from it, the playback keys, the
# search field taking the typing, the sidebar and back, the item menu, and a
# key remapped in keyMappings.json after a restart.
# Keys go through the X server (`xdotool key` with the pointer inside the
# window: with no window manager the keyboard follows the pointer); `xdotool
# key --window` sends synthetic events the toolkit ignores. Letters are sent
# lower-case: the bindings name them by their upper-case label, and `key J`
# would be Shift+J.
# Observes through the media session (playerctl), the accessibility bus
# (lib/atspi.py) and the debug log's focus state switches
# (`Swap state to: "SidebarNav"`).
#
# Usage: keyboard_test.sh BUILD_DIR
# shellcheck source=lib/harness.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/lib/harness.sh"

BUILD=${1:?usage: keyboard_test.sh BUILD_DIR}
APP=$(cd "$BUILD" && pwd)/marrowdeck
[ -x "$APP" ] || tw_fail "$APP is not built (cmake --build $BUILD --target marrowdeck)"
for tool in ffmpeg playerctl import; do
  command -v "$tool" >/dev/null 2>&1 || tw_fail "missing tool: $tool (install the packages in scripts/deps)"
done
"$TW_PYTHON" -c 'import pyatspi' 2>/dev/null ||
  tw_fail "$TW_PYTHON cannot import pyatspi (install python3-pyatspi and at-spi2-core)"

tw_harness_init
export MARROWDECK_AUDIO_SINK="fakesink sync=true"
APP_DIR=$(tw_app_dir)
CONFIG=$APP_DIR/config.json
KEYMAP=$APP_DIR/keyMappings.json
# The log: the running player's standard output (one file per run).
LOG=/dev/null
MUSIC=$TW_WORK/music
STEP=setup
APP_PID=""
WID=""

# ---- helpers

# On failure the screen, the buttons on it and the focus switches are kept
# beside the logs.
fail() {
  local shots=$TW_WORK/shots
  mkdir -p "$shots"
  if import -window root "$shots/step-$STEP.png" 2>/dev/null; then
    echo "screenshot at failure: $shots/step-$STEP.png" >&2
  fi
  if [ -n "$APP_PID" ]; then at buttons >"$shots/step-$STEP-buttons.txt" 2>&1 || true; fi
  echo "focus switches so far: $(swaps | tr '\n' ' ')" >&2
  tw_fail "step $STEP: $*"
}

at() { "$TW_PYTHON" "$TW_E2E_LIB/atspi.py" "$APP_PID" "$@"; }

# Output is captured before it is searched: with pipefail, `at … | grep -q`
# fails whenever grep stops reading early.
buttons_now() { at "$@" buttons 2>/dev/null | cut -f1; }
# The header's title is the only label that reads like a page: the sidebar
# entries with the same words are buttons.
header_is() {
  local labels page
  labels=$(at labels 2>/dev/null) || return 1
  grep -qxF -- "$1" <<<"$labels" || return 1
  for page in Tracks Settings Appearance Sync Plugins; do
    [ "$page" = "$1" ] && continue
    if grep -qxF -- "$page" <<<"$labels"; then return 1; fi
  done
}

# The item menu's entries are told from the transport buttons (which have a
# "Play next" too) by their sibling "Clear queue".
MENU_ENTRIES=("Add to queue" "Play next" "Clear queue")
menu_open() {
  local names name
  names=$(buttons_now --beside "Clear queue") || return 1
  for name in "${MENU_ENTRIES[@]}"; do grep -qxF -- "$name" <<<"$names" || return 1; done
}
menu_closed() {
  local names
  names=$(buttons_now) || return 1
  ! grep -qxF "Clear queue" <<<"$names"
}

search_has_focus() {
  local states
  states=$(at states Search 2>/dev/null) || return 1
  grep -qx editable <<<"$states" && grep -qx focused <<<"$states"
}
search_lacks_focus() {
  local states
  states=$(at states Search 2>/dev/null) || return 1
  grep -qx editable <<<"$states" && ! grep -qx focused <<<"$states"
}
search_text_is() {
  local text
  text=$(at text Search 2>/dev/null) || return 1
  [ "$text" = "$1" ]
}

log_mark() { wc -l <"$LOG"; }
# logged_since MARK TEXT: TEXT is in a line after the first MARK lines.
logged_since() { tail -n +$(($1 + 1)) "$LOG" 2>/dev/null | grep -qF -- "$2"; }
count_since() { tail -n +$(($1 + 1)) "$LOG" 2>/dev/null | grep -cF -- "$2" || true; }
# The focus state switches in the log, oldest first.
swaps() { grep -oE 'Swap state to: "[A-Za-z]+"' "$LOG" 2>/dev/null | cut -d'"' -f2 || true; }
current_state() { swaps | tail -n1; }
# swapped_since MARK STATE: the focus switched to STATE after MARK and is
# still there.
swapped_since() { logged_since "$1" "Swap state to: \"$2\"" && [ "$(current_state)" = "$2" ]; }
# expect_swap MARK STATE WHAT
expect_swap() {
  tw_poll 10000 swapped_since "$1" "$2" ||
    fail "$3: the focus did not switch to $2; switches since: $(tail -n +$(($1 + 1)) "$LOG" | grep -oE 'Swap state to: "[A-Za-z]+"' | cut -d'"' -f2 | tr '\n' ' ')"
}

mpris_status() { playerctl -p tunewright status 2>/dev/null || true; }
mpris_title() { playerctl -p tunewright metadata title 2>/dev/null || true; }
now_playing() { echo "$(mpris_status) / $(mpris_title)"; }
is_status() { [ "$(mpris_status)" = "$1" ]; }
# expect_playing TITLE BEFORE WHAT: after WHAT, the first song to play other
# than BEFORE must be TITLE (waiting for TITLE itself could be fooled by a
# wrong song being followed by the right one).
is_playing_other_than() { [ "$(mpris_status)" = Playing ] && [ "$(mpris_title)" != "$1" ]; }
expect_playing() {
  local title=$1 before=$2 what=$3
  tw_poll 15000 is_playing_other_than "$before" ||
    fail "$what: the media session still shows $(now_playing)"
  [ "$(mpris_title)" = "$title" ] || fail "$what: \"$(mpris_title)\" plays, expected \"$title\""
}
# expect_status STATUS TITLE WHAT
expect_status() {
  tw_poll 10000 is_status "$1" || fail "$3: the media session shows $(now_playing), expected $1"
  [ "$(mpris_title)" = "$2" ] || fail "$3: the media session shows $(now_playing), expected $1 / $2"
}

# The pointer rests in the header, between the title and the search field,
# where it hovers nothing that takes keys.
point_inside() { xdotool mousemove --window "$WID" --sync 300 40; }
keys() { xdotool key "$@"; }

# Standard error of RUN without the noise of being observed: GTK 3's button
# and popover accessibles answer a NULL state set once their widget is
# destroyed, and the accessibility bridge then logs three Atk criticals and
# one g_object_unref critical per object whenever a client reads the tree.

# close_app RUN: closes the window; the run must end with status 0 and
# without GLib/GTK criticals or errors.
close_app() {
  local rest
  STEP="close $1"
  tw_close_window "$WID"
  tw_wait_exit "$APP_PID" 10000
  APP_PID=""
  rest=$(tw_app_stderr_without_atk_noise "$1")
  if [ "$TW_EXIT_STATUS" -ne 0 ] || grep -qE -- '-(CRITICAL|ERROR) \*\*' <<<"$rest"; then
    fail "run \"$1\" ended with status $TW_EXIT_STATUS (0 expected; 139 is a segmentation fault); its standard error:
${rest:-(nothing)}"
  fi
}

has_session() {
  local names
  names=$(playerctl -l 2>/dev/null) || return 1
  grep -qx tunewright <<<"$names"
}
window_is() { [ "$(xdotool getwindowgeometry "$WID" 2>/dev/null | awk '/Geometry:/ { print $2 }')" = "$1" ]; }

# start_app RUN: a player on the fixture folder, wide, with its list shown,
# its media session up and the pointer inside it.
start_app() {
  tw_start_app "$1" "$APP"
  LOG=$TW_WORK/logs/$1.out
  APP_PID=$TW_LAST_PID
  tw_wait_window "$APP_PID"
  WID=$TW_LAST_WID
  xdotool windowsize "$WID" 1280 720
  tw_poll 10000 window_is 1280x720 || fail "the window does not take the size 1280x720"
  xdotool windowfocus --sync "$WID" 2>/dev/null || true
  tw_poll 10000 logged_since 0 "list shown: 5 rows" || fail "the log never says \"list shown: 5 rows\""
  tw_poll 10000 has_session || fail "the media session (MPRIS name tunewright) is not on the bus"
  # The wide layout's search is a text field (a button in the narrow one).
  tw_poll 10000 search_lacks_focus || fail "no search text field on screen at 1280x720"
  point_inside
  [ "$(mpris_status)" = Stopped ] || fail "something plays before any key was pressed: $(now_playing)"
  [ -z "$(swaps)" ] || fail "the focus moved before any key was pressed: $(swaps | tr '\n' ' ')"
}

# ---- fixture: five songs whose file order and title order differ; each
# lasts long enough not to end (and move on) during the test.
mkdir -p "$MUSIC" "$APP_DIR"
make_song() {
  ffmpeg -nostdin -hide_banner -loglevel error -y \
    -f lavfi -i "sine=frequency=$3:duration=90" -ac 1 -c:a libmp3lame -b:a 32k \
    -metadata title="$2" -metadata artist="Keyboard Fixture" "$MUSIC/$1" ||
    tw_fail "ffmpeg could not make $1"
}
make_song 01.mp3 "Quiet Harbour" 330
make_song 02.mp3 "Linen Sky" 392
make_song 03.mp3 "Amber Steps" 440
make_song 04.mp3 "Night Orchard" 494
make_song 05.mp3 "Fern Valley" 523
SORTED=("Amber Steps" "Fern Valley" "Linen Sky" "Night Orchard" "Quiet Harbour")

printf '{"musicSourceDir":"%s","logging.isLogView":true,"logging.isLogDebug":true}' "$MUSIC" >"$CONFIG"
start_app main

# ---- a. the list focus starts on the first row; J, J, Enter plays the third
STEP=a
keys j j Return
expect_playing "${SORTED[2]}" "" "J, J, Enter on the list"
tw_pass "a. J, J, Enter plays the third title, \"${SORTED[2]}\""

# ---- b. T pauses and resumes, N plays the next title
STEP=b
keys t
expect_status Paused "${SORTED[2]}" "T while playing"
keys t
expect_status Playing "${SORTED[2]}" "T while paused"
keys n
expect_playing "${SORTED[3]}" "${SORTED[2]}" "N"
tw_pass "b. T pauses \"${SORTED[2]}\" and T resumes it; N plays \"${SORTED[3]}\""

# ---- c. "/" puts the focus in the search field, which then takes the typing
STEP=c
mark=$(log_mark)
keys slash
tw_poll 10000 search_has_focus || fail "after \"/\" the search field has no focus; its states: $(at states Search 2>&1 | tr '\n' ' ')"
expect_swap "$mark" Input "\"/\""
typed=$(log_mark)
keys t n
tw_poll 10000 search_text_is tn || fail "typing \"tn\" left the search field reading \"$(at text Search 2>&1)\""
# A binding runs inside the key's handler, before the field gets the next
# key: had N played, it would be logged by now.
[ "$(count_since "$typed" 'Playing "')" -eq 0 ] || fail "typing N into the search field started a song"
[ "$(now_playing)" = "Playing / ${SORTED[3]}" ] || fail "typing \"tn\" into the search field changed playback: $(now_playing)"
mark=$(log_mark)
keys Escape
expect_swap "$mark" BodyNav "Escape in the search field"
tw_poll 10000 search_lacks_focus || fail "after Escape the search field still has the focus"
search_text_is tn || fail "Escape changed the field's text to \"$(at text Search 2>&1)\""
keys n
expect_playing "${SORTED[4]}" "${SORTED[3]}" "N after leaving the search field"
# The typed T would have paused by now, and the typed N added a second song.
[ "$(count_since "$typed" 'pause(): state')" -eq 0 ] || fail "typing T into the search field paused playback"
[ "$(count_since "$typed" 'Playing "')" -eq 1 ] || fail "more than one song started since typing \"tn\": $(tail -n +$((typed + 1)) "$LOG" | grep -F 'Playing "')"
tw_pass "c. \"/\" focuses the search field (Input); \"tn\" is typed into it and plays or pauses nothing; Escape leaves it (BodyNav) and N plays \"${SORTED[4]}\""

# ---- d. the sidebar: Settings, Appearance, Sync, Plugins, Filesystem
STEP=d
mark=$(log_mark)
keys ctrl+h
expect_swap "$mark" SidebarNav "Ctrl+H"
keys j Return
tw_poll 10000 header_is Appearance || fail "J, Enter in the sidebar did not open Appearance; labels: $(at labels 2>&1 | tr '\n' ',')"
# A settings page has no list to go to: Ctrl+L keeps the focus in the
# sidebar, so the next J, J, J, Enter still walk it (to Filesystem) rather
# than the tracks.
keys ctrl+l j j j Return
tw_poll 10000 header_is Tracks || fail "Ctrl+L, J, J, J, Enter did not go from Appearance to the tracks; labels: $(at labels 2>&1 | tr '\n' ',')"
tw_poll 10000 logged_since "$mark" "list shown: 5 rows" || fail "Filesystem did not show the 5 tracks again"
[ "$(current_state)" = SidebarNav ] || fail "the focus left the sidebar for \"$(current_state)\""
[ "$(count_since "$mark" 'Playing "')" -eq 0 ] || fail "walking the sidebar started a song"
[ "$(now_playing)" = "Playing / ${SORTED[4]}" ] || fail "walking the sidebar changed playback: $(now_playing)"
tw_pass "d. Ctrl+H focuses the sidebar; J, Enter opens Appearance, where Ctrl+L stays in the sidebar; J, J, J, Enter on Filesystem shows the tracks again"

# ---- e. the item menu of the focused row
STEP=e
mark=$(log_mark)
keys ctrl+l
expect_swap "$mark" BodyNav "Ctrl+L from the sidebar"
keys i
tw_poll 10000 menu_open || fail "I opened no item menu with \"${MENU_ENTRIES[*]}\"; buttons: $(buttons_now | tr '\n' ',')"
expect_swap "$mark" Actions "I"
mark=$(log_mark)
keys Escape
tw_poll 10000 menu_closed || fail "Escape left the item menu open"
expect_swap "$mark" BodyNav "Escape in the item menu"
# The new page of d put the list focus back on the first row.
keys j Return
expect_playing "${SORTED[1]}" "${SORTED[4]}" "J, Enter after closing the item menu"
# The menu acts on the focused row: "Play next" (its second entry) on the
# first row makes that row follow the playing one, ahead of the list order.
mark=$(log_mark)
keys k i
tw_poll 10000 menu_open || fail "K, I opened no item menu"
keys j Return
tw_poll 10000 menu_closed || fail "choosing \"Play next\" left the item menu open"
expect_swap "$mark" BodyNav "choosing in the item menu"
[ "$(now_playing)" = "Playing / ${SORTED[1]}" ] || fail "\"Play next\" changed what plays: $(now_playing)"
keys n
expect_playing "${SORTED[0]}" "${SORTED[1]}" "N after \"Play next\" on the first row"
tw_pass "e. Ctrl+L back to the list; I opens the item menu (Actions), Escape closes it (BodyNav) and J, Enter plays \"${SORTED[1]}\"; K, I, J, Enter (\"Play next\" on the first row) makes N play \"${SORTED[0]}\""

# ---- f. a key remapped in keyMappings.json takes effect at the next start
STEP=f
close_app main
STEP=f
[ -s "$KEYMAP" ] || fail "the first run wrote no $KEYMAP"
"$TW_PYTHON" - "$KEYMAP" <<'EOF' || fail "could not remap play_next in $KEYMAP: $(cat "$KEYMAP")"
import json
import sys

path = sys.argv[1]
with open(path) as f:
    table = json.load(f)
if table.get("play_next") != ["N"]:
    sys.exit(f"play_next is {table.get('play_next')!r}, not the default [\"N\"]")
table["play_next"] = ["M"]
with open(path, "w") as f:
    json.dump(table, f, indent=2)
EOF
start_app remapped
keys Return
expect_playing "${SORTED[0]}" "" "Enter after the restart"
keys m
expect_playing "${SORTED[1]}" "${SORTED[0]}" "M, remapped to play the next title"
# N then T: the pause shows the keys were handled, and a binding's song
# would have been logged before T's turn.
mark=$(log_mark)
keys n t
expect_status Paused "${SORTED[1]}" "N, T with N no longer bound"
[ "$(count_since "$mark" 'Playing "')" -eq 0 ] || fail "N still plays the next title: $(tail -n +$((mark + 1)) "$LOG" | grep -F 'Playing "')"
grep -q '"M"' "$KEYMAP" || fail "the player rewrote the remapped $KEYMAP: $(cat "$KEYMAP")"
close_app remapped
tw_pass "f. with play_next mapped to M in keyMappings.json, after a restart M plays the next title and N does nothing"

echo "keyboard: 6 passed, 0 failed"
