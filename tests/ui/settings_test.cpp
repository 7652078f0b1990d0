// The settings screens: which key combinations the mapping editor accepts,
// conflicts, edits through the key-binding table (saved and in effect at
// once), the main sub-page's actions and the developers' page helpers.

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>
#include <gtkmm/aboutdialog.h>
#include <gtkmm/button.h>
#include <gtkmm/dialog.h>
#include <gtkmm/label.h>
#include <gtkmm/togglebutton.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "core/async/main_loop.h"
#include "core/config/config.h"
#include "core/log/logger.h"
#include "core/model/page.h"
#include "core/texts/lang.h"
#include "core/texts/lang_setting.h"
#include "input/bindings_handler.h"
#include "input/key_binding.h"
#include "input/keyboard_handler.h"
#include "support/temp_dir.h"
#include "ui/inputs/checkbox_input.h"
#include "ui/inputs/select_input.h"
#include "ui/library/page_parts.h"
#include "ui/observe.h"
#include "ui/settings/developer_settings.h"
#include "ui/settings/key_bindings_table.h"
#include "ui/settings/key_mapping_dialog.h"
#include "ui/settings/key_rules.h"
#include "ui/settings/main_settings.h"
#include "ui/settings/settings_page.h"
#include "ui/ui_fixture.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// ---- pure rules -----------------------------------------------------------

TEST(SettingsKeyRules, AllowedKeyNames) {
  // Allowed: single uppercase letters, digits, punctuation, a few named keys, arrows, and the
  // three angle-bracket modifiers. Rejected: lowercase, Escape, function keys, raw keysym names,
  // empty, multi-character text, a space, a bare "Arrow", other modifiers and non-ASCII letters.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"A", true},          {"Z", true},        {"0", true},       {"9", true},
      {"-", true},          {"_", true},        {"`", true},       {"\\", true},
      {"'", true},          {"\"", true},       {"?", true},       {"|", true},
      {"Enter", true},      {"Tab", true},      {"Space", true},   {"Caps Lock", true},
      {"Arrow Left", true}, {"Arrow Up", true}, {"<Ctrl>", true},  {"<Shift>", true},
      {"<Alt>", true},      {"a", false},       {"Escape", false}, {"F5", false},
      {"Control_L", false}, {"", false},        {"AB", false},     {" ", false},
      {"Arrow", false},     {"<Meta>", false},  {"Ä", false},
  };
  // The name is quoted in the failure message so that an empty or space-only name stays visible.
  for (const auto& [name, allowed] : cases)
    EXPECT_EQ(ui::isAllowedKeyName(name), allowed) << "'" << name << "'";
}

TEST(SettingsKeyRules, CombinationParts) {
  // Parts are split on "-", but a lone "-" key survives: "<Ctrl>--" yields "<Ctrl>" and "-". A
  // combination is allowed only if every part is, so "<Shift>-F5" splits fine yet fails on F5. An
  // empty combination gives one empty part and is rejected.
  const std::vector<std::tuple<std::string, std::vector<std::string>, bool>> cases = {
      {"T", {"T"}, true},
      {"-", {"-"}, true},
      {"<Ctrl>--", {"<Ctrl>", "-"}, true},
      {"<Ctrl>-<Shift>-Tab", {"<Ctrl>", "<Shift>", "Tab"}, true},
      {"<Alt>-T", {"<Alt>", "T"}, true},
      {"<Shift>-Arrow Down", {"<Shift>", "Arrow Down"}, true},
      {"<Ctrl>-Control_L", {"<Ctrl>", "Control_L"}, false},
      {"<Shift>-F5", {"<Shift>", "F5"}, false},
      {"Control_L", {"Control_L"}, false},
      {"", {""}, false},
  };
  for (const auto& [combination, parts, allowed] : cases) {
    EXPECT_EQ(ui::combinationParts(combination), parts) << combination;
    EXPECT_EQ(ui::isAllowedCombination(combination), allowed) << combination;
  }
}

