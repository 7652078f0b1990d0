/*
 * Tests Logger output on stdout and in the log file. That output is driven by static switches that
 * setLogLevels and setLogFilePath change for every Logger at once, gLogger included, so the
 * fixture puts them back to the defaults before and after each test. Console lines are captured
 * and compared byte for byte. File tests check the time stamp, that switched-off kinds write
 * nothing, and that an unwritable path is reported without stopping output. They also check that a
 * file over kMaxLogFileBytes is renamed to log_previous.txt only when a size check runs: on a
 * logger's first write, then every kSizeCheckInterval writes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "core/log/logger.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

// Every test starts from the defaults and leaves them behind.
class LoggerTest : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  static void reset() {
    // The defaults keep file writing on and the debug, trace, view and build lines off, which the
    // switched-off test relies on.
    Logger::setLogLevels(false, false, true, false, false);
    Logger::setLogFilePath(std::nullopt);
  }
  test::TempDir dir;
  std::string logPath() const { return (dir / "log.txt").string(); }
};

TEST_F(LoggerTest, LineFormatsByOperation) {
  // Turns on the switches the debug, trace, view and build lines need, so each case below prints.
  Logger::setLogLevels(true, true, false, true, true);
  Logger logger("📘 Test: ");
  struct Case {
    std::function<void()> write;
    std::string expected;
  };
  // Every line ends with the colour reset, even uncoloured ones. Debug without a colour uses blue
  // (34); trace and view carry no colour.
  const std::string R = "\x1b[0m";
  std::vector<Case> cases = {
      {[&] { logger.log("plain"); }, "📘 Test: plain" + R},
      {[&] { logger.log("tinted", "cyan"); }, "📘 Test: \x1b[36mtinted" + R},
      {[&] { logger.warn("w"); }, "📘 Test: \x1b[33mw" + R},
      {[&] { logger.error("e"); }, "📘 Test: \x1b[31me" + R},
      {[&] { logger.blue("b"); }, "📘 Test: \x1b[34mb" + R},
      {[&] { logger.green("g"); }, "📘 Test: \x1b[32mg" + R},
      {[&] { logger.debug("d"); }, "📘 Test: \x1b[34m[DEBUG]: d" + R},
      {[&] { logger.debug("d", "magenta"); }, "📘 Test: \x1b[35m[DEBUG]: d" + R},
      {[&] { logger.trace("t"); }, "📘 Test: [TRACE]: t" + R},
      {[&] { logger.view("v"); }, "📘 Test: 🌂 View: v" + R},
      {[&] { logger.build("b"); }, "📘 Test: 🏡 Build: b" + R},
      {[&] { logger.exception("load", "bad"); }, "📘 Test: \x1b[31mException (load): bad" + R},
      {[&] { logger.exception("load", "bad", "at x"); },
       "📘 Test: \x1b[31mException (load): bad\nStacktrace: at x" + R},
      {[&] { logger.log(42); }, "📘 Test: 42" + R},
      {[&] {
         logger.log(std::vector<std::string>{"a", "b"});
       },
       "📘 Test: [a, b]" + R},
  };
  for (auto& c : cases) {
    ::testing::internal::CaptureStdout();
    c.write();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.expected + "\n");
  }
}

TEST_F(LoggerTest, SwitchedOffLinesAreWrittenNowhere) {
  Logger::setLogFilePath(logPath());
  ::testing::internal::CaptureStdout();
  gLogger.debug("x");
  gLogger.trace("x");
  gLogger.view("x");
  gLogger.build("x");
  // With the default switches none of these four writes print, and none creates the log file even
  // though a path is set.
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  EXPECT_FALSE(std::filesystem::exists(logPath()));
}

TEST_F(LoggerTest, SetLogLevelsLeavesMissingSwitchesAlone) {
  // Only the second switch is given and it turns debug on. The file switch keeps the true that
  // reset gave it, and view stays false.
  Logger::setLogLevels(std::nullopt, true, std::nullopt, std::nullopt, std::nullopt);
  EXPECT_TRUE(Logger::isLogDebug);
  EXPECT_TRUE(Logger::isLogToFile);
  EXPECT_FALSE(Logger::isLogView);
}

TEST_F(LoggerTest, FileLinesCarryTimeStampAndOnlyAfterPathIsSet) {
  Logger logger("P: ");
  ::testing::internal::CaptureStdout();
  // No path is set yet, so this line reaches only stdout.
  logger.log("before path");
  Logger::setLogFilePath(logPath());
  logger.warn("after path");
  // Clearing the public static directly stops file output, so the file ends up with exactly one
  // line.
  Logger::isLogToFile = false;
  logger.log("file switched off");
  ::testing::internal::GetCapturedStdout();
  std::string content = test::readFile(logPath());
  // File lines start with a bracketed yy-MM-dd_HH:mm:ss stamp and keep the colour codes of the
  // console line.
  std::regex line(R"(^\[\d\d-\d\d-\d\d_\d\d:\d\d:\d\d\] P: \x1b\[33mafter path\x1b\[0m\n$)");
  EXPECT_TRUE(std::regex_match(content, line)) << content;
}

TEST_F(LoggerTest, MovesOversizedFileAsideAtTheSizeCheck) {
  // The line is appended before the check: "[yy-MM-dd_HH:mm:ss] x" + ESC "[0m" + "\n".
  const long long lineBytes = 20 + 1 + 4 + 1;
  // Only a size strictly above kMaxLogFileBytes moves the file aside: one byte over does, exactly
  // the limit does not.
  for (long long sizeAtCheck : {Logger::kMaxLogFileBytes + 1, Logger::kMaxLogFileBytes}) {
    test::TempDir d;
    std::string path = (d / "log.txt").string();
    test::writeFile(path, "");
    std::filesystem::resize_file(path, static_cast<std::uintmax_t>(sizeAtCheck - lineBytes));
    Logger::setLogFilePath(path);
    Logger logger;  // a new logger checks on its first write
    ::testing::internal::CaptureStdout();
    logger.log("x");
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::filesystem::exists(d / "log_previous.txt"),
              sizeAtCheck > Logger::kMaxLogFileBytes)
        << sizeAtCheck;
  }
}

TEST_F(LoggerTest, ChecksSizeOnlyEveryFiftyWrites) {
  std::string path = logPath();
  Logger::setLogFilePath(path);
  Logger logger;
  ::testing::internal::CaptureStdout();
  logger.log("first");  // the check happens here, on a small file
  std::filesystem::resize_file(path, Logger::kMaxLogFileBytes + 10);
  // Together with the checking write these make kSizeCheckInterval writes, none of which checks
  // again, even though the file is now over the limit.
  for (int i = 0; i < Logger::kSizeCheckInterval - 1; ++i) logger.log("x");
  EXPECT_FALSE(std::filesystem::exists(dir / "log_previous.txt"));
  logger.log("fiftieth write checks again");
  ::testing::internal::GetCapturedStdout();
  EXPECT_TRUE(std::filesystem::exists(dir / "log_previous.txt"));
  logger.log("next line");
  // After the move, the following line starts a fresh log.txt, far smaller than the oversized one.
  EXPECT_LT(std::filesystem::file_size(path), 200u);  // a new log.txt
}

TEST_F(LoggerTest, UnwritableFileReportsAndCarriesOn) {
  // A directory where the file should be cannot be appended to, even by root.
  std::filesystem::create_directory(dir / "log.txt");
  Logger::setLogFilePath(logPath());
  ::testing::internal::CaptureStdout();
  // The failure is reported on stdout and the line is still printed there.
  gLogger.log("still printed");
  std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("still printed"), std::string::npos);
  EXPECT_NE(out.find("Error writing to log file.\n\tError: "), std::string::npos);
}

}  // namespace
}  // namespace tw
