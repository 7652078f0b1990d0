#!/usr/bin/env bash
# Starts the built player as a user would, on a private display and session
# bus: the first start and what it writes, a second instance beside the first,
# closing windows, and start-up with an invalid and with an unreadable
# config.json.
#
# Usage: startup_test.sh BUILD_DIR [INSTALL_PREFIX (not used)]
# shellcheck source=lib/harness.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/lib/harness.sh"

BUILD=${1:?usage: startup_test.sh BUILD_DIR}
APP=$(cd "$BUILD" && pwd)/marrowdeck
[ -x "$APP" ] || tw_fail "$APP is not built (cmake --build $BUILD --target marrowdeck)"

tw_harness_init
# Silent, real-time audio output: the player really plays, nobody hears it.
export MARROWDECK_AUDIO_SINK="fakesink sync=true"
APP_DIR=$(tw_app_dir)
CONFIG=$APP_DIR/config.json
DEFAULT_CONFIG='{"musicSourceDir":"","build":"1.3.1 2026_09_23–20:16 prod"}'
STAMP_RE='^\[[0-9]{2}-[0-9]{2}-[0-9]{2}_[0-9]{2}:[0-9]{2}:[0-9]{2}\] '

# Byte for byte, trailing newline included.
file_is() { [ -f "$1" ] && cmp -s "$1" <(printf '%s' "$2"); }

show_file() { if [ -e "$1" ]; then od -c "$1" | head -20; else echo "(missing)"; fi; }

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

window_size_is() { [ "$(window_size "$1")" = "$2" ]; }

# A run that started cleanly prints no GLib/GTK criticals or errors.
expect_quiet_stderr() {
  if grep -qE -- '-(CRITICAL|ERROR) \*\*' "$TW_WORK/logs/$1.err"; then
    tw_fail "run \"$1\" printed GLib criticals: $(grep -E -- '-(CRITICAL|ERROR) \*\*' "$TW_WORK/logs/$1.err")"
  fi
}

# Closes WID through WM_DELETE_WINDOW and expects PID to end with STATUS.
close_and_expect() {
  local wid=$1 pid=$2 want=$3 what=$4
  tw_close_window "$wid"
  tw_wait_exit "$pid" 10000
  [ "$TW_EXIT_STATUS" -eq "$want" ] ||
    tw_fail "$what: closing the window ended the process with status $TW_EXIT_STATUS, expected $want"
}

# ---- a. first start: one visible window, titled and sized as designed
tw_start_app first "$APP"
first=$TW_LAST_PID
tw_wait_window "$first"
first_wid=$TW_LAST_WID
tw_poll 5000 window_size_is "$first_wid" 1280x720 ||
  tw_fail "window is $(window_size "$first_wid"), expected 1280x720"
has_media_session() { playerctl -l 2>/dev/null | grep -q '^tunewright'; }
tw_poll 10000 has_media_session || tw_fail "the media session (MPRIS name tunewright) is not on the bus"
tw_pass "a. first start shows one \"marrowdeck\" window of 1280x720 and joins the media session"

# ---- b. the first start writes the default settings
tw_poll 5000 file_is "$CONFIG" "$DEFAULT_CONFIG" ||
  tw_fail "config.json after the first start is not the default; it holds:
$(show_file "$CONFIG")"
tw_pass "b. config.json holds exactly the default settings"

# ---- c. every log line is time-stamped
LOG=$APP_DIR/log.txt
tw_poll 5000 grep -q 'CliArgs=\[\]' "$LOG" || tw_fail "log.txt has no CliArgs=[] line"
unstamped=$(grep -cvE "$STAMP_RE" "$LOG" || true)
[ "$unstamped" -eq 0 ] || tw_fail "$unstamped line(s) of log.txt lack a [yy-MM-dd_HH:mm:ss] stamp"
# The stamp is the local time of writing, not just the right shape.
stamp=$(head -n1 "$LOG" | cut -c2-18)
stamp_s=$(date -d "20${stamp:0:8} ${stamp:9:8}" +%s 2>/dev/null) ||
  tw_fail "log stamp \"$stamp\" is not a real date and time"
drift=$(($(date +%s) - stamp_s))
[ "${drift#-}" -le 120 ] || tw_fail "log stamp \"$stamp\" is ${drift} s away from now"
tw_pass "c. log.txt lines start with a [yy-MM-dd_HH:mm:ss] stamp"

# ---- d. a second start opens its own window beside the first
tw_start_app second "$APP"
second=$TW_LAST_PID
tw_wait_window "$second"
second_wid=$TW_LAST_WID
[ "$second_wid" != "$first_wid" ] || tw_fail "the second start reused the first window"
tw_alive "$first" || tw_fail "the first instance ended when the second started"
tw_alive "$second" || tw_fail "the second instance handed over and ended instead of running"
count=$(tw_windows | wc -l)
[ "$count" -eq 2 ] || tw_fail "expected 2 visible \"marrowdeck\" windows, found $count"
tw_pass "d. a second start runs as its own process with its own window"

# ---- e. closing a window ends only its own process, with status 0
close_and_expect "$first_wid" "$first" 0 "first instance"
tw_alive "$second" || tw_fail "closing the first window ended the second instance too"
tw_has_window_of "$second" || tw_fail "closing the first window hid the second one"
close_and_expect "$second_wid" "$second" 0 "second instance"
count=$(tw_windows | wc -l)
[ "$count" -eq 0 ] || tw_fail "$count \"marrowdeck\" window(s) still visible after both closed"
expect_quiet_stderr first
expect_quiet_stderr second
tw_pass "e. WM_DELETE_WINDOW ends each instance on its own with status 0"

