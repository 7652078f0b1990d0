#!/usr/bin/env bash
# Changes settings the way a user does, on a private display and bus: a
# colour palette chosen on the Appearance page recolours the window, the
# "next" key remapped from N to M in the key-binding table (kept across a
# restart), and "Clear" under Cache deleting the track cache and reloading
# the library.
# Observes through screenshots (the window's background), the accessibility
# bus, the media session, the player's log and its files (config.json,
# keyMappings.json, cached_file_info.json).
#
# Usage: settings_test.sh BUILD_DIR [INSTALL_PREFIX (not used)]
# shellcheck source=lib/player.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/lib/player.sh"

tw_player_init "$@"
KEYMAP=$APP_DIR/keyMappings.json
CACHE=$APP_DIR/cached_file_info.json

make_song 01.mp3 "Quiet Harbour" 330
make_song 02.mp3 "Linen Sky" 392
make_song 03.mp3 "Amber Steps" 440
make_song 04.mp3 "Fern Valley" 494
SORTED=("Amber Steps" "Fern Valley" "Linen Sky" "Quiet Harbour")

printf '{"musicSourceDir":"%s","logging.isLogView":true}' "$MUSIC" >"$CONFIG"
start_app main 4

# The header's title is a label (the sidebar entries with the same words are
# buttons); MARKER is a label only that page shows.
header_is() {
  local labels
  labels=$(labels_now) || return 1
  grep -qxF -- "$1" <<<"$labels" && grep -qxF -- "$2" <<<"$labels"
}
# open_page BUTTON TITLE MARKER
open_page() {
  click_button "$1"
  tw_poll 10000 header_is "$2" "$3" || fail "\"$1\" did not open the $2 page; labels: $(labels_now | tr '\n' ',')"
}
list_titles() { read_table --table 0 && table_titles; }
list_is() { [ "$(list_titles)" = "$(printf '%s\n' "$@")" ]; }
# Back to the tracks from a settings page, through the sidebar.
to_tracks() {
  local mark
  mark=$(log_mark)
  click_button Filesystem
  tw_poll 10000 header_is Tracks Tracks || fail "\"Filesystem\" did not show the tracks; labels: $(labels_now | tr '\n' ',')"
  tw_poll 10000 list_is "${SORTED[@]}" || fail "the Tracks list reads: $(list_titles | tr '\n' ',')"
}

# ---- a. a palette swatch recolours the window and is saved
STEP=a
# "R G B" of the screen at X Y.
pixel_at() {
  local shot=$TW_WORK/pixel.png
  import -window root "$shot" 2>/dev/null || return 1
  convert "$shot" -format '%[fx:int(255*p{'"$1"','"$2"'}.r)] %[fx:int(255*p{'"$1"','"$2"'}.g)] %[fx:int(255*p{'"$1"','"$2"'}.b)]' info: 2>/dev/null
}
# near "R G B" 0xRRGGBB: within 3 per channel.
near() {
  local r g b want=$(($2))
  read -r r g b <<<"$1"
  local dr=$((r - ((want >> 16) & 255))) dg=$((g - ((want >> 8) & 255))) db=$((b - (want & 255)))
  ((dr * dr <= 9 && dg * dg <= 9 && db * db <= 9))
}
pixel_near() {
  local got
  got=$(pixel_at "$1" "$2") || return 1
  near "$got" "$3"
}
# The default palette's background, and the light palette as config.json
# keeps it.
DEFAULT_BG=0x282A36
LIGHT='{"text": 4280295459, "bg": 4294506744, "subtitle": 4284900966, "primary": 4280295459, "accent": 4281569535}'
LIGHT_BG=0xF8F8F8

open_page Appearance Appearance "Color Palettes"
tw_poll 10000 has_label "Color Palettes" || fail "the Appearance page has no \"Color Palettes\""
# Every swatch is a push button named after its palette.
for name in Dracula Synthwave Ayu Dark Light Gruvbox; do
  tw_poll 10000 button_centre "$name" >/dev/null || fail "no palette swatch \"$name\" on the Appearance page"