TEST(SettingsBuildInfo, FormatsTheBuildString) {
  // The input holds three space-separated fields: version, a datetime containing an en dash, and
  // mode. They come back labelled and separated by semicolons.
  EXPECT_EQ(ui::buildInfoText("1.3.1 2026_09_23\u201320:16 prod"),
            "Version: 1.3.1; Datetime: 2026_09_23\u201320:16; Mode: prod.");
}

// Each line is wrapped in <tt>, and < and & are escaped for Pango markup. ANSI code 31 becomes a
// red span and 35 a purple span, each closed at the reset code. A new colour code also closes the
// span before it.
TEST(SettingsLogView, LineMarkup) {
  const std::string red = "\x1b[31m", magenta = "\x1b[35m", reset = "\x1b[0m";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"plain", "<tt>plain</tt>"},
      {"a < b & c", "<tt>a &lt; b &amp; c</tt>"},
      {"P: " + red + "bad" + reset, "<tt>P: <span foreground=\"red\">bad</span></tt>"},
      {magenta + "m" + reset + " tail", "<tt><span foreground=\"purple\">m</span> tail</tt>"},
      // A colour without its reset is closed at the end of the line.
      {red + "x", "<tt><span foreground=\"red\">x</span></tt>"},
      {red + "a" + magenta + "b",
       "<tt><span foreground=\"red\">a</span>"
       "<span foreground=\"purple\">b</span></tt>"},
  };
  for (const auto& [line, markup] : cases) EXPECT_EQ(ui::logLineMarkup(line), markup) << line;
}

TEST(SettingsLogView, LastLines) {
  TempDir dir;
  std::string text;
  for (int i = 0; i < 600; ++i) text += "line " + std::to_string(i) + "\n";
  writeFile(dir / "log.txt", text);
  auto lines = ui::lastLines((dir / "log.txt").string(), 500);
  ASSERT_EQ(lines.size(), 500u);
  EXPECT_EQ(lines.front(), "line 100");
  EXPECT_EQ(lines.back(), "line 599");
  writeFile(dir / "short.txt", "a\nb");
  EXPECT_EQ(ui::lastLines((dir / "short.txt").string(), 500), (std::vector<std::string>{"a", "b"}));
  EXPECT_THROW(ui::lastLines((dir / "missing.txt").string(), 500), std::runtime_error);
}

// ---- screens --------------------------------------------------------------

template <class W>
W* shownToplevel() {
  // Returns the first visible toplevel whose dynamic type is W, or nullptr. When several match,
  // the toplevel list order decides.
  for (auto* window : Gtk::Window::list_toplevels())
    if (auto* found = dynamic_cast<W*>(window); found && found->get_visible()) return found;
  return nullptr;
}

// A plain dialog other than the mapping dialog (the confirmation).
Gtk::Dialog* shownPlainDialog() {
  // KeyMappingDialog also derives from Gtk::Dialog, so it is excluded. That lets this find the
  // confirmation dialog even while a mapping dialog is open.
  for (auto* window : Gtk::Window::list_toplevels())
    if (auto* dialog = dynamic_cast<Gtk::Dialog*>(window);
        dialog && dialog->get_visible() && !dynamic_cast<ui::KeyMappingDialog*>(dialog))
      return dialog;
  return nullptr;
}

Gtk::Button* buttonLabelled(Gtk::Dialog& dialog, const std::string& label) {
  // Searches only the dialog's content area for a button with this label.
  return test::buttonLabelled(*dialog.get_content_area(), label);
}

// Key events carry both the GDK keyval and the hardware keycode, so every simulated key supplies
// both.
struct Key {
  unsigned int keyval;
  unsigned int hardware;
};
// Left Control with hardware code 37; pressed alone it gives no allowed key name.
constexpr Key kCtrl{GDK_KEY_Control_L, 37};

