#include "core/utils/helper_process.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "support/temp_dir.h"

using namespace std::chrono_literals;

namespace tw {
namespace {

// Whether process `pid` is gone (or only a zombie waiting for its parent).
bool isGone(pid_t pid) {
  if (::kill(pid, 0) != 0) return true;
  std::string stat = test::readFile("/proc/" + std::to_string(pid) + "/stat");
  auto close = stat.rfind(')');
  return close != std::string::npos && stat.size() > close + 2 && stat[close + 2] == 'Z';
}

class HelperProcessTest : public ::testing::Test {
 protected:
  // A helper written in bash: requests end with a NUL, "read -d ''" reads one.
  std::string helper(const std::string& name, const std::string& body) {
    test::writeFile(dir / name, "#!/bin/bash\n" + body + "\n");
    std::filesystem::permissions(dir / name, std::filesystem::perms::owner_all);
    return (dir / name).string();
  }
  // The reason `ask` fails with, or "answered: ..." when it does not.
  static std::string failure(HelperProcess& process, const std::string& request,
                             std::chrono::milliseconds limit = 10s) {
    try {
      return "answered: " + process.ask(request, limit);
    } catch (const HelperError& e) {
      return e.what();
    }
  }

  test::TempDir dir;
};

TEST_F(HelperProcessTest, OneHelperAnswersInTurnAndAnotherComesAfterACrash) {
  HelperProcess process({helper("echo", R"(while IFS= read -r -d '' p; do
  [ "$p" = crash ] && kill -SEGV $$
  echo "got ${p//$'\n'/ }"
done)")});
  EXPECT_EQ(process.pid(), 0);  // started by the first request
  EXPECT_EQ(process.ask("a b", 10s), "got a b");
  const int first = process.pid();
  EXPECT_NE(first, 0);
  EXPECT_EQ(process.ask("two\nlines", 10s), "got two lines");
  EXPECT_EQ(process.pid(), first);
  EXPECT_EQ(failure(process, "crash"), "ended by signal 11 (Segmentation fault)");
  EXPECT_EQ(process.pid(), 0);
  EXPECT_EQ(process.ask("c", 10s), "got c");
  EXPECT_NE(process.pid(), 0);
}

TEST_F(HelperProcessTest, HelpersThatMisbehave) {
  struct Case {
    const char* what;
    std::string body;
    std::chrono::milliseconds limit;
    std::string failure;
  };
  const std::vector<Case> cases = {
      {"exits", "read -r -d '' p; exit 3", 10s, "exited with status 3"},
      {"never answers", "read -r -d '' p; sleep 600", 500ms, "timed out after 500 ms"},
      {"answers without end", "read -r -d '' p; head -c 70000 /dev/zero | tr '\\0' x; sleep 600",
       10s, "answered more than 65536 bytes without a line break"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HelperProcess process({helper("helper", c.body)});
    EXPECT_EQ(failure(process, "x", c.limit), c.failure);
    EXPECT_EQ(process.pid(), 0);
  }
  HelperProcess missing({(dir / "missing").string()});
  EXPECT_EQ(failure(missing, "x").rfind("cannot start " + (dir / "missing").string(), 0), 0u);
}

TEST_F(HelperProcessTest, OneThatLeftWhileIdleIsStartedAgain) {
  // Answers one request, then leaves, as the real helper does when idle.
  HelperProcess process({helper("once", R"(read -r -d '' p; echo "got $p")")});
  EXPECT_EQ(process.ask("a", 10s), "got a");
  std::this_thread::sleep_for(50ms);  // gone by now, or about to be: both must work
  EXPECT_EQ(process.ask("b", 10s), "got b");
  EXPECT_EQ(process.ask("c", 10s), "got c");
}

TEST_F(HelperProcessTest, TheTimeLimitEndsWhatTheHelperStartedToo) {
  const std::string pidFile = (dir / "grandchild").string();
  // Starts a process of its own, answers once, then never again.
  HelperProcess process({helper("hang", "sleep 600 & echo $! > '" + pidFile +
                                            "'; read -r -d '' p; echo started; "
                                            "read -r -d '' p; wait")});
  EXPECT_EQ(process.ask("a", 10s), "started");
  const pid_t grandchild = std::stoi(test::readFile(pidFile));
  auto before = std::chrono::steady_clock::now();
  EXPECT_EQ(failure(process, "b", 500ms), "timed out after 500 ms");
  EXPECT_LT(std::chrono::steady_clock::now() - before, 30s);  // only a guard against hanging
  // Killed with its group; reparented, it may take a moment to be reaped.
  for (int i = 0; i < 200 && !isGone(grandchild); ++i) std::this_thread::sleep_for(10ms);
  EXPECT_TRUE(isGone(grandchild));
}

}  // namespace
}  // namespace tw
