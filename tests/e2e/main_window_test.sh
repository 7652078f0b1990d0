#!/usr/bin/env bash
# Drives the main window the way a user does, on a private display and bus:
# the wide and narrow layouts as the window is resized, the Tracks list of a
# real music folder, playing a row with a click, adding tracks to the queue
# from the item menu, and picking the music folder when none is set.
# Observes through the accessibility bus (lib/atspi.py), the media session
# (playerctl) and the player's log.
#
# Usage: main_window_test.sh BUILD_DIR [INSTALL_PREFIX (not used)]
# shellcheck source=lib/harness.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/lib/harness.sh"

BUILD=${1:?usage: main_window_test.sh BUILD_DIR}
APP=$(cd "$BUILD" && pwd)/marrowdeck
[ -x "$APP" ] || tw_fail "$APP is not built (cmake --build $BUILD --target marrowdeck)"
for tool in ffmpeg playerctl gdbus; do
  command -v "$tool" >/dev/null 2>&1 || tw_fail "missing tool: $tool (install the packages in scripts/deps)"
done
"$TW_PYTHON" -c 'import pyatspi' 2>/dev/null ||
  tw_fail "$TW_PYTHON cannot import pyatspi (install python3-pyatspi and at-spi2-core)"

tw_harness_init
export MARROWDECK_AUDIO_SINK="fakesink sync=true"
APP_DIR=$(tw_app_dir)
CONFIG=$APP_DIR/config.json
LOG=$APP_DIR/log.txt
MUSIC=$TW_WORK/music
STEP=setup
APP_PID=""
WID=""

# ---- helpers

# On failure the screen and the buttons on it are kept beside the logs.
fail() {
  local shots=$TW_WORK/shots
  mkdir -p "$shots"
  if import -window root "$shots/step-$STEP.png" 2>/dev/null; then
    echo "screenshot at failure: $shots/step-$STEP.png" >&2
  fi
  if [ -n "$APP_PID" ]; then at buttons >"$shots/step-$STEP-buttons.txt" 2>&1 || true; fi
  tw_fail "step $STEP: $*"
}

at() { "$TW_PYTHON" "$TW_E2E_LIB/atspi.py" "$APP_PID" "$@"; }

# Output is captured before it is searched: with pipefail, `at … | grep -q`
# fails whenever grep stops reading early.
# The names of the push buttons on screen; arguments (--in TITLE, --beside
# NAME) narrow the search as in lib/atspi.py.
buttons_now() { at "$@" buttons 2>/dev/null | cut -f1; }
# has_button NAME [--in TITLE] [--beside NAME]
has_button() {
  local name=$1 names
  shift
  names=$(buttons_now "$@") || return 1
  grep -qxF -- "$name" <<<"$names"
}
lacks_button() {
  local name=$1 names
  shift
  names=$(buttons_now "$@") || return 1
  ! grep -qxF -- "$name" <<<"$names"
}
has_label() {
  local labels
  labels=$(at labels 2>/dev/null) || return 1
  grep -qxF -- "$1" <<<"$labels"
}

# Centre of the push button NAME ("X Y"), only when it can be pressed;
# extra arguments (--in TITLE, --beside NAME) narrow the search.
button_centre() {
  local name=$1 line x y w h state
  shift
  line=$(at "$@" buttons 2>/dev/null | awk -F'\t' -v n="$name" '$1 == n { print; exit }')
  [ -n "$line" ] || return 1
  IFS=$'\t' read -r _ line state <<<"$line"
  [ "$state" = enabled ] || return 1
  read -r x y w h <<<"$line"
  echo "$((x + w / 2)) $((y + h / 2))"
}

# click_button NAME [--in TITLE] [--beside NAME]: a real pointer click in the
# middle of it.
click_button() {
  local centre
  tw_poll 10000 button_centre "$@" >/dev/null || fail "no push button \"$1\" to press on screen"
  centre=$(button_centre "$@")
  # shellcheck disable=SC2086  # "X Y"
  xdotool mousemove --sync $centre click 1
}

# Centre of the title cell of Tracks row ROW ("X Y").
cell_centre() {
  local out x y w h
  out=$(at cell "$1" 1 2>/dev/null) || return 1
  read -r x y w h <<<"$out"
  echo "$((x + w / 2)) $((y + h / 2))"
}

# click_row ROW BUTTON: a pointer click on the title cell of a Tracks row.
click_row() {
  local centre
  tw_poll 10000 cell_centre "$1" >/dev/null || fail "no title cell in row $1 of the Tracks list"
  centre=$(cell_centre "$1")
  # shellcheck disable=SC2086  # "X Y"
  xdotool mousemove --sync $centre click "$2"
}

# Leaves the pointer where it hovers no row.
park_pointer() { xdotool mousemove --sync 2 2; }

log_mark() { wc -l <"$LOG"; }
# logged_since MARK TEXT: TEXT is in a line after the first MARK lines.
logged_since() { tail -n +$(($1 + 1)) "$LOG" 2>/dev/null | grep -qF -- "$2"; }

window_size() {
  local line width="" height=""
  while IFS= read -r line; do
    case $line in
      WIDTH=*) width=${line#WIDTH=} ;;
      HEIGHT=*) height=${line#HEIGHT=} ;;
    esac
  done < <(xdotool getwindowgeometry --shell "$1" 2>/dev/null)
  echo "${width}x${height}"
}