// Fixture that writes a mapping file for four actions, builds a BindingsHandler over it, and
// registers one binding per action that counts its calls in calls. focus_down maps two
// combinations for the chip tests.
class SettingsTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    mappingsPath = config.keyMappingsFilepath();
    // The file must exist before the handler is constructed from its path.
    writeFile(mappingsPath, R"({
  "toggle_playback": ["T"],
  "play_next": ["N"],
  "next_suggestion": ["<Ctrl>-N"],
  "focus_down": ["J", "Arrow Down"]
})");
    bindings = std::make_unique<BindingsHandler>(mappingsPath, keyboard);
    std::vector<BindingsHandler::BindingPtr> all;
    for (std::string action : {"toggle_playback", "play_next", "next_suggestion", "focus_down"}) {
      // Each binding only bumps its action's counter and returns no focus state. It reacts to
      // key-down events only.
      auto binding = std::make_shared<KeyBinding>(
          action,
          [this, action]() -> FocusState* {
            ++calls[action];
            return nullptr;
          },
          std::vector<KeyEventType>{KeyEventType::down});
      // The prefix groups the bindings under "BodyNav", the name that activate enables below;
      // without that activation none of them fire.
      binding->prefixName("BodyNav");
      all.push_back(binding);
    }
    bindings->addMappedBindingsByName(bindings->mappings(), all);
    bindings->activate("BodyNav");
  }

  void TearDown() override {
    // Cancels any mapping or confirmation dialog still open so the tasks waiting on them finish
    // before the handler is released. The language is reset because tests switch it globally.
    if (auto* dialog = shownToplevel<ui::KeyMappingDialog>()) dialog->response(GTK_RESPONSE_CANCEL);
    if (auto* dialog = shownPlainDialog()) dialog->response(GTK_RESPONSE_CANCEL);
    settle();
    bindings.reset();
    setGlobalLang(enLang());
    UiFixture::TearDown();
  }

  // The window's two key handlers, as for a real key press.
  void keyEvent(KeyEventType type, Key key, unsigned int state) {
    // Runs both window handlers: keyboardHandle dispatches bindings, and lastKeyCodesNotifier
    // feeds whatever recorder the mapping dialog installed.
    KeyEvent event{type, key.keyval, state, key.hardware};
    keyboard.keyboardHandle(event);
    keyboard.lastKeyCodesNotifier(event);
  }
  // Presses `key` with Ctrl held or not, and releases everything.
  void press(Key key, bool withCtrl = false) {
    // Ctrl goes down with no modifier state, then the key goes down and up with the Control mask.
    // Ctrl's own release still carries the mask, as it is held until that moment.
    unsigned int mods = withCtrl ? GDK_CONTROL_MASK : 0;
    if (withCtrl) keyEvent(KeyEventType::down, kCtrl, 0);
    keyEvent(KeyEventType::down, key, mods);
    keyEvent(KeyEventType::up, key, mods);
    if (withCtrl) keyEvent(KeyEventType::up, kCtrl, GDK_CONTROL_MASK);
  }

  ui::KeyMappingDialog& waitForMappingDialog() {
    ui::KeyMappingDialog* dialog = nullptr;
    // The dialog appears through the main loop, and the predicate captures it as it is found. The
    // throw is needed because EXPECT does not stop the test and a reference must be returned.
    EXPECT_TRUE(pumpUntil([&] { return (dialog = shownToplevel<ui::KeyMappingDialog>()); }));
    if (!dialog) throw std::runtime_error("no mapping dialog");
    return *dialog;
  }

  // The file is re-read on every call so that tests check what was written to disk. at() throws if
  // the action is absent.
  Json storedMappings() { return Json::parse(readFile(mappingsPath)); }
  std::vector<std::string> stored(const std::string& action) {
    return storedMappings().at(action).get<std::vector<std::string>>();
  }

  std::string mappingsPath;
  KeyboardHandler keyboard;
  std::unique_ptr<BindingsHandler> bindings;
  // operator[] default-initialises to 0, so an action that never fired reads as 0.
  std::map<std::string, int> calls;
};

