// The shipped plugin server over HTTP on 127.0.0.1: what the player's client
// reads from it, what it refuses, and that it never serves a file from
// outside its plugins folder.
#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include "support/plugin_server_process.h"
#include "support/temp_dir.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The names and contents of a zip's entries.
std::map<std::string, std::string> zipEntries(const std::string& bytes) {
  // Reads the zip from memory with libarchive, keyed by entry path; directory entries get empty
  // content. EXPECT rather than ASSERT lets archive_read_free still run when opening fails.
  std::map<std::string, std::string> out;
  archive* a = archive_read_new();
  archive_read_support_format_zip(a);
  EXPECT_EQ(archive_read_open_memory(a, bytes.data(), bytes.size()), ARCHIVE_OK);
  archive_entry* e;
  while (archive_read_next_header(a, &e) == ARCHIVE_OK) {
    std::string content;
    char buf[4096];
    // Reads 4096-byte chunks until archive_read_data returns 0 at the entry's end, or a negative
    // value on error.
    for (la_ssize_t n; (n = archive_read_data(a, buf, sizeof buf)) > 0;) content.append(buf, n);
    out[archive_entry_pathname(e)] = content;
  }
  archive_read_free(a);
  return out;
}

// Expects status 200 and returns the body's "data" member; at() throws when that member is absent.
json getData(const std::string& url) {
  auto answer = httpGet(url);
  EXPECT_EQ(answer.status, 200) << url << ": " << answer.body;
  return json::parse(answer.body).at("data");
}

template <typename Pred>
bool waitFor(Pred pred) {
  // Polls up to 100 times, 50 ms apart (about 5 s), then checks the predicate once more.
  for (int i = 0; i < 100; ++i) {
    if (pred()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return pred();
}

class PluginServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(plugins());
    // Plugins gen-00 to gen-22 (versions 1.0.0 to 1.0.22), plus radio and lyrics, make the 25 that
    // the list tests expect.
    for (int i = 0; i < 23; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "gen-%02d", i);
      writeTestPlugin(plugins(), name, "1.0." + std::to_string(i));
    }
    // Russian texts for radio feed the lang=ru search, describe and suggestion checks.
    writeTestPlugin(plugins(), "radio", "2.1.0",
                    R"({"title": "Radio", "longtitle": "Internet radio", "author": "Ann",
                        "homepage": "https://example.org/radio",
                        "langs": {"ru": {"title": "Радио", "longtitle": "Интернет-радио",
                                         "descr": "Станции со всего мира"}}})");
    // The README holds a <br> and a script tag, for the HTML page test to check how markup is
    // shown.
    writeFile(plugins() / "radio" / "README.md",
              "# Radio\n\nLine one<br>line two\n\n<script>alert(1)</script>\n");
    writeTestPlugin(plugins(), "lyrics", "0.3.0", R"({"title": "Lyrics"})", "js:lyrics");
  }
  fs::path plugins() const { return root / "plugins"; }
  fs::path data() const { return root / "data"; }
  std::string api(const std::string& rest) const { return server->url() + "/api/" + rest; }
  // Starts a server process over the plugins and data folders. Tests put files in place before
  // this when the server must see them at startup.
  void start() { server = std::make_unique<PluginServerProcess>(plugins(), data()); }

  TempDir root;
  std::unique_ptr<PluginServerProcess> server;
};

