#!/usr/bin/env bash
# The narrow layout as a user drives it, on a private display and bus: the
# search button opens a field that takes the typing (letters typed there run
# no player keys), and the left drawer opens only from the menu button or a
# drag, closes when an entry is chosen, and dims the page behind it.
# Observes through the accessibility bus (lib/atspi.py), the media session
# (playerctl) and the player's log.
#
# Usage: narrow_layout_test.sh BUILD_DIR [INSTALL_PREFIX (not used)]
# shellcheck source=lib/player.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/lib/player.sh"

tw_player_init "$@"

# ---- helpers

# The search text field (the button that opens it has the same name).
field_has_focus() {
  local states
  states=$(at --role text states Search 2>/dev/null) || return 1
  grep -qx showing <<<"$states" && grep -qx focused <<<"$states"
}
field_text_is() {
  local text
  text=$(at --role text text Search 2>/dev/null) || return 1
  [ "$text" = "$1" ]
}
keys() { xdotool key "$@"; }

# ---- fixture: three songs long enough not to end during the test
make_song 01.mp3 "Quiet Harbour" 330
make_song 02.mp3 "Linen Sky" 392
make_song 03.mp3 "Amber Steps" 440

printf '{"musicSourceDir":"%s","logging.isLogView":true,"logging.isLogDebug":true}' "$MUSIC" >"$CONFIG"
launch_app main
xdotool windowsize "$WID" 1024 480
tw_poll 10000 window_is 1024x480 || fail "the window does not take the size 1024x480"
focus_window
expect_list 3
expect_session
tw_poll 10000 logged_since 0 "layout: narrow" || fail "the log has no \"layout: narrow\" at 1024x480"

# ---- a. the search button opens a field that takes the typing
STEP=a
click_row 0
expect_playing "Amber Steps" "" "a click on the first row"
click_button Search
tw_poll 10000 field_has_focus ||
  fail "the search button showed no focused text field; fields on screen: $(at fields 2>&1 | tr '\n' ',')"
mark=$(log_mark)
# S shuffles, N plays the next song, G goes to the top: none may run.
keys s o n g
tw_poll 10000 field_text_is song || fail "typing \"song\" left the field reading \"$(at --role text text Search 2>&1)\""
[ "$(count_since "$mark" 'Playing "')" -eq 0 ] || fail "typing into the search field started a song"
[ "$(now_playing)" = "Playing / Amber Steps" ] || fail "typing into the search field changed playback: $(now_playing)"
tw_pass "a. the search button shows a focused field; \"song\" is typed into it and runs no player key"

# ---- b. the drawer: the menu button opens it over a dimmed page; choosing
# an entry closes it, by pointer or by keys
STEP=b
keys Escape
click_button Back
tw_poll 10000 lacks_button Settings || fail "a sidebar entry is on screen before the drawer was opened"
# A spot of the page that the drawer (0.85 of the width) leaves uncovered.
brightness_at() {
  import -window root -crop "1x1+$1+$2" -colorspace gray -format '%[fx:int(255*p{0,0})]' info: 2>/dev/null
}
spot_x=$((1024 - 40)) spot_y=240
before=$(brightness_at $spot_x $spot_y)
click_button Menu
tw_poll 10000 has_button Settings || fail "the menu button opened no drawer; buttons: $(buttons_now | tr '\n' ',')"
sleep 0.3 # the slide
after=$(brightness_at $spot_x $spot_y)
if [ -z "$before" ] || [ -z "$after" ] || [ "$after" -ge "$before" ]; then
  fail "the page beside the open drawer is not dimmed (brightness $before before, $after after)"
fi
click_button Appearance
tw_poll 10000 lacks_button Settings || fail "choosing Appearance in the drawer left it open"
mark=$(log_mark)
point_inside
keys ctrl+h
tw_poll 10000 has_button Settings || fail "Ctrl+H opened no drawer"
keys j j j j Return
tw_poll 10000 lacks_button Settings || fail "choosing Filesystem by keys left the drawer open"
tw_poll 10000 logged_since "$mark" 'Swap state to: "BodyNav"' ||
  fail "the keyboard stayed on the closed drawer's sidebar"
tw_pass "b. the menu button opens the drawer over a dimmed page; choosing an entry closes it, by pointer and by keys"

close_app main
echo "narrow layout: 2 passed, 0 failed"