# ---- f. settings without "musicSourceDir" stop start-up, loudly but cleanly
printf '%s' '{"a":1}' >"$CONFIG"
tw_start_app invalid "$APP"
invalid=$TW_LAST_PID
window_or_end() { tw_has_window_of "$invalid" || tw_not_alive "$invalid"; }
tw_poll 15000 window_or_end || tw_fail "with an invalid config.json the player neither showed a window nor ended"
tw_poll 5000 grep -q 'Invalid config' "$TW_WORK/logs/invalid.err" ||
  tw_fail "no \"Invalid config\" on standard error"
if tw_alive "$invalid"; then
  tw_wait_window "$invalid" 0
  close_and_expect "$TW_LAST_WID" "$invalid" 1 "start-up with an invalid config.json"
else
  tw_wait_exit "$invalid" 0
  [ "$TW_EXIT_STATUS" -lt 128 ] ||
    tw_fail "start-up with an invalid config.json died of signal $((TW_EXIT_STATUS - 128))"
  [ "$TW_EXIT_STATUS" -eq 1 ] ||
    tw_fail "start-up with an invalid config.json ended with status $TW_EXIT_STATUS, expected 1"
fi
compgen -G "$TW_WORK/cwd/core*" >/dev/null && tw_fail "the player left a core file"
file_is "$CONFIG" '{"a":1}' || tw_fail "the invalid config.json was changed; it holds:
$(show_file "$CONFIG")"
tw_pass "f. a config.json without musicSourceDir stops start-up with \"Invalid config\", status 1, file kept"

# ---- g. unreadable settings are set aside and replaced by the defaults
printf '%s' '{' >"$CONFIG"
rm -f "$CONFIG.broken"
tw_start_app broken "$APP"
broken=$TW_LAST_PID
tw_wait_window "$broken"
broken_wid=$TW_LAST_WID
tw_poll 5000 file_is "$CONFIG" "$DEFAULT_CONFIG" ||
  tw_fail "the broken config.json was not replaced by the defaults; it holds:
$(show_file "$CONFIG")"
file_is "$CONFIG.broken" '{' || tw_fail "the unreadable settings were not kept in config.json.broken"
close_and_expect "$broken_wid" "$broken" 0 "start-up after a broken config.json"
expect_quiet_stderr broken
tw_pass "g. a broken config.json is replaced by the defaults (old one kept) and the player starts"

# ---- h. settings and arguments that shape start-up: a music folder, a folder
# argument, switches read at start, and the close sequence in the log
MUSIC="$TW_WORK/My Music"
OTHER=$TW_WORK/other
mkdir -p "$MUSIC" "$OTHER"
printf '{"musicSourceDir":"%s/","logging.isLogView":true,"isCheckCertificate":true}' "$MUSIC" >"$CONFIG"
rm -f "$LOG"
tw_start_app switches "$APP" "$OTHER"
switches=$TW_LAST_PID
tw_wait_window "$switches"
switches_wid=$TW_LAST_WID
tw_poll 5000 grep -qF "CliArgs=[$OTHER]" "$LOG" || tw_fail "log.txt lacks CliArgs=[$OTHER]"
grep -qF 'Certificate check disbled' "$LOG" || tw_fail "isCheckCertificate=true did not log its warning"
grep -qF "\"musicSourceDir\":\"$MUSIC\"" "$CONFIG" ||
  tw_fail "the music folder was not saved back without its trailing slash:
$(show_file "$CONFIG")"
close_and_expect "$switches_wid" "$switches" 0 "start-up with switches"
grep -qF 'View: Closing window' "$LOG" || tw_fail "closing the window did not log \"Closing window\""
expect_quiet_stderr switches
tw_pass "h. arguments, the music folder and the start-up switches are honoured; closing is logged"

# ---- i. a music file named on the command line plays once start-up is done
SONG="$TW_WORK/cli/Song File.mp3"
mkdir -p "$TW_WORK/cli"
ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i "sine=frequency=440:duration=20" \
  -c:a libmp3lame -b:a 64k -metadata title="Command Line Song" -metadata artist="E2E" "$SONG" ||
  tw_fail "ffmpeg could not make the test song"
tw_start_app song "$APP" "$SONG"
song=$TW_LAST_PID
tw_wait_window "$song"
song_wid=$TW_LAST_WID
is_playing() { [ "$(playerctl -p tunewright status 2>/dev/null)" = "Playing" ]; }
tw_poll 15000 is_playing || tw_fail "the file named on the command line is not playing (status: $(playerctl -p tunewright status 2>&1))"
title=$(playerctl -p tunewright metadata title 2>/dev/null)
[ "$title" = "Command Line Song" ] || tw_fail "the media session shows \"$title\", expected \"Command Line Song\""
playerctl -p tunewright play-pause
is_paused() { [ "$(playerctl -p tunewright status 2>/dev/null)" = "Paused" ]; }
tw_poll 10000 is_paused || tw_fail "play-pause from the media session did not pause"
close_and_expect "$song_wid" "$song" 0 "playing a file"
expect_quiet_stderr song
tw_pass "i. a file named on the command line plays, shows on the media session and obeys it"

echo "startup: 9 passed, 0 failed"
