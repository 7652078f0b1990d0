/*
 * Starts the plugin server binary as a child with port 0 and reads only the first line of its
 * standard output to learn the port it bound. On destruction it stops the child with SIGTERM and
 * waitpid. writeTestPlugin lays out a plugin folder for that server to find, and httpGet fetches
 * from it with libcurl.
 */
#include "support/plugin_server_process.h"

#include <curl/curl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <stdexcept>

#include "support/temp_dir.h"

namespace tw::test {

namespace fs = std::filesystem;

PluginServerProcess::PluginServerProcess(const fs::path& pluginsDir, const fs::path& dataDir,
                                         int pageSize) {
  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("pipe failed");
  const std::string plugins = pluginsDir.string(), data = dataDir.string(),
                    size = std::to_string(pageSize);
  pid_ = fork();
  if (pid_ == 0) {
    dup2(out[1], 1);
    close(out[0]);
    // Port 0 leaves the choice of a free port to the server, which reports it in the URL it
    // prints.
    execl(TW_PLUGIN_SERVER_BIN, TW_PLUGIN_SERVER_BIN, "--plugins", plugins.c_str(), "--data",
          data.c_str(), "--port", "0", "--page-size", size.c_str(), "--rescan-seconds", "1",
          nullptr);
    _exit(127);
  }
  close(out[1]);
  std::string line;
  char c;
  while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
  close(out[0]);
  std::smatch m;
  if (!std::regex_search(line, m, std::regex(R"(http://127\.0\.0\.1:(\d+)/)"))) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    throw std::runtime_error("the plugin server did not start: " + line);
  }
  port_ = std::stoi(m[1]);
}

PluginServerProcess::~PluginServerProcess() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
}

fs::path writeTestPlugin(const fs::path& dir, const std::string& name, const std::string& version,
                         const std::string& extraJson, const std::string& type) {
  nlohmann::json manifest = {{"type", type},
                             {"title", "Title of " + name},
                             {"descr", "Plugin " + name + " for tests."},
                             {"version", version},
                             {"minimum_app_version", "1.0.0"},
                             {"permissions", {"net"}}};
  // JSON merge patch: members of extraJson replace or add to the defaults, and a null member
  // removes one; for example {"version":null} yields a manifest without a version.
  manifest.merge_patch(nlohmann::json::parse(extraJson));
  fs::create_directories(dir / name);
  writeFile(dir / name / "info.json", manifest.dump(2));
  // A js:lyrics plugin gets a stub that finds no lyrics; every other type gets a script that sets
  // up a single home page.
  const char* script =
      type == std::string("js:lyrics")
          ? "globalThis.plugin = { async initAsync() {}, async getLyricsAsync() { return null; } "
            "};\n"
          : "globalThis.plugin = {\n"
            "  async initAsync() {\n"
            "    await marrowdeck.pages.init(['home'], 'home');\n"
            "    await marrowdeck.pages.push({type: 'music', title: 'Home', sectionlist: []});\n"
            "  },\n"
            "};\n";
  writeFile(dir / name / "script.js", script);
  return dir / name;
}

namespace {
size_t collect(char* data, size_t size, size_t n, void* out) {
  static_cast<std::string*>(out)->append(data, size * n);
  // Returning the full byte count tells libcurl the chunk was taken; any other value aborts the
  // transfer.
  return size * n;
}
}  // namespace

HttpAnswer httpGet(const std::string& url, long timeoutSeconds) {
  HttpAnswer answer;
  CURL* curl = curl_easy_init();
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer.body);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeoutSeconds);
  // Keeps proxy environment variables from redirecting these local requests.
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
  // On any transfer failure, including a timeout, status stays 0 and contentType stays empty.
  if (curl_easy_perform(curl) == CURLE_OK) {
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
    char* type = nullptr;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type);
    if (type) answer.contentType = type;
  }
  curl_easy_cleanup(curl);
  return answer;
}

}  // namespace tw::test
