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
# shellcheck source=lib/player.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/lib/player.sh"

tw_player_init "$@"
KEYMAP=$APP_DIR/keyMappings.json

# ---- helpers

# A failure also keeps the focus switches.
fail_extra() { echo "focus switches so far: $(swaps | tr '\n' ' ')" >&2; }

# The header's title is the only label that reads like a page: the sidebar
# entries with the same words are buttons.
header_is() {
  local labels page
  labels=$(labels_now) || return 1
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

keys() { xdotool key "$@"; }

# start_keys RUN: a player on the fixture folder, wide, with its list
# shown, its media session up, the pointer inside it and nothing done yet.
start_keys() {
  start_app "$1" 5
  # The wide layout's search is a text field (a button in the narrow one).
  tw_poll 10000 search_lacks_focus || fail "no search text field on screen at 1280x720"
  point_inside
  [ "$(mpris_status)" = Stopped ] || fail "something plays before any key was pressed: $(now_playing)"
  [ -z "$(swaps)" ] || fail "the focus moved before any key was pressed: $(swaps | tr '\n' ' ')"
}

# ---- fixture: five songs whose file order and title order differ; each
# lasts long enough not to end (and move on) during the test.
make_song 01.mp3 "Quiet Harbour" 330 "Keyboard Fixture"
make_song 02.mp3 "Linen Sky" 392 "Keyboard Fixture"
make_song 03.mp3 "Amber Steps" 440 "Keyboard Fixture"
make_song 04.mp3 "Night Orchard" 494 "Keyboard Fixture"
make_song 05.mp3 "Fern Valley" 523 "Keyboard Fixture"
SORTED=("Amber Steps" "Fern Valley" "Linen Sky" "Night Orchard" "Quiet Harbour")

printf '{"musicSourceDir":"%s","logging.isLogView":true,"logging.isLogDebug":true}' "$MUSIC" >"$CONFIG"
start_keys main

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
start_keys remapped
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
