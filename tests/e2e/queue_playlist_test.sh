#!/usr/bin/env bash
# Edits the play queue and a playlist with the pointer, on a private display
# and bus: a queue entry dragged by its handle to another place, one removed
# with the mark that shows under the pointer, and a playlist renamed in the
# playlist editor.
# Observes through the accessibility bus (the queue's table in the right
# panel), the media session (what plays next), the player's log and the
# playlist files in the music folder.
#
# Usage: queue_playlist_test.sh BUILD_DIR [INSTALL_PREFIX (not used)]
# shellcheck source=lib/player.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/lib/player.sh"

tw_player_init "$@"

# Faults that leave the later steps meaningful are collected and reported at
# the end, so that one of them does not hide the others.
DEFECTS=()
defect() {
  echo "DEFECT: step $STEP: $*" >&2
  DEFECTS+=("step $STEP: $*")
}

# ---- fixture: four songs whose file order and title order differ, and a
# playlist of two of them in neither order.
make_song 01.mp3 "Dune Path" 330
make_song 02.mp3 "Birch Hollow" 392
make_song 03.mp3 "Alder Road" 440
make_song 04.mp3 "Cedar Lane" 494
SORTED=("Alder Road" "Birch Hollow" "Cedar Lane" "Dune Path")
printf '#EXTM3U\n\n#EXTINF:90, Fixture Band - Cedar Lane\n04.mp3\n\n#EXTINF:90, Fixture Band - Alder Road\n03.mp3\n' \
  >"$MUSIC/Mix.m3u"
# The playlist's entries as the player resolves them: relative to its folder.
MIX_ENTRIES=$(printf '%s\n' "$MUSIC/04.mp3" "$MUSIC/03.mp3")

printf '{"musicSourceDir":"%s","logging.isLogView":true}' "$MUSIC" >"$CONFIG"
start_app main 4

# ---- helpers for the queue: the table of the right panel

# The queue is the table furthest right; QUEUE_TABLE is its number on screen.
QUEUE_TABLE=""
find_queue_table() {
  local out
  out=$(at tables 2>/dev/null) || return 1
  # Two tables: the page's list and the queue; the queue's x is larger.
  [ "$(wc -l <<<"$out")" -eq 2 ] || return 1
  QUEUE_TABLE=$(awk -F'\t' '{ split($2, box, " "); print NR - 1, box[1] }' <<<"$out" |
    sort -k2,2n | tail -n1 | cut -d' ' -f1)
}
read_queue() { read_table --table "$QUEUE_TABLE"; }
queue_titles() { read_queue && table_titles; }
queue_is() { [ "$(queue_titles)" = "$(printf '%s\n' "$@")" ]; }

# The number of the queue's column whose cells hold TEXT in row ROW.
column_holding() {
  local row=$1 text=$2 cells i
  read_queue || return 1
  IFS=$'\x1f' read -r -a cells <<<"${TABLE_ROWS[row]}"
  for i in "${!cells[@]}"; do
    if [ "${cells[i]}" = "$text" ]; then
      echo "$i"
      return 0
    fi
  done
  return 1
}
queue_cell() { at --table "$QUEUE_TABLE" cell "$1" "$2" 2>/dev/null; }
queue_cell_text() {
  local cells
  read_queue || return 1
  IFS=$'\x1f' read -r -a cells <<<"${TABLE_ROWS[$1]}"
  echo "${cells[$2]:-}"
}
queue_cell_is() { [ "$(queue_cell_text "$1" "$2")" = "$3" ]; }

# expect_queue_edit WHAT MARK LOGGED PLAYING NEXT TITLE...: after WHAT (since
# log line MARK) the queue reads TITLE..., the log says LOGGED, PLAYING still
# plays, and "next" then plays NEXT: what follows takes the new order.
expect_queue_edit() {
  local what=$1 mark=$2 logged=$3 playing=$4 next=$5
  shift 5
  tw_poll 10000 queue_is "$@" || fail "after $what the queue reads: $(queue_titles | tr '\n' ',')"
  logged_since "$mark" "$logged" || fail "the log has no \"$logged\""
  [ "$(now_playing)" = "Playing / $playing" ] || fail "$what changed what plays: $(now_playing)"
  skip_to_next
  expect_playing "$next" "$playing" "next after $what"
}