TEST_F(SettingsTest, ConflictsLeaveOutTheDialogsOwnAction) {
  // "<Ctrl>-N" already belongs to next_suggestion. It conflicts when editing play_next but not
  // when editing next_suggestion itself, and an empty action excludes nothing.
  EXPECT_EQ(ui::conflictingActions(*bindings, "<Ctrl>-N", "play_next"),
            std::vector<std::string>{"next_suggestion"});
  EXPECT_TRUE(ui::conflictingActions(*bindings, "<Ctrl>-N", "next_suggestion").empty());
  EXPECT_TRUE(ui::conflictingActions(*bindings, "Q", "").empty());
  EXPECT_EQ(ui::conflictingActions(*bindings, "T", ""),
            std::vector<std::string>{"toggle_playback"});
}

TEST_F(SettingsTest, TableShowsTheUserMappingsInOrder) {
  // Rows follow the file's order, and each row shows the action's translated title as a label.
  ui::KeyBindingsTable table(window.get(), *bindings, keyboard);
  ASSERT_EQ(table.rows().size(), 4u);
  EXPECT_EQ(table.rows()[0].action, "toggle_playback");
  const auto* focusDown = table.row("focus_down");
  ASSERT_NE(focusDown, nullptr);
  EXPECT_EQ(focusDown->combinations, (std::vector<std::string>{"J", "Arrow Down"}));
  ASSERT_EQ(focusDown->chips.size(), 2u);
  EXPECT_EQ(focusDown->chips[1]->get_label(), "Arrow Down");
  const auto labels = test::widgetsIn<Gtk::Label>(table);
  EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](Gtk::Label* label) {
    return label->get_text() == enLang().kb__focus_down;
  }));
}

// Each chip is as wide as its key text and cross, and all chips are equally
// tall, however long the texts around them are.
TEST_F(SettingsTest, ChipsHugTheirKeysAndShareOneHeight) {
  // The wait lets GTK allocate sizes. Each chip's parent card must be exactly as wide as the chip
  // plus its cross, and the first card's height becomes the reference for all the others.
  ui::KeyBindingsTable table(window.get(), *bindings, keyboard);
  show(table, 1100, 600);
  settle(std::chrono::milliseconds(200));
  int height = -1;
  for (const auto& row : table.rows())
    for (size_t i = 0; i < row.chips.size(); ++i) {
      const auto* card = row.chips[i]->get_parent();
      const int content =
          row.chips[i]->get_allocated_width() + row.crosses[i]->get_allocated_width();
      EXPECT_EQ(card->get_allocated_width(), content) << row.action << " " << row.combinations[i];
      if (height < 0) height = card->get_allocated_height();
      EXPECT_EQ(card->get_allocated_height(), height) << row.action << " " << row.combinations[i];
    }
  EXPECT_GT(height, 0);
}

TEST_F(SettingsTest, DialogRecordsOnlyAllowedCombinations) {
  // Constructing the dialog installs the keyboard's onLastKeyCodes recorder.
  ui::KeyMappingDialog dialog(window.get(), keyboard, *bindings, "play_next");
  ASSERT_TRUE(keyboard.onLastKeyCodes.has_value());

  press(kCtrl);  // Ctrl alone: its label is no allowed key name
  EXPECT_EQ(dialog.combination(), "");

  // Keyval minus with hardware code 20 records "-". With Ctrl held it records "<Ctrl>--", the
  // separator followed by the key.
  press({GDK_KEY_minus, 20});
  EXPECT_EQ(dialog.combination(), "-");
  press({GDK_KEY_minus, 20}, true);
  EXPECT_EQ(dialog.combination(), "<Ctrl>--");
  press({GDK_KEY_Escape, 9});  // not allowed: the previous one stays
  EXPECT_EQ(dialog.combination(), "<Ctrl>--");
  EXPECT_TRUE(dialog.conflicts().empty());
  EXPECT_EQ(dialog.conflictsText(), "");

  // Lowercase n is recorded as "N". "<Ctrl>-N" then collides with next_suggestion, which the
  // conflict text names by its translated title.
  press({GDK_KEY_n, 57}, true);
  EXPECT_EQ(dialog.combination(), "<Ctrl>-N");
  EXPECT_EQ(dialog.conflicts(), std::vector<std::string>{"next_suggestion"});
  EXPECT_EQ(dialog.conflictsText(),
            "Conflicts have occurred.\n\"Next search suggestion\" will be reset when you press "
            "\"Save\"");
}

