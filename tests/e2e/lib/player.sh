# shellcheck shell=bash disable=SC2034  # TABLE_*, CONFIG and the like are read by the tests
# Steps shared by the tests that drive one player through its window: reading
# it through the accessibility bus, pointer clicks on what it shows, its
# media session, its log, and starting and closing it.
#
# Use: source this file (it brings lib/harness.sh along) and call
# tw_player_init with the build folder; a test may define fail_extra to add
# to what a failure keeps.

TW_PLAYER_LIB=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=harness.sh source-path=SCRIPTDIR
source "$TW_PLAYER_LIB/harness.sh"

APP_PID=""
WID=""
STEP=setup
# The running player's standard output: its log, one file per run.
LOG=/dev/null

# need_tools TOOL...: each must be on PATH.
need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || tw_fail "missing tool: $tool (install the packages in scripts/deps)"
  done
}

# tw_player_init BUILD_DIR: the player built there (APP), a private display
# and bus, and the fixture folders (MUSIC; APP_DIR with CONFIG).
tw_player_init() {
  BUILD=${1:?usage: $(basename "$0") BUILD_DIR}
  APP=$(cd "$BUILD" && pwd)/marrowdeck
  [ -x "$APP" ] || tw_fail "$APP is not built (cmake --build $BUILD --target marrowdeck)"
  tw_harness_init
  need_tools ffmpeg playerctl import
  "$TW_PYTHON" -c 'import pyatspi' 2>/dev/null ||
    tw_fail "$TW_PYTHON cannot import pyatspi (install python3-pyatspi and at-spi2-core)"
  export MARROWDECK_AUDIO_SINK="fakesink sync=true"
  APP_DIR=$(tw_app_dir)
  CONFIG=$APP_DIR/config.json
  MUSIC=$TW_WORK/music
  mkdir -p "$MUSIC" "$APP_DIR"
}

# On failure the screen and the buttons on it are kept beside the logs.
fail() {
  local shots=$TW_WORK/shots
  mkdir -p "$shots"
  if import -window root "$shots/step-$STEP.png" 2>/dev/null; then
    echo "screenshot at failure: $shots/step-$STEP.png" >&2
  fi
  if [ -n "$APP_PID" ]; then
    at buttons >"$shots/step-$STEP-buttons.txt" 2>&1 || true
    at tree >"$shots/step-$STEP-tree.txt" 2>&1 || true
  fi
  if declare -F fail_extra >/dev/null; then fail_extra; fi
  tw_fail "step $STEP: $*"
}

at() { "$TW_PYTHON" "$TW_PLAYER_LIB/atspi.py" "$APP_PID" "$@"; }

# Output is captured before it is searched: with pipefail, `at … | grep -q`
# fails whenever grep stops reading early.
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
labels_now() { at labels 2>/dev/null; }
# wait_notice MS TEXT: a short-lived notification reading TEXT shows within
# MS milliseconds. It is looked for again and again from one process: a new
# process per look can miss a notice that stays a second and a half.
wait_notice() { at wait-label "$2" "$1" 2>/dev/null; }
has_label() {
  local labels
  labels=$(labels_now) || return 1
  grep -qxF -- "$1" <<<"$labels"
}

# centre_of "X Y W H": "CX CY".
centre_of() {
  local x y w h
  read -r x y w h <<<"$1"
  echo "$((x + w / 2)) $((y + h / 2))"
}

# Centre of the push button NAME ("X Y"), only when it can be pressed;
# extra arguments (--in TITLE, --beside NAME) narrow the search.
button_centre() {
  local name=$1 line state
  shift
  line=$(at "$@" buttons 2>/dev/null | awk -F'\t' -v n="$name" '$1 == n { print; exit }')
  [ -n "$line" ] || return 1
  IFS=$'\t' read -r _ line state <<<"$line"
  [ "$state" = enabled ] || return 1
  centre_of "$line"
}

