#!/usr/bin/env bash
# Drives the main window the way a user does, on a private display and bus:
# the wide and narrow layouts as the window is resized, the Tracks list of a
# real music folder, playing a row with a click, adding tracks to the queue
# from the item menu, and picking the music folder when none is set.
# Observes through the accessibility bus (lib/atspi.py), the media session
# (playerctl) and the player's log.
#
# Usage: main_window_test.sh BUILD_DIR [INSTALL_PREFIX (not used)]
# shellcheck disable=SC2119  # read_table's arguments (which table) are optional
# shellcheck source=lib/player.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/lib/player.sh"

tw_player_init "$@"
need_tools gdbus

# ---- helpers

is_playing_title() { [ "$(mpris_status)" = Playing ] && [ "$(mpris_title)" = "$1" ]; }
can_go_next() {
  local reply
  reply=$(gdbus call --session --dest org.mpris.MediaPlayer2.tunewright \
    --object-path /org/mpris/MediaPlayer2 --method org.freedesktop.DBus.Properties.Get \
    org.mpris.MediaPlayer2.Player CanGoNext 2>/dev/null) || return 2
  [ "$reply" = "(<true>,)" ]
}
cannot_go_next() {
  local s=0
  can_go_next || s=$?
  [ "$s" -eq 1 ]
}

# ---- the table through the accessibility bus

