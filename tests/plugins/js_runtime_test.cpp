// The plugin runtime with real workers, the real engine and the real support
// libraries: calls and requests, script errors, runaway scripts, timers,
// shutdown and the worker's own channels.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "core/async/main_loop.h"
#include "core/files/json_fast_parse.h"
#include "plugins/js/host_argument.h"
#include "plugins/js/remote_js_error.h"
#include "plugins/plugin_worker.h"
#include "support/captured_output.h"
#include "support/temp_dir.h"

using namespace std::chrono_literals;
using nlohmann::json;

namespace tw {
namespace {

using test::PluginWorker;

// The handlers copy a plugin's objects recursively: one nested 100,000 deep
// is refused before it reaches them, instead of overflowing the stack.
TEST(JsRuntime, DeeplyNestedObjectsFromAPluginAreRefused) {
  // These tests drive real plugin workers through their proxy. Snippets run through worker.run or
  // worker.runError, or through proxy calls that hand back pending results. The test finishes
  // those by turning the main loop with runUntilDone or iterateMainLoopUntil, each with a time
  // limit. Host functions are added with proxy.onMessage, and that registration must itself be run
  // to completion before a snippet calls it. Log output is checked by wrapping the work between
  // test::beginCapture and test::endCapture. The first test feeds parseHostArgument directly and
  // needs no worker.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  EXPECT_THROW(js::parseHostArgument(deep), JsonTooDeepError);
  // A shallow value (depth 3) must still parse to exactly what nlohmann's own parser gives, so the
  // depth limit only cuts off extreme nesting.
  EXPECT_EQ(js::parseHostArgument(R"({"a": [[1]]})"), nlohmann::json::parse(R"({"a": [[1]]})"));
}

// The snippet body runs inside an async function, so a bare await works. Values with no JSON form
// (undefined, a function, a snippet with no return) all come back as JSON null.
TEST(JsRuntime, SnippetsReturnTheirValuesAsJson) {
  PluginWorker worker;
  struct Case {
    const char* code;
    json expected;
  } cases[] = {
      {"return 1", 1},
      {"return 'text ✓'", "text ✓"},
      {"return {a: [1, 2.5, null, true]}", json{{"a", {1, 2.5, nullptr, true}}}},
      {"return undefined", nullptr},
      {"return () => 1", nullptr},
      {"await null; return [1].map(x => x + 1)", json::array({2})},
      {"const x = 3;", nullptr},
  };
  for (auto& c : cases) EXPECT_EQ(worker.run(c.code), c.expected) << c.code;
}

// The slow call starts first and waits on a 1000 ms timer. The fast one must finish while the slow
// one is still pending, so results are matched to their own call, not to the order the calls were
// sent.
TEST(JsRuntime, CallsInProgressAtOnceEachGetTheirOwnResult) {
  PluginWorker worker;
  auto slow =
      worker.proxy.runCodeInAsyncFunc("await new Promise(r => setTimeout(r, 1000)); return 'slow'");
  auto fast = worker.proxy.runCodeInAsyncFunc("return 'fast'");
  // ASSERT stops the test if the 5 s limit passes, so takeResult is only reached on a finished
  // call.
  ASSERT_TRUE(iterateMainLoopUntil([&] { return fast.isDone(); }, 5s));
  EXPECT_FALSE(slow.isDone());
  EXPECT_EQ(fast.takeResult(), "fast");
  EXPECT_EQ(runUntilDone(slow, 5s), "slow");
}

TEST(JsRuntime, RequestsReachMainSideHostFunctionsWhileTheSnippetWaits) {
  PluginWorker worker;
  int calls = 0;
  // The 5 ms sleep makes the handler suspend, so the snippet's await has to span several main-loop
  // turns before the sum comes back.
  auto registered = worker.proxy.onMessage("PS.add", [&](json arg) -> Task<json> {
    ++calls;
    auto pause = sleepAsync(5ms);
    co_await pause;
    co_return arg["a"].get<int>() + arg["b"].get<int>();
  });
  // Waiting here ensures "PS.add" is registered before any snippet sends to it.
  runUntilDone(registered);
  // An exception thrown in a host handler reaches the snippet as a rejected promise whose message
  // is the exception's text.
  auto failing = worker.proxy.onMessage("PS.fail", [](json) -> Task<json> {
    throw std::runtime_error("host says no");
    co_return nullptr;
  });
  runUntilDone(failing);

  // marrowdeck._PS('add', ...) reaches the handler registered under "PS.add".
  EXPECT_EQ(worker.run("return await marrowdeck._PS('add', {a: 2, b: 3})"), 5);
  EXPECT_EQ(
      worker.run(
          "const r = await Promise.all([1, 2, 3].map(i => marrowdeck._PS('add', {a: i, b: i})));"
          "return r"),
      json::array({2, 4, 6}));
  // 1 call from the first snippet plus 3 from the Promise.all snippet gives 4.
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(
      worker.run(
          "try { await marrowdeck._PS('fail', {}); return 'no'; } catch (e) { return e.message }"),
      "host says no");
}

// Sending on a channel with no handler returns undefined to the script and logs the channel's name
// instead of failing the snippet.
TEST(JsRuntime, UnknownChannelsAndFunctionsAreReported) {
  PluginWorker worker;
  test::beginCapture();
  json result = worker.run("return typeof __veskjs_sendMessage('PS.nobody', '{}')");
  std::string out = test::endCapture();
  EXPECT_EQ(result, "undefined");
  EXPECT_NE(out.find("PS.nobody"), std::string::npos) << out;

  auto unknown = worker.proxy.callWorkerAsync("noSuchFunction", json::array());
  // A try/catch is used instead of EXPECT_THROW so that the exact error text can be checked.
  try {
    runUntilDone(unknown);
    FAIL() << "an unknown function succeeded";
  } catch (const js::RemoteJsError& e) {
    EXPECT_STREQ(e.what(), "Unknown function name: \"noSuchFunction\"");
  }
  // The worker expects its arguments as a JSON list, so an object is refused. The run that follows
  // shows both refusals leave the worker usable.
  auto notAList = worker.proxy.callWorkerAsync("runCodeInAsyncFunc", json::object());
  EXPECT_THROW(runUntilDone(notAList), js::RemoteJsError);
  EXPECT_EQ(worker.run("return 7"), 7);
}

TEST(JsRuntime, ThrownErrorsFailTheCallAndNameTheSnippetLine) {
  PluginWorker worker;
  std::string error = worker.runError("const a = 1;\nnull.x;\nreturn a");
  EXPECT_NE(error.find("TypeError"), std::string::npos) << error;
  EXPECT_NE(error.find("snippet line 2: null.x;"), std::string::npos) << error;
  // An awaited rejection is reported the same way as a thrown error, with its type and message.
  EXPECT_NE(worker.runError("await Promise.reject(new RangeError('bad range'))")
                .find("RangeError: bad range"),
            std::string::npos);
  // A returned (not thrown) error is still a result.
  test::beginCapture();
  worker.run("return new Error('just a value')");
  EXPECT_NE(test::endCapture().find("JSError: Error: just a value"), std::string::npos);
}

// The third constructor argument lists support libraries as name and source. One that throws and
// one that does not parse are each logged with their name. The worker still starts, and Good.js's
// global is visible.
TEST(JsRuntime, ALibraryThatFailsIsSkippedAndTheOthersLoad) {
  test::beginCapture();
  PluginWorker worker({}, {},
                      {{"Broken.js", "throw new Error('broken on purpose')"},
                       {"Syntax.js", "let = ;"},
                       {"Good.js", "globalThis.good = 42;"}});
  std::string out = test::endCapture();
  EXPECT_NE(out.find("Load lib [Broken.js] error: Error: broken on purpose"), std::string::npos)
      << out;
  EXPECT_NE(out.find("Load lib [Syntax.js] error: SyntaxError"), std::string::npos) << out;
  EXPECT_EQ(worker.run("return good"), 42);
}

// loadPlugin resolves to false when the plugin's script throws, whether at once or after an await.
// The log names the file and line ("throws.js:2"). A file that does not exist fails the call
// outright with RemoteJsError.
TEST(JsRuntime, LoadPluginReportsScriptErrorsAsFalse) {
  test::TempDir dir;
  test::writeFile(dir / "good.js", "globalThis.plugin = { answer: async () => 41 + 1 };");
  test::writeFile(dir / "throws.js", "const x = 1;\nthrow new Error('load failed on purpose');");
  test::writeFile(dir / "rejects.js", "(async () => { await null; throw new Error('later'); })()");
  PluginWorker worker;

  auto good = worker.proxy.loadPlugin((dir / "good.js").string());
  EXPECT_TRUE(runUntilDone(good));
  EXPECT_EQ(worker.run("return await plugin.answer()"), 42);

  test::beginCapture();
  auto throws = worker.proxy.loadPlugin((dir / "throws.js").string());
  EXPECT_FALSE(runUntilDone(throws));
  auto rejects = worker.proxy.loadPlugin((dir / "rejects.js").string());
  EXPECT_FALSE(runUntilDone(rejects));
  std::string out = test::endCapture();
  EXPECT_NE(
      out.find("Error in plugin lib code (_executeAsyncLibAsync): Error: load failed on purpose"),
      std::string::npos)
      << out;
  EXPECT_NE(out.find("throws.js:2"), std::string::npos) << out;

  auto missing = worker.proxy.loadPlugin((dir / "missing.js").string());
  EXPECT_THROW(runUntilDone(missing), js::RemoteJsError);
  // After the failed loads the worker still answers.
  EXPECT_EQ(worker.run("return 1"), 1);
}

// Only this worker gets the 1 s call limit; `other` is built with default options.
TEST(JsRuntime, RunawayScriptsAreStoppedAndTheWorkerStillAnswers) {
  js::WorkerOptions options;
  options.callTimeLimit = 1s;
  PluginWorker worker({}, options);
  PluginWorker other;

  auto runaway = worker.proxy.runCodeInAsyncFunc("while (true) {}");
  // Another plugin's worker is not held up meanwhile.
  EXPECT_EQ(other.run("return 'free'"), "free");
  try {
    // 10 s leaves room over the 1 s limit before the stop is reported.
    runUntilDone(runaway, 10s);
    FAIL() << "the endless loop finished";
  } catch (const js::RemoteJsError& e) {
    EXPECT_NE(std::string(e.what()).find("Script stopped"), std::string::npos) << e.what();
  }
  // After a stopped script the same worker keeps answering.
  EXPECT_EQ(worker.run("return 2"), 2);

  // An endless loop after the first await runs inside a promise job.
  EXPECT_NE(worker.runError("await null; for (;;) {}", 10s).find("did not finish"),
            std::string::npos);
  // A promise that never settles is reported with the same "did not finish" text as a loop running
  // inside a promise job.
  EXPECT_NE(worker.runError("await new Promise(() => {})", 10s).find("did not finish"),
            std::string::npos);
  // Unbounded recursion fails the call with "too much recursion" rather than bringing the worker
  // down; the next run confirms it still answers.
  EXPECT_NE(worker.runError("function f(n) { return f(n + 1) + 1 } return f(0)")
                .find("too much recursion"),
            std::string::npos);
  EXPECT_EQ(worker.run("return 3"), 3);
}

// The echo handler returns its argument unchanged. The string is 6 << 20 = 6,291,456 characters,
// written into the snippet's source, and it goes to the host and back alongside a 100,000-element
// list. back.s === s checks the round trip, and index 99999 is that list's last element.
TEST(JsRuntime, MegabytesOfJsonCrossBothWays) {
  PluginWorker worker;
  auto registered =
      worker.proxy.onMessage("PS.echo", [](json arg) -> Task<json> { co_return arg; });
  runUntilDone(registered);
  std::string big(6 << 20, 'x');
  json result =
      worker.run("const s = '" + big +
                 "';\n"
                 "const back = await marrowdeck._PS('echo', {s, list: Array.from({length: 100000}, "
                 "(_, i) => i)});\n"
                 "return {length: back.s.length, last: back.list[99999], same: back.s === s}");
  EXPECT_EQ(result, (json{{"length", 6 << 20}, {"last", 99999}, {"same", true}}));
  // The script returns a string of 5 << 20 = 5,242,880 characters, to check the size of a returned
  // result.
  EXPECT_EQ(worker.run("return 'y'.repeat(5 * 1024 * 1024)").get<std::string>().size(), 5u << 20);
}

// 'a' (10 ms) lands before 'b' (60 ms) even though it was set later. The cleared timeout never
// pushes. The interval clears itself on its third tick. The 400 ms wait lets all of them fire
// first.
TEST(JsRuntime, TimersRunInOrderAndClearedOnesDoNot) {
  PluginWorker worker;
  test::beginCapture();
  json result = worker.run(R"JS(
    const seen = [];
    setTimeout(() => seen.push('b'), 60);
    setTimeout(() => seen.push('a'), 10);
    const cleared = setTimeout(() => seen.push('cleared'), 20);
    clearTimeout(cleared);
    let ticks = 0;
    const interval = setInterval(() => { if (++ticks === 3) clearInterval(interval); }, 5);
    await new Promise(r => setTimeout(r, 400));
    return [seen, ticks];
  )JS");
  std::string out = test::endCapture();
  EXPECT_EQ(result, json::parse(R"([["a", "b"], 3])"));
  // The host timer of a cleared timeout still fires and finds no callback.
  EXPECT_NE(out.find("during setTimeout"), std::string::npos) << out;
}

TEST(JsRuntime, UnhandledRejectionsAreLogged) {
  PluginWorker worker;
  test::beginCapture();
  // Of three rejections, two have no handler and must be logged. One is caught and must not be.
  // The 30 ms wait keeps the snippet running after they are made.
  worker.run(
      "Promise.reject(new Error('nobody listens')); Promise.reject('plain text');"
      "Promise.reject(new Error('handled')).catch(() => {});"
      "await new Promise(r => setTimeout(r, 30)); return 1");
  std::string out = test::endCapture();
  EXPECT_NE(out.find("Unhandled promise rejection"), std::string::npos) << out;
  EXPECT_NE(out.find("nobody listens\n"), std::string::npos) << out;
  // A rejection whose reason is not an Error is logged with its type in brackets, then its text.
  EXPECT_NE(out.find("Unhandled promise rejection: [string] plain text"), std::string::npos) << out;
  // Searching for "handled" followed by a newline rules out the caught error's message being
  // logged as a line.
  EXPECT_EQ(out.find("handled\n"), std::string::npos) << out;
}

TEST(JsRuntime, ShutdownFailsWaitingAndLaterCallsAndStopsRunningScript) {
  js::WorkerOptions options;
  // The 60 s limit keeps the time limit from stopping the loop, so only shutdown can.
  options.callTimeLimit = 60s;
  auto worker = std::make_unique<PluginWorker>(std::vector<std::string>{}, options);
  auto waiting = worker->proxy.runCodeInAsyncFunc("while (true) {}");
  // The condition is never true, so this just turns the main loop for 100 ms to let the endless
  // loop get going.
  iterateMainLoopUntil([] { return false; }, 100ms);
  auto started = std::chrono::steady_clock::now();
  worker->proxy.shutdown();
  // Shutdown returning within 5 s shows it does not wait for the running script to end on its own.
  EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
  // Both the call caught mid-run and a call made after shutdown fail with RemoteJsError.
  EXPECT_THROW(runUntilDone(waiting), js::RemoteJsError);
  auto late = worker->proxy.runCodeInAsyncFunc("return 1");
  EXPECT_THROW(runUntilDone(late), js::RemoteJsError);
  worker.reset();
}

TEST(JsRuntime, PermissionsGuardFetchingAndFileReading) {
  test::TempDir dir;
  test::writeFile(dir / "note.txt", "héllo");
  std::string path = (dir / "note.txt").string();
  // An empty permission list grants nothing, so fetch and the fs functions fail with errors naming
  // the missing permission.
  PluginWorker none(std::vector<std::string>{});
  EXPECT_NE(none.runError("await fetch('http://127.0.0.1:9/')").find("\"net\" permission"),
            std::string::npos);
  EXPECT_NE(none.runError("marrowdeck.runtime.fs.existsSync('/')").find("\"read\" permission"),
            std::string::npos);

  // With "read" alone, the async and sync readers both return the file's UTF-8 text, and
  // existsSync reports true and false.
  PluginWorker reader({"read"});
  EXPECT_EQ(reader.run("return [await marrowdeck.runtime.fs.readFile('" + path +
                       "'),"
                       " marrowdeck.runtime.fs.readFileSync('" +
                       path +
                       "'),"
                       " marrowdeck.runtime.fs.existsSync('" +
                       path +
                       "'),"
                       " marrowdeck.runtime.fs.existsSync('" +
                       path + ".gone')]"),
            json::parse(R"(["héllo", "héllo", true, false])"));
}

TEST(JsRuntime, WorkerChannelsBase64ProxyTlsDecodingAndFetcherIds) {
  PluginWorker worker;
  // btoa and atob work on characters up to U+00FF: 'hé' encodes to "aOk=", and U+00FF plus NUL
  // survive a round trip. '€' lies outside that range, so btoa throws.
  EXPECT_EQ(worker.run("return [btoa('hé'), atob('aOk='), atob(btoa('\\u00ff\\u0000'))]"),
            json::parse(R"(["aOk=", "hé", "\u00ff\u0000"])"));
  EXPECT_NE(worker.runError("btoa('€')"), "");
  // The proxy config is null until set, then returns the object that was set.
  EXPECT_EQ(
      worker.run(
          "const before = marrowdeck.runtime.getProxyConfig();"
          "marrowdeck.runtime.setProxyConfig({http_proxy: 'http://127.0.0.1:3128'});"
          "marrowdeck.runtime.setTls1_3(true);"
          "return [before, marrowdeck.runtime.getProxyConfig(), marrowdeck.runtime.isTls1_3()]"),
      json::parse(R"([null, {"http_proxy": "http://127.0.0.1:3128"}, true])"));
  // The bytes 195, 169 decode as UTF-8 'é', while 255 is not valid UTF-8 and becomes U+FFFD.
  EXPECT_EQ(worker.run("return await marrowdeck.runtime.uint8ListToString([104, 195, 169, 255])"),
            "hé\uFFFD");
  // In a fresh worker two fetchers get ids 0 and 1. Fetching with a deleted id fails with an error
  // naming that id.
  EXPECT_EQ(worker.run("const s = (c, a) => __veskjs_sendMessage(c, JSON.stringify(a));"
                       "const a = s('MP.BytesFetcher.new'), b = s('MP.BytesFetcher.new');"
                       "s('MP.BytesFetcher.delete', {id: a});"
                       "try { await s('MP.BytesFetcher.fetch', {id: a, url: 'http://127.0.0.1:9/', "
                       "options: {}}); }"
                       "catch (e) { return [b - a, e.message] }"),
            json::parse(R"([1, "No BytesFetcher with id 0"])"));
}

// What every deferred support library defines, as JSON: names to look up
// (kept as written, "Array.prototype.findLast") and, after touching them all,
// the own names of the global object and the built-ins the libraries extend.
constexpr const char* kDeferredSurvey = R"JS(
  const paths = __paths;
  const lookUp = (path) => path.split('.').reduce((owner, key) => owner[key], globalThis);
  const accessors = paths.filter((path) => {
    const parts = path.split('.');
    const key = parts.pop();
    const owner = parts.reduce((o, k) => o[k], globalThis);
    const d = Object.getOwnPropertyDescriptor(owner, key);
    return d !== undefined && typeof d.get === 'function';
  });
  const types = paths.map((path) => typeof lookUp(path));
  const names = (o) => Object.getOwnPropertyNames(o).sort();
  return {accessors, types, global: names(globalThis), array: names(Array.prototype),
          string: names(String.prototype), object: names(Object), map: names(Map),
          promise: names(Promise)};
)JS";

// paths holds every name each support library defines lazily. The "eager-" copies of the same
// sources are evaluated while their worker starts, and that worker gets both permissions. There,
// no path is a getter, and its survey is the reference the lazy worker must match.
TEST(JsRuntime, DeferredLibrariesLoadOnFirstUseAndDefineWhatEvaluatingThemDid) {
  json paths = json::array();
  for (const auto& name : js::supportLibNames())
    for (const auto& path : js::deferredNamesOf(name)) paths.push_back(path);
  ASSERT_FALSE(paths.empty());
  std::string survey = "const __paths = " + paths.dump() + ";" + kDeferredSurvey;

  // The same libraries under other names are all evaluated at start.
  std::vector<js::JsLib> eager;
  for (const auto& [name, source] : js::loadSupportLibs())
    eager.emplace_back("eager-" + name, source);
  json evaluated = PluginWorker({"net", "read"}, {}, eager).run(survey);
  EXPECT_EQ(evaluated["accessors"], json::array());

  PluginWorker worker;
  // Nothing deferred was loaded while the worker started.
  EXPECT_EQ(worker.run("const __paths = " + paths.dump() + ";" + kDeferredSurvey)["accessors"],
            paths);
  // After being touched, no path remains a getter. The types and own property names must equal
  // those of the eager worker.
  json deferred = worker.run(survey);
  EXPECT_EQ(deferred["accessors"], json::array());
  for (const char* key : {"types", "global", "array", "string", "object", "map", "promise"})
    EXPECT_EQ(deferred[key], evaluated[key]) << key;

  struct Case {
    const char* code;
    json expected;
  } uses[] = {
      {"return new URL('http://example.org/a?b=1').searchParams.get('b')", "1"},
      {"return new URLSearchParams('x=1&y=2').toString()", "x=1&y=2"},
      {"return [1, 2, 3].findLast((x) => x < 3)", 2},
      {"return [3, 1, 2].toSorted()", json::array({1, 2, 3})},
      {"return Object.keys(Object.groupBy([1, 2, 3], (x) => x % 2 ? 'odd' : 'even'))",
       json::array({"odd", "even"})},
      {"const {promise, resolve} = Promise.withResolvers(); resolve(7); return await promise", 7},
      {"return ['ab'.isWellFormed(), '\\ud800'.toWellFormed()]", json::array({true, "\uFFFD"})},
      {"return new TextDecoder().decode(new TextEncoder().encode('h\u00e9'))", "h\u00e9"},
      {"const r = new ReadableStream({start(c) { c.enqueue('x'); c.close(); }}).getReader();"
       "return (await r.read()).value",
       "x"},
      {"const f = new FormData(); f.append('a', 'b'); return [f.get('a'), typeof Blob]",
       json::array({"b", "function"})},
  };
  // Each use gets a fresh worker, so every library loads on its first use from a cold start.
  for (auto& c : uses) EXPECT_EQ(PluginWorker().run(c.code), c.expected) << c.code;
}

// A global assigned before loading keeps its value, and an own property on an array shadows the
// prototype's. [1, 2].findLast(Boolean) still reaches the loaded method and gives 2, and the
// assigned global shows up in Object.keys.
TEST(JsRuntime, AValueAssignedBeforeADeferredLibraryLoadsIsKept) {
  PluginWorker worker;
  EXPECT_EQ(
      worker.run("globalThis.URLSearchParams = 'mine';"
                 "const arr = [1, 2]; arr.findLast = 'own';"
                 "return [typeof URL, URLSearchParams, arr.findLast, [1, 2].findLast(Boolean),"
                 "Object.keys(globalThis).includes('URLSearchParams')]"),
      json::parse(R"(["function", "mine", "own", 2, true])"));
}

TEST(JsRuntime, CallablePoolsKeepFunctionsByName) {
  PluginWorker worker;
  // add returns a generated string name and set stores under a chosen one. A second makePool with
  // the same name reaches both functions, and getPool returns the first pool. After deletePool,
  // getPool gives undefined.
  EXPECT_EQ(worker.run(R"JS(
    const pm = marrowdeck._poolManager;
    const pool = pm.makePool('page.0');
    const name = pool.add(() => 'added');
    pool.set('fetch', () => 'chosen');
    const again = pm.makePool('page.0');
    const result = [typeof name, again.get(name)(), again.get('fetch')(), pm.getPool('page.0') === pool];
    pm.deletePool('page.0');
    result.push(pm.getPool('page.0') === undefined);
    return result;
  )JS"),
            json::parse(R"(["string", "added", "chosen", true, true])"));
}

}  // namespace
}  // namespace tw