# move_to X Y: moves the pointer to a screen position and waits until it is
# there (`mousemove --sync` to where the pointer already is would wait for a
# move that never comes).
move_to() {
  local here
  here=$(xdotool getmouselocation 2>/dev/null | awk '{ sub("x:", "", $1); sub("y:", "", $2); print $1, $2 }')
  [ "$here" = "$1 $2" ] || xdotool mousemove --sync "$1" "$2"
}

# click_at "X Y" [BUTTON]: a real pointer click (button 1 unless given).
click_at() {
  # shellcheck disable=SC2086  # "X Y"
  move_to $1
  xdotool click "${2:-1}"
}

# click_button NAME [--in TITLE] [--beside NAME]: a real pointer click in the
# middle of it.
click_button() {
  tw_poll 10000 button_centre "$@" >/dev/null || fail "no push button \"$1\" to press on screen"
  click_at "$(button_centre "$@")"
}

# Centre of the title cell of row ROW of the page's list ("X Y").
cell_centre() {
  local out
  out=$(at --table 0 cell "$1" 1 2>/dev/null) || return 1
  centre_of "$out"
}

# click_row ROW [BUTTON]: a pointer click on the title cell of a row of the
# page's list.
click_row() {
  tw_poll 10000 cell_centre "$1" >/dev/null || fail "no title cell in row $1 of the Tracks list"
  click_at "$(cell_centre "$1")" "${2:-1}"
}

# Leaves the pointer where it hovers nothing.
park_pointer() { move_to 2 2; }
# The pointer rests in the header, where it hovers nothing that takes keys;
# with no window manager the keyboard follows the pointer.
point_inside() {
  local x y
  read -r x y < <(xdotool getwindowgeometry --shell "$WID" | awk -F= '/^X=/ { x = $2 } /^Y=/ { y = $2 } END { print x, y }')
  move_to $((x + 300)) $((y + 40))
}

# ---- tables

# read_table [--table N]: reads a table into TABLE_SHAPE ("ROWS COLUMNS") and
# TABLE_ROWS (one line per row, cells separated by the unit separator: empty
# cells survive).
read_table() {
  local out
  out=$(at "$@" table 2>/dev/null) || return 1
  TABLE_SHAPE=${out%%$'\n'*}
  TABLE_ROWS=()
  if [[ $out == *$'\n'* ]]; then mapfile -t TABLE_ROWS <<<"${out#*$'\n'}"; fi
  TABLE_ROWS=("${TABLE_ROWS[@]//$'\t'/$'\x1f'}")
}

# The title of every row read: column 1 up to its line break, without the
# mark of the playing entry.
table_titles() {
  local row cells title
  for row in "${TABLE_ROWS[@]}"; do
    IFS=$'\x1f' read -r -a cells <<<"$row"
    title=${cells[1]:-}
    title=${title%%\\n*}
    echo "${title#▶ }"
  done
}

# ---- log

log_mark() { wc -l <"$LOG"; }
# logged_since MARK TEXT: TEXT is in a line after the first MARK lines.
logged_since() { tail -n +$(($1 + 1)) "$LOG" 2>/dev/null | grep -qF -- "$2"; }
count_since() { tail -n +$(($1 + 1)) "$LOG" 2>/dev/null | grep -cF -- "$2" || true; }

# ---- media session

mpris_status() { playerctl -p tunewright status 2>/dev/null || true; }
mpris_title() { playerctl -p tunewright metadata title 2>/dev/null || true; }
now_playing() { echo "$(mpris_status) / $(mpris_title)"; }
skip_to_next() {
  playerctl -p tunewright next 2>/dev/null || fail "the media session refused \"next\" while \"$(mpris_title)\" plays"
}
is_status() { [ "$(mpris_status)" = "$1" ]; }
has_session() {
  local names
  names=$(playerctl -l 2>/dev/null) || return 1
  grep -qx tunewright <<<"$names"
}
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

