#pragma once
// A test with its own application directory ($XDG_DATA_HOME under a
// temporary folder) and an initialised Config. The player's log output is
// captured and echoed when the test fails.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/config/config.h"
#include "support/captured_output.h"
#include "support/temp_dir.h"

namespace tw::test {

class ConfiguredTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    beginCapture();
    config.init();
  }
  void TearDown() override {
    output = endCapture();
    unsetenv("XDG_DATA_HOME");
  }

  TempDir dir;
  Config config;
  std::string output;
};

}  // namespace tw::test
