#!/usr/bin/env bash
# The Plugins page as a user meets it, against the shipped plugin server on
# 127.0.0.1: accept the disclaimer, search the server, open a plugin and
# install it (it loads in "My plugins" and in the sidebar), a newer version on
# the server is offered at the next start and "Update" installs it, then
# "Delete" removes its folder and nothing else.
#
# Usage: plugins_page_test.sh BUILD_DIR [INSTALL_PREFIX (not used)]
# shellcheck source=lib/player.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/lib/player.sh"

tw_player_init "$@"
EXAMPLES=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../examples/plugins" && pwd)
SERVER_BIN=$(cd "$BUILD" && pwd)/tw-plugin-server
[ -x "$SERVER_BIN" ] || tw_fail "$SERVER_BIN is not built"

# ---- fixture: a server with the two example plugins; the lyrics one is
# also installed already (it must survive the delete)
SERVED=$TW_WORK/served
mkdir -p "$SERVED"
cp -r "$EXAMPLES/demo-source" "$EXAMPLES/demo-lyrics" "$SERVED/"
tw_spawn "$SERVER_BIN" --plugins "$SERVED" --data "$TW_WORK/server-data" --port 0 \
  --rescan-seconds 1 >"$TW_WORK/server-out"
tw_poll 10000 tw_file_has_line "$TW_WORK/server-out" || tw_fail "the plugin server did not start"
SERVER=$(grep -oE 'http://127\.0\.0\.1:[0-9]+' "$TW_WORK/server-out" | head -n1)
[ -n "$SERVER" ] || tw_fail "the plugin server says: $(cat "$TW_WORK/server-out")"

INSTALLED=$APP_DIR/plugins/installed
mkdir -p "$INSTALLED"
cp -r "$EXAMPLES/demo-lyrics" "$INSTALLED/"
make_song 01.mp3 "Local Song" 330
printf '{"musicSourceDir":"%s","pluginsServerUrlList":["%s/api"],"pluginsServerUrlIdx":1,"isAutoCheckPluginUpdates":true,"logging.isLogView":true}' \
  "$MUSIC" "$SERVER" >"$CONFIG"
start_app main 1

# ---- a. the disclaimer, then the two tabs
STEP=a
click_button Plugins
tw_poll 10000 has_button Continue || fail "no disclaimer with \"Continue\""
click_button Continue
tw_poll 10000 has_button "My plugins ✓" || fail "no \"My plugins\" tab after the disclaimer"
tw_pass "a. the disclaimer is accepted and \"My plugins\" shows"

# ---- b. search the server, open the plugin, install it
STEP=b
click_button "Download plugins"
tw_poll 15000 has_button "Open Demo Lyrics" || fail "the catalogue does not show: $(buttons_now | tr '\n' ',')"
click_at "$(centre_of "$(at --role text where Search)")"
xdotool type --delay 40 "demo music"
xdotool key Return
tw_poll 15000 lacks_button "Open Demo Lyrics" || fail "the search still lists \"Demo Lyrics\""
click_button "Open Demo Music (example source plugin)"
tw_poll 15000 has_button "Download Demo Music" || fail "the plugin's page does not show"
click_button "Download Demo Music"
tw_poll 20000 has_label "The plugin has been installed successfully" || fail "no notice of the install"
[ -f "$INSTALLED/demo-source/script.js" ] || fail "nothing in $INSTALLED/demo-source"
tw_poll 10000 has_button "Demo Music" || fail "the sidebar has no \"Demo Music\""
click_button "My plugins"
tw_poll 10000 has_label "1.0.0 · loaded" || fail "\"My plugins\" does not show it loaded: $(labels_now | tr '\n' ',')"
tw_pass "b. searched, opened and installed; it loads in \"My plugins\" and in the sidebar"
close_app main

# ---- c. a newer version on the server is offered at the next start
STEP=c
sed -i 's/"version": "1.0.0"/"version": "1.1.0"/' "$SERVED/demo-source/info.json"
sleep 2 # the server reads its folder again every second
start_app second 1
click_button Plugins
tw_poll 15000 has_button "Update Demo Music (example source plugin)" || fail "no \"Update\" for the newer version: $(buttons_now | tr '\n' ',')"
click_button "Update Demo Music (example source plugin)"
tw_poll 20000 lacks_button "Update Demo Music (example source plugin)" || fail "\"Update\" stays"
tw_poll 10000 has_label "1.1.0 · loaded" || fail "the new version does not load: $(labels_now | tr '\n' ',')"
grep -q '"version": "1.1.0"' "$INSTALLED/demo-source/info.json" || fail "the installed version is not 1.1.0"
tw_pass "c. \"Update\" installs the server's newer version"

# ---- d. delete: its folder goes, nothing else
STEP=d
click_button "Delete Demo Music (example source plugin)"
click_button Ok
gone() { [ ! -e "$INSTALLED/demo-source" ]; }
tw_poll 10000 gone || fail "the plugin's folder stays"
[ -f "$INSTALLED/demo-lyrics/script.js" ] || fail "the other plugin's folder went too"
tw_poll 10000 lacks_button "Demo Music" || fail "the sidebar keeps \"Demo Music\""
tw_pass "d. \"Delete\" removes the plugin's folder and nothing else"
close_app second
