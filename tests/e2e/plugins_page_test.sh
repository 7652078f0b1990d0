#!/usr/bin/env bash
# The Plugins page as a user meets it, against the shipped plugin server on
# 127.0.0.1: accept the disclaimer, search the server, open a plugin and
# install it (it loads in "My plugins" and in the sidebar), a newer version on
# the server is offered at the next start and "Update" installs it, then
# "Delete" removes its folder and nothing else. A plugin installs from a zip
# file chosen in the file chooser by keys, and a setting changed on its
# settings page is still there after a restart.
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
wait_notice 20000 "The plugin has been installed successfully" || fail "no notice of the install"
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

# ---- e. install from a zip file, chosen in the file chooser by keys
STEP=e
ZIP_SOURCE=$TW_WORK/zip-source/zip-settings
mkdir -p "$ZIP_SOURCE"
cat >"$ZIP_SOURCE/info.json" <<'JSON'
{"type": "js:source", "title": "Zip Settings", "descr": "A plugin with one setting.",
 "version": "1.0.0", "minimum_app_version": "1.0.0", "options": ["settings"], "permissions": []}
JSON
cat >"$ZIP_SOURCE/script.js" <<'JS'
const PS = marrowdeck._PS;
globalThis.plugin = {
  async initAsync() {
    await marrowdeck.pages.init(['home'], 'home');
    await marrowdeck.pages.push({ type: 'music', title: 'Home', sectionlist: [] });
  },
  settings: {
    async onOpen() {
      marrowdeck._poolManager.makePool('controlsPool').set('greeting', async (value) => {
        await PS('propertyStorage.setAsync', { name: 'greeting', value });
      });
      const greeting = (await PS('propertyStorage.getAsync', 'greeting')) || 'hello';
      await PS('settings.setControlsAsync', [
        { type: 'textInput', id: 'greeting', label: 'Greeting', initial: greeting },
      ]);
    },
  },
};
JS
ZIP=$TW_WORK/zip-settings.zip
(cd "$TW_WORK/zip-source" && "$TW_PYTHON" -m zipfile -c "$ZIP" zip-settings)
start_app third 1
click_button Plugins
click_button "Install from zip file: Choose"
CHOOSER=""
chooser_shown() {
  CHOOSER=$(at windows 2>/dev/null | awk -F'\t' '$1 == "file chooser" { print $2; exit }')
  [ -n "$CHOOSER" ]
}
tw_poll 10000 chooser_shown || fail "no file chooser; toplevels: $(at windows 2>&1 | tr '\n' ',')"
chooser_window() { xdotool search --all --onlyvisible --pid "$APP_PID" --name "^$CHOOSER\$" 2>/dev/null | head -n1; }
tw_poll 10000 chooser_window >/dev/null || fail "the file chooser \"$CHOOSER\" is not on screen"
xdotool windowfocus --sync "$(chooser_window)" 2>/dev/null || true
# Ctrl+L opens the location field: the archive's path, then Enter.
xdotool key --delay 100 ctrl+l
xdotool type --delay 20 "$ZIP"
chooser_gone() { ! at windows 2>/dev/null | grep -q '^file chooser'; }
# The field completes the path as it is typed; an Enter that comes while it
# still reads the folder only ends the completion, so Enter is pressed
# again (at most three times) until the chooser accepts.
for _ in 1 2 3; do
  xdotool key Return
  tw_poll 3000 chooser_gone && break
done
chooser_gone || fail "the file chooser stays open after Enter"
wait_notice 20000 "The plugin has been installed successfully" || fail "no notice of the install: $(labels_now | tr '\n' ',')"
[ -f "$INSTALLED/zip-settings/script.js" ] || fail "nothing in $INSTALLED/zip-settings"
tw_poll 10000 has_label "1.0.0 · loaded" || fail "\"My plugins\" does not show it loaded: $(labels_now | tr '\n' ',')"
tw_pass "e. a zip file chosen by keys in the file chooser installs its plugin"

# ---- f. a setting changed on the plugin's settings page survives a restart
STEP=f
greeting_box() { at fields 2>/dev/null | awk -F'\t' '$1 == "Greeting" { print $2; exit }' | grep .; }
greeting_text() { at fields 2>/dev/null | awk -F'\t' '$1 == "Greeting" { print $3; exit }'; }
greeting_is() { [ "$(greeting_text)" = "$1" ]; }
click_button "Settings Zip Settings"
tw_poll 10000 greeting_box >/dev/null || fail "the settings page has no \"Greeting\" field: $(at fields 2>&1 | tr '\n' ',')"
greeting_is hello || fail "the field starts with \"$(greeting_text)\", not \"hello\""
click_at "$(centre_of "$(greeting_box)")"
xdotool key --delay 50 ctrl+a
xdotool type --delay 20 "good evening"
xdotool key Return
saved() { grep -q '"greeting": *"good evening"' "$INSTALLED/zip-settings/settings.json" 2>/dev/null; }
tw_poll 10000 saved || fail "settings.json does not hold the new greeting: $(cat "$INSTALLED/zip-settings/settings.json" 2>&1)"
close_app third
start_app fourth 1
click_button Plugins
click_button "Settings Zip Settings"
tw_poll 10000 greeting_box >/dev/null || fail "no \"Greeting\" field after the restart"
tw_poll 5000 greeting_is "good evening" || fail "after a restart the field shows \"$(greeting_text)\""
tw_pass "f. the setting changed on the plugin's settings page is kept across a restart"
close_app fourth