# ---- a. a click on the first row plays it; the queue in the right panel is
# the list
STEP=a
click_row 0
expect_playing "${SORTED[0]}" "" "clicking the first row"
tw_poll 10000 find_queue_table ||
  fail "the right panel shows no queue beside the list; tables: $(at tables 2>&1 | tr '\n' ',')"
tw_poll 10000 queue_is "${SORTED[@]}" ||
  fail "the queue should list the four songs by title but reads ($TABLE_SHAPE): $(queue_titles | tr '\n' ',')"
read_queue
[[ ${TABLE_ROWS[0]} == *"▶ ${SORTED[0]}"* ]] || fail "the queue does not mark \"${SORTED[0]}\" as playing: ${TABLE_ROWS[0]}"
tw_pass "a. clicking \"${SORTED[0]}\" plays it and the queue panel lists the four songs"

# ---- b. dragging the last entry by its handle to just below the first
STEP=b
HANDLE=$(column_holding 0 "☰") || fail "the queue rows have no drag handle \"☰\": ${TABLE_ROWS[0]}"
# Row 3's handle, then the upper quarter of row 1: it lands before row 1.
box_from=$(queue_cell 3 "$HANDLE") || fail "no handle cell in queue row 3"
box_to=$(queue_cell 1 "$HANDLE") || fail "no handle cell in queue row 1"
read -r fx fy fw fh <<<"$box_from"
read -r _ ty _ th <<<"$box_to"
from_x=$((fx + fw / 2)) from_y=$((fy + fh / 2))
to_y=$((ty + th / 4))
mark=$(log_mark)
move_to "$from_x" "$from_y"
xdotool mousedown 1
# Several steps: the list follows the pointer while the button is held.
for y in $((from_y - 20)) $((from_y - fh)) $(((from_y + to_y) / 2)) $((to_y + 4)) "$to_y"; do
  move_to "$from_x" "$y"
done
xdotool mouseup 1
park_pointer
moved=("${SORTED[0]}" "${SORTED[3]}" "${SORTED[1]}" "${SORTED[2]}")
expect_queue_edit "dragging row 3 above row 1" "$mark" "Queue: move 3 -> 1" "${SORTED[0]}" "${SORTED[3]}" "${moved[@]}"
tw_pass "b. dragging \"${SORTED[3]}\" by its handle to below the playing entry moves it there; next plays it"

# ---- c. the remove mark under the pointer takes an entry out
STEP=c
REMOVE=$((HANDLE - 1))  # the check box column between them is hidden outside a selection
target=2                # "Birch Hollow", after the playing entry
# The accessible cells keep the text of the last model change, and the mark
# comes and goes with the pointer alone: it is looked for on screen, in the
# colour it is drawn in (the palette's subtitle colour).
MARK_COLOUR='#6272A4'
mark_pixels() {
  local box x y w h shot=$TW_WORK/mark.png
  box=$(queue_cell "$1" "$REMOVE") || return 1
  read -r x y w h <<<"$box"
  import -window root "$shot" 2>/dev/null || return 1
  convert "$shot" -crop "${w}x${h}+${x}+${y}" +repage -fuzz 6% -fill white -opaque "$MARK_COLOUR" \
    -fill black +opaque white -format '%[fx:int(mean*w*h+0.5)]' info: 2>/dev/null
}
shows_mark() {
  local n
  n=$(mark_pixels "$1") || return 1
  [ "$n" -gt 10 ]
}
rows_with_mark() {
  local r
  for r in 0 1 2 3; do
    if shows_mark "$r"; then echo "$r"; fi
  done
}
# The pointer left the queue (at the end of b): no row may keep a mark.
marked=$(rows_with_mark)
[ -z "$marked" ] || defect "with the pointer moved out of the queue, queue row(s) $(echo "$marked" | tr '\n' ' ')still show the remove mark"
box=$(queue_cell "$target" 1) || fail "no title cell in queue row $target"
read -r cx cy <<<"$(centre_of "$box")"
# Onto the row, then a little within it, as a hand moves a mouse.
move_to "$cx" "$cy"
move_to $((cx + 3)) $((cy + 2))
tw_poll 10000 shows_mark "$target" ||
  fail "hovering queue row $target shows no remove mark in column $REMOVE"
box=$(queue_cell "$target" "$REMOVE") || fail "no remove cell in queue row $target"
mark=$(log_mark)
click_at "$(centre_of "$box")"
park_pointer
left=("${moved[0]}" "${moved[1]}" "${moved[3]}")
expect_queue_edit "clicking the remove mark of \"${moved[2]}\"" "$mark" "Queue: remove $target" \
  "${moved[1]}" "${moved[3]}" "${left[@]}"