TEST_F(SettingsTest, AddingAConflictingCombinationMovesIt) {
  ui::KeyBindingsTable table(window.get(), *bindings, keyboard);
  show(table);
  // The add button opens the mapping dialog asynchronously, so the test waits for it.
  table.row("play_next")->add->clicked();
  auto& dialog = waitForMappingDialog();

  // All bindings are off while recording: T is recorded, playback untouched.
  press({GDK_KEY_t, 28});
  EXPECT_EQ(dialog.combination(), "T");
  EXPECT_EQ(calls["toggle_playback"], 0);

  press({GDK_KEY_n, 57}, true);
  ASSERT_EQ(dialog.conflicts(), std::vector<std::string>{"next_suggestion"});
  dialog.saveButton().clicked();
  // Saving appends the combination to play_next and empties next_suggestion. It also removes the
  // recorder once the dialog closes.
  ASSERT_TRUE(pumpUntil([&] { return table.row("play_next")->combinations.size() == 2; }));
  EXPECT_FALSE(keyboard.onLastKeyCodes.has_value());

  EXPECT_EQ(stored("play_next"), (std::vector<std::string>{"N", "<Ctrl>-N"}));
  EXPECT_TRUE(stored("next_suggestion").empty());
  EXPECT_EQ(table.row("play_next")->chips.back()->get_label(), "<Ctrl>-N");

  // Bindings are back on, and the combination triggers only play_next.
  press({GDK_KEY_n, 57}, true);
  EXPECT_EQ(calls["play_next"], 1);
  EXPECT_EQ(calls["next_suggestion"], 0);
  press({GDK_KEY_t, 28});
  EXPECT_EQ(calls["toggle_playback"], 1);
}

TEST_F(SettingsTest, ChangingAChipReplacesTheCombinationInPlace) {
  // Clicking the first chip edits that combination, so "Y" replaces "J" at index 0 and "Arrow
  // Down" keeps its place.
  ui::KeyBindingsTable table(window.get(), *bindings, keyboard);
  show(table);
  table.row("focus_down")->chips[0]->clicked();
  auto& dialog = waitForMappingDialog();
  press({GDK_KEY_y, 29});
  dialog.saveButton().clicked();
  ASSERT_TRUE(pumpUntil([&] { return table.row("focus_down")->combinations[0] == "Y"; }));
  EXPECT_EQ(stored("focus_down"), (std::vector<std::string>{"Y", "Arrow Down"}));
  press({GDK_KEY_y, 29});
  press({GDK_KEY_j, 44});
  // Only the Y press counts: J no longer triggers focus_down, so the total is 1.
  EXPECT_EQ(calls["focus_down"], 1);
}

TEST_F(SettingsTest, CancelAndEmptySaveChangeNothing) {
  // Two passes: cancel after recording Q, and save with nothing recorded. Both must leave the file
  // byte-for-byte unchanged and remove the recorder.
  ui::KeyBindingsTable table(window.get(), *bindings, keyboard);
  show(table);
  const auto before = readFile(mappingsPath);
  for (bool viaSave : {false, true}) {
    auto task = table.addAsync("shuffle");
    auto& dialog = waitForMappingDialog();
    if (viaSave) {
      dialog.saveButton().clicked();  // nothing recorded
    } else {
      press({GDK_KEY_q, 24});
      dialog.cancelButton().clicked();
    }
    ASSERT_TRUE(pumpUntil([&] { return task.isDone(); })) << viaSave;
    EXPECT_EQ(readFile(mappingsPath), before) << viaSave;
    EXPECT_FALSE(keyboard.onLastKeyCodes.has_value());
    // Settling between passes keeps the next lookup from finding the previous dialog.
    settle();
  }
  // T still fires, so the bindings were switched back on after both dialogs.
  press({GDK_KEY_t, 28});
  EXPECT_EQ(calls["toggle_playback"], 1);
}

