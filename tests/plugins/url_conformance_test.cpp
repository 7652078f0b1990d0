// The web-platform-tests URL data run inside a plugin worker against the
// shipped URL.js: every parsing case and every setter case.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "plugins/plugin_worker.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

std::string wptFile(const std::string& name) {
  return test::readFile(std::string(TW_TESTS_DIR) + "/plugins/wpt/url/" + name);
}

// Failures as "input (base): what differed"; the data is embedded as JSON.
constexpr const char* kParsingCases = R"JS(
  const failures = [];
  let cases = 0;
  for (const t of data) {
    if (typeof t === 'string') continue;
    cases++;
    const label = JSON.stringify(t.input) + ' (' + JSON.stringify(t.base) + ')';
    let url;
    try {
      url = t.base === null ? new URL(t.input) : new URL(t.input, t.base);
    } catch (e) {
      if (!t.failure) failures.push(label + ': threw ' + e);
      continue;
    }
    if (t.failure) { failures.push(label + ': parsed as ' + url.href); continue; }
    for (const key of ['href', 'protocol', 'username', 'password', 'host', 'hostname',
                       'port', 'pathname', 'search', 'hash', 'origin']) {
      if (key in t && url[key] !== t[key]) failures.push(label + ': ' + key + ' ' + JSON.stringify(url[key]));
    }
    if ('searchParams' in t && url.searchParams.toString() !== t.searchParams)
      failures.push(label + ': searchParams ' + url.searchParams);
  }
  return {cases, failures};
)JS";

constexpr const char* kSetterCases = R"JS(
  const failures = [];
  let cases = 0;
  for (const [attribute, list] of Object.entries(data)) {
    if (attribute === 'comment') continue;
    for (const t of list) {
      cases++;
      const label = attribute + ' = ' + JSON.stringify(t.new_value) + ' on ' + JSON.stringify(t.href);
      try {
        const url = new URL(t.href);
        url[attribute] = t.new_value;
        for (const [key, value] of Object.entries(t.expected))
          if (url[key] !== value) failures.push(label + ': ' + key + ' ' + JSON.stringify(url[key]));
      } catch (e) {
        failures.push(label + ': threw ' + e);
      }
    }
  }
  return {cases, failures};
)JS";

// The URL standard added "^" to the path percent-encode set after this data
// was taken; URL.js follows the standard, so the cases below see "%5E" where
// the data still expects "^". They are known by where they start; nothing
// else may fail.
bool isNewerStandardCase(const std::string& failure) {
  static const std::vector<std::string> starts = {
      R"("foo://host/ !\"$%&'()*+,-./:;<=>@[\\]^_`{|}~" ("about:blank"): )",
      R"("wss://host/ !\"$%&'()*+,-./:;<=>@[\\]^_`{|}~" ("about:blank"): )",
      R"(pathname = "\u0000\u0001\t\n\r\u001f !\"#$%&'()*+,-./09:;<=>?@AZ[\\]^_`az{|}~)"};
  if (failure.find("]%5E_%60") == std::string::npos) return false;
  for (auto& start : starts)
    if (failure.rfind(start, 0) == 0) return true;
  return false;
}

void expectAllPass(const std::string& file, const char* harness, int minimumCases) {
  test::PluginWorker worker(std::vector<std::string>{});
  nlohmann::json result = worker.run("const data = " + wptFile(file) + ";\n" + harness);
  EXPECT_GE(result["cases"].get<int>(), minimumCases);
  std::vector<std::string> unexpected;
  for (auto& failure : result["failures"]) {
    std::string text = failure.get<std::string>();
    if (!isNewerStandardCase(text)) unexpected.push_back(text);
  }
  EXPECT_TRUE(unexpected.empty()) << nlohmann::json(unexpected).dump(2);
  EXPECT_LE(result["failures"].size(), 4u);
}

TEST(UrlConformance, EveryParsingCasePasses) {
  expectAllPass("urltestdata.json", kParsingCases, 600);
}

TEST(UrlConformance, EverySetterCasePasses) {
  expectAllPass("setters_tests.json", kSetterCases, 180);
}

}  // namespace
}  // namespace tw
