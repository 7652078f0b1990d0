// Plugin control objects: which controls a list describes, and that a
// control's value reaches the plugin's function exactly as the user gave it.
#include "plugins/controls/control_objects.h"

#include <gtest/gtest.h>

#include "plugins/plugin_worker.h"

namespace tw {
namespace {

using Json = nlohmann::ordered_json;

TEST(ControlObjects, ReadsTheKindsAndLeavesOutControlsWithoutId) {
  // The entry without an id and the bare string are dropped, giving two problems; text and space
  // controls keep an empty id.
  auto list = parseControls(Json::parse(R"([
      {"type": "textInput", "id": "name", "initial": null},
      {"type": "selectInput", "id": "quality", "elements": [["hi", "High"]], "initial": "hi"},
      {"type": "radioGroupInput", "id": "mode", "elements": [], "initial": "a"},
      {"type": "checkboxInput", "id": "on", "initial": true},
      {"type": "switchInput", "id": "sw", "initial": false},
      {"type": "buttonInput", "text": "No id"},
      {"type": "buttonInput", "id": "go", "text": "Go"},
      {"type": "text", "text": "Hello", "fontSize": 20},
      {"type": "space", "height": 10},
      "not an object"])"));
  std::vector<std::pair<ControlKind, std::string>> got;
  for (auto& c : list.controls) got.push_back({c.kind, c.id});
  EXPECT_EQ(
      got, (std::vector<std::pair<ControlKind, std::string>>{{ControlKind::textInput, "name"},
                                                             {ControlKind::selectInput, "quality"},
                                                             {ControlKind::radioGroupInput, "mode"},
                                                             {ControlKind::checkboxInput, "on"},
                                                             {ControlKind::switchInput, "sw"},
                                                             {ControlKind::buttonInput, "go"},
                                                             {ControlKind::text, ""},
                                                             {ControlKind::space, ""}}));
  // index keeps the position in the input list: "go" is sixth among the kept controls, but seventh
  // in the input.
  EXPECT_EQ(list.controls[5].index, 6u);
  ASSERT_EQ(list.problems.size(), 2u);
  EXPECT_NE(list.problems[0].find("buttonInput"), std::string::npos);

  // An unknown type, a missing type and a non-array input each throw, rather than being collected
  // as problems.
  for (std::string bad : {R"([{"type": "slider", "id": "s"}])", R"([{"id": "s"}])", R"({})"})
    EXPECT_THROW(parseControls(Json::parse(bad)), ControlsTypeError) << bad;
  // Only two of these four element shapes are kept.
  EXPECT_EQ(
      controlElements(Json::parse(R"({"elements": [["a", "A"], ["b"], [1, "One"], "c"]})")).size(),
      2u);
}

TEST(ControlObjects, ValuesReachThePluginUnchanged) {
  test::PluginWorker worker;
  // Both pool functions push what they receive into got, so the test can read back exactly what
  // arrived.
  worker.run(R"(
      globalThis.got = [];
      const pool = marrowdeck._poolManager.makePool('controlsPool');
      pool.set('name', async (v) => { got.push(v); });
      pool.set('go', async (...args) => { got.push(args.length); });
  )");
  // Quotes, a backslash, a newline, a closing script tag, template syntax, a backtick, U+2028 and
  // non-ASCII letters must all pass through unchanged.
  const std::string tricky = "say \"hi\" \\ back\nslash </script> ${x} `tick` ' \u2028 ünï";
  for (const Json& value : {Json(tricky), Json(true), Json(false), Json("")})
    worker.run(controlCallSnippet("controlsPool", "name", value));
  // With no value the function is called without arguments, so args.length records 0.
  worker.run(controlCallSnippet("controlsPool", "go", std::nullopt));
  // The array is dumped and parsed again, so both sides compare as plain nlohmann::json.
  EXPECT_EQ(worker.run("return got;"),
            nlohmann::json::parse(nlohmann::json::array({tricky, true, false, "", 0}).dump()));
  EXPECT_NE(worker.runError(controlCallSnippet("controlsPool", "missing", Json(1)))
                .find("No function \"missing\""),
            std::string::npos);
  // A quote inside the pool name must still produce the error, not break the snippet.
  EXPECT_NE(worker.runError(controlCallSnippet("no\"pool", "name", Json(1))).find("No function"),
            std::string::npos);
}

}  // namespace
}  // namespace tw
