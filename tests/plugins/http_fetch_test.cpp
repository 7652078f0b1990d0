// Fetching from plugins against a real local server (plain, HTTPS with a
// self-signed certificate, a recording proxy): the response object, streamed
// and whole bodies, aborts, proxies, certificates, and the retrying picture
// download of the main side.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "core/async/main_loop.h"
#include "core/net/http_overrides.h"
#include "plugins/http/picture_download.h"
#include "plugins/http/proxy_config.h"
#include "plugins/plugin_worker.h"
#include "support/captured_output.h"
#include "support/plugin_http_server.h"

using namespace std::chrono_literals;
using nlohmann::json;

namespace tw {
namespace {

// One local server, shared by the whole suite, answers plain, HTTPS and proxied requests.
class HttpFetch : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { server = new test::PluginHttpServer(); }
  static void TearDownTestSuite() {
    delete server;
    server = nullptr;
  }
  // Turns the certificate override back off, so a test that sets it does not affect the next one.
  void TearDown() override { HttpOverrides::acceptAnyCertificate = false; }

  // A snippet with URL(path) replaced by the server's address.
  static std::string at(const std::string& path) { return "'" + server->url(path) + "'"; }

  static test::PluginHttpServer* server;
};

test::PluginHttpServer* HttpFetch::server = nullptr;

// The host's fetch channel, as the support libraries reach it.
constexpr const char* kRaw = "const send = (c, a) => __veskjs_sendMessage(c, JSON.stringify(a));\n";

// The 404 answer has ok false, and its body is still readable. The /twice answer sends one header
// twice, which arrives joined with ", ", and its two Set-Cookie values stay a list. location is
// null when there is no redirect.
TEST_F(HttpFetch, TheResponseObjectCarriesStatusHeadersCookiesAndBody) {
  test::PluginWorker worker;
  json r =
      worker.run(std::string(kRaw) + "const a = await send('MP.fetch', {url: " + at("/status/404") +
                 "});\n"
                 "const b = await send('MP.fetch', {url: " +
                 at("/twice") +
                 "});\n"
                 "return [a.status, a.ok, new TextDecoder().decode(await a.getBytes()),"
                 " b.status, b.ok, b.headers['x-twice'], b.cookies, b.location]");
  EXPECT_EQ(r,
            json::parse(
                R"([404, false, "status 404", 200, true, "a, b", ["a=1; Path=/", "b=2"], null])"));
}

// When a request object is the url, its method, header map and referrer are sent, and the body
// comes from options; the echo shows header names in lower case. The bare object with empty
// headers goes out as GET, and its referrer is not sent.
TEST_F(HttpFetch, RequestObjectsSendTheirMethodHeadersAndReferrer) {
  test::PluginWorker worker;
  json r = worker.run(
      std::string(kRaw) + "const request = {url: " + at("/echo") +
      ", method: 'PUT', headers: {map: {'X-Mixed-Case': 'v'}}, referrer: 'http://r.example/'};\n"
      "const bare = {url: " +
      at("/echo") +
      ", headers: {}, referrer: 'http://ignored/'};\n"
      "const one = await send('MP.fetch', {url: request, options: {body: 'payload'}});\n"
      "const two = await send('MP.fetch', {url: bare});\n"
      "const dec = async (res) => JSON.parse(new TextDecoder().decode(await res.getBytes()));\n"
      "const [a, b] = [await dec(one), await dec(two)];\n"
      "return [a.method, a.headers['x-mixed-case'], a.headers.referrer, a.body,"
      " b.method, 'referrer' in b.headers]");
  EXPECT_EQ(r, json::parse(R"(["PUT", "v", "http://r.example/", "payload", "GET", false])"));
}

// /redirect/3 counts down. When redirects are followed, the fetch ends at /redirect/0 with
// redirected true. With 'manual', the first 302 comes back, pointing at /redirect/2.
TEST_F(HttpFetch, FetchFollowsRedirectsUnlessToldNot) {
  test::PluginWorker worker;
  json r =
      worker.run("const a = await fetch(" + at("/redirect/3") +
                 ");\n"
                 "const b = await fetch(" +
                 at("/redirect/3") +
                 ", {redirect: 'manual'});\n"
                 "return [a.status, await a.text(), a.url.endsWith('/redirect/0'), a.redirected,"
                 " b.status, b.headers.get('location')]");
  EXPECT_EQ(r, json::parse(R"([200, "redirected", true, true, 302, "/redirect/2"])"));
}

// getChunk returns pieces until null and returns null again after the end. pieces >= 2 shows the
// paced body was not delivered all at once. The second half reads a chunked answer through the
// standard streams API.
TEST_F(HttpFetch, BodiesStreamPieceByPieceAndEndWithNull) {
  test::PluginWorker worker;
  json r = worker.run(
      std::string(kRaw) + "const res = await send('MP.fetch', {url: " + at("/slow?n=4&ms=50") +
      "});\n"
      "let text = '', pieces = 0, piece;\n"
      "while ((piece = await res.getChunk()) !== null) { text += new TextDecoder().decode(piece); "
      "pieces++; }\n"
      "const after = await res.getChunk();\n"
      "const streamed = await fetch(" +
      at("/chunked?n=3") +
      ");\n"
      "const reader = streamed.body.pipeThrough(new TextDecoderStream()).getReader();\n"
      "let all = '';\n"
      "for (;;) { const {done, value} = await reader.read(); if (done) break; all += value; }\n"
      "return [text, pieces >= 2, after, all]");
  EXPECT_EQ(
      r,
      json::parse(
          R"(["chunk 0\nchunk 1\nchunk 2\nchunk 3\n", true, null, "chunk 0\nchunk 1\nchunk 2\n"])"));
}

TEST_F(HttpFetch, RangeRequestsGetTheirBytes) {
  test::PluginWorker worker;
  json r = worker.run("const res = await fetch(" + at("/bytes?size=100000") +
                      ", {headers: {Range: 'bytes=1000-1009'}});\n"
                      "return [res.status, res.headers.get('content-range'), Array.from(new "
                      "Uint8Array(await res.arrayBuffer()))]");
  json expected = json::array();
  // The server's bytes follow i % 251. Worked example: the 10-byte range starts at 1000 % 251 =
  // 247, so the expected bytes are 247, 248, 249, 250, 0, 1, 2, 3, 4, 5.
  for (int i = 1000; i <= 1009; ++i) expected.push_back(i % 251);
  EXPECT_EQ(r, json({206, "bytes 1000-1009/100000", expected}));
}

TEST_F(HttpFetch, BodiesAboveTheWholeBodyLimitFailGetBytesButStream) {
  js::WorkerOptions options;
  // With a 1 MiB limit on whole bodies, getBytes on an 8,000,000-byte body fails with a message
  // that mentions getChunk. Streaming the same body delivers all 8,000,000 bytes, each piece at
  // most 2 MiB, and each piece's first byte continues the i % 251 pattern from the running total.
  options.maxWholeBody = 1 << 20;
  test::PluginWorker worker({"net"}, options);
  json r = worker.run(std::string(kRaw) +
                      "const whole = await send('MP.fetch', {url: " + at("/bytes?size=8000000") +
                      "});\n"
                      "let error = '';\n"
                      "try { await whole.getBytes(); } catch (e) { error = e.message; }\n"
                      "const streamed = await send('MP.fetch', {url: " +
                      at("/bytes?size=8000000") +
                      "});\n"
                      "let total = 0, piece, ok = true;\n"
                      "while ((piece = await streamed.getChunk()) !== null) {\n"
                      "  if (piece.length > 2 * 1048576) ok = false;\n"
                      "  if (piece[0] !== total % 251) ok = false;\n"
                      "  total += piece.length;\n"
                      "}\n"
                      "return [error, total, ok]");
  EXPECT_NE(r[0].get<std::string>().find("getChunk"), std::string::npos) << r;
  EXPECT_EQ(r[1], 8000000);
  EXPECT_EQ(r[2], true);
}

// Aborting a BytesFetcher 100 ms in fails the pending getBytes and also any later fetch made with
// the same id. The standard AbortController path shows up as an error named AbortError.
TEST_F(HttpFetch, AbortFailsWhatWaitsAndEveryLaterFetch) {
  test::PluginWorker worker;
  json r = worker.run(std::string(kRaw) +
                      "const id = send('MP.BytesFetcher.new');\n"
                      "const res = await send('MP.BytesFetcher.fetch', {id, url: " +
                      at("/slow?n=50&ms=40") +
                      ", options: {}});\n"
                      "const reading = res.getBytes();\n"
                      "setTimeout(() => send('MP.BytesFetcher.abort', {id}), 100);\n"
                      "const errors = [];\n"
                      "try { await reading; } catch (e) { errors.push(String(e)); }\n"
                      "try { await send('MP.BytesFetcher.fetch', {id, url: " +
                      at("/echo") +
                      ", options: {}}); }"
                      " catch (e) { errors.push(String(e)); }\n"
                      "const controller = new AbortController();\n"
                      "setTimeout(() => controller.abort(), 50);\n"
                      "try { await fetch(" +
                      at("/hang") +
                      ", {signal: controller.signal}); } catch (e) { errors.push(e.name); }\n"
                      "return errors");
  EXPECT_EQ(r, json::parse(R"(["MpAbortException: consolidateHttpClientResponseBytes aborted",
                               "MpAbortException: fetch aborted", "AbortError"])"));
}

TEST_F(HttpFetch, ProxyMapsRouteRequestsAndNoProxyGoesDirect) {
  test::PluginWorker worker;
  // The first fetch goes through the recording proxy: the answer carries x-proxied: yes, and the
  // proxy logs an absolute-URL request line. Once no_proxy names the server's host, the second
  // fetch goes direct, and no logged line mentions /status/202.
  json r = worker.run("marrowdeck.runtime.setProxyConfig({http_proxy: '" + server->proxyUrl() +
                      "'});\n"
                      "const via = await fetch(" +
                      at("/status/201") +
                      ");\n"
                      "marrowdeck.runtime.setProxyConfig({http_proxy: '" +
                      server->proxyUrl() +
                      "', no_proxy: '127.0.0.1'});\n"
                      "const direct = await fetch(" +
                      at("/status/202") +
                      ");\n"
                      "return [via.status, via.headers.get('x-proxied'), direct.status, "
                      "direct.headers.get('x-proxied')]");
  EXPECT_EQ(r, json::parse(R"([201, "yes", 202, null])"));
  auto seen = server->proxied();
  EXPECT_NE(std::find(seen.begin(), seen.end(), "GET " + server->url("/status/201") + " HTTP/1.1"),
            seen.end());
  for (auto& line : seen) EXPECT_EQ(line.find("/status/202"), std::string::npos) << line;
}

TEST_F(HttpFetch, PickProxyConfigPrefersTheInterceptingProxyThenTheMapThenTheEnvironment) {
  // The proxy environment variables are process-wide, so the test sets exactly the ones it needs
  // and unsets them again afterwards.
  setenv("http_proxy", "http://127.0.0.1:1", 1);
  unsetenv("https_proxy");
  unsetenv("use_mitm_proxy");
  // With no map given, the environment fills http_proxy, and the other keys are empty strings.
  EXPECT_EQ(http::pickProxyConfig(std::nullopt),
            (http::ProxyMap{
                {"http_proxy", "http://127.0.0.1:1"}, {"https_proxy", ""}, {"no_proxy", ""}}));
  http::ProxyMap given{{"https_proxy", "http://127.0.0.1:2"}};
  EXPECT_EQ(http::pickProxyConfig(given), given);
  // use_mitm_proxy=1 overrides even a given map, sending both schemes to a fixed local proxy on
  // port 8080.
  setenv("use_mitm_proxy", "1", 1);
  EXPECT_EQ(http::pickProxyConfig(given),
            (http::ProxyMap{{"http_proxy", "http://127.0.0.1:8080"},
                            {"https_proxy", "http://127.0.0.1:8080"}}));
  unsetenv("use_mitm_proxy");
  unsetenv("http_proxy");
  // The scheme is matched regardless of case. An https URL takes https_proxy, and an http URL gets
  // "" because the given map has no http_proxy.
  EXPECT_EQ(http::proxyForUrl(given, "HTTPS://x/"), "http://127.0.0.1:2");
  EXPECT_EQ(http::proxyForUrl(given, "http://x/"), "");
}

TEST_F(HttpFetch, SelfSignedCertificatesAreRefusedUnlessTheCheckIsOff) {
  test::PluginWorker worker;
  std::string url = "'" + server->httpsUrl("/status/200") + "'";
  // Without the override, the self-signed certificate fails the fetch with an error that mentions
  // "certificate". With acceptAnyCertificate set, the same fetch succeeds; TearDown clears the
  // flag again.
  std::string refused = worker.runError("await fetch(" + url + ")");
  EXPECT_NE(refused.find("certificate"), std::string::npos) << refused;
  HttpOverrides::acceptAnyCertificate = true;
  EXPECT_EQ(worker.run("marrowdeck.runtime.setTls1_3(true); const r = await fetch(" + url +
                       "); return [r.status, await r.text()]"),
            json::parse(R"([200, "status 200"])"));
}

TEST_F(HttpFetch, DeadPortsAndBadHeadersFailTheFetch) {
  test::PluginWorker worker;
  // Matching "onnect" accepts both "Connect" and "connect" in the error text of a refused
  // connection.
  EXPECT_NE(worker.runError("await fetch('http://127.0.0.1:9/')").find("onnect"),
            std::string::npos);
  EXPECT_NE(worker
                .runError(std::string(kRaw) + "await send('MP.fetch', {url: " + at("/echo") +
                          ", options: {headers: {'x-a': null}}})")
                .find("null value"),
            std::string::npos);
  // After those two failures, the same worker still fetches normally.
  EXPECT_EQ(worker.run("return (await fetch(" + at("/status/200") + ")).status"), 200);
}

TEST_F(HttpFetch, PostBodiesTextBytesAndFormData) {
  test::PluginWorker worker;
  // Each body kind gets its own content type: a string as UTF-8 plain text, bytes with their
  // length of 3, FormData as multipart with a boundary, and URLSearchParams as urlencoded with the
  // space written as '+'.
  json r = worker.run(
      "const echo = async (init) => (await fetch(" + at("/echo") +
      ", init)).json();\n"
      "const text = await echo({method: 'POST', body: 'héllo', headers: {'X-Test': '1'}});\n"
      "const bytes = await echo({method: 'POST', body: new Uint8Array([0, 255, 10])});\n"
      "const form = new FormData(); form.append('name', 'välue'); form.append('file', new "
      "Blob(['abc']), 'a.txt');\n"
      "const multipart = await echo({method: 'POST', body: form});\n"
      "const query = await echo({method: 'POST', body: new URLSearchParams({q: 'a b'})});\n"
      "return [text.body, text.headers['content-type'], text.headers['x-test'], bytes.bodyLength,"
      " multipart.headers['content-type'].startsWith('multipart/form-data; boundary='),"
      " multipart.body.includes('name=\"name\"\\r\\n\\r\\nvälue'), "
      "multipart.body.includes('filename=\"a.txt\"'),"
      " query.body, query.headers['content-type']]");
  EXPECT_EQ(r,
            json::parse(R"(["héllo", "text/plain;charset=UTF-8", "1", 3, true, true, true, "q=a+b",
                               "application/x-www-form-urlencoded;charset=UTF-8"])"));
}

TEST_F(HttpFetch, FetchWithRetryGivesUpAfterThreeAttempts) {
  auto client = http::makeHttpClient();
  // A 500 answer is retried and then fails with exactly "Failed fetch after 3 attempts".
  auto failing = http::_fetchWithRetry(server->url("/status/500"), client);
  try {
    runUntilDone(failing, 10s);
    FAIL() << "a 500 answer succeeded";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Failed fetch after 3 attempts");
  }
  // A 300-byte body comes back whole with the mime type application/octet-stream. A 404 gives an
  // empty optional rather than an exception.
  auto picture = http::downloadPictureAsync(server->url("/bytes?size=300"), client);
  auto got = runUntilDone(picture, 10s);
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->mimeType, "application/octet-stream");
  EXPECT_EQ(got->bytes.size(), 300u);
  auto missing = http::downloadPictureAsync(server->url("/status/404"), client);
  EXPECT_FALSE(runUntilDone(missing, 10s).has_value());
}

}  // namespace
}  // namespace tw
