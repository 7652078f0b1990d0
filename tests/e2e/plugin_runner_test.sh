#!/usr/bin/env bash
# Runs a plugin headless through build/tw-plugin as a plugin author would: a
# script.js that uses fetch, URL, streams, timers, TextDecoder,
# AbortController and FormData against the local test server; a script that
# fails to load; a runaway snippet stopped at the time limit; the engine's
# compiled built-ins kept in the cache; a host name that
# cannot be resolved (inside a network namespace with no network at all).
#
# Usage: plugin_runner_test.sh BUILD_DIR [INSTALL_PREFIX (not used)]
set -euo pipefail
BUILD=$(cd "${1:?usage: plugin_runner_test.sh BUILD_DIR}" && pwd)
TESTS=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
RUNNER=$BUILD/tw-plugin
[ -x "$RUNNER" ] || { echo "FAIL: $RUNNER is not built" >&2; exit 1; }
export MARROWDECK_DATA_DIR=$BUILD/data LC_ALL=C.UTF-8

work=$(mktemp -d "${TMPDIR:-/tmp}/tw-plugin-e2e.XXXXXX")
server_pid=""
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok - $*"; }

mkfifo "$work/in"
python3 "$TESTS/support/plugin_http_server.py" "$work" <"$work/in" >"$work/ports" &
server_pid=$!
exec 3>"$work/in"  # keeps the server running until the test ends
for _ in $(seq 100); do [ -s "$work/ports" ] && break; sleep 0.1; done
port=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["http"])' "$work/ports")
base="http://127.0.0.1:$port"

mkdir -p "$work/demo"
cat >"$work/demo/info.json" <<'JSON'
{"type": "js:source", "title": "Demo", "version": "1.0.0", "minimum_app_version": "1.0.0",
 "permissions": ["net"]}
JSON
cat >"$work/demo/script.js" <<'JS'
globalThis.plugin = {
  async check(base) {
    const out = {};
    const url = new URL('/echo?a=1', base);
    url.searchParams.append('b', 'x y');
    const form = new FormData();
    form.append('field', 'välue');
    const echoed = await (await fetch(url, { method: 'POST', body: form })).json();
    out.query = new URL(echoed.path, base).searchParams.get('b');
    out.multipart = echoed.body.includes('välue');

    const res = await fetch(base + '/slow?n=3&ms=30');
    const reader = res.body.getReader();
    const decoder = new TextDecoder();
    let text = '';
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      text += decoder.decode(value, { stream: true });
    }
    out.streamed = text;

    const controller = new AbortController();
    setTimeout(() => controller.abort(), 50);
    try {
      await fetch(base + '/hang', { signal: controller.signal });
      out.aborted = false;
    } catch (e) {
      out.aborted = e.name;
    }
    out.timers = await new Promise((resolve) => setTimeout(() => resolve('fired'), 20));
    return out;
  },
};
marrowdeck.logger.log('demo plugin loaded');
JS

output=$("$RUNNER" "$work/demo" "return await plugin.check('$base')") || fail "the demo plugin failed: $output"
expected='result: {"aborted":"AbortError","multipart":true,"query":"x y","streamed":"chunk 0\nchunk 1\nchunk 2\n","timers":"fired"}'
[ "$(tail -n1 <<<"$output")" = "$expected" ] || fail "unexpected result: $output"
grep -q "demo plugin loaded" <<<"$output" || fail "the plugin's log is missing: $output"
pass "a plugin using fetch, URL, streams, timers, TextDecoder, AbortController and FormData runs headless"

mkdir -p "$work/broken"
printf 'const a = 1;\nundefinedFunction();\n' >"$work/broken/script.js"
if output=$("$RUNNER" "$work/broken" "return 1"); then fail "a broken script loaded: $output"; fi
grep -q "Error in plugin lib code" <<<"$output" || fail "no load error logged: $output"
grep -q "broken/script.js:2" <<<"$output" || fail "the error does not name the line: $output"
pass "a script that throws at load is reported with its line"

start=$(date +%s)
if output=$("$RUNNER" "$work/demo" "for (;;) {}" --time-limit-ms 1000); then fail "an endless loop returned"; fi
grep -q "Script stopped" <<<"$output" || fail "the endless loop was not stopped: $output"
[ $(($(date +%s) - start)) -lt 20 ] || fail "stopping the endless loop took too long"
pass "an endless loop is stopped at the time limit"

# The engine keeps its compiled built-in library in the user's cache: the first
# start writes it, later starts use it, a damaged copy is replaced.
export XDG_CACHE_HOME=$work/cache
snippet="return [[1, 2, 3].findLast((x) => x < 3), new URL('/a?b=c', 'http://h').searchParams.get('b')]"
for round in written used damaged; do
  if [ "$round" = damaged ]; then
    for f in "$XDG_CACHE_HOME"/org.tunewright/js-builtins-*.bin; do head -c 300 /dev/urandom >"$f"; done
  fi
  output=$("$RUNNER" "$work/demo" "$snippet") || fail "the $round round failed: $output"
  [ "$(tail -n1 <<<"$output")" = 'result: [2,"c"]' ] || fail "the $round round: $output"
  cached=("$XDG_CACHE_HOME"/org.tunewright/js-builtins-*.bin)
  [ -s "${cached[0]}" ] || fail "no compiled built-ins were kept after the $round round"
  [ "$(stat -c %s "${cached[0]}")" -gt 1000 ] || fail "the damaged copy was not replaced"
done
pass "the engine's compiled built-ins are kept in the cache, used, and replaced when damaged"

if command -v unshare >/dev/null && unshare -rn true 2>/dev/null; then
  # No network in the namespace: the name lookup fails at once, nothing leaves the machine.
  if output=$(unshare -rn "$RUNNER" "$work/demo" "return await fetch('http://unresolvable.invalid/')"); then
    fail "an unresolvable host answered: $output"
  fi
  grep -qi "resolve" <<<"$output" || fail "no clear error for an unresolvable host: $output"
  pass "an unresolvable host fails the fetch with a clear error"
else
  echo "ok - (skipped: no network namespaces here) an unresolvable host"
fi
