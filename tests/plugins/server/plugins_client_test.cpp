// The player's plugin server client against the shipped server on
// 127.0.0.1, and against servers that answer badly, slowly or not at all.
#include <glib.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "core/async/main_loop.h"
#include "core/config/config.h"
#include "core/texts/lang.h"
#include "plugins/manager/plugin_manager.h"
#include "plugins/server/catalog_answers.h"
#include "plugins/server/plugin_installer.h"
#include "plugins/server/plugins_client.h"
#include "support/captured_output.h"
#include "support/http_server.h"
#include "support/plugin_server_process.h"
#include "support/temp_dir.h"
#include "support/zip_builder.h"

using namespace std::chrono_literals;
using nlohmann::json;

namespace tw {
namespace {

namespace fs = std::filesystem;

// Drives the task through runUntilDone with one 30-second limit shared by every test in this file,
// returning the task's value or letting its exception escape.
template <class T>
T run(Task<T>& task) {
  return runUntilDone(task, 30s);
}

// Turns an outcome into text: the exception's message when the task fails, or the marker "(no
// failure)" when it completes, so tests can compare a reason with EXPECT_EQ instead of wrapping
// each call in try/catch. Only failures derived from std::exception are caught here.
template <class T>
std::string failureOf(Task<T>& task) {
  try {
    run(task);
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(no failure)";
}

// A listening TCP socket on 127.0.0.1 at a free port, put in `port`.
int listenOnLoopback(int& port) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  // Value-initialising `a` leaves sin_port at zero, so bind asks the kernel for any free port;
  // getsockname below reads back the port it chose.
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  listen(fd, 16);
  socklen_t len = sizeof a;
  getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  // The port comes back in network byte order; ntohs gives the number that url() prints.
  port = ntohs(a.sin_port);
  return fd;
}

// A port that accepts connections (the kernel completes them) and never
// answers, or one that answers every request with `status`.
class RawServer {
 public:
  // With status 0 no thread is started: the kernel still completes up to the backlog of 16
  // connections, but nothing accepts or reads them, so a client's request waits for an answer that
  // does not come. A nonzero status starts the thread that answers.
  explicit RawServer(int status = 0) : status_(status) {
    fd_ = listenOnLoopback(port_);
    if (status_) thread_ = std::thread([this] { answer(); });
  }
  // stop_ is set first so the answer loop ends, and shutdown makes a blocked accept return a
  // negative value; only then is the thread joined, otherwise join could wait on accept.
  ~RawServer() {
    stop_ = true;
    shutdown(fd_, SHUT_RDWR);
    close(fd_);
    if (thread_.joinable()) thread_.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/api"; }

 private:
  // Serves one request per connection: a single read of up to 4096 bytes is drained without
  // parsing, then the fixed reply goes out and the connection is closed. The body {"error":
  // "broken"} is 19 bytes, so the reply carries Content-Length: 19.
  void answer() {
    while (!stop_) {
      int c = accept(fd_, nullptr, nullptr);
      // Fails once the destructor has shut the socket down, which ends this thread.
      if (c < 0) return;
      char buf[4096];
      [[maybe_unused]] auto n = read(c, buf, sizeof buf);
      std::string body = "{\"error\": \"broken\"}";
      std::string reply = "HTTP/1.1 " + std::to_string(status_) +
                          " Oops\r\nContent-Length: " + std::to_string(body.size()) +
                          "\r\nConnection: close\r\n\r\n" + body;
      [[maybe_unused]] auto w = write(c, reply.data(), reply.size());
      close(c);
    }
  }
  int fd_ = -1;
  int port_ = 0;
  int status_;
  // Atomic because the destructor writes it on the test thread while answer() reads it on its own
  // thread.
  std::atomic<bool> stop_ = false;
  std::thread thread_;
};

// Answers every request with an empty "data" list and keeps each connection
// open for more; counts the connections it accepted.
class KeepAliveServer {
 public:
  KeepAliveServer() {
    fd_ = listenOnLoopback(port_);
    thread_ = std::thread([this] { acceptAll(); });
  }
  // Shutting the socket down makes acceptAll return; joining its thread first means connections_
  // no longer grows. Each connection thread ends only when read returns 0 or an error, so
  // destruction also waits for the clients' side of every connection to close.
  ~KeepAliveServer() {
    shutdown(fd_, SHUT_RDWR);
    close(fd_);
    thread_.join();
    for (auto& t : connections_) t.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/api"; }
  // Counts TCP connections, not requests: requests that reuse an open connection leave it
  // unchanged.
  int accepted() const { return accepted_; }

 private:
  void acceptAll() {
    for (;;) {
      int c = accept(fd_, nullptr, nullptr);
      if (c < 0) return;
      // Counted before the connection's thread starts, so a test reading accepted() after its
      // request finished sees this connection.
      ++accepted_;
      connections_.emplace_back([c] {
        std::string pending;
        char buf[4096];
        // Bytes are accumulated until a blank line ends a request's headers; several requests
        // arriving in one read each get their own answer. Request bodies are not skipped, only
        // header terminators are counted.
        for (;;) {
          auto n = read(c, buf, sizeof buf);
          if (n <= 0) break;
          pending.append(buf, static_cast<std::size_t>(n));
          for (auto end = pending.find("\r\n\r\n"); end != std::string::npos;
               end = pending.find("\r\n\r\n")) {
            // Drops the headers together with the 4-byte "\r\n\r\n" terminator, leaving any
            // following request in `pending`.
            pending.erase(0, end + 4);
            // The 12-byte body sent with a Content-Length and no "Connection: close", so an
            // HTTP/1.1 client can send its next request on the same connection.
            std::string body = R"({"data": []})";
            std::string reply =
                "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                "Content-Length: " +
                std::to_string(body.size()) + "\r\n\r\n" + body;
            [[maybe_unused]] auto w = write(c, reply.data(), reply.size());
          }
        }
        close(c);
      });
    }
  }
  int fd_ = -1;
  int port_ = 0;
  // Atomic because acceptAll increments it while the test thread reads it through accepted().
  std::atomic<int> accepted_ = 0;
  std::thread thread_;
  std::vector<std::thread> connections_;
};

// Each test serves 13 plugins: gen-100 to gen-111 plus lyrics-one. The server process is started
// with 5, the page limit that ReadsTheShippedServer reads back.
class PluginsClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::beginCapture();
    fs::create_directories(served());
    for (int i = 0; i < 12; ++i)
      test::writeTestPlugin(served(), "gen-" + std::to_string(100 + i), "1.0.0");
    // lyrics-one carries a Russian title under "langs", which requests made with the "ru" language
    // return instead of the English one.
    test::writeTestPlugin(served(), "lyrics-one", "1.2.0",
                          R"({"title": "Lyrics one", "langs": {"ru": {"title": "Тексты"}}})",
                          "js:lyrics");
    test::writeFile(served() / "lyrics-one" / "README.md", "# Lyrics\n\nFinds lyrics.");
    server = std::make_unique<test::PluginServerProcess>(served(), dir / "server-data", 5);
    fs::create_directories(dir / "plugins" / "installed");
    fs::create_directories(dir / "plugins" / "archives");
  }
  void TearDown() override {
    // The manager is destroyed before the capture ends, so whatever it prints while shutting down
    // is captured too; the output is shown only for failing tests.
    manager.reset();
    output = test::endCapture();
    if (HasFailure()) std::cerr << output;
  }
  fs::path served() const { return dir / "served"; }
  fs::path installed() const { return dir / "plugins" / "installed"; }
  std::string api() const { return server->url() + "/api"; }
  PluginManager& makeManager() {
    manager = std::make_unique<PluginManager>((dir / "plugins").string(), PluginSourceEnv{});
    return *manager;
  }
  // Each install builds a new English client for the given server and hands it the fixture's
  // manager, which is null unless makeManager ran first.
  InstallOutcome install(const std::string& serverUrl, const std::string& name) {
    auto installing = downloadPluginAndExtractAsync(PluginsClient(serverUrl, "en"), manager.get(),
                                                    (dir / "plugins" / "archives").string(), name);
    return run(installing);
  }

