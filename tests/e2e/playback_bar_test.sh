#!/usr/bin/env bash
# The wide layout's playback bar as a user drives it with the pointer, on a
# private display and bus: the volume slider shows when the pointer comes
# over the speaker, stays while it moves onto the slider, sets and saves the
# volume with a click, and goes when the pointer leaves.
#
# Usage: playback_bar_test.sh BUILD_DIR [INSTALL_PREFIX (not used)]
# shellcheck source=lib/player.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/lib/player.sh"

tw_player_init "$@"

slider_extents() { at --role slider where Volume 2>/dev/null; }
slider_shown() {
  local x y w h
  read -r x y w h <<<"$(slider_extents)" || return 1
  [ "${w:-0}" -ge 100 ]
}
slider_gone() { ! slider_shown; }
saved_volume() {
  "$TW_PYTHON" -c 'import json,sys; print(json.load(open(sys.argv[1])).get("volume", ""))' "$CONFIG" 2>/dev/null
}
volume_saved_near() {
  local v
  v=$(saved_volume) || return 1
  [ -n "$v" ] && "$TW_PYTHON" -c "import sys; sys.exit(0 if abs($v - $1) < 0.08 else 1)"
}

make_song 01.mp3 "Quiet Harbour" 330
printf '{"musicSourceDir":"%s","logging.isLogView":true}' "$MUSIC" >"$CONFIG"
start_app main 1

# ---- a. the volume slider follows the pointer over the control
STEP=a
park_pointer
slider_gone || fail "the volume slider shows before the pointer came near it"
speaker=$(at --role "push button" where Volume) || fail "no speaker button \"Volume\" on screen"
# shellcheck disable=SC2046  # "X Y"
move_to $(centre_of "$speaker")
tw_poll 5000 slider_shown || fail "the pointer over the speaker shows no volume slider"
read -r sx sy sw sh <<<"$(slider_extents)"
move_to $((sx + sw / 2)) $((sy + sh / 2))
sleep 0.3
slider_shown || fail "the slider went away when the pointer moved onto it"
click_at "$((sx + sw / 4)) $((sy + sh / 2))"
tw_poll 5000 volume_saved_near 0.25 || fail "a click at a quarter of the slider saved the volume \"$(saved_volume)\""
park_pointer
tw_poll 5000 slider_gone || fail "the slider stays after the pointer left the control"
tw_pass "a. the pointer over the speaker shows the volume slider, which stays under it, saves a clicked volume ($(saved_volume)) and goes when the pointer leaves"

# ---- b. the keyboard alone: Tab walks the controls with a focus mark, up
# to the speaker and onto the volume slider, whose arrow keys set the volume
STEP=b
focused() {
  local states
  states=$(at --role "$1" states "$2" 2>/dev/null) || return 1
  grep -qx focused <<<"$states"
}
point_inside
volume_before=$(saved_volume)
tabs=0
until focused "push button" Volume; do
  tabs=$((tabs + 1))
  [ "$tabs" -le 80 ] || fail "80 presses of Tab never reached the speaker button"
  xdotool key Tab
  sleep 0.05
done
tw_poll 5000 slider_shown || fail "the speaker reached by Tab shows no volume slider"
xdotool key Tab
tw_poll 5000 focused slider Volume || fail "Tab from the speaker did not reach the volume slider"
xdotool key Left Left Left Left Left
tw_poll 5000 volume_saved_near "$("$TW_PYTHON" -c "print($volume_before - 0.1)")" ||
  fail "five Left presses on the slider moved the saved volume from $volume_before to $(saved_volume)"
# Escape hands the keyboard back: the player's own keys work again.
xdotool key Escape
tw_poll 5000 slider_gone || fail "the slider stays after Escape took the keyboard off it"
xdotool key Return
expect_playing "Quiet Harbour" "" "Enter on the list after Escape"
tw_pass "b. Tab reaches the speaker ($tabs presses) and the slider, whose Left key lowers the saved volume to $(saved_volume); Escape gives the keys back to the list"

close_app main
echo "playback bar: 2 passed, 0 failed"
