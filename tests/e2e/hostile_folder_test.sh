#!/usr/bin/env bash
# The whole player over a music folder holding crafted M4A files of the kind
# that used to take it down at every start: atoms nested 50,000 deep, a movie
# of 200,000 atoms, and one that passes the atom reader but has no duration,
# so that the duration probe meets it. Each start must show the window, list
# the good track, leave the crafted ones out, write the cache, and close
# cleanly; the second start reads the folder from the cache.
#
# Usage: hostile_folder_test.sh BUILD_DIR [INSTALL_PREFIX (not used)]
# shellcheck source=lib/harness.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/lib/harness.sh"

BUILD=${1:?usage: hostile_folder_test.sh BUILD_DIR}
APP=$(cd "$BUILD" && pwd)/marrowdeck
[ -x "$APP" ] || tw_fail "$APP is not built (cmake --build $BUILD --target marrowdeck)"
command -v ffmpeg >/dev/null 2>&1 || tw_fail "missing tool: ffmpeg (scripts/deps)"

tw_harness_init
export MARROWDECK_AUDIO_SINK="fakesink sync=true"
APP_DIR=$(tw_app_dir)
MUSIC=$TW_WORK/music
CACHE=$APP_DIR/cached_file_info.json
mkdir -p "$MUSIC" "$APP_DIR"

ffmpeg -nostdin -hide_banner -loglevel error -f lavfi -i "sine=frequency=440:duration=1" \
  -ac 1 -c:a libmp3lame -b:a 32k "$MUSIC/good.mp3" || tw_fail "ffmpeg could not make good.mp3"
"$TW_PYTHON" - "$MUSIC" <<'EOF' || tw_fail "could not write the crafted files"
import struct, sys
folder = sys.argv[1]
def atom(name, payload=b""):
    return struct.pack(">I", 8 + len(payload)) + name + payload
ftyp = atom(b"ftyp", b"M4A " + bytes(4) + b"M4A mp42isom")
hdlr = atom(b"hdlr", bytes(8) + b"soun" + bytes(12) + b"x\0")
track = atom(b"trak", atom(b"tkhd", bytes(84)) + atom(b"mdia", hdlr))
depth = 50000
deep = ftyp + b"".join(struct.pack(">I", 8 * (depth - i)) + b"moov" for i in range(depth))
files = {
    "deep.m4a": deep,
    "crowded.m4a": ftyp + atom(b"moov", track + atom(b"free") * 200000),
    "no-duration.m4a": ftyp + atom(b"moov", track),
}
for name, data in files.items():
    with open(f"{folder}/{name}", "wb") as f:
        f.write(data)
EOF
printf '{"musicSourceDir":"%s"}' "$MUSIC" >"$APP_DIR/config.json"

cache_has_folder() { [ -s "$CACHE" ] && grep -qF "\"$MUSIC\"" "$CACHE"; }

loaded_from_cache() { grep -q "Got music files from cache" "$APP_DIR/log.txt"; }

# run NAME CHECK...: one start; waits until CHECK holds, checks the process is
# still there, closes it.
run() {
  local name=$1 pid wid
  shift
  tw_start_app "$name" "$APP"
  pid=$TW_LAST_PID
  tw_wait_window "$pid"
  wid=$TW_LAST_WID
  tw_poll 60000 "$@" || tw_fail "$name: $* never held"
  tw_alive "$pid" || tw_fail "$name: the player ended after loading the folder"
  tw_close_window "$wid"
  tw_wait_exit "$pid" 10000
  [ "$TW_EXIT_STATUS" -eq 0 ] || tw_fail "$name: the player ended with status $TW_EXIT_STATUS"
}

run first cache_has_folder
for bad in deep crowded; do
  grep -qF "Error in getting file $MUSIC/$bad.m4a" "$APP_DIR/log.txt" ||
    tw_fail "first: $bad.m4a was not left out with the warning"
done
grep -qF '"good.mp3"' "$CACHE" || tw_fail "first: good.mp3 is not in the cache"
grep -qE "(Exception getting duration for |No duration for \")$MUSIC/no-duration.m4a" \
  "$APP_DIR/log.txt" || tw_fail "first: the probe was not asked about no-duration.m4a"
tw_pass "first start: the crafted files are left out, the probe fails only its file, the cache is written"

: >"$APP_DIR/log.txt"
run second loaded_from_cache
tw_pass "second start: the folder comes from the cache and the player closes cleanly"
