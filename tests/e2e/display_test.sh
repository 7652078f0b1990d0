#!/usr/bin/env bash
# The private display the whole-program tests run on must not reset when its
# last client leaves: a reset drops every connection still in its handshake,
# so a player starting while a test polls for its window (a client that comes
# and goes every 20 ms) would now and then fail with "cannot open display".
# A reset also clears the root window's properties, which makes it visible.
#
# Usage: display_test.sh BUILD_DIR [INSTALL_PREFIX (not used)]
# shellcheck source=lib/harness.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/lib/harness.sh"
tw_harness_init
command -v xprop >/dev/null || tw_fail "missing tool: xprop (install x11-utils)"

xprop -root -f TW_DISPLAY_MARK 8s -set TW_DISPLAY_MARK kept
for _ in 1 2 3; do xdotool search --onlyvisible --name '^none$' >/dev/null 2>&1 || true; done
mark=$(xprop -root TW_DISPLAY_MARK)
[ "$mark" = 'TW_DISPLAY_MARK(STRING) = "kept"' ] ||
  tw_fail "the display reset after its clients left (root window property: $mark)"
tw_pass "the display keeps its state while clients come and go"
