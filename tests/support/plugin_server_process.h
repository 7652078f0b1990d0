#pragma once
// The shipped plugin server (build/tw-plugin-server) as a child process on
// 127.0.0.1 with a free port, over a plugins folder that tests fill, and a
// small blocking HTTP GET to look at what it serves.

#include <filesystem>
#include <string>
#include <vector>

namespace tw::test {

class PluginServerProcess {
 public:
  // Serves `pluginsDir`, keeping counters and archives in `dataDir`; the
  // folder is read again every second.
  PluginServerProcess(const std::filesystem::path& pluginsDir, const std::filesystem::path& dataDir,
                      int pageSize = 10);
  ~PluginServerProcess();
  PluginServerProcess(const PluginServerProcess&) = delete;
  PluginServerProcess& operator=(const PluginServerProcess&) = delete;

  // "http://127.0.0.1:PORT"
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  int port() const { return port_; }
  int pid() const { return pid_; }

 private:
  int pid_ = -1;
  int port_ = 0;
};

// A plugin folder `dir`/`name` with a valid manifest and script; `extra`
// members are merged into the manifest. Gives the folder.
std::filesystem::path writeTestPlugin(const std::filesystem::path& dir, const std::string& name,
                                      const std::string& version,
                                      const std::string& extraJson = "{}",
                                      const std::string& type = "js:source");

struct HttpAnswer {
  long status = 0;  // 0 when no answer came
  std::string body;
  std::string contentType;
};
HttpAnswer httpGet(const std::string& url, long timeoutSeconds = 10);

}  // namespace tw::test
