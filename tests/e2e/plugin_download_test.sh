#!/usr/bin/env bash
# Saving a plugin's track as a user would: the example source plugin on the
# demo service (which serves an MP3 for "River 2", slowly), "Download" from
# the track's item menu, the downloads indicator while it downloads, then the
# file in the music folder with its tags and in the local Tracks page.
#
# Usage: plugin_download_test.sh BUILD_DIR [INSTALL_PREFIX (not used)]
# shellcheck source=lib/player.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/lib/player.sh"

tw_player_init "$@"
EXAMPLES=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../examples/plugins" && pwd)

# ---- fixture: the service's sound for t1 ("River 2"), sent in 4 KiB pieces 80 ms apart
AUDIO=$TW_WORK/audio
mkdir -p "$AUDIO"
ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i "sine=frequency=440:duration=6" \
  -ac 2 -c:a libmp3lame -b:a 128k "$AUDIO/t1.mp3" || tw_fail "ffmpeg could not make t1.mp3"
tw_spawn python3 "$EXAMPLES/demo_service.py" --port 0 --audio-dir "$AUDIO" --slow-ms 80 >"$TW_WORK/service-port"
tw_poll 10000 tw_file_has_line "$TW_WORK/service-port" || tw_fail "the demo service did not start"
SERVICE="http://127.0.0.1:$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["port"])' "$TW_WORK/service-port")"

INSTALLED=$APP_DIR/plugins/installed
mkdir -p "$INSTALLED"
cp -r "$EXAMPLES/demo-source" "$INSTALLED/"
printf '{"server": "%s"}' "$SERVICE" >"$INSTALLED/demo-source/settings.json"

make_song 01.mp3 "Local Song" 330
printf '{"musicSourceDir":"%s","logging.isLogView":true}' "$MUSIC" >"$CONFIG"
start_app main 1

# ---- a. "Download" in the item menu of "River 2"; the indicator shows it
STEP=a
tw_poll 15000 has_button "Demo Music" || fail "the sidebar has no \"Demo Music\" button"
click_button "Demo Music"
point_inside
xdotool key slash
xdotool type --delay 60 "River 2"
xdotool key Return
row_titles() { read_table "$@" && table_titles; }
found() { [ "$(row_titles | head -n1)" = "River 2" ]; }
tw_poll 15000 found || fail "the search shows: $(row_titles | tr '\n' ',')"
xdotool key Escape
click_row 0 3
tw_poll 10000 has_button "Download" || fail "the item menu has no \"Download\": $(buttons_now | tr '\n' ',')"
click_button "Download"
tw_poll 10000 has_button "Downloads" || fail "no downloads indicator while \"River 2\" downloads"
tw_pass "a. \"Download\" from the item menu; the header shows the downloads indicator"

# ---- b. the file is in the music folder with its tags, and in the local library
STEP=b
wait_notice 30000 'Saved "River 2"' || fail "no notification that \"River 2\" was saved"
tw_poll 5000 lacks_button "Downloads" || fail "the downloads indicator stays after the download"
SAVED="$MUSIC/River 2.mp3"
[ -f "$SAVED" ] || fail "no \"River 2.mp3\" in the music folder: $(ls "$MUSIC" | tr '\n' ',')"
tags=$(ffprobe -v error -show_entries format_tags=title,artist,album -of default=nw=1 "$SAVED")
for want in "TAG:title=River 2" "TAG:artist=Copper Hill" "TAG:album=River Sessions"; do
  grep -qxF "$want" <<<"$tags" || fail "\"River 2.mp3\" lacks $want: $(tr '\n' ',' <<<"$tags")"
done
ls -A "$MUSIC" | grep -q '^\.' && fail "a temporary file was left: $(ls -A "$MUSIC" | tr '\n' ',')"
local_rows() { row_titles | sort | tr '\n' ','; }
in_library() { [ "$(local_rows)" = "Local Song,River 2," ]; }
# The first click after the item menu closed may only take the focus back.
click_button Filesystem
tw_poll 3000 in_library || click_button Filesystem
tw_poll 15000 in_library || fail "the local Tracks page shows: $(local_rows)"
tw_pass "b. \"River 2.mp3\" is in the music folder with title, artist and album, and in the local Tracks page"

close_app main