  test::TempDir dir;
  std::unique_ptr<test::PluginServerProcess> server;
  std::unique_ptr<PluginManager> manager;
  std::string output;
};

TEST_F(PluginsClientTest, RequestAddressesCarryTheirSegmentsQueryAndLanguage) {
  PluginsClient client("http://127.0.0.1:8760/api/?stale=1#top", "ru");
  // The trailing slash, the query and the fragment of the given address are all dropped from the
  // base.
  EXPECT_EQ(client.baseUrl(), "http://127.0.0.1:8760/api");
  // Absent order arguments still add bare "order_by" and "order_direction" keys with no "="; a
  // space becomes %20, "&" %26, "/" %2F, a comma %2C, and each UTF-8 byte of Cyrillic text is
  // percent-encoded on its own.
  EXPECT_EQ(client.pluginsUrl("a b&c", 2, std::nullopt, std::nullopt),
            "http://127.0.0.1:8760/api/plugins?search=a%20b%26c&page=2&lang=ru&order_by&"
            "order_direction");
  EXPECT_EQ(client.pluginsUrl("", 1, "title", "asc"),
            "http://127.0.0.1:8760/api/plugins?search=&page=1&lang=ru&order_by=title&"
            "order_direction=asc");
  EXPECT_EQ(client.pluginUrl("x/y"), "http://127.0.0.1:8760/api/plugin?name=x%2Fy&lang=ru");
  EXPECT_EQ(client.suggestionsUrl("рад"),
            "http://127.0.0.1:8760/api/suggestions?search=%D1%80%D0%B0%D0%B4");
  EXPECT_EQ(client.versionsUrl({"a", "b"}),
            "http://127.0.0.1:8760/api/plugins_versions?plugins_names=a%2Cb");
  EXPECT_EQ(client.archiveUrl("a b"), "http://127.0.0.1:8760/api/storage/a%20b.zip");
  EXPECT_EQ(client.httpClient().connectTimeoutSeconds, 5);

  // Empty text, addresses without a scheme, other schemes, a missing host and an unclosed IPv6
  // bracket are all refused at construction with std::invalid_argument.
  for (std::string bad :
       {"", "not a url", "ftp://example.org/api", "http://", "file:///etc", "http://[::1/api"})
    EXPECT_THROW(PluginsClient(bad, "en"), std::invalid_argument) << bad;
}

TEST_F(PluginsClientTest, ReadsTheShippedServer) {
  PluginsClient client(api(), "ru");
  auto listing = client.getPluginsAsync("", 3, std::nullopt, std::nullopt);
  // 13 plugins at 5 per page give lastPage() 3, and page 3 holds the remaining 13 − 10 = 3
  // plugins.
  CatalogPage page = parsePluginsPage(run(listing));
  EXPECT_EQ(page.count, 13);
  EXPECT_EQ(page.limit, 5);
  EXPECT_EQ(page.lastPage(), 3);
  EXPECT_EQ(page.plugins.size(), 3u);
  EXPECT_FALSE(page.sortBy.empty());

  auto ordered = client.getPluginsAsync("", 1, "title", "desc");
  CatalogPage byTitle = parsePluginsPage(run(ordered));
  EXPECT_EQ(byTitle.plugins.front().name, "lyrics-one");  // "Тексты" sorts last

  auto one = client.getPluginAsync("lyrics-one");
  PluginDescription d = parsePluginDescription(run(one));
  EXPECT_EQ(d.title, "Тексты");
  EXPECT_EQ(d.version, "1.2.0");
  EXPECT_EQ(d.readmeMd, "# Lyrics\n\nFinds lyrics.");

  auto suggesting = client.getSuggestionsAsync("текс");
  EXPECT_EQ(parseSuggestions(run(suggesting)), std::vector<std::string>{"Тексты"});
  // Names the server does not know are left out of the answer instead of failing the whole
  // request.
  auto versions = client.getPluginsVersionsAsync({"lyrics-one", "missing"});
  EXPECT_EQ(run(versions), json::parse(R"([{"name":"lyrics-one","version":"1.2.0"}])"));

  auto missing = client.getPluginAsync("missing");
  EXPECT_EQ(failureOf(missing), "_getJson(): No data in json");
}

TEST_F(PluginsClientTest, UsesTheServerChosenInTheSettings) {
  // XDG_DATA_HOME is set only around init(), so the settings files are placed in the test's
  // temporary folder without affecting later tests.
  setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
  Config settings;
  settings.init();
  unsetenv("XDG_DATA_HOME");
  settings.save(settings::pluginsServerUrlList, {api()});
  settings.save(settings::pluginsServerUrlIdx, 1);
  PluginsClient client = PluginsClient::forSelectedServer(settings, "en");
  EXPECT_EQ(client.baseUrl(), api());
  auto versions = client.getPluginsVersionsAsync({"gen-100"});
  EXPECT_EQ(run(versions).size(), 1u);
}

TEST_F(PluginsClientTest, InstallsAndUpdatesThroughThePluginManager) {
  auto& plugins = makeManager();
  // A plugin installed locally but not served, which must survive the update of lyrics-one; the
  // version check below also sends its name.
  test::writeTestPlugin(installed(), "keeper", "1.0.0", "{}", "js:lyrics");

  EXPECT_TRUE(install(api(), "lyrics-one").ok);
  EXPECT_TRUE(fs::exists(installed() / "lyrics-one" / "script.js"));
  EXPECT_TRUE(fs::exists(dir / "plugins" / "archives" / "lyrics-one.zip"));
  // Written after the first install, so the reinstall at the end can show that user settings
  // survive an update.
  test::writeFile(installed() / "lyrics-one" / "settings.json", R"({"kept": true})");

  auto loading = plugins.loadInstalledPluginsAsync();
  runUntilDone(loading, 60s);
  std::string url = api();
  // The manager builds a client through this maker on each check; the address is captured by
  // value, so the lambda does not depend on the test's locals.
  plugins.setServerClientMaker([url] { return PluginsClient(url, "en"); });
  auto checking = plugins.checkForUpdatesAsync();
  run(checking);
  EXPECT_EQ(plugins.updatesCount(), 0);

  // The server offers 1.10.0 (a numeric comparison, not a text one).
  test::writeTestPlugin(served(), "lyrics-one", "1.10.0", R"({"title": "Lyrics one"})",
                        "js:lyrics");
  json versions;
  // The server may take a moment to see the rewritten folder, so the versions are polled up to 60
  // times, sleeping 50 ms after each request but the first: about three seconds at most.
  for (int i = 0;
       i < 60 && versions != json::parse(R"([{"name":"lyrics-one","version":"1.10.0"}])"); ++i) {
    auto asking = PluginsClient(url, "en").getPluginsVersionsAsync({"keeper", "lyrics-one"});
    versions = run(asking);
    if (i) std::this_thread::sleep_for(50ms);
  }
  auto checking2 = plugins.checkForUpdatesAsync();
  run(checking2);
  // Compared as text, "1.10.0" would sort before "1.2.0" because '1' < '2' at the third character;
  // only a numeric comparison finds the update counted here.
  EXPECT_EQ(plugins.updatesCount(), 1);
  auto info = std::find_if(plugins.plugins().begin(), plugins.plugins().end(),
                           [](const PluginInfo& p) { return p.id == "lyrics-one"; });
  ASSERT_NE(info, plugins.plugins().end());
  EXPECT_EQ(info->newVersion, "1.10.0");

  // A failing check keeps what is known.
  plugins.setServerClientMaker([] { return PluginsClient("http://127.0.0.1:1/api", "en"); });
  // Port 1 refuses the connection, so this check fails; the known update count stays at 1.
  auto failing = plugins.checkForUpdatesAsync();
  run(failing);
  EXPECT_EQ(plugins.updatesCount(), 1);

  // Reinstalling over an existing folder replaces the manifest with version 1.10.0 but keeps
  // settings.json and leaves the other plugin's files in place.
  EXPECT_TRUE(install(api(), "lyrics-one").ok);
  EXPECT_NE(test::readFile(installed() / "lyrics-one" / "info.json").find("1.10.0"),
            std::string::npos);
  EXPECT_EQ(test::readFile(installed() / "lyrics-one" / "settings.json"), R"({"kept": true})");
  EXPECT_TRUE(fs::exists(installed() / "keeper" / "script.js"));
}

TEST_F(PluginsClientTest, RefusesBadArchivesAndLeavesInstalledPluginsAlone) {
  makeManager();
  test::writeTestPlugin(installed(), "victim", "1.0.0", "{}", "js:lyrics");
  const std::string victimInfo = test::readFile(installed() / "victim" / "info.json");

  // A file server whose archives are hostile (archives over the size limits
  // are the archive installer's own tests).
  test::TempDir files;
  fs::create_directories(files / "api" / "storage");
  // Every hostile archive reuses a valid manifest, so the archives are refused for their layout
  // and not for a bad manifest. "other-id" writes into victim/ under another name; the others try
  // "..", an absolute path, a symlink out of the folder, or are not zip files at all.
  const std::string manifest = test::readFile(installed() / "victim" / "info.json");
  using K = test::ZipEntry::Kind;
  struct Case {
    std::string name;
    std::vector<test::ZipEntry> entries;
  };
  std::vector<Case> cases = {
      {"other-id", {{"victim/info.json", manifest}, {"victim/script.js", "bad()"}}},
      {"traversal",
       {{"traversal/info.json", manifest},
        {"traversal/script.js", ""},
        {"traversal/../victim/script.js", "bad()"}}},
      {"absolute", {{"/tmp/absolute/script.js", "bad()"}}},
      {"link",
       {{"link/info.json", manifest},
        {"link/script.js", ""},
        {"link/escape", "../victim", K::symlink}}},
      {"notzip", {}},
  };
  for (auto& c : cases) {
    auto zip = (files / "api" / "storage" / (c.name + ".zip")).string();
    // An empty entry list marks the case that is written as plain text instead of a zip.
    if (c.entries.empty())
      test::writeFile(zip, "this is not a zip archive");
    else
      test::writeZip(zip, c.entries);
  }
  auto fileServer = test::HttpServer::serveFiles(files.path());
  // All five hostile archives must fail with this one extraction message.
  const std::string extracting(lang().Error_occurred_while_extracting_zip_archive);
  for (auto& c : cases) {
    auto outcome = install(fileServer->url("api"), c.name);
    EXPECT_FALSE(outcome.ok) << c.name;
    EXPECT_EQ(outcome.message, extracting) << c.name;
  }
  // The status is 404 in both pairs: a plugin missing from the shipped server and a file missing
  // from the plain file server end with the same message.
  for (auto& [status, url] :
       std::vector<std::pair<int, std::string>>{{404, api()}, {404, fileServer->url("api")}}) {
    auto outcome = install(url, "not-there");
    EXPECT_EQ(outcome.message, "An Error occurred while downloading the plugin. Error (" +
                                   std::to_string(status) + ")");
  }
  RawServer broken(500);
  EXPECT_EQ(install(broken.url(), "x").message,
            "An Error occurred while downloading the plugin. Error (500)");
  // Names that are not one plain path segment are refused with a message that has no "Error (N)"
  // status, unlike the failed downloads above.
  for (std::string name : {"..", ".", "a/b", ""})
    EXPECT_EQ(install(api(), name).message, "An Error occurred while downloading the plugin")
        << name;

  // After every refused install, the installed folder holds only victim, with its manifest and
  // script unchanged.
  std::vector<std::string> left;
  for (auto& e : fs::directory_iterator(installed())) left.push_back(e.path().filename());
  EXPECT_EQ(left, std::vector<std::string>{"victim"});
  EXPECT_EQ(test::readFile(installed() / "victim" / "info.json"), victimInfo);
  EXPECT_EQ(test::readFile(installed() / "victim" / "script.js").find("bad()"), std::string::npos);
}

TEST_F(PluginsClientTest, BadAnswersFailWithAReason) {
  test::TempDir files;
  struct Case {
    std::string body;
    std::string failure;
  };
  // HTML and an empty body are not JSON; a null or missing "data" and a top-level array have no
  // data; the 0xFF and 0xFE bytes cannot occur in UTF-8 text.
  std::vector<Case> cases = {
      {"<html>Service unavailable</html>", "_getJson(): The answer is not JSON"},
      {R"({"data": null})", "_getJson(): No data in json"},
      {R"({"error": "no"})", "_getJson(): No data in json"},
      {R"([1, 2])", "_getJson(): No data in json"},
      {"{\"data\": \"\xff\xfe\"}", "_getJson(): The answer is not UTF-8 text"},
      {"", "_getJson(): The answer is not JSON"},
  };
  fs::create_directories(files / "api");
  auto fileServer = test::HttpServer::serveFiles(files.path());
  PluginsClient client(fileServer->url("api"), "en");
  for (auto& c : cases) {
    test::writeFile(files / "api" / "plugin", c.body);
    auto asking = client.getPluginAsync("x");
    // rfind(prefix, 0) == 0 checks that the failure starts with the expected reason, so any detail
    // after it is allowed.
    EXPECT_EQ(failureOf(asking).rfind(c.failure, 0), 0u) << c.body;
  }

  // Payloads of the wrong shape: refused with the key, or the bad parts
  // dropped.
  for (std::string bad :
       {R"("text")", R"({"plugins": {}, "count": 1, "limit": 10})",
        R"({"plugins": [], "count": "12", "limit": 10})",
        R"({"plugins": [], "count": 1, "limit": 0})", R"({"plugins": [], "count": 1})"})
    EXPECT_THROW(parsePluginsPage(json::parse(bad)), std::runtime_error) << bad;
  // Entries with a null name or that are not objects are dropped, leaving 2 of 4. "a" falls back
  // to its name as title, and fields of the wrong type come out empty. "b" takes its description
  // from "langs_descr". A sort entry with a non-string "text" is dropped and flagged in badSortBy.
  // 41 plugins at 10 per page give lastPage() 5.
  CatalogPage page = parsePluginsPage(json::parse(R"({
      "plugins": [{"name": null}, 5, {"name": "a", "title": null, "descr": 3, "downloads": "x",
                   "author": null, "approved_by": ""},
                  {"name": "b", "longtitle": "", "title": "B", "langs_descr": "Б", "downloads": 7,
                   "author": "Ann", "approved_by": "Bob"}],
      "count": 41, "limit": 10,
      "sort_by": [{"order_by": "title", "order_direction": "asc", "text": 3}]})"));
  ASSERT_EQ(page.plugins.size(), 2u);
  EXPECT_EQ(page.plugins[0].title, "a");
  EXPECT_EQ(page.plugins[0].descr, "");
  EXPECT_FALSE(page.plugins[0].downloads);
  EXPECT_FALSE(page.plugins[0].author);
  EXPECT_FALSE(page.plugins[0].approvedBy);
  EXPECT_EQ(page.plugins[1].title, "B");
  EXPECT_EQ(page.plugins[1].descr, "Б");
  EXPECT_EQ(page.plugins[1].downloads, 7);
  EXPECT_EQ(page.plugins[1].approvedBy, "Bob");
  EXPECT_TRUE(page.sortBy.empty());
  EXPECT_TRUE(page.badSortBy);
  EXPECT_EQ(page.lastPage(), 5);
  EXPECT_THROW(parsePluginDescription(json::parse(R"({"title": "no name"})")), std::runtime_error);
  // Only string suggestions are kept; null and numbers are skipped.
  EXPECT_EQ(parseSuggestions(json::parse(R"(["a", null, 3, "b"])")),
            (std::vector<std::string>{"a", "b"}));

  // No names: no request at all.
  auto none = client.getPluginsVersionsAsync({});
  EXPECT_EQ(run(none), json::array());
  // The file server saw exactly the 6 plugin requests made above, so the empty version query sent
  // nothing.
  EXPECT_TRUE(fileServer->requests().size() == cases.size());
}

TEST_F(PluginsClientTest, DeadAndSlowServersFailWithoutHanging) {
  int closedPort;
  {
    RawServer gone;
    closedPort = std::stoi(gone.url().substr(17));
  }
  PluginsClient dead("http://127.0.0.1:" + std::to_string(closedPort) + "/api", "en");
  auto refused = dead.getPluginsAsync("", 1, std::nullopt, std::nullopt);
  EXPECT_NE(failureOf(refused), "(no failure)");
  auto deadDownload = dead.downloadPluginAsync("x", (dir / "x.zip").string());
  // A failed download reports -1 instead of throwing.
  EXPECT_EQ(run(deadDownload), -1);

  // Connections to the silent server are completed by the kernel but never answered; with a
  // one-second stall limit the request must fail instead of waiting.
  RawServer silent;
  PluginsClient slow(silent.url(), "en");
  slow.setStallSeconds(1);
  auto waiting = slow.getSuggestionsAsync("a");
  // The main loop keeps running meanwhile.
  int ticks = 0;
  // Counts 50 ms ticks while the request is pending; more than 5 ticks means runUntilDone kept the
  // GLib main loop running instead of blocking it.
  guint timer = g_timeout_add(
      50,
      [](gpointer n) -> gboolean {
        ++*static_cast<int*>(n);
        return G_SOURCE_CONTINUE;
      },
      &ticks);
  EXPECT_NE(failureOf(waiting), "(no failure)");
  // Removed while `ticks` is still in scope; the callback holds a pointer to it.
  g_source_remove(timer);
  EXPECT_GT(ticks, 5);
  auto slowDownload = slow.downloadPluginAsync("x", (dir / "x.zip").string());
  EXPECT_EQ(run(slowDownload), -1);
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

// Three catalog pages and a copy's suggestions all travel over one accepted connection; the
// keep-alive server answers each with an empty "data" list, which comes back as an empty JSON
// array.
TEST_F(PluginsClientTest, RequestsOfOneClientShareItsConnection) {
  KeepAliveServer keepAlive;
  PluginsClient client(keepAlive.url(), "en");
  for (int i = 0; i < 3; ++i) {
    auto page = client.getPluginsAsync("", i + 1, std::nullopt, std::nullopt);
    EXPECT_EQ(run(page), json::array());
  }
  // Copies (the screens' state hands them to each request) share it too.
  PluginsClient copy = client;
  auto suggestions = copy.getSuggestionsAsync("a");
  EXPECT_EQ(run(suggestions), json::array());
  EXPECT_EQ(keepAlive.accepted(), 1);

  // A client of another server (or made anew) opens its own.
  PluginsClient fresh(keepAlive.url(), "en");
  auto again = fresh.getSuggestionsAsync("b");
  EXPECT_EQ(run(again), json::array());
  EXPECT_EQ(keepAlive.accepted(), 2);
}

}  // namespace
}  // namespace tw