TEST_F(PluginServerTest, ListsPagesSearchesAndOrders) {
  start();
  // Empty parameters are accepted. With 25 plugins and a limit of 10, the pages hold 10, 10 and 5,
  // and page 4 is empty.
  auto first = getData(api("plugins?search=&page=1&lang=en&order_by&order_direction"));
  EXPECT_EQ(first["count"], 25);
  EXPECT_EQ(first["limit"], 10);
  EXPECT_EQ(first["plugins"].size(), 10u);
  EXPECT_FALSE(first["sort_by"].empty());
  for (auto& order : first["sort_by"]) {
    EXPECT_TRUE(order["order_by"].is_string() && order["order_direction"].is_string() &&
                order["text"].is_string());
  }
  EXPECT_EQ(getData(api("plugins?page=3"))["plugins"].size(), 5u);
  EXPECT_TRUE(getData(api("plugins?page=4"))["plugins"].empty());

  struct Case {
    std::string query;
    std::vector<std::string> names;
  };
  // The cases cover case-insensitive search, search in the Russian description with
  // percent-encoded upper case, title in descending order for the ten gen-0x names, and a search
  // with no hits.
  for (const Case& c : std::vector<Case>{
           {"plugins?search=RADIO&lang=en", {"radio"}},
           {"plugins?search=%D0%A1%D0%A2%D0%90%D0%9D%D0%A6%D0%98%D0%98&lang=ru",
            {"radio"}},  // СТАНЦИИ
           {"plugins?search=gen-0&order_by=title&order_direction=desc",
            {"gen-09", "gen-08", "gen-07", "gen-06", "gen-05", "gen-04", "gen-03", "gen-02",
             "gen-01", "gen-00"}},
           {"plugins?search=nothing-like-this", {}},
       }) {
    auto data = getData(api(c.query));
    std::vector<std::string> names;
    for (auto& p : data["plugins"]) names.push_back(p["name"]);
    EXPECT_EQ(names, c.names) << c.query;
  }

  // With lang=ru, the langs_ fields carry the translations while longtitle keeps the base text.
  auto ru = getData(api("plugins?search=radio&lang=ru"))["plugins"][0];
  EXPECT_EQ(ru["langs_longtitle"], "Интернет-радио");
  EXPECT_EQ(ru["langs_descr"], "Станции со всего мира");
  EXPECT_EQ(ru["longtitle"], "Internet radio");
  EXPECT_EQ(ru["author"], "Ann");
  EXPECT_TRUE(getData(api("plugins?search=gen-01"))["plugins"][0]["author"].is_null());

  // An unknown order field, a bad direction, page 0 and a non-numeric page each give 400 with no
  // data member.
  for (std::string bad : {"plugins?order_by=price", "plugins?order_by=title&order_direction=up",
                          "plugins?page=0", "plugins?page=two"}) {
    auto answer = httpGet(api(bad));
    EXPECT_EQ(answer.status, 400) << bad;
    EXPECT_FALSE(json::parse(answer.body).contains("data")) << bad;
  }
}

TEST_F(PluginServerTest, DescribesSuggestsAndReportsVersions) {
  start();
  auto radio = getData(api("plugin?name=radio&lang=ru"));
  EXPECT_EQ(radio["langs_title"], "Радио");
  EXPECT_EQ(radio["version"], "2.1.0");
  EXPECT_EQ(radio["minimum_app_version"], "1.0.0");
  EXPECT_EQ(radio["permissions"], "net");
  EXPECT_EQ(radio["homepage"], "https://example.org/radio");
  EXPECT_TRUE(radio["readme_md"].get<std::string>().find("Line one<br>line two") !=
              std::string::npos);
  EXPECT_GT(radio["unpacked_size"].get<long>(), 0);
  EXPECT_FALSE(radio["published_at"].get<std::string>().empty());
  EXPECT_TRUE(getData(api("plugin?name=lyrics"))["readme_md"].is_null());
  // An unknown name, an encoded path escape and a missing name parameter all give 404.
  for (std::string missing : {"plugin?name=nope", "plugin?name=..%2Fplugins", "plugin"})
    EXPECT_EQ(httpGet(api(missing)).status, 404) << missing;

  EXPECT_EQ(getData(api("suggestions?search=%D1%80%D0%B0%D0%B4")),  // рад
            json::array({"Радио"}));
  EXPECT_EQ(getData(api("suggestions?search=")), json::array());

  // Unknown names are dropped, and the repeated radio appears once, in the order first requested.
  EXPECT_EQ(
      getData(api("plugins_versions?plugins_names=radio,unknown,lyrics,radio")),
      json::parse(R"([{"name":"radio","version":"2.1.0"},{"name":"lyrics","version":"0.3.0"}])"));
}

