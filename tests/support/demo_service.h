#pragma once
// The example plugins' demo service (examples/plugins/demo_service.py) as a
// child process on 127.0.0.1, and the example plugins installed into an
// application folder of a test.

#include <filesystem>
#include <string>

namespace tw::test {

class DemoService {
 public:
  // `audioDir`: the service also serves the files t<N>.mp3 / t<N>.m4a of it as
  // its tracks' sound; `slowMs`: sound goes out in 4 KiB pieces this far apart;
  // `fault`: how every sound misbehaves ("close", "overlong", "stall"; see the
  // service's --fault).
  explicit DemoService(int tracks = 12, int seconds = 20, std::string audioDir = "", int slowMs = 0,
                       std::string fault = "");
  ~DemoService();
  DemoService(const DemoService&) = delete;
  DemoService& operator=(const DemoService&) = delete;

  // "http://127.0.0.1:PORT"
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  int pid_ = -1;
  int toChild_ = -1;
  int port_ = 0;
};

// The repository's examples/plugins folder.
std::filesystem::path examplePluginsDir();

// Copies the example plugin `name` into `installedDir` and points it at
// `serviceUrl`; gives the plugin's folder.
std::filesystem::path installExamplePlugin(const std::filesystem::path& installedDir,
                                           const std::string& name, const std::string& serviceUrl);

}  // namespace tw::test
