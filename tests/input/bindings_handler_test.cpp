/*
 * Tests BindingsHandler, which loads the key-mapping JSON file from the config's key-mappings
 * path. When that file is missing or unusable, it falls back to the default table and writes it
 * out, keeping unreadable text in a ".broken" copy. It attaches table rows to KeyBinding objects
 * by action name and registers them with a KeyboardHandler as namespaces are activated, disabled
 * or edited. The fixture builds per-state binding lists whose callbacks count calls in a map,
 * loads handlers with output captured, and dispatches "[event] Combination" key codes.
 * LoadedBindingsTest starts every test with a table attached to two namespaces, Home and Input,
 * none of them registered yet.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/config/config.h"
#include "input/bindings_handler.h"
#include "support/captured_output.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

using Json = BindingsHandler::Json;
using Bindings = std::vector<BindingsHandler::BindingPtr>;

class BindingsHandlerTest : public ::testing::Test {
 protected:
  // XDG_DATA_HOME is set before config.init() and the path is read only after it, so the
  // key-mappings file is resolved inside the temporary directory; init output is captured so it
  // stays out of the test log.
  void SetUp() override {
    setenv("XDG_DATA_HOME", dir.str().c_str(), 1);
    test::beginCapture();
    config.init();
    test::endCapture();
    path = config.keyMappingsFilepath();
  }
  // Unset so the next test's Config does not pick up this test's directory.
  void TearDown() override { unsetenv("XDG_DATA_HOME"); }

  // A focus state's bindings: each counts its calls under "<state>.<action>".
  Bindings makeState(
      const std::string& state,
      const std::vector<std::pair<std::string, std::vector<KeyEventType>>>& actions) {
    // Each binding's callback captures its state and action by value, so every binding counts
    // under its own key, e.g. "Home.focus_down", and returns nullptr.
    Bindings out;
    for (const auto& [action, types] : actions) {
      auto binding = std::make_shared<KeyBinding>(
          action,
          [this, state, action = action]() -> FocusState* {
            ++calls[state + "." + action];
            return nullptr;
          },
          types);
      out.push_back(binding);
    }
    // Prefixing is done after all bindings are built, turning each fullName from "choose" into
    // "Home.choose", which is the name bindings() and disable() report.
    for (auto& b : out) b->prefixName(state);
    return out;
  }

  // Construction happens inside a capture so tests can search the handler's log; passing nullptr
  // throws that log away.
  std::unique_ptr<BindingsHandler> load(std::string* log = nullptr) {
    test::beginCapture();
    auto handler = std::make_unique<BindingsHandler>(path, keyboard);
    std::string out = test::endCapture();
    if (log) *log = out;
    return handler;
  }

  // Dispatches a key code; true when a binding took it.
  bool press(const std::string& keyCode) { return keyboard.handleKeyCode(keyCode); }

  // Declared first, so the directory exists before config and keyboard are built and is removed
  // only after they are gone.
  test::TempDir dir;
  Config config;
  std::string path;
  KeyboardHandler keyboard;
  // Keyed by "<state>.<action>"; operator[] on an unseen key reads 0, so a never-called binding
  // needs no setup.
  std::map<std::string, int> calls;
};

// The event set for bindings that fire on key-down only, with no repeat or release.
const std::vector<KeyEventType> kDown = {KeyEventType::down};

TEST_F(BindingsHandlerTest, MissingFileIsCreatedWithDefaultTable) {
  ASSERT_FALSE(std::filesystem::exists(path));
  std::string log;
  auto handler = load(&log);
  EXPECT_NE(log.find("Using defaultMappings"), std::string::npos) << log;
  EXPECT_FALSE(handler->isSaveFailed());
  EXPECT_EQ(handler->mappings(), BindingsHandler::defaultMappings());
  std::string text = test::readFile(path);
  EXPECT_EQ(text, BindingsHandler::defaultMappings().dump(2));
  // Checks the exact two-space layout and that "choose" comes first, which also shows the file is
  // written in table order rather than sorted.
  EXPECT_TRUE(text.starts_with("{\n  \"choose\": [\n    \"Enter\"\n  ],\n")) << text;
  // The default table: every action once, in the documented order.
  const auto& defaults = BindingsHandler::defaultMappings();
  // The table has one row per action count, and each row name resolves to an action.
  EXPECT_EQ(defaults.size(), kKeyboardActionCount);
  for (const auto& [name, value] : defaults.items()) {
    EXPECT_TRUE(keyboardActionFromName(name).has_value()) << name;
  }
  EXPECT_EQ(defaults["to_prev_tab"], Json({"H", "Arrow Left", "<Ctrl>-<Shift>-Tab"}));
  EXPECT_EQ(defaults.items().begin().key(), "choose");
  // Alphabetical order would put "back" first, so these two ends show that the JSON type keeps
  // insertion order.
  EXPECT_EQ(std::prev(defaults.end()).key(), "next_suggestion");
}

TEST_F(BindingsHandlerTest, UnusableFileFallsBackToDefaultsAndIsRewritten) {
  // Unparsable, truncated, array, string, number and null tops are all treated as unusable,
  // because none of them is an object of rows.
  const std::string cases[] = {
      "", "{\"choose\": [\"Enter\"", "[\"choose\", \"Enter\"]", "\"choose\"", "42", "null"};
  for (const auto& content : cases) {
    test::writeFile(path, content);
    std::string log;
    auto handler = load(&log);
    EXPECT_NE(log.find("Using defaultMappings"), std::string::npos) << content;
    EXPECT_EQ(handler->mappings(), BindingsHandler::defaultMappings()) << content;
    EXPECT_EQ(test::readFile(path), BindingsHandler::defaultMappings().dump(2)) << content;
    EXPECT_FALSE(handler->isSaveFailed());
  }
}

TEST_F(BindingsHandlerTest, AnUnusableTableIsKeptBesideTheDefaults) {
  const std::string broken = path + ".broken";
  const std::string cases[] = {
      "{\"choose\": [\"Enter\"",
      // Copied or saved by recursion, 100,000 levels would overflow the stack.
      "{\"choose\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
  };
  for (const auto& content : cases) {
    // Removed first so each case checks a fresh copy, not one left by the previous case.
    std::filesystem::remove(broken);
    test::writeFile(path, content);
    std::string log;
    auto handler = load(&log);
    EXPECT_EQ(handler->mappings(), BindingsHandler::defaultMappings());
    // The copy matches byte for byte, including the 100,000-level nesting, so it is saved as raw
    // text.
    EXPECT_EQ(test::readFile(broken), content);
    EXPECT_NE(log.find("The unreadable key bindings were kept in " + broken), std::string::npos);
  }
  // A missing or empty file holds nothing to keep.
  std::filesystem::remove(broken);
  // Both the missing-file case and the empty-file case load defaults, yet neither leaves a .broken
  // file behind.
  std::filesystem::remove(path);
  load(nullptr);
  test::writeFile(path, "");
  load(nullptr);
  EXPECT_FALSE(std::filesystem::exists(broken));
}

TEST_F(BindingsHandlerTest, ValidFileIsUsedAsItIs) {
  // An unknown action and a plain string instead of an array do not make the file unusable at load
  // time.
  const std::string content = R"({"shuffle": ["<Ctrl>-S"], "nope": ["X"], "choose": "Enter"})";
  test::writeFile(path, content);
  std::string log;
  auto handler = load(&log);
  EXPECT_EQ(log.find("Using defaultMappings"), std::string::npos) << log;
  EXPECT_EQ(handler->mappings(), Json::parse(content));
  EXPECT_EQ(handler->mappings().begin().key(), "shuffle");
  // The file is left untouched, not reformatted with dump(2), and its own key order ("shuffle"
  // first) is kept in memory.
  EXPECT_EQ(test::readFile(path), content);
}

TEST_F(BindingsHandlerTest, DefaultsThatCannotBeWrittenSetSaveFailed) {
  // The parent directory does not exist, so writing the default table fails while the defaults are
  // still used in memory.
  path = (dir / "missing-dir" / "keyMappings.json").string();
  std::string log;
  auto handler = load(&log);
  EXPECT_TRUE(handler->isSaveFailed());
  EXPECT_NE(log.find("Error while writing to file."), std::string::npos) << log;
  EXPECT_EQ(handler->mappings(), BindingsHandler::defaultMappings());

  // A later successful load clears the flag and tells listeners.
  std::filesystem::create_directories(dir / "missing-dir");
  int heard = 0;
  // Attached only after construction, so exactly one notification, the true-to-false change from
  // the reload, is counted.
  handler->saveFailedChanged.addListener([&] { ++heard; });
  test::beginCapture();
  handler->loadMappings();
  test::endCapture();
  EXPECT_FALSE(handler->isSaveFailed());
  EXPECT_EQ(heard, 1);
}

TEST_F(BindingsHandlerTest, TableEntriesReachBindingsByActionName) {
  // Mixes an unknown action, a string value and an array holding a number, to show which rows
  // reach bindings.
  test::writeFile(path, R"({
    "nope": ["X"],
    "choose": ["Enter"],
    "focus_down": ["J", "Arrow Down"],
    "play_next": "N",
    "play_prev": ["P", 3],
    "focus_search": ["/"]
  })");
  auto handler = load();
  auto home = makeState("Home", {{"choose", kDown},
                                 {"focus_down", {KeyEventType::down, KeyEventType::repeat}},
                                 {"play_next", kDown},
                                 {"play_prev", kDown},
                                 {"shuffle", kDown},
                                 {"focus_search", {KeyEventType::up}}});
  auto input = makeState("Input", {{"choose", kDown}});
  Bindings all = home;
  all.insert(all.end(), input.begin(), input.end());

  test::beginCapture();
  // "nope" is logged as not found; play_next (string) and play_prev (array with 3) are logged
  // under "Bindings:" and, as the names below show, get no binding.
  handler->addMappedBindingsByName(handler->mappings(), all);
  std::string log = test::endCapture();
  EXPECT_NE(log.find("not found name=nope"), std::string::npos) << log;
  EXPECT_NE(log.find("Bindings: name=play_next"), std::string::npos) << log;
  EXPECT_NE(log.find("Bindings: name=play_prev"), std::string::npos) << log;

  std::vector<std::string> names;
  for (const auto& [fullName, binding] : handler->bindings()) names.push_back(fullName);
  // Names follow table order, and within one action the order of all, so both choose bindings come
  // before focus_down; shuffle has no row and is absent.
  EXPECT_EQ(names, (std::vector<std::string>{"Home.choose", "Input.choose", "Home.focus_down",
                                             "Home.focus_search"}));
  // Each binding owns its own copy of the combinations.
  home[0]->keyCodes.push_back("Z");
  EXPECT_EQ(input[0]->keyCodes, std::vector<std::string>{"Enter"});
  home[0]->keyCodes.pop_back();

  // Listed by event type first, then by combination: both combinations under down, then both under
  // repeat.
  EXPECT_EQ(home[1]->_keyCodesWithEvent(),
            (std::vector<std::string>{"[down] J", "[down] Arrow Down", "[repeat] J",
                                      "[repeat] Arrow Down"}));
  // No shuffle entry: no row and no key.
  EXPECT_EQ(handler->getUserMappings(),
            Json::parse(R"({"choose": ["Enter"], "focus_down": ["J", "Arrow Down"],
                            "focus_search": ["/"]})"));
  // home[4] is the shuffle binding, which got no combinations.
  EXPECT_TRUE(home[4]->keyCodes.empty());
}

class LoadedBindingsTest : public BindingsHandlerTest {
 protected:
  void SetUp() override {
    BindingsHandlerTest::SetUp();
    test::writeFile(path, R"({
  "unknown_action": ["U"],
  "to_next_tab": ["L", "Arrow Right", "<Ctrl>-Tab"],
  "choose": ["Enter"],
  "focus_down": ["J", "Arrow Down"],
  "focus_search": ["/"],
  "toggle_playback": ["T"]
})");
    handler = load();
    // Index map used below: home[0] choose, [1] to_next_tab, [2] focus_down, [3] focus_search, [4]
    // toggle_playback; input[0] choose, input[1] toggle_playback.
    home = makeState("Home", {{"choose", kDown},
                              {"to_next_tab", kDown},
                              {"focus_down", {KeyEventType::down, KeyEventType::repeat}},
                              {"focus_search", {KeyEventType::up}},
                              {"toggle_playback", kDown}});
    input = makeState("Input", {{"choose", kDown}, {"toggle_playback", kDown}});
    Bindings all = home;
    all.insert(all.end(), input.begin(), input.end());
    test::beginCapture();
    handler->addMappedBindingsByName(handler->mappings(), all);
    test::endCapture();
  }

  // Parses what was persisted, so checks compare rows rather than formatting.
  Json savedTable() { return Json::parse(test::readFile(path)); }

  // A member of the derived fixture, so it is destroyed before the base's keyboard it registers
  // with.
  std::unique_ptr<BindingsHandler> handler;
  Bindings home, input;
};

TEST_F(LoadedBindingsTest, OnlyTheActiveNamespaceListens) {
  // Attaching bindings registers nothing; keys work only after activate().
  EXPECT_FALSE(press("[down] Enter"));

  handler->activate("Home");
  EXPECT_TRUE(press("[down] Enter"));
  EXPECT_TRUE(press("[repeat] J"));  // holding J keeps moving
  EXPECT_TRUE(press("[down] Arrow Down"));
  // toggle_playback was built with kDown only, so a repeat code finds nothing registered.
  EXPECT_FALSE(press("[repeat] T"));  // holding T toggles once
  EXPECT_FALSE(press("[down] /"));    // search takes focus on the release
  EXPECT_TRUE(press("[up] /"));
  EXPECT_EQ(calls["Home.choose"], 1);
  // Two calls: "[repeat] J" and "[down] Arrow Down", both routed to the same binding.
  EXPECT_EQ(calls["Home.focus_down"], 2);
  EXPECT_EQ(calls["Home.focus_search"], 1);
  EXPECT_TRUE(home[0]->isActive());
  EXPECT_FALSE(input[0]->isActive());

  // Deactivating Home first frees Enter for Input.choose; J has no Input binding, so it goes
  // unhandled.
  handler->deactivate("Home");
  handler->activate("Input");
  EXPECT_TRUE(press("[down] Enter"));
  EXPECT_FALSE(press("[down] J"));
  EXPECT_EQ(calls["Home.choose"], 1);
  EXPECT_EQ(calls["Input.choose"], 1);
  EXPECT_FALSE(home[0]->isActive());
}

TEST_F(LoadedBindingsTest, DisabledBindingsIgnoreKeysUntilEnabled) {
  handler->activate("Home");
  test::beginCapture();
  auto switchedOff = handler->disable();
  test::endCapture();
  // Only Home's bindings were active, and they come back in table order (to_next_tab first), not
  // in home's order.
  EXPECT_EQ(switchedOff,
            (std::vector<std::string>{"Home.to_next_tab", "Home.choose", "Home.focus_down",
                                      "Home.focus_search", "Home.toggle_playback"}));
  for (const char* code : {"[down] Enter", "[down] T", "[up] /", "[down] L"}) {
    EXPECT_FALSE(press(code)) << code;
  }
  test::beginCapture();
  // Re-enabling exactly the returned names restores Home's keys; Input.toggle_playback stays off
  // because it was never active.
  handler->enable(switchedOff);
  test::endCapture();
  EXPECT_TRUE(press("[down] T"));
  EXPECT_FALSE(input[1]->isActive());
  EXPECT_EQ(calls["Home.toggle_playback"], 1);
  EXPECT_EQ(calls["Input.toggle_playback"], 0);
}

TEST_F(LoadedBindingsTest, EditsTakeEffectAtOnceAndAreSaved) {
  handler->activate("Home");

  // The combination is appended to every toggle_playback binding, active or not, and the table is
  // saved at once.
  handler->addMapping("toggle_playback", "Space");
  EXPECT_TRUE(press("[down] Space"));
  EXPECT_EQ(calls["Home.toggle_playback"], 1);
  EXPECT_EQ(input[1]->keyCodes, (std::vector<std::string>{"T", "Space"}));
  // The unknown member is dropped; the order of the loaded file is kept.
  EXPECT_EQ(test::readFile(path), Json::parse(R"({
    "to_next_tab": ["L", "Arrow Right", "<Ctrl>-Tab"],
    "choose": ["Enter"],
    "focus_down": ["J", "Arrow Down"],
    "focus_search": ["/"],
    "toggle_playback": ["T", "Space"]
  })")
                                      .dump(2));

  // Only that one combination is unregistered; L and <Ctrl>-Tab still reach the same binding.
  handler->removeMapping("to_next_tab", "Arrow Right");
  EXPECT_FALSE(press("[down] Arrow Right"));
  EXPECT_TRUE(press("[down] L"));
  EXPECT_TRUE(press("[down] <Ctrl>-Tab"));
  EXPECT_EQ(savedTable()["to_next_tab"], Json({"L", "<Ctrl>-Tab"}));

  // Replaced in place, so "<Ctrl>-J" keeps J's first position, and both the down and repeat
  // registrations move to it.
  handler->changeMapping("focus_down", "J", "<Ctrl>-J");
  EXPECT_FALSE(press("[down] J"));
  EXPECT_FALSE(press("[repeat] J"));
  EXPECT_TRUE(press("[repeat] <Ctrl>-J"));
  EXPECT_TRUE(press("[down] Arrow Down"));
  EXPECT_EQ(home[2]->keyCodes, (std::vector<std::string>{"<Ctrl>-J", "Arrow Down"}));
  EXPECT_EQ(savedTable()["focus_down"], Json({"<Ctrl>-J", "Arrow Down"}));

  // Removing the only combination silences the action.
  handler->removeMapping("choose", "Enter");
  EXPECT_FALSE(press("[down] Enter"));
  // The row stays in the file as an empty array rather than being removed.
  EXPECT_EQ(savedTable()["choose"], Json::array());
  EXPECT_EQ(handler->getUserMappings()["choose"], Json::array());

  // Inactive bindings got the same edits and use them once activated.
  handler->deactivate("Home");
  handler->activate("Input");
  EXPECT_TRUE(press("[down] Space"));
  EXPECT_FALSE(press("[down] Enter"));
  EXPECT_EQ(calls["Input.toggle_playback"], 1);

  // A reload sees the edited table.
  auto reloaded = load();
  EXPECT_EQ(reloaded->mappings(), savedTable());
}

TEST_F(LoadedBindingsTest, MappingNamesByCombination) {
  handler->addMapping("choose", "L");
  // Names come in table order, so to_next_tab precedes choose even though L was added to choose
  // last.
  EXPECT_EQ(handler->getMappingNamesByKeyCodes("L"),
            (std::vector<std::string>{"to_next_tab", "choose"}));
  EXPECT_EQ(handler->getMappingNamesByKeyCodes("T"), std::vector<std::string>{"toggle_playback"});
  EXPECT_TRUE(handler->getMappingNamesByKeyCodes("Q").empty());
  // Two bindings, Home's and Input's; lookup matches the whole action name, so "oose" finds none.
  EXPECT_EQ(handler->_findKeyBindings("choose").size(), 2u);
  EXPECT_TRUE(handler->_findKeyBindings("oose").empty());
}

TEST_F(LoadedBindingsTest, FailedSaveKeepsTheEditInMemory) {
  handler->activate("Home");
  // Deleting the whole parent directory makes the next save fail.
  std::filesystem::remove_all(std::filesystem::path(path).parent_path());
  test::beginCapture();
  handler->addMapping("choose", "O");
  std::string log = test::endCapture();
  EXPECT_NE(log.find("Error while writing to file.\n\tError: "), std::string::npos) << log;
  EXPECT_TRUE(press("[down] O"));
  // The edit still works in memory, and this failed save leaves the save-failed flag false.
  EXPECT_FALSE(handler->isSaveFailed());
}

TEST(KeyBinding, NamesAndActivation) {
  KeyboardHandler keyboard;
  int calls = 0;
  {
    KeyBinding binding(KeyboardAction::prev_suggestion,
                       [&]() -> FocusState* {
                         ++calls;
                         return nullptr;
                       },
                       {KeyEventType::down});
    // Before prefixing, fullName is the bare action name.
    EXPECT_EQ(binding.fullName, "prev_suggestion");
    binding.prefixName("Input");
    EXPECT_EQ(binding.fullName, "Input.prev_suggestion");
    EXPECT_EQ(binding.getName(), "prev_suggestion");
    EXPECT_FALSE(binding.isActive());
    binding.keyCodes = {"<Ctrl>-P"};
    binding.activate(keyboard);
    EXPECT_TRUE(keyboard.handleKeyCode("[down] <Ctrl>-P"));
    // A callback replaced while active is the one that runs.
    binding.callback = [&]() -> FocusState* {
      calls += 10;
      return nullptr;
    };
    EXPECT_TRUE(keyboard.handleKeyCode("[down] <Ctrl>-P"));
  }
  // Destroying an active binding unregisters it.
  EXPECT_FALSE(keyboard.isRegistered("[down] <Ctrl>-P"));
  // 11 = 1 from the first press plus 10 from the replaced callback.
  EXPECT_EQ(calls, 11);
  EXPECT_EQ(keyboardActionName(KeyboardAction::show_current_item_dialog),
            "show_current_item_dialog");
  EXPECT_EQ(keyboardActionFromName("next_suggestion"), KeyboardAction::next_suggestion);
  // Lookup by name is case-sensitive.
  EXPECT_EQ(keyboardActionFromName("Next_suggestion"), std::nullopt);
}

}  // namespace
}  // namespace tw