done
# A spot of bare window background: the header's top left corner.
read -r wx wy < <(xdotool getwindowgeometry --shell "$WID" | awk -F= '/^X=/ { x = $2 } /^Y=/ { y = $2 } END { print x, y }')
bx=$((wx + 6)) by=$((wy + 6))
before=$(pixel_at "$bx" "$by") || fail "no screenshot"
near "$before" "$DEFAULT_BG" || fail "the window background at ($bx, $by) is \"$before\", not the default palette's $DEFAULT_BG"
click_button Light
park_pointer
tw_poll 10000 pixel_near "$bx" "$by" "$LIGHT_BG" ||
  fail "after choosing the light palette the background at ($bx, $by) is \"$(pixel_at "$bx" "$by")\", expected $LIGHT_BG"
stored_colors_are() {
  "$TW_PYTHON" - "$CONFIG" "$1" <<'EOF'
import json
import sys

with open(sys.argv[1]) as f:
    colors = json.load(f).get("colors")
sys.exit(0 if colors == json.loads(sys.argv[2]) else 1)
EOF
}
tw_poll 5000 stored_colors_are "$LIGHT" || fail "config.json does not hold the light palette as \"colors\": $(cat "$CONFIG")"
tw_pass "a. the light palette's swatch turns the window background from $DEFAULT_BG to $LIGHT_BG and config.json keeps it"

# ---- b. N remapped to M in the key-binding table
STEP=b
open_page Settings Settings "Folder with music"
click_button "Key bindings"
tw_poll 10000 has_label "Key bindings" || fail "\"Key bindings\" opened no key-binding table"
# The first chip of the "Play next" row (its only one, "N"), beside the
# row's label. The toolkit gives no position for a chip once the page has
# scrolled (the chips sit in flow boxes with windows of their own), so the
# chip is found from its label: the label fills the first column, the chips
# start after the column spacing. The wheel brings the row between the
# header (y < 70) and the playback bar (y > 600).
chip_beside() {
  local line x y w h
  # Off screen below: no extents at all.
  line=$(at --role label where "$1" 2>/dev/null) || line="0 1000 0 0"
  read -r x y w h <<<"$line"
  if ((y < 70 || y + h > 600)); then
    move_to 640 400
    xdotool click $((y < 70 ? 4 : 5))
    # One step at a time: the next look waits for this one to land.
    tw_poll 2000 label_moved "$1" "$line" || true
    return 1
  fi
  echo "$((x + w + 16 + 8)) $((y + h / 2))"
}
label_moved() { [ "$(at --role label where "$1" 2>/dev/null || echo "0 1000 0 0")" != "$2" ]; }
tw_poll 10000 chip_beside "Play next" >/dev/null || fail "the key-binding table shows no \"Play next\" row"
tw_poll 5000 has_button N --deep || fail "the key-binding table shows no \"N\" chip"
[ "$(buttons_now --deep | grep -cxF N)" -eq 1 ] || fail "several buttons are named \"N\""
click_at "$(chip_beside "Play next")"
DIALOG=""
dialog_shown() {
  local wins
  wins=$(at windows 2>/dev/null) || return 1
  has_label "Press the keys" || return 1
  DIALOG=$(awk -F'\t' '$1 == "dialog" { print $2; exit }' <<<"$wins")
  [ -n "$DIALOG" ] || DIALOG=$(awk -F'\t' '$1 != "frame" { print $2; exit }' <<<"$wins")
}
tw_poll 10000 dialog_shown || fail "the \"N\" chip opened no \"Press the keys\" dialog; toplevels: $(at windows 2>&1 | tr '\n' ',')"
# The keyboard follows the pointer: it rests on the dialog's title.
title_box=$(at where "Press the keys") || fail "no \"Press the keys\" on screen"
# shellcheck disable=SC2046  # "X Y"
move_to $(centre_of "$title_box")
xdotool key m
tw_poll 10000 has_label M ||
  fail "pressing M in the dialog recorded nothing; its labels: $(labels_now | tr '\n' ',')"
