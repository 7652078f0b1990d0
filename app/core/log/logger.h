#pragma once
// Diagnostic lines: coloured on standard output and, unless switched off,
// appended with a time stamp to the log file in the application directory.
// Each component owns a Logger whose prefix names it.

#include <atomic>
#include <optional>
#include <string>
#include <string_view>

#include "core/log/to_text.h"

namespace tw {

class Logger {
 public:
  explicit Logger(std::string prefix = "") : prefix_(std::move(prefix)) {}

  // Process-wide switches.
  static inline std::atomic<bool> isLogToFile{true};
  static inline std::atomic<bool> isLogDebug{false};
  static inline std::atomic<bool> isLogTrace{false};
  static inline std::atomic<bool> isLogView{false};
  static inline std::atomic<bool> isLogBuild{false};

  // A given value replaces the switch; a missing one leaves it as it is.
  static void setLogLevels(std::optional<bool> isLogBuild, std::optional<bool> isLogDebug,
                           std::optional<bool> isLogToFile, std::optional<bool> isLogTrace,
                           std::optional<bool> isLogView);

  // Until a path is set, lines go to standard output only.
  static void setLogFilePath(std::optional<std::string> path);
  static std::optional<std::string> logFilePath();

  // Above this many bytes the log file is moved to "log_previous.txt".
  static constexpr long long kMaxLogFileBytes = 52428800;
  // The file's size is looked at once every this many writes per logger.
  static constexpr int kSizeCheckInterval = 50;

  const std::string& prefix() const { return prefix_; }

  template <class T>
  void log(const T& message, std::string_view colour = "") {
    write(toText(message), colour);
  }
  template <class T>
  void warn(const T& message) {
    write(toText(message), "yellow");
  }
  template <class T>
  void error(const T& message) {
    write(toText(message), "red");
  }
  template <class T>
  void blue(const T& message) {
    write(toText(message), "blue");
  }
  template <class T>
  void green(const T& message) {
    write(toText(message), "green");
  }
  template <class T>
  void debug(const T& message, std::string_view colour = "blue") {
    if (isLogDebug) write("[DEBUG]: " + toText(message), colour);
  }
  template <class T>
  void trace(const T& message) {
    if (isLogTrace) write("[TRACE]: " + toText(message), "");
  }
  template <class T>
  void view(const T& message) {
    if (isLogView) write("🌂 View: " + toText(message), "");
  }
  template <class T>
  void build(const T& message) {
    if (isLogBuild) write("🏡 Build: " + toText(message), "");
  }
  template <class C, class E>
  void exception(const C& context, const E& err,
                 std::optional<std::string> stackTrace = std::nullopt) {
    std::string text = "Exception (" + toText(context) + "): " + toText(err);
    if (stackTrace) text += "\nStacktrace: " + *stackTrace;
    write(text, "red");
  }

  // The escape sequence of a colour name ("" and unknown names give none).
  static std::string_view colourCode(std::string_view colour);
  // The local time in strftime `format` (by default the log lines'
  // "yy-MM-dd_HH:mm:ss").
  static std::string timeStamp(const char* format = "%y-%m-%d_%H:%M:%S");

 private:
  void write(const std::string& message, std::string_view colour);
  void checkFileSize(const std::string& path);

  std::string prefix_;
  std::atomic<int> checkCountdown_{0};
};

// The default logger, with an empty prefix.
extern Logger gLogger;

}  // namespace tw