# ---- fixture

# make_song FILE TITLE HZ [ARTIST [ALBUM [SECONDS]]]: a tone in the fixture
# folder, by "Fixture Band" unless ARTIST is given, on no album unless ALBUM
# is, 90 s (long enough not to end during a test) unless SECONDS is.
make_song() {
  local album_tag=()
  [ -z "${5:-}" ] || album_tag=(-metadata album="$5")
  ffmpeg -nostdin -hide_banner -loglevel error -y \
    -f lavfi -i "sine=frequency=$3:duration=${6:-90}" -ac 1 -c:a libmp3lame -b:a 32k \
    -metadata title="$2" -metadata artist="${4:-Fixture Band}" "${album_tag[@]}" "$MUSIC/$1" ||
    tw_fail "ffmpeg could not make $1"
}

# ---- runs

# The window's size, "WIDTHxHEIGHT".
window_size() { xdotool getwindowgeometry "$WID" 2>/dev/null | awk '/Geometry:/ { print $2 }'; }
window_is() { [ "$(window_size)" = "$1" ]; }
focus_window() { xdotool windowfocus --sync "$WID" 2>/dev/null || true; }

# launch_app RUN: starts a player run (its log in LOG) and waits for its
# window (WID), as it first comes up.
launch_app() {
  tw_start_app "$1" "$APP"
  LOG=$TW_WORK/logs/$1.out
  APP_PID=$TW_LAST_PID
  tw_wait_window "$APP_PID"
  WID=$TW_LAST_WID
}

# expect_list ROWS: the page's list shows ROWS tracks (as its first load
# logs it).
expect_list() {
  tw_poll 15000 logged_since 0 "list shown: $1 rows" || fail "the log never says \"list shown: $1 rows\""
}
expect_session() {
  tw_poll 10000 has_session || fail "the media session (MPRIS name tunewright) is not on the bus"
}

# start_app RUN ROWS: a player on the fixture folder at 1280x720 (the wide
# layout), its list of ROWS tracks shown and its media session up.
start_app() {
  launch_app "$1"
  xdotool windowsize "$WID" 1280 720
  tw_poll 10000 window_is 1280x720 || fail "the window does not take the size 1280x720"
  focus_window
  expect_list "$2"
  expect_session
}

# close_app RUN: closes the window; the run must end with status 0 and
# without any GLib/GTK/GDK critical, error or warning (each is a fault in how
# the player uses the toolkit). TW_ALLOW_TOOLKIT_WARNINGS=1 lets warnings
# (not criticals) pass, for local debugging only.
close_app() {
  local rest complaints warnings
  STEP="close $1"
  tw_close_window "$WID"
  tw_wait_exit "$APP_PID" 10000
  APP_PID=""
  rest=$(tw_app_stderr_without_atk_noise "$1")
  complaints=$(tw_app_toolkit_complaints "$1")
  warnings=$(grep -cE -- '-WARNING \*\*' <<<"$complaints" || true)
  if [ "$warnings" -gt 0 ]; then
    [ "${TW_ALLOW_TOOLKIT_WARNINGS:-0}" = 1 ] || fail "run \"$1\" printed $warnings toolkit warnings:
$(sed -E 's/^\([^)]*\): //; s/ \*\*: [0-9:.]+: /: /' <<<"$complaints" | sort | uniq -c | sort -rn | head -20)"
    echo "note: run \"$1\" printed $warnings toolkit warnings, first: $(grep -m1 -E -- '-WARNING \*\*' <<<"$complaints")" >&2
  fi
  if [ "$TW_EXIT_STATUS" -ne 0 ] || grep -qE -- '-(CRITICAL|ERROR) \*\*' <<<"$complaints"; then
    fail "run \"$1\" ended with status $TW_EXIT_STATUS (0 expected; 139 is a segmentation fault); its standard error:
${rest:-(nothing)}"
  fi
}
