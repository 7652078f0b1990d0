# shellcheck shell=bash disable=SC2034  # TW_LAST_* and TW_EXIT_STATUS are read by the tests
# Plumbing shared by the whole-program tests: a private X display, session bus
# and XDG directories under one temporary folder, every started process
# recorded and stopped on exit, bounded polling, and on failure the programs'
# output, the player's log and a screenshot.
#
# Use: source this file, call tw_harness_init, then tw_start_app / tw_poll /
# tw_wait_window / tw_close_window / tw_wait_exit; tw_fail ends the test.

set -euo pipefail

TW_E2E_LIB=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The system interpreter: it is the one with python3-xlib.
TW_PYTHON=/usr/bin/python3

TW_WORK=""
TW_PIDS=()      # everything started, in start order
TW_APP_RUNS=()  # names of player runs, for their output on failure
TW_LAST_PID=""
TW_LAST_WID=""
TW_EXIT_STATUS=""

tw_fail() {
  echo "FAIL: $*" >&2
  exit 1
}

tw_pass() { echo "ok - $*"; }

tw_now_ms() { echo $((${EPOCHREALTIME//[.,]/} / 1000)); }  # "," in some locales

# tw_poll MS COMMAND...: runs COMMAND every 20 ms until it succeeds (0) or MS
# milliseconds have passed (1).
tw_poll() {
  local deadline=$(($(tw_now_ms) + $1))
  shift
  while true; do
    if "$@"; then return 0; fi
    if (($(tw_now_ms) >= deadline)); then return 1; fi
    sleep 0.02
  done
}

# True while PID runs; an exited child that was not waited for yet is a zombie
# and counts as ended.
tw_alive() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  stat=${stat##*) }
  [ "${stat%% *}" != Z ]
}

tw_not_alive() { ! tw_alive "$1"; }

# True once FILE holds a whole line (what -displayfd and --print-address write).
tw_file_has_line() { [ -s "$1" ] && [ "$(tail -c1 "$1")" = "" ]; }

tw_require_tools() {
  local tool missing=()
  for tool in Xvfb xdpyinfo dbus-daemon xdotool "$TW_PYTHON"; do
    command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
  done
  [ ${#missing[@]} -eq 0 ] || tw_fail "missing tools: ${missing[*]} (install the packages in scripts/deps)"
  "$TW_PYTHON" -c 'import Xlib' 2>/dev/null ||
    tw_fail "$TW_PYTHON cannot import Xlib (install python3-xlib)"
}

# Starts COMMAND in the background and records its pid in TW_LAST_PID.
tw_spawn() {
  "$@" &
  TW_LAST_PID=$!
  TW_PIDS+=("$TW_LAST_PID")
}

tw_harness_init() {
  tw_require_tools
  TW_WORK=$(mktemp -d "${TMPDIR:-/tmp}/tw-e2e.XXXXXX")
  trap tw_cleanup EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
  mkdir -p "$TW_WORK"/{data,config,cache,runtime,logs,cwd}
  chmod 700 "$TW_WORK/runtime"
  export XDG_DATA_HOME=$TW_WORK/data XDG_CONFIG_HOME=$TW_WORK/config
  export XDG_CACHE_HOME=$TW_WORK/cache XDG_RUNTIME_DIR=$TW_WORK/runtime
  export GDK_BACKEND=x11 GSETTINGS_BACKEND=memory LC_ALL=C.UTF-8
  # Nothing from the calling session may leak in: its display, bus, data folder.
  unset NO_AT_BRIDGE WAYLAND_DISPLAY XAUTHORITY MARROWDECK_DATA_DIR DBUS_SESSION_BUS_PID

  # -displayfd picks a free display and prints its number once it accepts clients.
  # -noreset: by default the server resets whenever its last client leaves,
  # and drops any connection still in its handshake at that moment; the
  # window polls below connect and leave every 20 ms while the player starts.
  tw_spawn Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset \
    3>"$TW_WORK/display" 2>"$TW_WORK/logs/xvfb.err"
  local xvfb=$TW_LAST_PID
  tw_poll 5000 tw_file_has_line "$TW_WORK/display" ||
    tw_fail "Xvfb gave no display: $(tw_alive "$xvfb" && echo running || echo ended) $(cat "$TW_WORK/logs/xvfb.err")"
  DISPLAY=":$(cat "$TW_WORK/display")"
  export DISPLAY
  # The number is printed once the server listens; make sure a client really
  # gets through before anything depends on it.
  tw_poll 5000 xdpyinfo -display "$DISPLAY" >/dev/null 2>&1 ||
    tw_fail "display $DISPLAY does not accept clients: $(cat "$TW_WORK/logs/xvfb.err")"

  # The bus starts after DISPLAY is set: services it activates inherit it.
  tw_spawn dbus-daemon --session --nofork --print-address=3 \
    3>"$TW_WORK/bus" >"$TW_WORK/logs/dbus.out" 2>"$TW_WORK/logs/dbus.err"
  tw_poll 5000 tw_file_has_line "$TW_WORK/bus" ||
    tw_fail "dbus-daemon gave no address: $(cat "$TW_WORK/logs/dbus.err")"
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$TW_WORK/bus")
  export DBUS_SESSION_BUS_ADDRESS
}

# The player's data folder, where config.json and log.txt live.
tw_app_dir() { echo "$XDG_DATA_HOME/org.tunewright"; }

# tw_start_app NAME COMMAND...: starts a player run with its output in
# logs/NAME.out and logs/NAME.err; its pid is in TW_LAST_PID.
tw_start_app() {
  local name=$1
  shift
  TW_APP_RUNS+=("$name")
  # shellcheck disable=SC2016  # expanded by the inner shell
  tw_spawn bash -c 'cd "$1" && shift && exec "$@"' tw-app "$TW_WORK/cwd" "$@" \
    >"$TW_WORK/logs/$name.out" 2>"$TW_WORK/logs/$name.err"
}

tw_app_stderr() { cat "$TW_WORK/logs/$1.err"; }

# The run's standard error without the criticals that accessibility queries
# of destroyed widgets print inside the toolkit (a known fault of the toolkit's
# accessibility layer, not of the player), and without empty lines.
tw_app_stderr_without_atk_noise() {
  awk '
    /^$/ { next }
    /Atk-CRITICAL \*\*: .*atk_state_set_contains_state: assertion/ { atk = 1; next }
    atk && /GLib-GObject-CRITICAL \*\*: .*g_object_unref: assertion .G_IS_OBJECT \(object\). failed/ { atk = 0; next }
    { atk = 0; print }
  ' "$TW_WORK/logs/$1.err"
}

# The toolkit's complaints in a run's standard error: every GLib, GTK or GDK
# critical, error or warning (each is a fault in how the player uses them),
# the toolkit's own accessibility noise left out.
tw_app_toolkit_complaints() {
  tw_app_stderr_without_atk_noise "$1" | grep -E -- '-(CRITICAL|ERROR|WARNING) \*\*' || true
}

# Visible player windows: all of them, or only those of one pid (--all: by
# default xdotool matches on the pid OR the name).
tw_windows() { xdotool search --onlyvisible --name '^marrowdeck$' 2>/dev/null || true; }
tw_windows_of() { xdotool search --all --onlyvisible --pid "$1" --name '^marrowdeck$' 2>/dev/null || true; }

tw_has_window_of() { [ -n "$(tw_windows_of "$1")" ]; }

# tw_wait_window PID [MS]: waits for exactly one visible window of PID and
# puts its id in TW_LAST_WID.
tw_wait_window() {
  local pid=$1 ms=${2:-15000} ids
  tw_poll "$ms" tw_has_window_of "$pid" ||
    tw_fail "no visible \"marrowdeck\" window for pid $pid after ${ms} ms ($(tw_alive "$pid" && echo running || echo ended))"
  ids=$(tw_windows_of "$pid")
  [ "$(wc -l <<<"$ids")" -eq 1 ] || tw_fail "pid $pid shows several windows: $ids"
  TW_LAST_WID=$ids
}

tw_close_window() {
  "$TW_PYTHON" "$TW_E2E_LIB/close_window.py" "$1" || tw_fail "could not ask window $1 to close"
}

# tw_wait_exit PID [MS]: waits for PID to end and puts its exit status in
# TW_EXIT_STATUS; a process still running after MS milliseconds fails the test.
tw_wait_exit() {
  local pid=$1 ms=${2:-5000}
  tw_poll "$ms" tw_not_alive "$pid" || tw_fail "pid $pid still runs ${ms} ms after it was asked to end"
  TW_EXIT_STATUS=0
  wait "$pid" || TW_EXIT_STATUS=$?
}

# Child processes of PID, deepest first (services the bus activated, say).
tw_descendants() {
  local child
  for child in $(ps -o pid= --ppid "$1" 2>/dev/null); do
    tw_descendants "$child"
    echo "$child"
  done
}

tw_stop_pid() {
  local pid=$1
  tw_alive "$pid" || return 0
  kill -TERM "$pid" 2>/dev/null || return 0
  tw_poll 2000 tw_not_alive "$pid" || kill -KILL "$pid" 2>/dev/null || true
}

tw_dump_diagnostics() {
  local name f dir
  echo "---- diagnostics (kept in $TW_WORK) ----" >&2
  for name in "${TW_APP_RUNS[@]}"; do
    for f in "$TW_WORK/logs/$name.out" "$TW_WORK/logs/$name.err"; do
      echo "== $f" >&2
      cat "$f" >&2 2>/dev/null || true
    done
  done
  dir=$(tw_app_dir)
  for f in "$dir/log.txt" "$dir/config.json"; do
    echo "== $f" >&2
    if [ -e "$f" ]; then cat -v "$f" >&2; echo >&2; else echo "(missing)" >&2; fi
  done
  if [ -n "${DISPLAY:-}" ] && command -v import >/dev/null 2>&1; then
    if import -window root "$TW_WORK/failure.png" 2>/dev/null; then
      echo "screenshot: $TW_WORK/failure.png" >&2
    else
      echo "screenshot failed" >&2
    fi
  else
    echo "no screenshot: ImageMagick's import is not installed" >&2
  fi
}

tw_cleanup() {
  local status=$? i pid extra
  set +e
  trap - EXIT INT TERM
  [ -n "$TW_WORK" ] || exit "$status"
  [ "$status" -eq 0 ] || tw_dump_diagnostics
  # Newest first: the players, then the bus (and what it started), then X.
  for ((i = ${#TW_PIDS[@]} - 1; i >= 0; i--)); do
    pid=${TW_PIDS[i]}
    for extra in $(tw_descendants "$pid"); do tw_stop_pid "$extra"; done
    tw_stop_pid "$pid"
    wait "$pid" 2>/dev/null
  done
  if [ "$status" -eq 0 ]; then rm -rf "$TW_WORK"; fi
  exit "$status"
}
