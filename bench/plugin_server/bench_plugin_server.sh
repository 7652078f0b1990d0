#!/usr/bin/env bash
# Plugin server benchmark: list requests per second over 1,000 generated
# plugins on 127.0.0.1 with wrk (first page, a search, a late page, an
# order), one-plugin and version requests, and the server's memory at rest
# before and after the load. Usage: bench_plugin_server.sh BUILD_DIR [SECONDS]
set -euo pipefail
build=$1
seconds=${2:-10}
work=$(mktemp -d)
server_pid=""
cleanup() {
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/plugins"
for i in $(seq -w 0 999); do
  d="$work/plugins/bench-$i"
  mkdir -p "$d"
  printf '{"type":"js:source","title":"Bench plugin %s","longtitle":"Benchmark plugin number %s",
"descr":"Generated plugin %s for the benchmark.","version":"1.0.%d","minimum_app_version":"1.0.0",
"permissions":["net"],"langs":{"ru":{"title":"Плагин %s"}}}\n' "$i" "$i" "$i" "$((10#$i))" "$i" > "$d/info.json"
  echo 'globalThis.plugin = {async initAsync() {}};' > "$d/script.js"
  printf '# Plugin %s\n\nA generated plugin.\n' "$i" > "$d/README.md"
done

"$build/tw-plugin-server" --plugins "$work/plugins" --data "$work/data" --port 0 > "$work/out" 2>&1 &
server_pid=$!
for _ in $(seq 100); do grep -q 'http://' "$work/out" && break; sleep 0.05; done
url=$(grep -o 'http://127.0.0.1:[0-9]*' "$work/out")
echo "$(head -1 "$work/out")"
rss() { awk '/VmRSS/ {print $2 " kB"}' "/proc/$server_pid/status"; }
echo "memory at rest (1,000 plugins): $(rss)"

run() {
  local label=$1 path=$2
  local rps
  rps=$(wrk -t2 -c32 -d"${seconds}s" "$url$path" | awk '/Requests\/sec/ {print $2}')
  printf '%-40s %10s req/s\n' "$label" "$rps"
}
run "list, first page" "/api/plugins?search=&page=1&lang=en&order_by&order_direction"
run "list, search \"plugin 5\"" "/api/plugins?search=plugin%205&page=1&lang=en"
run "list, page 50, by title" "/api/plugins?page=50&lang=ru&order_by=title&order_direction=asc"
run "one plugin" "/api/plugin?name=bench-500&lang=en"
run "versions of 20 plugins" "/api/plugins_versions?plugins_names=$(seq -s, -f 'bench-%03g' 0 19)"
sleep 1
echo "memory at rest after the load: $(rss)"
