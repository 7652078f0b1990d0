#include "core/utils/helper_process.h"

#include <glib.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <thread>

namespace tw {

namespace {

using std::chrono::milliseconds;

// An answer is one short line; more is a helper out of its protocol.
constexpr std::size_t kMaxAnswer = 64 * 1024;

// Runs in the child before exec: its own process group, so that the kill at
// the time limit reaches whatever it starts too.
void ownProcessGroup(gpointer) {
  setpgid(0, 0);
}

int msUntil(std::chrono::steady_clock::time_point deadline) {
  auto left =
      std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

std::string describe(int status) {
  if (WIFSIGNALED(status)) {
    int signal = WTERMSIG(status);
    return "ended by signal " + std::to_string(signal) + " (" + strsignal(signal) + ")";
  }
  if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
  return "ended";
}

// Writes all of `bytes`; false when the helper's input is closed (it ended).
// SIGPIPE, which would end this process, is held back in this thread and
// consumed.
bool writeAll(int fd, const std::string& bytes) {
  sigset_t pipe, old;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe, &old);
  std::size_t done = 0;
  bool ok = true;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ok = false;
      if (errno == EPIPE) {
        timespec none{};
        sigtimedwait(&pipe, nullptr, &none);
      }
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  return ok;
}

// Whether `fd` has something to read (or has ended) right now.
bool hasOutput(int fd) {
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, 0) > 0;
}

enum class Read { line, ended, timedOut, tooLong };

// The first line the helper writes; `anyBytes` tells whether it wrote
// anything, `more` whether it wrote more than that line.
Read readLine(int fd, std::chrono::steady_clock::time_point deadline, std::string& line,
              bool& anyBytes, bool& more) {
  std::string buffer;
  char chunk[4096];
  while (true) {
    if (auto end = buffer.find('\n'); end != std::string::npos) {
      line = buffer.substr(0, end);
      more = end + 1 < buffer.size() || hasOutput(fd);
      return Read::line;
    }
    if (buffer.size() > kMaxAnswer) return Read::tooLong;
    pollfd p{fd, POLLIN, 0};
    int ready = ::poll(&p, 1, msUntil(deadline));
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) return Read::timedOut;
    if (ready < 0) return Read::ended;
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return Read::ended;
    anyBytes = true;
    buffer.append(chunk, static_cast<std::size_t>(n));
  }
}

}  // namespace

HelperProcess::HelperProcess(std::vector<std::string> argv) : argv_(std::move(argv)) {}

HelperProcess::~HelperProcess() {
  std::lock_guard lock(mutex_);
  kill();
}

int HelperProcess::pid() const {
  std::lock_guard lock(mutex_);
  return pid_;
}

void HelperProcess::start() {
  std::vector<char*> args;
  for (auto& arg : argv_) args.push_back(arg.data());
  args.push_back(nullptr);
  GPid pid = 0;
  GError* error = nullptr;
  const auto flags = static_cast<GSpawnFlags>(G_SPAWN_DO_NOT_REAP_CHILD |
                                              G_SPAWN_STDERR_TO_DEV_NULL | G_SPAWN_CLOEXEC_PIPES);
  if (!g_spawn_async_with_pipes(nullptr, args.data(), nullptr, flags, &ownProcessGroup, nullptr,
                                &pid, &in_, &out_, nullptr, &error)) {
    std::string message = error ? error->message : "unknown error";
    g_clear_error(&error);
    throw HelperError("cannot start " + argv_.front() + ": " + message);
  }
  pid_ = pid;
}

void HelperProcess::closePipes() {
  if (in_ >= 0) ::close(in_);
  if (out_ >= 0) ::close(out_);
  in_ = out_ = -1;
}

bool HelperProcess::hasEnded() {
  int status = 0;
  pid_t done = ::waitpid(pid_, &status, WNOHANG);
  // ECHILD: reaped elsewhere; its id may be reused, so it is never killed.
  if (done == 0 || (done < 0 && errno == EINTR)) return false;
  closePipes();
  pid_ = 0;
  return true;
}

void HelperProcess::kill() {
  if (pid_ == 0) return;
  ::kill(-pid_, SIGKILL);  // the group: what it started too
  ::kill(pid_, SIGKILL);   // should it not have made its group yet
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  closePipes();
  pid_ = 0;
}

std::optional<int> HelperProcess::finish(Clock::time_point deadline) {
  while (true) {
    int status = 0;
    pid_t done = ::waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
      closePipes();
      pid_ = 0;
      return status;
    }
    if (done < 0 && errno == ECHILD) {  // reaped elsewhere: never killed, its id may be reused
      closePipes();
      pid_ = 0;
      return std::nullopt;
    }
    if (msUntil(deadline) == 0) {
      kill();
      return std::nullopt;
    }
    std::this_thread::sleep_for(milliseconds(2));
  }
}

std::string HelperProcess::ask(std::string_view request, std::chrono::milliseconds limit) {
  std::lock_guard lock(mutex_);
  const auto deadline = Clock::now() + limit;
  const std::string timedOut = "timed out after " + std::to_string(limit.count()) + " ms";
  std::string message(request);
  message += '\0';
  for (int attempt = 0;; ++attempt) {
    if (pid_ != 0) hasEnded();                 // left while idle, or crashed after its last answer
    if (pid_ != 0 && hasOutput(out_)) kill();  // said more than it was asked: out of step
    if (pid_ == 0) start();
    std::string line;
    bool anyBytes = false;
    bool more = false;
    Read read =
        writeAll(in_, message) ? readLine(out_, deadline, line, anyBytes, more) : Read::ended;
    switch (read) {
      case Read::line:
        if (more) kill();  // more than one line: out of step with its requests
        return line;
      case Read::timedOut:
        kill();
        throw HelperError(timedOut);
      case Read::tooLong:
        kill();
        throw HelperError("answered more than " + std::to_string(kMaxAnswer) +
                          " bytes without a line break");
      case Read::ended:
        break;
    }
    std::optional<int> status = finish(deadline);
    if (!status) throw HelperError(timedOut);
    // One that left on its own when idle, just as the request came: once more.
    if (attempt == 0 && !anyBytes && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) continue;
    throw HelperError(describe(*status));
  }
}

}  // namespace tw