TEST_F(SettingsTest, RemovingAfterConfirmationStopsTheKeyAtOnce) {
  // The first pass answers No and keeps T; the second answers Yes and removes it from both the
  // file and the table.
  ui::KeyBindingsTable table(window.get(), *bindings, keyboard);
  show(table);
  for (bool confirm : {false, true}) {
    table.row("toggle_playback")->crosses[0]->clicked();
    Gtk::Dialog* dialog = nullptr;
    ASSERT_TRUE(pumpUntil([&] { return (dialog = shownPlainDialog()); }));
    auto* answer = buttonLabelled(*dialog, confirm ? "Yes" : "No");
    ASSERT_NE(answer, nullptr);
    answer->clicked();
    // The test waits for the confirmation to close so the next pass does not pick up the old
    // dialog.
    ASSERT_TRUE(pumpUntil([] { return !shownPlainDialog(); }));
    settle();
    EXPECT_EQ(stored("toggle_playback").empty(), confirm);
    EXPECT_EQ(table.row("toggle_playback")->combinations.empty(), confirm);
  }
  // T is pressed only after both passes, so zero calls shows the removal reached the live
  // bindings.
  press({GDK_KEY_t, 28});
  EXPECT_EQ(calls["toggle_playback"], 0);
}

TEST_F(SettingsTest, PageFollowsTheSettingsNavigation) {
  // The shown sub-page follows appState->settings.currSubPage. The button and direct edits
  // followed by notifyListeners both switch it, and the test sets it back to "Main" at the end.
  ui::SettingsPage page(context, *bindings, keyboard);
  show(page);
  EXPECT_EQ(page.shownSubPage(), "Main");
  auto* main = dynamic_cast<ui::MainSettings*>(page.subPage());
  ASSERT_NE(main, nullptr);
  main->keyBindingsButton().clicked();
  EXPECT_EQ(page.shownSubPage(), "KeyBindings");
  const auto tables = test::widgetsIn<ui::KeyBindingsTable>(*page.subPage());
  EXPECT_EQ(tables.size(), 1u);

  appState->settings.currSubPage = "Log";
  appState->notifyListeners();
  EXPECT_NE(dynamic_cast<ui::DeveloperSettings*>(page.subPage()), nullptr);
  appState->settings.currSubPage = "Main";
  appState->notifyListeners();
  settle();
}

TEST_F(SettingsTest, VolumeOnlyInTheNarrowLayout) {
  // isWide is set before each MainSettings is built; the volume control exists only in the narrow
  // layout.
  for (bool wide : {false, true}) {
    appState->isWide = wide;
    ui::MainSettings main(context);
    EXPECT_EQ(main.volume() != nullptr, !wide) << wide;
  }
}

TEST_F(SettingsTest, FolderLabelFollowsTheMusicFolder) {
  // The previous value is restored at the end. The label is selectable and follows the music
  // folder after notifyListeners.
  const auto before = config.musicDir;  // the global settings may carry one
  config.musicDir.reset();
  ui::MainSettings main(context);
  EXPECT_EQ(main.folderLabel().get_text(), "");
  EXPECT_TRUE(main.folderLabel().get_selectable());
  config.musicDir = (dir / "music").string();
  appState->notifyListeners();
  EXPECT_EQ(main.folderLabel().get_text(), (dir / "music").string());
  config.musicDir = before;
}

TEST_F(SettingsTest, ClearCacheDeletesTheTrackInfoFile) {
  const auto path = config.cachedInfoFilepath();
  ui::MainSettings main(context);
  show(main);
  writeFile(path, "{}");
  // Clearing deletes the cached track-info file and reports the result as a snackbar.
  main.clearCacheButton().clicked();
  EXPECT_FALSE(fs::exists(path));
  ASSERT_EQ(snackBars.size(), 1u);
  EXPECT_EQ(snackBars[0], "Cache cleared");

  // Nothing left to delete counts as a failure to delete it.
  main.clearCacheButton().clicked();
  ASSERT_EQ(snackBars.size(), 2u);
  EXPECT_EQ(snackBars[1], "Something went wrong while clearing the cache");
  settle();
}

