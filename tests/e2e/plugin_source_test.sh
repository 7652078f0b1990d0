#!/usr/bin/env bash
# The example plugins used as a user would: installed from a zip archive into
# a fresh application folder, the player started on a private display and
# bus, the plugin source chosen in the sidebar, its home page, a search with
# suggestions, a track played (media session: title and picture), the item
# menu's plugin actions, the synced lyrics following the position, and an
# edited script.js reloaded by the directory watch.
# The plugins talk to the demo service on 127.0.0.1.
#
# Usage: plugin_source_test.sh BUILD_DIR [INSTALL_PREFIX (not used)]
# shellcheck source=lib/player.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/lib/player.sh"

tw_player_init "$@"
EXAMPLES=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../examples/plugins" && pwd)

# ---- fixture: the demo service, the plugins' archive, one local song
# Stopped with everything else the test started.
tw_spawn python3 "$EXAMPLES/demo_service.py" --port 0 --seconds 120 >"$TW_WORK/service-port"
tw_poll 10000 tw_file_has_line "$TW_WORK/service-port" || tw_fail "the demo service did not start"
SERVICE="http://127.0.0.1:$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["port"])' "$TW_WORK/service-port")"
SERVICE_PID=$TW_LAST_PID
service_up() { python3 -c 'import sys, urllib.request; urllib.request.urlopen(sys.argv[1] + "/api/albums", timeout=5)' "$SERVICE"; }
fail_extra() { tw_alive "$SERVICE_PID" && echo "the demo service runs" >&2 || echo "the demo service has ended" >&2; }
service_up || tw_fail "the demo service does not answer at $SERVICE"

(cd "$EXAMPLES" && python3 - "$TW_WORK/plugins.zip" <<'PY'
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w") as z:
    for name in ("demo-source/info.json", "demo-source/script.js",
                 "demo-lyrics/info.json", "demo-lyrics/script.js"):
        z.write(name)
PY
)
"$BUILD/tw-plugin" --install "$TW_WORK/plugins.zip" >"$TW_WORK/install.out" ||
  tw_fail "tw-plugin --install failed: $(cat "$TW_WORK/install.out")"
INSTALLED=$APP_DIR/plugins/installed
[ -f "$INSTALLED/demo-source/script.js" ] && [ -f "$INSTALLED/demo-lyrics/info.json" ] ||
  tw_fail "the archive was not installed: $(cat "$TW_WORK/install.out")"
printf '{"server": "%s"}' "$SERVICE" >"$INSTALLED/demo-source/settings.json"
printf '%s' "$SERVICE" >"$INSTALLED/demo-lyrics/server.txt"

make_song 01.mp3 "Local Song" 330
printf '{"musicSourceDir":"%s","logging.isLogView":true,"isWatchPluginDirs":true}' "$MUSIC" >"$CONFIG"
start_app main 1

# ---- a. the plugin source is in the sidebar; its home page lists its sections
STEP=a
tw_poll 15000 logged_since 0 '"id":"demo-source"' || fail "the log never lists the plugin demo-source"
tw_poll 15000 has_button "Demo Music" || fail "the sidebar has no \"Demo Music\" button: $(buttons_now | tr '\n' ',')"
click_button "Demo Music"
has_labels() {
  local labels name
  labels=$(labels_now) || return 1
  for name in "$@"; do grep -qxF -- "$name" <<<"$labels" || return 1; done
}
tw_poll 15000 has_labels "Albums" "All tracks" ||
  fail "the plugin's home page shows no \"Albums\" and \"All tracks\" sections: $(labels_now | head -40 | tr '\n' ',')"
has_buttons() {
  local names name
  names=$(buttons_now) || return 1
  for name in "$@"; do grep -qxF -- "$name" <<<"$names" || return 1; done
}
# The grids' tiles are buttons.
tw_poll 15000 has_buttons "Morning 1" "River 2" "Morning Sessions" ||
  fail "the home page shows no tracks and albums: $(buttons_now | head -40 | tr '\n' ',')"
row_titles() { read_table "$@" && table_titles; }
tw_pass "a. \"Demo Music\" is in the sidebar; its home page shows its sections and tracks"

# ---- b. a search shows suggestions, then results
STEP=b
point_inside
xdotool key slash
xdotool type --delay 60 "Riv"
suggests() { has_button "River 2" || has_label "River 2"; }
tw_poll 15000 suggests || fail "typing \"Riv\" shows no suggestion \"River 2\""
xdotool key Return
tw_poll 15000 logged_since 0 "Search text: Riv" || fail "the plugin was never asked to search"
# "Riv" finds "River 2" and the three other tracks of the album "River Sessions".
found_river() { [ "$(row_titles | tr '\n' ',')" = "River 2,Orbit 5,Velvet 8,Paper 11," ]; }
tw_poll 15000 found_river || fail "the results list shows: $(row_titles | tr '\n' ',')"
tw_pass "b. typing \"Riv\" suggests \"River 2\"; the search lists the four tracks it matches"

# ---- c. clicking the track plays it; the media session has its title and picture
STEP=c
xdotool key Escape
click_row 0
expect_playing "River 2" "" "clicking \"River 2\""
art=$(playerctl -p tunewright metadata mpris:artUrl 2>/dev/null || true)
[ -n "$art" ] || fail "the media session shows no picture for \"River 2\""
tw_pass "c. \"River 2\" plays; the media session shows it with a picture ($art)"

# ---- d. the item menu shows the plugin's actions; "Like" runs in the plugin
STEP=d
click_row 0 3
tw_poll 10000 has_button "Like" || fail "the item menu has no \"Like\": $(buttons_now | tr '\n' ',')"
has_button "Show the album" || fail "the item menu has no \"Show the album\""
click_button "Like"
wait_notice 10000 'Liked "River 2"' || fail "\"Like\" shows no notification"
grep -q '"t1"' "$INSTALLED/demo-source/settings.json" || fail "\"Like\" stored nothing: $(cat "$INSTALLED/demo-source/settings.json")"
tw_pass "d. the item menu offers the plugin's actions; \"Like\" ran and stored the track"

# ---- e. the lyrics view shows the synced lyrics and follows the position
STEP=e
no_snack() { ! has_label 'Liked "River 2"'; }
tw_poll 10000 no_snack || fail "the notification stays on screen"
# The lines are drawn text, not labels: the view logs the line it marks
# current, which it does only for synced lyrics it shows.
lyrics_shown() { logged_since 0 "Lyrics current line: "; }
# The first click after the item menu closed may only take the focus back.
click_button Lyrics
tw_poll 3000 lyrics_shown || click_button Lyrics
tw_poll 15000 lyrics_shown || fail "the lyrics view marks no current line of synced lyrics"
current_line() { grep -oE 'Lyrics current line: [0-9]+' "$LOG" | tail -n1 | grep -oE '[0-9]+$'; }
first=$(current_line)
moved_on() { [ "$(current_line)" -gt "$first" ]; }
tw_poll 10000 moved_on || fail "the current lyrics line stays at $first while the position moves"
tw_pass "e. the lyrics view shows the synced lyrics and the current line follows the position"

# ---- f. an edited script.js is reloaded by the directory watch
STEP=f
mark=$(log_mark)
printf '\n// edited\n' >>"$INSTALLED/demo-source/script.js"
tw_poll 15000 logged_since "$mark" 'Plugins: [' || fail "editing script.js did not reload the plugins"
tw_poll 15000 has_button "Demo Music" || fail "after the reload the sidebar has no \"Demo Music\""
tw_pass "f. an edited script.js reloads the plugins"

close_app main
