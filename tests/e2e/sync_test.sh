#!/usr/bin/env bash
# Device sync through the window: the player runs in one network namespace,
# a headless sync device (build/tw-sync) in another, joined by a veth pair
# with a multicast route. On the Sync page the user activates sync and pairs
# with the other device, which accepts; "Synchronize" then makes both music
# folders hold the same tracks and playlists (compared by hash), and the new
# track is listed on the player's Tracks page.
# Needs root (as CI has) for the namespaces; says so and passes otherwise.
#
# Usage: sync_test.sh BUILD_DIR [INSTALL_PREFIX (not used)]

set -euo pipefail

# ---- first the two namespaces, then this script again to use them
if [ -z "${TW_SYNC_PEER_NS:-}" ]; then
  if [ "$(id -u)" -ne 0 ] || ! command -v ip >/dev/null 2>&1; then
    echo "ok - skipped: network namespaces need root and iproute2"
    exit 0
  fi
  id=$$
  NS_A=twe2e${id}a
  NS_B=twe2e${id}b
  remove_namespaces() {
    ip netns del "$NS_A" 2>/dev/null || true
    ip netns del "$NS_B" 2>/dev/null || true
  }
  trap remove_namespaces EXIT
  ip netns add "$NS_A"
  ip netns add "$NS_B"
  ip link add "tea$id" netns "$NS_A" type veth peer name "teb$id" netns "$NS_B"
  ip -n "$NS_A" addr add 10.232.0.1/24 dev "tea$id"
  ip -n "$NS_B" addr add 10.232.0.2/24 dev "teb$id"
  for end in "$NS_A tea$id" "$NS_B teb$id"; do
    read -r ns veth <<<"$end"
    ip -n "$ns" link set lo up
    ip -n "$ns" link set "$veth" up
    ip -n "$ns" route add 224.0.0.0/4 dev "$veth"
  done
  status=0
  TW_SYNC_PLAYER_NS=$NS_A TW_SYNC_PEER_NS=$NS_B bash "${BASH_SOURCE[0]}" "$@" || status=$?
  exit "$status"
fi

# ---- the display, the bus and the tools stay here (an X server started in
# another namespace could not keep its display number to itself); only the
# player runs in its namespace and reaches them through their sockets' paths.
# shellcheck source=lib/player.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/lib/player.sh"

tw_player_init "$@"
SYNC_DRIVER=$(cd "$BUILD" && pwd)/tw-sync
[ -x "$SYNC_DRIVER" ] || tw_fail "$SYNC_DRIVER is not built (cmake --build $BUILD --target tw-sync)"
PEER=$TW_WORK/laptop
mkdir -p "$PEER"
PLAYER=$APP
APP=$TW_WORK/player-in-namespace
printf '#!/bin/sh\nexec ip netns exec %s %s "$@"\n' "$TW_SYNC_PLAYER_NS" "$PLAYER" >"$APP"
chmod +x "$APP"

make_song 01.mp3 "Desk Tune" 330
# The other device's track and playlist.
DESK_MUSIC=$MUSIC
MUSIC=$PEER make_song 02.mp3 "Laptop Tune" 440
MUSIC=$DESK_MUSIC
printf '#EXTM3U\n02.mp3\n' >"$PEER/Road.m3u"

# The other device, driven through its standard input; it prints its state
# as "@@ {json}" lines.
PEER_IN=$TW_WORK/peer.in
PEER_OUT=$TW_WORK/logs/peer.out
mkfifo "$PEER_IN"
exec 7<>"$PEER_IN"
# (A background command's standard input is /dev/null unless it redirects its own.)
# shellcheck disable=SC2016  # expanded by the inner shell
tw_spawn bash -c 'exec ip netns exec "$1" "$2" --music "$3" --name Laptop --trace <"$4" >"$5" 2>&1' \
  peer "$TW_SYNC_PEER_NS" "$SYNC_DRIVER" "$PEER" "$PEER_IN" "$PEER_OUT"
peer() { echo "$1" >&7; }
peer_state() { grep -a '^@@ {"event":"state"' "$PEER_OUT" | tail -n 1 | cut -c4-; }
# peer_is PYTHON_EXPRESSION: the latest state `s` satisfies it.
peer_is() {
  local state
  state=$(peer_state)
  [ -n "$state" ] && "$TW_PYTHON" -c 'import json, sys
s = json.loads(sys.argv[1])
sys.exit(0 if eval(sys.argv[2]) else 1)' "$state" "$1"
}
fail_extra() { tail -n 40 "$PEER_OUT" >&2 || true; }

printf '{"musicSourceDir":"%s","logging.isLogView":true}' "$MUSIC" >"$CONFIG"
start_app main 1

# ---- a. both activated, the player pairs, the other device accepts
STEP=a
peer activate
click_button Sync
tw_poll 10000 has_button Activate || fail "the Sync page shows no \"Activate\""
has_label "IP :" || fail "the Sync page shows no address before activation"
click_button Activate
tw_poll 10000 has_button Deactivate || fail "\"Activate\" did not activate sync"
pair_button() { buttons_now | grep -m1 '^Pair Laptop 10\.232\.0\.2:'; }
tw_poll 10000 pair_button >/dev/null || fail "the other device is not listed; buttons: $(buttons_now | tr '\n' ',')"
click_button "$(pair_button)"
tw_poll 10000 has_label "Connecting..." || fail "pairing shows no \"Connecting...\""
tw_poll 10000 peer_is 'any(c["accept"] for c in s["candidates"])' ||
  fail "the other device never saw the pair request"
PLAYER_NAME=$(peer_state | "$TW_PYTHON" -c 'import json, sys
print(next(c["name"] for c in json.load(sys.stdin)["candidates"] if c["accept"]))')
peer "accept $PLAYER_NAME"
tw_poll 10000 has_label "Partner: Laptop" || fail "the page never shows the partner; labels: $(labels_now | tr '\n' ',')"
tw_poll 5000 has_button Synchronize || fail "the paired page shows no \"Synchronize\""
tw_pass "paired with consent on both sides"

# ---- b. "Synchronize" makes both folders equal
STEP=b
mark=$(log_mark)
click_button Synchronize
tw_poll 30000 peer_is 's["reloads"] >= 1 and s["connected"] and not s["syncing"]' ||
  fail "the sync did not finish on the other device"
tw_poll 10000 has_button Download || fail "the page does not return to the modes after the sync"
folder_hashes() { (cd "$1" && find . -maxdepth 1 -type f \( -name '*.mp3' -o -name '*.m4a' -o -name '*.m3u' \) ! -name '.*' -exec sha256sum {} + | sort -k2); }
[ "$(folder_hashes "$MUSIC")" = "$(folder_hashes "$PEER")" ] ||
  fail "the folders differ after the sync:
$(folder_hashes "$MUSIC")
---
$(folder_hashes "$PEER")"
[ "$(folder_hashes "$MUSIC" | wc -l)" -eq 3 ] || fail "expected two tracks and a playlist on each side"
tw_pass "both folders hold the same two tracks and playlist"

# ---- c. the track that came is listed
STEP=c
click_button Filesystem
list_titles() { read_table --table 0 && table_titles; }
list_has_both() { local t; t=$(list_titles) && grep -qxF "Laptop Tune" <<<"$t" && grep -qxF "Desk Tune" <<<"$t"; }
tw_poll 15000 list_has_both || fail "the Tracks list reads: $(list_titles | tr '\n' ',')"
tw_pass "the new track is on the Tracks page"

peer quit
close_app main