mpris_status() { playerctl -p tunewright status 2>/dev/null || true; }
mpris_title() { playerctl -p tunewright metadata title 2>/dev/null || true; }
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
# expect_playing TITLE BEFORE WHAT: after WHAT, the first song to play other
# than BEFORE must be TITLE (waiting for TITLE itself could be fooled by a
# song ending and the next one starting on its own).
is_playing_other_than() { [ "$(mpris_status)" = Playing ] && [ "$(mpris_title)" != "$1" ]; }
expect_playing() {
  local title=$1 before=$2 what=$3
  tw_poll 15000 is_playing_other_than "$before" ||
    fail "$what: the media session still shows \"$(mpris_status)\" / \"$(mpris_title)\""
  [ "$(mpris_title)" = "$title" ] || fail "$what: \"$(mpris_title)\" plays, expected \"$title\""
}

# Standard error of RUN without the noise of being observed: GTK 3's button
# and popover accessibles answer a NULL state set once their widget is
# destroyed (each layout switch destroys many), and the accessibility bridge
# then logs three Atk criticals and one g_object_unref critical per object
# whenever a client reads the tree. Anything else stays.

# close_app RUN: closes the window; the run must end with status 0 and must
# not have printed GLib/GTK criticals or errors on the way (collected here, at
# the end, so that every step above gets to run first).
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

start_app() {
  tw_start_app "$1" "$APP"
  APP_PID=$TW_LAST_PID
  tw_wait_window "$APP_PID"
  WID=$TW_LAST_WID
  xdotool windowfocus --sync "$WID" 2>/dev/null || true
}

# ---- the table through the accessibility bus

# Reads the Tracks table into TABLE_SHAPE ("ROWS COLUMNS") and TABLE_ROWS (one
# line per row, cells separated by the unit separator: empty cells survive).
read_table() {
  local out
  out=$(at table 2>/dev/null) || return 1
  TABLE_SHAPE=${out%%$'\n'*}
  TABLE_ROWS=()
  if [[ $out == *$'\n'* ]]; then mapfile -t TABLE_ROWS <<<"${out#*$'\n'}"; fi
  TABLE_ROWS=("${TABLE_ROWS[@]//$'\t'/$'\x1f'}")
}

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
mkdir -p "$MUSIC"
declare -A ARTIST ALBUM LENGTH
make_song() {
  local file=$1 title=$2 artist=$3 album=$4 seconds=$5 hz=$6
  ARTIST[$title]=$artist ALBUM[$title]=$album LENGTH[$title]=$(printf '0:%02d' "$seconds")
  ffmpeg -nostdin -hide_banner -loglevel error -y \
    -f lavfi -i "sine=frequency=$hz:duration=$seconds" -ac 1 -c:a libmp3lame -b:a 32k \
    -metadata title="$title" -metadata artist="$artist" -metadata album="$album" "$MUSIC/$file" ||
    tw_fail "ffmpeg could not make $file"
}
make_song 01.mp3 "Moss & Mirrors" "Quill Harbour" "Low Tide" 13 330
make_song 02.mp3 "Copper Lantern" "Ines Varga" "Night Ferry" 19 392
make_song 03.mp3 "Wren's Last Song" "Oskar Bell" "Low Tide" 17 440
make_song 04.mp3 "Atlas of Rain" "Dana Rook" "Paper Kites" 11 494
make_song 05.mp3 "Glass Orchard" "Ines Varga" "Night Ferry" 15 523
SORTED=("Atlas of Rain" "Copper Lantern" "Glass Orchard" "Moss & Mirrors" "Wren's Last Song")

WIDE_ROWS=$(for t in "${SORTED[@]}"; do echo "$t|${ARTIST[$t]}|${ALBUM[$t]}|${LENGTH[$t]}"; done)

mkdir -p "$APP_DIR"
printf '{"musicSourceDir":"%s","logging.isLogView":true}' "$MUSIC" >"$CONFIG"
start_app main
tw_poll 10000 grep -qF 'list shown: 5 rows' "$LOG" || fail "the log never says \"list shown: 5 rows\""
has_session() {
  local names
  names=$(playerctl -l 2>/dev/null) || return 1
  grep -qx tunewright <<<"$names"
}
tw_poll 10000 has_session || fail "the media session (MPRIS name tunewright) is not on the bus"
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
    fail "at ${width}x${height} (window now $(window_size "$WID")) the log has no \"layout: $layout\""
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
    [ "$title" = "$t" ] && [[ $sub == *"${ARTIST[$t]}"* ]] && [ "${cells[2]}" = "${LENGTH[$t]}" ] || return 1
    i=$((i + 1))
  done
}
tw_poll 10000 narrow_ok ||
  fail "the narrow list should be (5 3) these titles, each with its artist and length:
$(printf '%s\n' "${SORTED[@]}")
but reads ($TABLE_SHAPE):
$(printf '%s\n' "${TABLE_ROWS[@]}" | tr '\037' '\t')"
resize_to 1600 900 wide
tw_poll 10000 table_is "5 5" "$WIDE_ROWS" ||
  fail "the wide list should read (5 5):
$WIDE_ROWS
but reads ($TABLE_SHAPE):
$(table_summary)"
tw_pass "b. Tracks lists the 5 songs by title: narrow rows with artist and length, wide rows with artist, album and length columns"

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
is_playing_title "${SORTED[last]}" || fail "adding to the queue changed what plays: $(mpris_status) / $(mpris_title)"
skip_to_next() {
  playerctl -p tunewright next 2>/dev/null || fail "the media session refused \"next\" while \"$(mpris_title)\" plays"
}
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
start_app nofolder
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
  local x y w h
  read -r x y w h < <(at --in "$CHOOSER" where "Fixture Music" 2>/dev/null) || return 1
  echo "$((x + w / 2)) $((y + h / 2))"
}
tw_poll 10000 place_centre >/dev/null || fail "the chooser lists no \"Fixture Music\" place"
# shellcheck disable=SC2046  # "X Y"
xdotool mousemove --sync $(place_centre) click 1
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