TEST_F(SettingsTest, LanguageSwitchChangesTextsAndIsSaved) {
  // choose(1) picks the second language, Russian. The switch takes effect at once, stores the
  // language name under settings::language, and triggers exactly one redrawAll through the main
  // loop. The inner scope destroys the first page so a newly built one shows Russian texts.
  int redraws = 0;
  context.redrawAll = [&] { ++redraws; };
  {
    ui::MainSettings main(context);
    show(main);
    EXPECT_EQ(main.languageSelect().text(), "English");
    main.languageSelect().choose(1);
    EXPECT_EQ(std::string(lang().langCode), "ru");
    EXPECT_EQ(config.get(settings::language), std::optional<std::string>(ruLang().langName));
    ASSERT_TRUE(pumpUntil([&] { return redraws == 1; }));
  }
  ui::MainSettings again(context);
  EXPECT_EQ(again.keyBindingsButton().get_label(), ruLang().Key_bindings);
  EXPECT_EQ(again.languageSelect().text(), "Русский");
  // Cleared because the lambda captures the local redraws counter.
  context.redrawAll = nullptr;
}

// Texts read before a language switch follow it: the titles and sort menus
// of pages made earlier, the accessible names of icon buttons and the
// toolkit's own licence dialog.
TEST_F(SettingsTest, TextsMadeBeforeALanguageSwitchFollowIt) {
  // The Playlists tab is opened while English is active, so its title and sort menu are built in
  // English first.
  loadFixtureLibrary();
  auto choosing = appState->chooseTabAsync(1);  // Playlists, made in English
  runUntilDone(choosing);
  ASSERT_EQ(appState->headlineTitle(), enLang().Playlists);
  int notified = 0;
  // Counts app-state notifications; switching the language must produce at least one.
  ui::Subscription counting(*appState, [&] { ++notified; });

  setLang(config, ruLang());
  EXPECT_GE(notified, 1);
  EXPECT_EQ(appState->headlineTitle(), ruLang().Playlists);
  // The sort items are JSON props on the page, and their titles must be re-translated too.
  auto sortItems = appState->currPage()->props.value("sortItems", Json::array());
  ASSERT_FALSE(sortItems.empty());
  EXPECT_EQ(sortItems[0].value("title", ""), ruLang().Title);
  auto back = appState->chooseTabAsync(0);
  runUntilDone(back);
  EXPECT_EQ(appState->headlineTitle(), ruLang().Tracks);
  auto page = std::dynamic_pointer_cast<MusicPageDescr>(appState->currPage());
  ASSERT_TRUE(page && page->actionBtnDescr);
  // The button is built from the page's action descriptor, and its accessible name must use the
  // current language.
  auto* shuffle = ui::makeActionButton(*page->actionBtnDescr);
  show(*shuffle);
  EXPECT_EQ(std::string(shuffle->get_accessible()->get_name()), ruLang().kb__shuffle);

  ui::showLicensesPage(context);
  Gtk::AboutDialog* about = nullptr;
  ASSERT_TRUE(pumpUntil([&] {
    for (auto* w : Gtk::Window::list_toplevels())
      if (auto* d = dynamic_cast<Gtk::AboutDialog*>(w); d && d->get_visible()) about = d;
    return about != nullptr;
  }));
  std::vector<std::string> labels;
  // Walks the GTK widget tree, collecting the labels of visible buttons and of labels nested
  // inside buttons.
  walk(GTK_WIDGET(about->gobj()), [&](GtkWidget* w) {
    if (GTK_IS_BUTTON(w) && gtk_widget_get_visible(w) && gtk_button_get_label(GTK_BUTTON(w)))
      labels.push_back(gtk_button_get_label(GTK_BUTTON(w)));
    // The switcher's buttons hold labels of their own.
    if (GTK_IS_LABEL(w) && gtk_widget_get_visible(w) && gtk_widget_get_ancestor(w, GTK_TYPE_BUTTON))
      labels.push_back(gtk_label_get_text(GTK_LABEL(w)));
  });
  EXPECT_NE(std::find(labels.begin(), labels.end(), ruLang().Close), labels.end());
  // On failure, all collected labels are joined with "|" into the message.
  EXPECT_NE(std::find(labels.begin(), labels.end(), ruLang().Licenses), labels.end()) << [&] {
    std::string all;
    for (auto& l : labels) all += l + "|";
    return all;
  }();
  // Any label still containing "Licen" would be untranslated English text.
  for (const auto& label : labels) EXPECT_EQ(label.find("Licen"), std::string::npos) << label;
  // The dialog is closed and English restored so later tests start from the default.
  about->response(Gtk::RESPONSE_DELETE_EVENT);
  setLang(config, enLang());
  settle();
}