# The table as "title|artist|album|duration" lines (five columns) or
# "title|subtitle|trailing" lines (three), the title cell cut at its line
# break.
table_summary() {
  local row cells title rest
  for row in "${TABLE_ROWS[@]}"; do
    IFS=$'\x1f' read -r -a cells <<<"$row"
    title=${cells[1]:-}
    rest=""
    [[ $title == *'\n'* ]] && rest=${title#*\\n}
    title=${title%%\\n*}
    if [ "${TABLE_SHAPE#* }" -eq 5 ]; then
      echo "$title|${cells[2]:-}|${cells[3]:-}|${cells[4]:-}"
    else
      echo "$title|$rest|${cells[2]:-}"
    fi
  done
}

table_is() { read_table && [ "$TABLE_SHAPE" = "$1" ] && [ "$(table_summary)" = "$2" ]; }
table_shape_is() { read_table && [ "$TABLE_SHAPE" = "$1" ]; }

# ---- fixture: five short songs; their file order, title order and artist
# order all differ. "&" and "'" go through the list's markup. The songs
# played in c and d last long enough not to end during those steps.
declare -A ARTIST ALBUM LENGTH
# add_song FILE TITLE ARTIST ALBUM SECONDS HZ: makes the song and notes what
# the list should show for it.
add_song() {
  local file=$1 title=$2 artist=$3 album=$4 seconds=$5 hz=$6
  ARTIST[$title]=$artist ALBUM[$title]=$album LENGTH[$title]=$(printf '0:%02d' "$seconds")
  make_song "$file" "$title" "$hz" "$artist" "$album" "$seconds"
}
add_song 01.mp3 "Moss & Mirrors" "Quill Harbour" "Low Tide" 13 330
add_song 02.mp3 "Copper Lantern" "Ines Varga" "Night Ferry" 19 392
add_song 03.mp3 "Wren's Last Song" "Oskar Bell" "Low Tide" 17 440
add_song 04.mp3 "Atlas of Rain" "Dana Rook" "Paper Kites" 11 494
add_song 05.mp3 "Glass Orchard" "Ines Varga" "Night Ferry" 15 523
SORTED=("Atlas of Rain" "Copper Lantern" "Glass Orchard" "Moss & Mirrors" "Wren's Last Song")

WIDE_ROWS=$(for t in "${SORTED[@]}"; do echo "$t|${ARTIST[$t]}|${ALBUM[$t]}|${LENGTH[$t]}"; done)

printf '{"musicSourceDir":"%s","logging.isLogView":true}' "$MUSIC" >"$CONFIG"
# At the size it first takes: step a resizes it.
launch_app main
focus_window
expect_list 5
expect_session
[ "$(mpris_status)" = Stopped ] || fail "something plays before anything was clicked: $(mpris_status)"

# ---- a. the layout follows the window size: wide above 768 × 500, else narrow
STEP=a
WIDE_BUTTONS=(Sort "Right panel" Settings Appearance Sync Plugins Filesystem Tracks Playlists Artists Albums)
NARROW_BUTTONS=(Menu Search Tracks Playlists Artists Albums)

shows_layout() {
  local names name
  names=$(buttons_now) || return 1
  if [ "$1" = wide ]; then
    for name in "${WIDE_BUTTONS[@]}"; do grep -qxF -- "$name" <<<"$names" || return 1; done
    # The search is a text field here, not a button.
    if grep -qxE 'Menu|Search' <<<"$names"; then return 1; fi
    at where Search >/dev/null 2>&1
  else
    for name in "${NARROW_BUTTONS[@]}"; do grep -qxF -- "$name" <<<"$names" || return 1; done
    if grep -qxE 'Right panel|Settings|Filesystem' <<<"$names"; then return 1; fi
  fi
}

# resize_to WIDTH HEIGHT LAYOUT: each size here flips the layout, so each
# must log its switch.
resize_to() {
  local width=$1 height=$2 layout=$3 mark
  mark=$(log_mark)
  xdotool windowsize "$WID" "$width" "$height"
  tw_poll 10000 logged_since "$mark" "layout: $layout" ||
    fail "at ${width}x${height} (window now $(window_size)) the log has no \"layout: $layout\""
  tw_poll 10000 shows_layout "$layout" ||
    fail "at ${width}x${height} the $layout layout's buttons are not all on screen; they are: $(buttons_now | tr '\n' ',')"
}
resize_to 1024 480 narrow
resize_to 1024 600 wide
resize_to 768 600 narrow
resize_to 1024 501 wide
resize_to 1024 500 narrow
tw_pass "a. wide at 1024x600 and 1024x501 (\"Right panel\", sidebar), narrow at 1024x480, 768x600 and 1024x500 (\"Menu\"), each switch logged"

# ---- b. the Tracks page lists the folder's songs sorted by title
STEP=b
park_pointer
narrow_ok() {
  local row title sub t cells i=0
  table_shape_is "5 3" || return 1
  for row in "${TABLE_ROWS[@]}"; do
    IFS=$'\x1f' read -r -a cells <<<"$row"
    title=${cells[1]%%\\n*}
    sub=${cells[1]#*\\n}
    t=${SORTED[i]}
    [ "$title" = "$t" ] && [ "$sub" = "${LENGTH[$t]} · ${ARTIST[$t]}" ] && [ -z "${cells[2]:-}" ] || return 1
    i=$((i + 1))
  done
}
tw_poll 10000 narrow_ok ||
  fail "the narrow list should be (5 3) these titles, each with \"length · artist\" below it and nothing after it (the length once):
$(printf '%s\n' "${SORTED[@]}")
but reads ($TABLE_SHAPE):
$(printf '%s\n' "${TABLE_ROWS[@]}" | tr '\037' '\t')"
resize_to 1600 900 wide
tw_poll 10000 table_is "5 5" "$WIDE_ROWS" ||
  fail "the wide list should read (5 5):
$WIDE_ROWS
but reads ($TABLE_SHAPE):
$(table_summary)"
tw_pass "b. Tracks lists the 5 songs by title: narrow rows with \"length · artist\" once, wide rows with artist, album and length columns"

# ---- c. a click on a row plays it
STEP=c
click_row 1 1
expect_playing "${SORTED[1]}" "" "clicking row 1"
tw_poll 5000 has_label "${SORTED[1]}" || fail "the window does not show \"${SORTED[1]}\" as playing"
tw_pass "c. clicking \"${SORTED[1]}\" plays it (media session and window)"

# ---- d. "Add to queue" in the item menu appends to the queue
STEP=d
last=$((${#SORTED[@]} - 1))
click_row "$last" 1
expect_playing "${SORTED[last]}" "${SORTED[1]}" "clicking the last row"
tw_poll 5000 cannot_go_next || fail "the last row of the list plays, yet the media session offers a next track"

# The item menu's entries are told from the transport buttons (which have
# a "Play next" too) by their sibling "Clear queue".
add_to_queue() {
  click_row "$1" 3
  local name
  for name in "Add to queue" "Play next" "Clear queue"; do
    tw_poll 10000 has_button "$name" --beside "Clear queue" ||
      fail "right click on row $1 shows no \"$name\" in the item menu"
  done
  click_button "Add to queue" --beside "Clear queue"
  tw_poll 10000 lacks_button "Add to queue" --beside "Clear queue" ||
    fail "the item menu stays open after \"Add to queue\""
}
add_to_queue 0
tw_poll 5000 can_go_next || fail "after \"Add to queue\" the media session still offers no next track"
add_to_queue 2
is_playing_title "${SORTED[last]}" || fail "adding to the queue changed what plays: $(now_playing)"
skip_to_next
expect_playing "${SORTED[0]}" "${SORTED[last]}" "next after the last row"
skip_to_next
expect_playing "${SORTED[2]}" "${SORTED[0]}" "next after the first added song"
tw_poll 5000 cannot_go_next || fail "the queue holds more than the two added tracks"
tw_pass "d. \"Add to queue\" appends: after the last row come \"${SORTED[0]}\" then \"${SORTED[2]}\", then nothing"

close_app main

# ---- e. without a music folder the page asks for one and opens the folder chooser
STEP=e
printf '{"musicSourceDir":"","logging.isLogView":true}' >"$CONFIG"
# A place in the chooser's sidebar leads to the folder in one click.
mkdir -p "$XDG_CONFIG_HOME/gtk-3.0"
echo "file://$MUSIC Fixture Music" >"$XDG_CONFIG_HOME/gtk-3.0/bookmarks"
launch_app nofolder
focus_window
tw_poll 15000 has_label "Select the music folder" || fail "no \"Select the music folder\" without a music folder"
tw_poll 5000 has_button Choose || fail "no \"Choose\" button without a music folder"

CHOOSER=""
# The chooser is a second toplevel of the player: on the accessibility bus
# (named in CHOOSER) and as a visible X window.
chooser_shown() {
  local wins ids
  wins=$(at windows 2>/dev/null) || return 1
  CHOOSER=$(awk -F'\t' '$1 == "file chooser" { print $2; exit }' <<<"$wins")
  [ -n "$CHOOSER" ] || return 1
  ids=$(xdotool search --all --onlyvisible --pid "$APP_PID" --name '.' 2>/dev/null) || return 1
  grep -qvx "$WID" <<<"$ids"
}
chooser_gone() {
  local wins
  wins=$(at windows 2>/dev/null) || return 1
  ! grep -q '^file chooser' <<<"$wins"
}
open_chooser() {
  click_button Choose --in marrowdeck
  tw_poll 10000 chooser_shown || fail "\"Choose\" opened no folder chooser; toplevels: $(at windows 2>&1 | tr '\n' ',')"
}

open_chooser
click_button Cancel --in "$CHOOSER"
tw_poll 10000 chooser_gone || fail "Cancel left the folder chooser open"
has_label "Select the music folder" || fail "after Cancel the page no longer asks for a folder"
grep -qF '"musicSourceDir":""' "$CONFIG" || fail "Cancel changed the music folder: $(cat "$CONFIG")"

open_chooser
place_centre() {
  local box
  box=$(at --in "$CHOOSER" where "Fixture Music" 2>/dev/null) || return 1
  centre_of "$box"
}
tw_poll 10000 place_centre >/dev/null || fail "the chooser lists no \"Fixture Music\" place"
click_at "$(place_centre)"
mark=$(log_mark)
click_button Choose --in "$CHOOSER"
tw_poll 10000 chooser_gone || fail "the folder chooser stays open after Choose"
tw_poll 10000 grep -qF "\"musicSourceDir\":\"$MUSIC\"" "$CONFIG" ||
  fail "the chosen folder was not saved; config.json: $(cat "$CONFIG")"
tw_poll 15000 logged_since "$mark" "list shown: 5 rows" || fail "the chosen folder's songs were not shown"
park_pointer
has_five_rows() { read_table && [ "${TABLE_SHAPE%% *}" = 5 ]; }
tw_poll 10000 has_five_rows || fail "after choosing the folder the list has shape \"$TABLE_SHAPE\" (rows, columns)"
titles=$(table_summary | cut -d'|' -f1)
[ "$titles" = "$(printf '%s\n' "${SORTED[@]}")" ] || fail "after choosing the folder the list reads: $titles"
close_app nofolder
tw_pass "e. with no folder set, \"Choose\" opens the folder chooser; Cancel keeps asking, choosing a folder saves it and lists its songs"

echo "main window: 5 passed, 0 failed"