tw_pass "c. hovering a queue row shows \"✕\"; clicking it removes \"${moved[2]}\" and next skips to \"${moved[3]}\""

# ---- d. the playlist editor renames a playlist
STEP=d
playlist_entries() { grep -v '^#' "$1" | sed '/^[[:space:]]*$/d' | sed "s|^\([^/]\)|$MUSIC/\1|"; }
list_titles() { read_table --table 0 && table_titles; }
list_starts_with() { [ "$(list_titles | head -n1)" = "$1" ]; }
list_is() { [ "$(list_titles)" = "$(printf '%s\n' "$@")" ]; }

click_button Playlists
tw_poll 10000 list_is Mix || fail "the Playlists tab should list only \"Mix\" but reads: $(list_titles | tr '\n' ',')"
tw_poll 10000 cell_centre 0 >/dev/null || fail "no title cell for \"Mix\""
click_at "$(cell_centre 0)"
tw_poll 10000 list_is "Cedar Lane" "Alder Road" ||
  fail "the playlist page should list Mix.m3u's two songs but reads: $(list_titles | tr '\n' ',')"
# The page header's menu button, named from the text table.
click_button "More actions"
tw_poll 10000 has_button "Modify playlist" --beside "Delete playlist" ||
  fail "the playlist's menu has no \"Modify playlist\"; buttons: $(buttons_now | tr '\n' ',')"
click_button "Modify playlist" --beside "Delete playlist"

# The editor: its name field holds the old name, its rows the songs in order.
FIELD=""
field_reads() {
  local out
  out=$(at fields 2>/dev/null) || return 1
  FIELD=$(awk -F'\t' -v t="$1" '$3 == t { print $2; exit }' <<<"$out")
  [ -n "$FIELD" ]
}
tw_poll 10000 field_reads Mix || fail "the editor shows no text field reading \"Mix\"; fields: $(at fields 2>&1 | tr '\n' ',')"
tw_poll 10000 has_button Save || fail "the editor has no \"Save\""
tw_poll 10000 list_is "Cedar Lane" "Alder Road" || fail "the editor lists: $(list_titles | tr '\n' ',')"
click_at "$(centre_of "$FIELD")"
xdotool key ctrl+a
xdotool type --delay 30 "Road Trip"
tw_poll 10000 field_reads "Road Trip" || fail "typing left the name field with: $(at fields 2>&1 | tr '\n' ',')"
# Typing in the field is no playback key ("T" would pause, "R" repeat).
[ "$(now_playing)" = "Playing / ${moved[3]}" ] || fail "typing the name changed playback: $(now_playing)"
mark=$(log_mark)
click_button Save
NEW="$MUSIC/Road Trip.m3u"
tw_poll 10000 test -e "$NEW" || fail "no \"Road Trip.m3u\" after Save; the folder holds: $(cd "$MUSIC" && echo *)"
tw_poll 5000 test ! -e "$MUSIC/Mix.m3u" || fail "Mix.m3u is still there after the rename"
logged_since "$mark" 'save "Road Trip", 2 tracks' || fail "the log has no 'save \"Road Trip\", 2 tracks'"
head -n1 "$NEW" | grep -qx '#EXTM3U' || fail "Road Trip.m3u does not start with #EXTM3U: $(cat "$NEW")"
[ "$(playlist_entries "$NEW")" = "$MIX_ENTRIES" ] ||
  fail "Road Trip.m3u should hold Mix's entries in order:
$MIX_ENTRIES
but holds:
$(cat "$NEW")"
# Back on the renamed playlist's page.
tw_poll 10000 has_label "Road Trip" || fail "after Save the page does not show \"Road Trip\""
tw_poll 10000 list_is "Cedar Lane" "Alder Road" || fail "after Save the playlist page lists: $(list_titles | tr '\n' ',')"
tw_pass "d. \"Modify playlist\", a new name and Save rename Mix.m3u to \"Road Trip.m3u\" with the same two entries"

close_app main
[ ${#DEFECTS[@]} -eq 0 ] || tw_fail "${#DEFECTS[@]} fault(s) found on the way:
$(printf '%s\n' "${DEFECTS[@]}")"
echo "queue and playlist: 4 passed, 0 failed"
