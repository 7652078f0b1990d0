#pragma once
// A real plugin worker for tests: the real engine, the support libraries
// from the assets, calls driven through the main loop.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/async/main_loop.h"
#include "plugins/js/support_libs.h"
#include "plugins/js/vesk_js_proxy.h"

namespace tw::test {

class PluginWorker {
 public:
  explicit PluginWorker(std::vector<std::string> permissions = {"net", "read"},
                        js::WorkerOptions options = {},
                        std::vector<js::JsLib> libs = js::loadSupportLibs())
      : proxy("test-plugin", options) {
    auto init = proxy.initAsync(std::move(libs), std::move(permissions));
    runUntilDone(init, std::chrono::seconds(20));
  }

  // The snippet's result; its failure is thrown.
  nlohmann::json run(const std::string& code,
                     std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    auto call = proxy.runCodeInAsyncFunc(code);
    return runUntilDone(call, limit);
  }

  // The snippet's failure text ("" and a test failure when it succeeded).
  std::string runError(const std::string& code,
                       std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    try {
      nlohmann::json result = run(code, limit);
      ADD_FAILURE() << "expected a failure, got " << result.dump();
      return "";
    } catch (const std::exception& e) {
      return e.what();
    }
  }

  js::VeskJsProxy proxy;
};

}  // namespace tw::test