click_button Save
tw_poll 10000 lacks_button Save || fail "the dialog stays open after Save"
keymap_has() {
  "$TW_PYTHON" - "$KEYMAP" "$1" "$2" <<'EOF'
import json
import sys

with open(sys.argv[1]) as f:
    table = json.load(f)
sys.exit(0 if table.get(sys.argv[2]) == json.loads(sys.argv[3]) else 1)
EOF
}
tw_poll 5000 keymap_has play_next '["M"]' || fail "keyMappings.json does not map play_next to [\"M\"]: $(cat "$KEYMAP" 2>&1)"
tw_poll 5000 has_button M --deep || fail "the table shows no \"M\" chip after Save"
has_button N --deep && fail "the table still shows an \"N\" chip after Save"

to_tracks
click_row 0
expect_playing "${SORTED[0]}" "" "clicking the first row"
point_inside
xdotool key m
expect_playing "${SORTED[1]}" "${SORTED[0]}" "M, remapped to play the next song"
# N then T: the pause shows both keys were handled; a song N started would
# be logged before T's turn.
mark=$(log_mark)
xdotool key n t
expect_status Paused "${SORTED[1]}" "N, T with N no longer bound"
[ "$(count_since "$mark" 'Playing "')" -eq 0 ] || fail "N still plays the next song: $(tail -n +$((mark + 1)) "$LOG" | grep -F 'Playing "')"
close_app main

STEP="b (restart)"
start_app remapped 4
keymap_has play_next '["M"]' || fail "the restart rewrote keyMappings.json: $(cat "$KEYMAP")"
click_row 0
expect_playing "${SORTED[0]}" "" "clicking the first row after the restart"
point_inside
xdotool key m
expect_playing "${SORTED[1]}" "${SORTED[0]}" "M after the restart"
tw_pass "b. the \"N\" chip's dialog records M; M then plays the next song and N does nothing, also after a restart"

# ---- c. "Clear" under Cache deletes the track cache and reloads the library
STEP=c
# The cache holds the folder's four songs once their durations are known.
cache_complete() {
  "$TW_PYTHON" - "$CACHE" "$MUSIC" <<'EOF'
import json
import sys

with open(sys.argv[1]) as f:
    cache = json.load(f)
folder = cache.get(sys.argv[2])
sys.exit(0 if isinstance(folder, dict) and len(folder) == 4 and "/nowhere" not in cache else 1)
EOF
}
tw_poll 15000 cache_complete || fail "cached_file_info.json never holds the 4 songs: $(cat "$CACHE" 2>&1)"
# A second folder's entry: kept by every rewrite, gone only with the file.
"$TW_PYTHON" - "$CACHE" <<'EOF' || fail "could not add a folder to $CACHE"
import json
import sys

with open(sys.argv[1]) as f:
    cache = json.load(f)
cache["/nowhere"] = {}
with open(sys.argv[1], "w") as f:
    json.dump(cache, f)
EOF
open_page Settings Settings "Folder with music"
mark=$(log_mark)
click_button Clear
wait_notice 10000 "Cache cleared" || fail "no \"Cache cleared\" after \"Clear\"; labels: $(labels_now | tr '\n' ',')"
tw_poll 10000 logged_since "$mark" "FsSource reloadAsync" || fail "the log has no \"FsSource reloadAsync\" after \"Clear\""
tw_poll 10000 logged_since "$mark" "Got music files without cache" ||
  fail "the reload after \"Clear\" did not read the songs without the cache"
logged_since "$mark" "Got music files from cache" && fail "the reload after \"Clear\" still used the cache"
tw_poll 15000 cache_complete || fail "the cache was not rewritten without the other folder after \"Clear\": $(cat "$CACHE" 2>&1)"
to_tracks
[ "$(now_playing)" = "Playing / ${SORTED[1]}" ] || fail "clearing the cache changed playback: $(now_playing)"
tw_pass "c. \"Clear\" deletes cached_file_info.json, the library reloads without it (and writes it anew) and lists the same songs"

# ---- d. the window closes cleanly while a notification shows
STEP=d
open_page Settings Settings "Folder with music"
click_button Clear
wait_notice 10000 "Cache cleared" || fail "no \"Cache cleared\" after the second \"Clear\""
# A notification stays 1.5 s: the window is closed while it shows.
close_app remapped
tw_pass "d. closing the window while \"Cache cleared\" shows ends the player cleanly"

echo "settings: 4 passed, 0 failed"
