#pragma once
// A helper program that does work we do not trust to our own process (it
// may crash or hang on what it is given), kept running to answer requests one
// at a time. A request is written to its standard input and ends with a NUL;
// the answer is one line of its standard output. A helper that does not
// answer within the time limit is killed with everything it started; one
// that ended (crashed, killed, or left on its own when idle) is started
// again for the next request. Blocking: call it off the main loop.

#include <chrono>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// Why a request got no answer: "timed out after 10000 ms", "ended by signal
// 11 (Segmentation fault)", "exited with status 1", or why it cannot start.
class HelperError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class HelperProcess {
 public:
  // argv[0] is the program's path; its standard error is discarded.
  explicit HelperProcess(std::vector<std::string> argv);
  // Kills a helper still running.
  ~HelperProcess();
  HelperProcess(const HelperProcess&) = delete;
  HelperProcess& operator=(const HelperProcess&) = delete;

  // The answer line (without its line break) to `request` (which must hold
  // no NUL). Throws HelperError. Callers on several threads take turns.
  std::string ask(std::string_view request, std::chrono::milliseconds limit);

  // The process id of the running helper, 0 when none runs.
  int pid() const;

 private:
  using Clock = std::chrono::steady_clock;

  void start();
  // Whether the helper has ended by itself; reaps it then.
  bool hasEnded();
  // Waits for the helper to end until `deadline`; its wait status, nothing
  // when it had to be killed at the deadline (or was reaped elsewhere).
  std::optional<int> finish(Clock::time_point deadline);
  void kill();
  void closePipes();

  std::vector<std::string> argv_;
  mutable std::mutex mutex_;
  int pid_ = 0;
  int in_ = -1;   // its standard input
  int out_ = -1;  // its standard output
};

}  // namespace tw
