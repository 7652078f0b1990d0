/*
 * Runs the example demo service and installs example plugins against it. DemoService forks python3
 * on demo_service.py with a pipe at each end. The child's first stdout line is JSON holding the
 * port, which the constructor reads, and the child keeps running until its stdin closes. The
 * destructor closes that pipe, then sends SIGTERM and reaps the child. installExamplePlugin copies
 * an example plugin folder and points it at a service URL.
 */
#include "support/demo_service.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "support/temp_dir.h"

namespace tw::test {

namespace fs = std::filesystem;

fs::path examplePluginsDir() {
  // Example plugins sit in examples/plugins, beside the tests directory.
  return fs::path(TW_TESTS_DIR).parent_path() / "examples" / "plugins";
}

DemoService::DemoService(int tracks, int seconds, std::string audioDir, int slowMs,
                         std::string fault) {
  int in[2], out[2];
  // in feeds the child's stdin, and out carries its stdout back.
  if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe failed");
  const std::string script = (examplePluginsDir() / "demo_service.py").string();
  const std::string trackArg = std::to_string(tracks), secondsArg = std::to_string(seconds);
  pid_ = fork();
  if (pid_ == 0) {
    // In the child, stdin and stdout become the pipe ends, and the parent's ends are closed.
    dup2(in[0], 0);
    dup2(out[1], 1);
    close(in[1]);
    close(out[0]);
    std::vector<std::string> args = {"python3",
                                     script,
                                     "--port",
                                     "0",
                                     "--tracks",
                                     trackArg,
                                     "--seconds",
                                     secondsArg,
                                     "--slow-ms",
                                     std::to_string(slowMs),
                                     "--until-stdin-closes"};
    if (!audioDir.empty()) {
      args.push_back("--audio-dir");
      args.push_back(audioDir);
    }
    if (!fault.empty()) {
      args.push_back("--fault");
      args.push_back(fault);
    }
    std::vector<char*> argv;
    // execvp takes mutable char pointers ended by nullptr; args outlives the call.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execvp("python3", argv.data());
    // Reached only if exec failed, and the child then exits with status 127.
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  toChild_ = in[1];
  std::string line;
  char c;
  while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
  close(out[0]);
  // An empty line means the child wrote nothing before exiting or closing its stdout.
  if (line.empty()) throw std::runtime_error("the demo service did not start (python3 is needed)");
  port_ = nlohmann::json::parse(line)["port"];
}

DemoService::~DemoService() {
  // Closing the child's stdin lets --until-stdin-closes end it before the signal arrives.
  if (toChild_ >= 0) close(toChild_);
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
}

fs::path installExamplePlugin(const fs::path& installedDir, const std::string& name,
                              const std::string& serviceUrl) {
  const fs::path target = installedDir / name;
  fs::create_directories(installedDir);
  fs::copy(examplePluginsDir() / name, target, fs::copy_options::recursive);
  // The URL goes both into settings.json under "server" and into server.txt.
  writeFile(target / "settings.json", nlohmann::json{{"server", serviceUrl}}.dump());
  writeFile(target / "server.txt", serviceUrl);
  return target;
}

}  // namespace tw::test