TEST_F(PluginServerTest, ServesArchivesBuiltOnceAndCountsDownloads) {
  // A file outside the plugins folder, reached by a file symlink, a symlink to the root and an
  // alias to radio's own folder.
  writeFile(root / "secret.txt", "outside");
  fs::create_symlink(root / "secret.txt", plugins() / "radio" / "secret-link");
  fs::create_directory_symlink(root.path(), plugins() / "radio" / "up");
  fs::create_directory_symlink(plugins() / "radio", plugins() / "radio-alias");
  start();

  auto zip = httpGet(api("storage/radio.zip"));
  ASSERT_EQ(zip.status, 200);
  EXPECT_EQ(zip.contentType, "application/zip");
  auto entries = zipEntries(zip.body);
  std::vector<std::string> names;
  for (auto& [name, content] : entries) names.push_back(name);
  // None of the symlinks show up among the entries; the names come back sorted because zipEntries
  // returns a std::map.
  EXPECT_EQ(names, (std::vector<std::string>{"radio/", "radio/README.md", "radio/info.json",
                                             "radio/script.js"}));
  EXPECT_EQ(entries["radio/script.js"], readFile(plugins() / "radio" / "script.js"));

  // The same files give the same cached archive; edited files a new one.
  auto cached = [&] {
    std::vector<fs::path> files;
    for (auto& e : fs::directory_iterator(data() / "archives")) files.push_back(e.path());
    return files;
  };
  ASSERT_EQ(cached().size(), 1u);
  auto firstArchive = cached()[0];
  auto before = fs::last_write_time(firstArchive);
  EXPECT_EQ(httpGet(api("storage/radio.zip")).body, zip.body);
  // A second request with unchanged files serves the same bytes without rewriting the cached
  // archive.
  EXPECT_EQ(fs::last_write_time(firstArchive), before);
  writeFile(plugins() / "radio" / "script.js", "globalThis.plugin = {async initAsync() {}};\n");
  auto edited = zipEntries(httpGet(api("storage/radio.zip")).body);
  EXPECT_EQ(edited["radio/script.js"], "globalThis.plugin = {async initAsync() {}};\n");
  // The edited script gives a new archive, yet only one cached file remains.
  EXPECT_EQ(cached().size(), 1u);

  // Refused paths: an alias through a symlink, encoded ".." escapes, an unknown name, an empty
  // name and a name without .zip.
  for (std::string refused :
       {"storage/radio-alias.zip", "storage/..%2Fsecret.txt", "storage/nope.zip", "storage/.zip",
        "storage/radio", "storage/%2e%2e.zip"}) {
    auto answer = httpGet(api(refused));
    EXPECT_TRUE(answer.status == 404 || answer.status == 400) << refused << " " << answer.status;
    EXPECT_EQ(answer.body.find("outside"), std::string::npos) << refused;
  }

  // Three good downloads, counted and kept across a restart.
  EXPECT_EQ(getData(api("plugin?name=radio"))["downloads"], 3);
  // Stops the process; the count must survive in the data folder for the restarted server.
  server.reset();
  start();
  EXPECT_EQ(getData(api("plugins?search=radio"))["plugins"][0]["downloads"], 3);
  auto top = getData(api("plugins?order_by=downloads&order_direction=desc"));
  EXPECT_EQ(top["plugins"][0]["name"], "radio");
}

TEST_F(PluginServerTest, OffersOnlyValidPluginsAndNoticesChanges) {
  // Six invalid entries are added before start: a null minimum version, an extra permission, a bad
  // version string, a hidden folder, a folder without a script and a plain file. The count staying
  // at 25 shows none is listed.
  writeTestPlugin(plugins(), "no-min-version", "1.0.0", R"({"minimum_app_version": null})");
  writeTestPlugin(plugins(), "camera", "1.0.0", R"({"permissions": ["net", "camera"]})");
  writeTestPlugin(plugins(), "bad-version", "1.x", "{}");
  writeTestPlugin(plugins(), ".hidden", "1.0.0", "{}");
  fs::create_directories(plugins() / "no-script");
  writeFile(plugins() / "no-script" / "info.json", readFile(plugins() / "radio" / "info.json"));
  writeFile(plugins() / "broken-json", "{");
  start();
  EXPECT_EQ(getData(api("plugins"))["count"], 25);

  // A version bump, a new plugin and a removed one show within a rescan.
  writeTestPlugin(plugins(), "radio", "2.2.0", R"({"title": "Radio"})");
  // fresh is added while gen-00 is removed, so the count at 501 is 25 again.
  writeTestPlugin(plugins(), "fresh", "0.1.0");
  fs::remove_all(plugins() / "gen-00");
  // The server must notice the change on disk within waitFor's limit of about 5 s; gen-00 no
  // longer appears.
  EXPECT_TRUE(waitFor([&] {
    return getData(api("plugins_versions?plugins_names=radio,fresh,gen-00")) ==
           json::parse(
               R"([{"name":"radio","version":"2.2.0"},{"name":"fresh","version":"0.1.0"}])");
  }));
  EXPECT_EQ(getData(api("plugins"))["count"], 25);
}

TEST_F(PluginServerTest, HtmlPagesShowTextNeverTheReadmesMarkup) {
  start();
  auto index = httpGet(server->url() + "/");
  EXPECT_EQ(index.status, 200);
  EXPECT_NE(index.body.find("/plugins/radio/"), std::string::npos);
  auto page = httpGet(server->url() + "/plugins/radio/");
  EXPECT_EQ(page.status, 200);
  EXPECT_NE(page.body.find("<h1>Radio</h1>"), std::string::npos);
  // The README's <br> is rendered as "<br />" plus a newline, and its script tag appears nowhere
  // on the page.
  EXPECT_NE(page.body.find("Line one<br />\nline two"), std::string::npos);
  EXPECT_EQ(page.body.find("<script>"), std::string::npos);
  for (std::string path : {"/terms-of-service/", "/privacy-policy/"})
    EXPECT_EQ(httpGet(server->url() + path).status, 200) << path;
  // A path escape in the page path is refused with 404 or 400.
  auto outside = httpGet(server->url() + "/plugins/..%2F..%2Fsecret/");
  EXPECT_TRUE(outside.status == 404 || outside.status == 400) << outside.status;
  EXPECT_EQ(httpGet(server->url() + "/api/unknown").status, 404);
}

}  // namespace
}  // namespace tw::test