TEST_F(SettingsTest, PluginSwitchesAreSaved) {
  ui::MainSettings main(context);
  show(main);
  // Each toggle flips a false switch to true. The saved config file is parsed from disk to confirm
  // the change was written.
  main.autoLoadHomePage().toggle();
  main.autoCheckUpdates().toggle();
  auto saved = Json::parse(readFile(config.configFilepath()));
  EXPECT_EQ(saved.value("isAutoLoadPluginHomePage", false), true);
  EXPECT_EQ(saved.value("isAutoCheckPluginUpdates", false), true);
  EXPECT_TRUE(main.autoLoadHomePage().value());
}

TEST_F(SettingsTest, DeveloperSwitchesFlipTheStoredValue) {
  const bool debugBefore = Logger::isLogDebug;
  ui::DeveloperSettings page(context);
  show(page);
  // There are five log switches; the one at index 1 controls both the stored setting and the
  // static Logger::isLogDebug flag, which is restored afterwards.
  ASSERT_EQ(page.logSwitches().size(), 5u);
  page.logSwitches()[1]->toggle();  // logging.isLogDebug
  EXPECT_EQ(config.get(settings::isLogDebug), std::optional<bool>(true));
  EXPECT_TRUE(Logger::isLogDebug);
  page.logSwitches()[1]->toggle();
  EXPECT_EQ(config.get(settings::isLogDebug), std::optional<bool>(false));
  EXPECT_FALSE(Logger::isLogDebug);
  Logger::isLogDebug = debugBefore;

  // Both switches are expected to start false, so one toggle stores true.
  page.watchPluginDirs().toggle();
  page.certificateCheck().toggle();
  EXPECT_EQ(config.get(settings::isWatchPluginDirs), std::optional<bool>(true));
  EXPECT_EQ(config.get(settings::isCheckCertificate), std::optional<bool>(true));
}

TEST_F(SettingsTest, LogCopiedToDownloads) {
  const char* oldHome = std::getenv("HOME");
  const std::string savedHome = oldHome ? oldHome : "";
  // HOME points into the temp dir so the Downloads lookup is under the test's control.
  setenv("HOME", (dir / "home").c_str(), 1);
  writeFile(config.logFilepath(), "first\nsecond\n");

  // Without a Downloads folder the copy yields no path. Once it exists, the copy lands there with
  // an "mp_log_" prefix and identical content.
  EXPECT_FALSE(ui::copyLogToDownloads(*context.config).has_value());  // no Downloads folder
  fs::create_directories(dir / "home" / "Downloads");
  auto copied = ui::copyLogToDownloads(*context.config);
  ASSERT_TRUE(copied.has_value());
  EXPECT_EQ(fs::path(*copied).parent_path(), dir / "home" / "Downloads");
  EXPECT_TRUE(fs::path(*copied).filename().string().starts_with("mp_log_"));
  EXPECT_EQ(readFile(*copied), "first\nsecond\n");

  // The old HOME is restored, or unset if there was none.
  if (oldHome)
    setenv("HOME", savedHome.c_str(), 1);
  else
    unsetenv("HOME");
}

TEST_F(SettingsTest, DeveloperPageShowsTheLogTail) {
  writeFile(config.logFilepath(), "one\nP: \x1b[31mtwo\x1b[0m\n");
  ui::DeveloperSettings page(context);
  // The log tail is shown with ANSI colour codes stripped and the final newline dropped.
  EXPECT_EQ(page.logLabel().get_text(), "one\nP: two");
}

}  // namespace
}  // namespace tw::test
