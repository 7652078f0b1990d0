// The focus manager over the real application state, the real playback
// controller and the default key table: keys are dispatched as the window
// dispatches them, so namespaces, wrapping and state switches run as they do
// in the player.

#include "input/focus/focus_manager_state.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/async/main_loop.h"
#include "core/config/config.h"
#include "core/log/logger.h"
#include "core/model/dialog_funcs.h"
#include "input/bindings_handler.h"
#include "input/keyboard_handler.h"
#include "library/fs_source/fs_source.h"
#include "playback/gst/gst_audio_player.h"
#include "playback/playback.h"
#include "state/app_state.h"
#include "support/captured_output.h"
#include "support/music_fixtures.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace tw {
namespace {

// The dialog operations an item action gets; closing the menu hands the
// keyboard back as the screens do.
class MenuDialogFuncs : public DialogFuncs {
 public:
  // Holds a reference, so an instance must not outlive the manager it was built with.
  explicit MenuDialogFuncs(FocusManagerState& manager) : manager_(manager) {}

  void showAddToPlaylist(std::function<void(const std::string&)>,
                         std::function<void(const std::string&)>, Tracks) override {
    ++addToPlaylistDialogs;
  }
  void confirm(std::string, std::function<Task<void>()>, std::function<void()>) override {
    ++confirmations;
  }
  // Besides counting, this hands focus back through unfocusActions(), which is how the real "Add
  // to queue" action returns to the queue.
  void closeActions() override {
    ++closes;
    manager_.unfocusActions();
  }

  int addToPlaylistDialogs = 0;
  int confirmations = 0;
  int closes = 0;

 private:
  FocusManagerState& manager_;
};

// The arguments of one showItemDialog call; sectionIndex is 0 for the body's first section and -1
// for the queue.
struct ItemDialogCall {
  int index;
  std::shared_ptr<Item> item;
  int sectionIndex;
};

class FocusManagerTest : public ::testing::Test {
 protected:
  // Order matters here: the environment, music files and config.json are in place before
  // config.init(); AppState must finish initialising before bindings and the manager are built;
  // the listener is added before init() so its first notification is counted.
  void SetUp() override {
    // A sink that discards the audio but keeps real timing, so tracks play without a sound device.
    setenv("MARROWDECK_AUDIO_SINK", "fakesink sync=true", 1);
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    // The old flag is restored in TearDown; debug output is needed for lines such as "Swap state
    // to" that tests search for.
    wasLogDebug_ = Logger::isLogDebug;
    Logger::isLogDebug = true;
    test::beginCapture();
    fs::create_directories(music);
    // Long enough that a track is still playing when the next key arrives.
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3", "d.mp3"})
      fs::copy_file(test::mp3Fixture("vbr-xing.mp3"), music / name);
    fs::create_directories(dir / "data" / "org.tunewright");
    // Points the music source at the copied files, so the body shows them.
    test::writeFile(dir / "data" / "org.tunewright" / "config.json",
                    Json{{"musicSourceDir", music.string()}}.dump());
    config.init();
    playback = std::make_unique<Playback>(std::make_unique<GstAudioPlayer>(), [] {});
    state = std::make_unique<AppState>(config, *playback, nullptr);
    // An ASSERT in SetUp ends the test if initialisation does not finish in 30 seconds.
    ASSERT_TRUE(iterateMainLoopUntil([&] { return state->isInitDone(); }, 30s));
    bindings = std::make_unique<BindingsHandler>(config.keyMappingsFilepath(), keyboard);
    manager = std::make_unique<FocusManagerState>(*state, *playback, *bindings, config);
    manager->addListener([this] {
      ++notifications;
      notifiedStates.push_back(manager->currentName());
    });
    manager->init(screens());
  }

  // Torn down in reverse dependency order: the manager refers to bindings, state and playback, so
  // it goes first, and playback is disposed last.
  void TearDown() override {
    manager.reset();
    bindings.reset();
    state.reset();
    if (playback) playback->dispose();
    // Ends the capture begun in SetUp.
    test::endCapture();
    Logger::isLogDebug = wasLogDebug_;
    unsetenv("XDG_DATA_HOME");
  }

  // Every screen callback only records its call in a fixture field, so tests can check what the
  // window would have done.
  FocusManagerState::Screens screens() {
    FocusManagerState::Screens s;
    s.tapItem = [this](int index, int uid) { taps.emplace_back(index, uid); };
    s.showItemDialog = [this](int index, std::shared_ptr<Item> item, int section) {
      itemDialogs.push_back({index, std::move(item), section});
    };
    s.showCurrItemDialog = [this] { ++currItemDialogs; };
    // Reads searchFocused, which the search-key test sets per case.
    s.isSearchFocused = [this] { return searchFocused; };
    s.focusSearchField = [this] { ++searchFocusRequests; };
    s.unfocusInput = [this](void* node) { unfocusedNodes.push_back(node); };
    s.closeActionsMenu = [this] { ++menuCloses; };
    return s;
  }

  // Dispatches a key code as the window does; true when something was bound to it.
  bool press(const std::string& keyCode) { return keyboard.handleKeyCode(keyCode); }

  // What was logged since the last call.
  std::string takeLog() {
    std::string out = test::endCapture();
    test::beginCapture();
    return out;
  }

  // Throws rather than using ASSERT, because gtest ASSERTs only work in functions returning void.
  const SectionDescr& firstSection() const {
    auto page = std::dynamic_pointer_cast<MusicPageDescr>(state->currPage());
    if (!page || page->sectionlist.empty()) throw std::runtime_error("no music page on screen");
    return page->sectionlist.front();
  }

  // Copies the source's music items into the type the queue loads.
  PlaybackQueue::Items tracks() const {
    return {state->fsSource().musicItems().begin(), state->fsSource().musicItems().end()};
  }

  // Runs the main loop until done() holds or 10 seconds pass; used where results arrive
  // asynchronously.
  bool waitFor(const std::function<bool()>& done) { return iterateMainLoopUntil(done, 10s); }

  test::TempDir dir;
  fs::path music = dir / "music";
  Config config;
  std::unique_ptr<Playback> playback;
  std::unique_ptr<AppState> state;
  KeyboardHandler keyboard;
  std::unique_ptr<BindingsHandler> bindings;
  std::unique_ptr<FocusManagerState> manager;

  int notifications = 0;
  std::vector<std::string> notifiedStates;
  std::vector<std::pair<int, int>> taps;
  std::vector<ItemDialogCall> itemDialogs;
  int currItemDialogs = 0;
  bool searchFocused = false;
  int searchFocusRequests = 0;
  std::vector<void*> unfocusedNodes;
  int menuCloses = 0;

 private:
  bool wasLogDebug_ = false;
};

// After init, BodyNav is current, every binding is named "<state>.<action>", only BodyNav's
// bindings are active, and each one carries its row of the default table.
TEST_F(FocusManagerTest, InitMakesBodyNavCurrentWithEveryStateNamespaced) {
  EXPECT_TRUE(manager->isInitialized());
  EXPECT_EQ(manager->currentName(), "BodyNav");
  EXPECT_GE(notifications, 1);

  const std::set<std::string> lists{"focus_up", "focus_down", "to_top", "to_bottom"};
  const std::set<std::string> playbackKeys{"toggle_playback", "play_prev",
                                           "play_next",       "shuffle",
                                           "toggle_repeat",   "show_current_item_dialog"};
  // Returns own extended with the shared list-move and playback actions.
  auto with = [](std::set<std::string> own, const std::set<std::string>& a,
                 const std::set<std::string>& b = {}) {
    own.insert(a.begin(), a.end());
    own.insert(b.begin(), b.end());
    return own;
  };
  const std::map<std::string, std::set<std::string>> expected{
      {"BodyNav", with({"choose", "focus_left_pane", "focus_right_pane", "to_prev_tab",
                        "to_next_tab", "back", "show_item_dialog", "focus_search"},
                       lists, playbackKeys)},
      {"QueueNav", with({"choose", "focus_left_pane", "show_item_dialog", "focus_search"}, lists,
                        playbackKeys)},
      {"SidebarNav",
       with({"choose", "focus_right_pane", "focus_search", "back"}, lists, playbackKeys)},
      {"Input", {"unfocus", "prev_suggestion", "next_suggestion"}},
      {"Actions", with({"choose"}, lists)},
  };

  std::map<std::string, std::set<std::string>> found;
  std::map<std::string, size_t> counts;
  const auto& defaults = BindingsHandler::defaultMappings();
  for (const auto& [fullName, binding] : bindings->bindings()) {
    const auto dot = fullName.find('.');
    ASSERT_NE(dot, std::string::npos) << fullName;
    const std::string ns = fullName.substr(0, dot);
    found[ns].insert(binding->getName());
    ++counts[ns];
    EXPECT_EQ(binding->isActive(), ns == "BodyNav") << fullName;
    EXPECT_EQ(BindingsHandler::Json(binding->keyCodes), defaults.at(binding->getName()))
        << fullName;
  }
  EXPECT_EQ(found, expected);
  // Counting next to the set shows that no action is bound twice in one namespace.
  for (const auto& [ns, actions] : expected) EXPECT_EQ(counts[ns], actions.size()) << ns;

  // Key-down for most actions; the search key on release; list moves repeat.
  EXPECT_TRUE(keyboard.isRegistered("[down] J"));
  EXPECT_TRUE(keyboard.isRegistered("[repeat] Arrow Down"));
  // The left-pane key fires on key-down only, unlike list moves.
  EXPECT_FALSE(keyboard.isRegistered("[repeat] <Ctrl>-H"));
  EXPECT_TRUE(keyboard.isRegistered("[up] /"));
  EXPECT_FALSE(keyboard.isRegistered("[down] /"));
  // Escape is bound only in Input, which is not active now.
  EXPECT_FALSE(keyboard.isRegistered("[down] Escape"));  // Input only
}

TEST_F(FocusManagerTest, PaneKeysSwitchStatesAndEachPaneKeepsItsIndex) {
  ASSERT_EQ(firstSection().itemlist.size(), 4u);
  ASSERT_EQ(state->getSidebarButtonOnTaps().size(), 5u);  // four pages and the music folder

  struct Step {
    const char* keyCode;
    bool bound;  // something in the current state reacts to it
    const char* expectedState;
    int bodyIdx, sidebarIdx;
  };
  // Trace: J moves the body 0→1; <Ctrl>-H goes to the sidebar and then does nothing there; J and G
  // move the sidebar 0→1→0; <Ctrl>-L returns to the body because no page is chosen, goes on to the
  // queue, then does nothing; <Ctrl>-H and K end on body row 0. The body keeps index 1 throughout.
  const Step steps[] = {
      {"[down] J", true, "BodyNav", 1, 0},
      {"[down] Escape", false, "BodyNav", 1, 0},  // an Input key
      {"[down] <Ctrl>-H", true, "SidebarNav", 1, 0},
      {"[down] <Ctrl>-H", false, "SidebarNav", 1, 0},  // the sidebar has no left pane
      {"[down] J", true, "SidebarNav", 1, 1},
      {"[down] G", true, "SidebarNav", 1, 0},
      {"[down] <Ctrl>-L", true, "BodyNav", 1, 0},  // no button chosen yet
      {"[down] <Ctrl>-L", true, "QueueNav", 1, 0},
      {"[down] <Ctrl>-L", false, "QueueNav", 1, 0},  // nothing right of the queue
      {"[down] <Ctrl>-H", true, "BodyNav", 1, 0},
      {"[down] K", true, "BodyNav", 0, 0},
  };
  for (const auto& s : steps) {
    EXPECT_EQ(press(s.keyCode), s.bound) << s.keyCode;
    EXPECT_EQ(manager->currentName(), s.expectedState) << s.keyCode;
    EXPECT_EQ(manager->bodyNavState->listNav.focusIdx, s.bodyIdx) << s.keyCode;
    EXPECT_EQ(manager->sidebarNavState->listNav.focusIdx, s.sidebarIdx) << s.keyCode;
  }
  // Found because SetUp turned on debug logging.
  EXPECT_NE(takeLog().find("Swap state to: \"SidebarNav\""), std::string::npos);
  // The last notification names the final state, BodyNav.
  EXPECT_EQ(notifiedStates.back(), "BodyNav");
}

TEST_F(FocusManagerTest, SidebarRightPaneStaysAfterAPageAndMovesOnAfterASource) {
  press("[down] <Ctrl>-H");
  ASSERT_EQ(manager->currentName(), "SidebarNav");
  auto& sidebar = *manager->sidebarNavState;

  // Sidebar row 0 opens the settings page and marks a page as chosen.
  press("[down] Enter");  // Settings
  EXPECT_EQ(state->currAppPage, Pages::settings);
  EXPECT_TRUE(sidebar.isPageChosen);
  const int before = notifications;
  // Once a page is chosen, the right-pane key is handled but keeps the sidebar, with no
  // notification.
  EXPECT_TRUE(press("[down] <Ctrl>-L"));
  EXPECT_EQ(manager->currentName(), "SidebarNav");
  EXPECT_EQ(notifications, before) << "staying is no state switch";
  EXPECT_TRUE(press("[up] /"));
  EXPECT_EQ(searchFocusRequests, 0) << "no search field on a settings page";

  // to_bottom lands on row 4, the music folder; opening it clears isPageChosen, so the right-pane
  // key goes on to the body.
  press("[down] <Shift>-G");  // the music folder's button
  EXPECT_EQ(sidebar.listNav.focusIdx, 4);
  press("[down] Enter");
  EXPECT_EQ(state->currAppPage, Pages::source);
  EXPECT_FALSE(sidebar.isPageChosen);
  EXPECT_TRUE(press("[down] <Ctrl>-L"));
  EXPECT_EQ(manager->currentName(), "BodyNav");
}

TEST_F(FocusManagerTest, RightPaneFromTheBodyFollowsTheQueuePanelSetting) {
  struct Case {
    Json wideQueueOpen;  // null: not set
    Json rightPanelOpen;
    const char* expectedState;
  };
  // The queue is reached unless either setting is explicitly false; null stores "not set".
  const Case cases[] = {
      {nullptr, nullptr, "QueueNav"},  // never set: the panel is open
      {true, nullptr, "QueueNav"},    {false, nullptr, "BodyNav"},
      {nullptr, false, "BodyNav"},  // the panel toggle closed it
      {nullptr, true, "QueueNav"},
  };
  for (const auto& c : cases) {
    // Each case starts from the body so earlier cases cannot leak in.
    manager->focusBody();
    ASSERT_EQ(manager->currentName(), "BodyNav");
    config.saveRaw(settings::isWideQueueOpen, c.wideQueueOpen);
    config.saveRaw(settings::isRightPanelOpen, c.rightPanelOpen);
    // The key is always bound in the body; only the resulting state depends on the settings.
    EXPECT_TRUE(press("[down] <Ctrl>-L"));
    EXPECT_EQ(manager->currentName(), c.expectedState)
        << c.wideQueueOpen.dump() << " " << c.rightPanelOpen.dump();
  }
}

TEST_F(FocusManagerTest, OnlyTheInputBindingsListenWhileAnInputHasFocus) {
  press("[down] <Ctrl>-L");
  ASSERT_EQ(manager->currentName(), "QueueNav");
  // Each listener gets its own number in the log: the first obtained is 1, the second 2.
  auto searchField = manager->getInputFocusListener();
  auto textDialog = manager->getInputFocusListener();
  int fieldNode = 0, dialogNode = 0;
  takeLog();

  // Gaining focus records the node and the state to return to, here QueueNav.
  searchField(&fieldNode, true);
  EXPECT_EQ(manager->currentName(), "Input");
  EXPECT_EQ(manager->inputState->focusNode, &fieldNode);
  EXPECT_EQ(manager->inputState->prevState, manager->queueNavState.get());
  std::string log = takeLog();
  EXPECT_NE(log.find("focusNode \"1\" hasFocus: true"), std::string::npos) << log;
  EXPECT_NE(log.find("1: Focus"), std::string::npos) << log;

  // Letters are typed into the field; no pane reacts.
  for (const char* key : {"[down] J", "[down] T", "[down] N", "[down] Enter", "[down] <Ctrl>-H",
                          "[up] /", "[down] I"})
    EXPECT_FALSE(press(key)) << key;
  // T reached no playback binding, so the player never left idle.
  EXPECT_TRUE(playback->isIdle());
  EXPECT_EQ(manager->queueNavState->listNav.focusIdx, 0);

  // Escape only asks the screen to unfocus the node; the switch back waits for the listener's
  // loss-of-focus call.
  EXPECT_TRUE(press("[down] Escape"));
  EXPECT_EQ(unfocusedNodes, std::vector<void*>{&fieldNode});
  EXPECT_EQ(manager->currentName(), "Input") << "the field's listener switches back";

  searchField(&fieldNode, false);
  EXPECT_EQ(manager->currentName(), "QueueNav");
  log = takeLog();
  EXPECT_NE(log.find("focusNode \"1\" hasFocus: false"), std::string::npos) << log;
  EXPECT_NE(log.find("1: UnFocus"), std::string::npos) << log;
  EXPECT_TRUE(press("[down] <Ctrl>-H"));
  EXPECT_EQ(manager->currentName(), "BodyNav");

  // A second input from the body, with its own number.
  textDialog(&dialogNode, true);
  EXPECT_EQ(manager->inputState->prevState, manager->bodyNavState.get());
  EXPECT_NE(takeLog().find("2: Focus"), std::string::npos);
  EXPECT_FALSE(press("[down] J"));
  EXPECT_EQ(manager->bodyNavState->listNav.focusIdx, 0);
  textDialog(&dialogNode, false);
  EXPECT_EQ(manager->currentName(), "BodyNav");
  EXPECT_TRUE(press("[down] J"));
  EXPECT_EQ(manager->bodyNavState->listNav.focusIdx, 1);

  // Losing focus while no input is current changes nothing.
  const int before = notifications;
  // A second loss of focus while Input is not current is ignored, with no notification.
  textDialog(&dialogNode, false);
  EXPECT_EQ(manager->currentName(), "BodyNav");
  EXPECT_EQ(notifications, before);
}

TEST_F(FocusManagerTest, SuggestionKeysRunTheSearchFieldsMovesOnceInstalled) {
  auto listener = manager->getInputFocusListener();
  int node = 0;
  listener(&node, true);
  ASSERT_EQ(manager->currentName(), "Input");
  takeLog();
  // Before moves are installed, the suggestion keys still run and only log their fallbacks.
  EXPECT_TRUE(press("[down] <Ctrl>-P"));
  EXPECT_TRUE(press("[down] <Ctrl>-N"));
  const std::string log = takeLog();
  EXPECT_NE(log.find("dummy - prev"), std::string::npos) << log;
  EXPECT_NE(log.find("dummy - next"), std::string::npos) << log;

  std::vector<std::string> moves;
  // Installed callbacks replace the fallbacks; the state stays Input throughout.
  manager->setSuggestionMoves([&] { moves.push_back("prev"); }, [&] { moves.push_back("next"); });
  EXPECT_TRUE(press("[down] <Ctrl>-N"));
  EXPECT_TRUE(press("[down] <Ctrl>-N"));
  EXPECT_TRUE(press("[down] <Ctrl>-P"));
  EXPECT_EQ(moves, (std::vector<std::string>{"next", "next", "prev"}));
  EXPECT_EQ(takeLog().find("dummy"), std::string::npos);
  EXPECT_EQ(manager->currentName(), "Input");
}

TEST_F(FocusManagerTest, ActionsMenuMovesRunsTheFocusedActionAndReturnsToQueue) {
  playback->load(tracks());
  press("[down] <Ctrl>-L");
  ASSERT_EQ(manager->currentName(), "QueueNav");

  manager->focusActions();
  ASSERT_EQ(manager->currentName(), "Actions");
  auto& actions = *manager->actionsState;
  EXPECT_EQ(actions.prevState, manager->queueNavState.get());

  std::vector<std::string> ran;
  auto recording = [&ran](std::string text) {
    return ItemAction{text, [&ran, text](DialogFuncs&) -> Task<void> {
                        ran.push_back(text);
                        co_return;
                      }};
  };
  auto funcs = std::make_shared<MenuDialogFuncs>(*manager);
  int exits = 0;
  // A stale index; update() resets it to 0 and notifies once.
  actions.listNav.focusIdx = 2;  // left over from an earlier menu
  int before = notifications;
  actions.update({recording("one"), recording("two"), recording("three")}, funcs, [&] { ++exits; });
  EXPECT_EQ(actions.listNav.focusIdx, 0);
  EXPECT_EQ(notifications, before + 1);

  struct Step {
    const char* keyCode;
    int expectedIdx;
  };
  for (const Step& s :
       {Step{"[down] J", 1}, Step{"[down] J", 2}, Step{"[repeat] J", 2}, Step{"[down] K", 1}}) {
    EXPECT_TRUE(press(s.keyCode)) << s.keyCode;
    EXPECT_EQ(actions.listNav.focusIdx, s.expectedIdx) << s.keyCode;
  }
  EXPECT_TRUE(press("[down] Enter"));
  // The action is a coroutine, so the main loop runs until it has recorded its text.
  EXPECT_TRUE(waitFor([&] { return !ran.empty(); }));
  EXPECT_EQ(ran, std::vector<std::string>{"two"});
  EXPECT_EQ(manager->currentName(), "Actions") << "an action that does not close the menu";
  // Pane and playback keys are not part of the menu.
  for (const char* key :
       {"[down] <Ctrl>-H", "[down] <Ctrl>-L", "[down] T", "[down] I", "[up] /", "[down] Escape"})
    EXPECT_FALSE(press(key)) << key;
  EXPECT_EQ(exits, 0);

  // A real action of the player: it closes the menu, then queues the track.
  const int queued = playback->queue.length();
  // The first default action adds the track to the queue and closes the menu through
  // MenuDialogFuncs.
  actions.update(state->getDefaultActions({tracks().front()}), funcs, [&] { ++exits; });
  ASSERT_FALSE(actions.actions.empty());
  EXPECT_TRUE(press("[down] Enter"));  // "Add to queue"
  EXPECT_TRUE(waitFor([&] { return playback->queue.length() == queued + 1; }));
  // One close each from the dialog funcs, the screen's closeActionsMenu and the exit callback, and
  // then the queue is current again.
  EXPECT_EQ(funcs->closes, 1);
  EXPECT_EQ(menuCloses, 1);
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(manager->currentName(), "QueueNav");
  EXPECT_TRUE(press("[down] J"));
  // Queue row 0 moves to 1, so the queue's keys are live again.
  EXPECT_EQ(manager->queueNavState->listNav.focusIdx, 1);
  EXPECT_EQ(ran.size(), 1u);
}

TEST_F(FocusManagerTest, DismissingTheMenuReturnsToThePaneItWasOpenedFrom) {
  struct Case {
    const char* openedFrom;
    const char* key;  // reaches that pane from the body
  };
  for (const Case& c : {Case{"QueueNav", "[down] <Ctrl>-L"}, Case{"SidebarNav", "[down] <Ctrl>-H"},
                        Case{"BodyNav", nullptr}}) {
    manager->focusBody();
    if (c.key) press(c.key);
    ASSERT_EQ(manager->currentName(), c.openedFrom);
    const int closesBefore = menuCloses;
    int exits = 0;
    manager->focusActions();
    manager->actionsState->update({}, std::make_shared<MenuDialogFuncs>(*manager),
                                  [&] { ++exits; });
    // Enter stays bound in an empty menu and runs nothing.
    EXPECT_TRUE(press("[down] Enter"));  // an empty menu has nothing to run
    // Each dismissal calls the screen's close once and the exit callback once, then returns to the
    // pane the menu was opened from.
    manager->unfocusActions();           // dismissed with the mouse
    EXPECT_EQ(manager->currentName(), c.openedFrom);
    EXPECT_EQ(menuCloses, closesBefore + 1) << c.openedFrom;
    EXPECT_EQ(exits, 1) << c.openedFrom;
  }
}

TEST_F(FocusManagerTest, SwitchingExitsEntersThenSwapsNamespacesThenNotifies) {
  press("[down] <Ctrl>-L");
  manager->focusActions();
  std::vector<std::string> seenOnExit;
  // The exit callback takes a snapshot of the state name and registrations while the menu is being
  // left.
  manager->actionsState->update({}, nullptr, [&] {
    // Still the menu's state and keys while it is being left.
    seenOnExit.push_back(manager->currentName());
    seenOnExit.push_back(keyboard.isRegistered("[down] Enter") ? "menu keys" : "no menu keys");
    seenOnExit.push_back(keyboard.isRegistered("[down] <Ctrl>-H") ? "queue keys" : "no queue keys");
  });
  std::vector<std::string> seenOnNotify;
  const auto id = manager->addListener([&] {
    seenOnNotify.push_back(manager->currentName());
    seenOnNotify.push_back(keyboard.isRegistered("[down] <Ctrl>-H") ? "queue keys"
                                                                    : "no queue keys");
  });
  manager->unfocusActions();
  manager->removeListener(id);
  EXPECT_EQ(seenOnExit, (std::vector<std::string>{"Actions", "menu keys", "no queue keys"}));
  // The exit runs while the menu's keys are still registered and the queue's are not; listeners
  // run only after QueueNav's keys are registered.
  EXPECT_EQ(seenOnNotify, (std::vector<std::string>{"QueueNav", "queue keys"}));
}

TEST_F(FocusManagerTest, BodyChooseAndItemDialogUseTheFocusedRowOfTheFirstSection) {
  // A copy, so the checks do not depend on the page object firstSection() referred to.
  const SectionDescr section = firstSection();
  ASSERT_EQ(section.itemlist.size(), 4u);
  const int uid = section.uid;

  EXPECT_TRUE(press("[down] Enter"));
  EXPECT_TRUE(press("[down] J"));
  EXPECT_TRUE(press("[down] Enter"));
  // Each tap passes the focused row and the section's uid: row 0, then row 1 after J.
  EXPECT_EQ(taps, (std::vector<std::pair<int, int>>{{0, uid}, {1, uid}}));

  EXPECT_TRUE(press("[down] I"));
  ASSERT_EQ(itemDialogs.size(), 1u);
  EXPECT_EQ(itemDialogs[0].index, 1);
  EXPECT_EQ(itemDialogs[0].item, section.itemlist[1]);
  // The body reports the section's index, 0, alongside the row.
  EXPECT_EQ(itemDialogs[0].sectionIndex, 0);

  EXPECT_TRUE(press("[down] <Shift>-I"));
  EXPECT_EQ(currItemDialogs, 1);
  EXPECT_EQ(manager->currentName(), "BodyNav");

  // Rows that do not exist (the page got shorter, or the list was empty).
  for (int idx : {4, 10, -1}) {
    manager->bodyNavState->listNav.focusIdx = idx;
    takeLog();
    EXPECT_TRUE(press("[down] Enter"));
    EXPECT_TRUE(press("[down] I"));
    EXPECT_NE(takeLog().find("WARNING: Index is out of bounds - index=" + std::to_string(idx)),
              std::string::npos);
  }
  EXPECT_EQ(taps.size(), 2u);
  EXPECT_EQ(itemDialogs.size(), 1u);
  EXPECT_EQ(manager->currentName(), "BodyNav");
}

TEST_F(FocusManagerTest, QueueChoosePlaysAndPlaybackKeysReachTheController) {
  const auto items = tracks();
  ASSERT_EQ(items.size(), 4u);
  playback->load(items);
  press("[down] <Ctrl>-L");
  ASSERT_EQ(manager->currentName(), "QueueNav");

  // The queue holds tracks, but the player has started none, so the toggle only logs and stays
  // idle.
  EXPECT_TRUE(press("[down] T"));  // nothing loaded yet
  EXPECT_TRUE(playback->isIdle());
  EXPECT_NE(takeLog().find("Idle toggle"), std::string::npos);

  press("[down] J");
  // J then Enter asks the player to play queue row 1, items[1].
  EXPECT_TRUE(press("[down] Enter"));
  // The controller ignores commands until it has finished starting a track.
  ASSERT_TRUE(waitFor([&] {
    return playback->playState() == PlayState::playing &&
           playback->getCurrentMusicItem() == items[1] && !playback->isProcessing();
  }));

  EXPECT_TRUE(press("[down] I"));
  ASSERT_EQ(itemDialogs.size(), 1u);
  EXPECT_EQ(itemDialogs[0].index, 1);
  EXPECT_EQ(itemDialogs[0].item, items[1]);
  // Queue rows report section -1, unlike body rows.
  EXPECT_EQ(itemDialogs[0].sectionIndex, -1);

  EXPECT_TRUE(press("[down] T"));
  EXPECT_TRUE(waitFor(
      [&] { return playback->playState() == PlayState::pause && !playback->isProcessing(); }));

  // The body carries the same playback keys.
  press("[down] <Ctrl>-H");
  ASSERT_EQ(manager->currentName(), "BodyNav");
  // N plays the next track, items[2], from the body as well.
  EXPECT_TRUE(press("[down] N"));
  EXPECT_TRUE(waitFor([&] {
    return playback->getCurrentMusicItem() == items[2] &&
           playback->playState() == PlayState::playing;
  }));
  EXPECT_TRUE(press("[down] R"));
  // One press of R changes the queue's repeat state to repeatAll.
  EXPECT_EQ(playback->queue.repeatState(), RepeatState::repeatAll);
  EXPECT_TRUE(taps.empty()) << "playback keys never tap a body row";
}

TEST_F(FocusManagerTest, EmptyQueueMovesToMinusOneAndChooseDoesNothing) {
  press("[down] <Ctrl>-L");
  ASSERT_EQ(manager->currentName(), "QueueNav");
  auto& nav = manager->queueNavState->listNav;
  takeLog();

  int before = notifications;
  // With zero rows the move warns about index 0 of length 0, sets -1 and notifies; a second J
  // stays at -1.
  EXPECT_TRUE(press("[down] J"));
  EXPECT_EQ(nav.focusIdx, -1);
  EXPECT_EQ(notifications, before + 1);
  EXPECT_NE(takeLog().find("WARNING: Index is out of bounds - index=0, length=0"),
            std::string::npos);
  EXPECT_TRUE(press("[down] J"));
  EXPECT_EQ(nav.focusIdx, -1);

  EXPECT_TRUE(press("[down] Enter"));
  EXPECT_TRUE(press("[down] I"));
  EXPECT_TRUE(itemDialogs.empty());
  EXPECT_TRUE(playback->isIdle());
  EXPECT_EQ(takeLog().find("playByIdx_n"), std::string::npos) << "nothing asked to play";
}

TEST_F(FocusManagerTest, AShrunkQueuePutsTheNextMoveOnTheLastTrack) {
  auto items = tracks();
  playback->load(items);
  press("[down] <Ctrl>-L");
  press("[down] <Shift>-G");
  ASSERT_EQ(manager->queueNavState->listNav.focusIdx, 3);
  // The queue now has 2 rows while the focus is still 3; K lands on the last row, 1, rather than
  // 2.
  playback->load({items[0], items[1]});
  EXPECT_TRUE(press("[down] K"));
  EXPECT_EQ(manager->queueNavState->listNav.focusIdx, 1);
}

TEST_F(FocusManagerTest, CalcIndexLandsOnTheFirstFullyVisibleRowOncePerLayout) {
  struct Case {
    double scrollOffset;
    int expectedIdx;
  };
  auto& body = *manager->bodyNavState;
  // The numbers match rows 68 high and index = ceil(offset / 68): 68→1, 69→2 because row 1 is cut
  // off, 300→5, 680→10.
  for (const Case& c : {Case{0, 0}, Case{68, 1}, Case{69, 2}, Case{300, 5}, Case{680, 10}}) {
    body.listNav.focusIdx = 3;
    // The flag asks for one recalculation, and the first calcIndex() clears it.
    manager->needsIndexRecalc = true;
    EXPECT_EQ(body.calcIndex(c.scrollOffset), c.expectedIdx) << c.scrollOffset;
    EXPECT_EQ(body.listNav.focusIdx, c.expectedIdx) << c.scrollOffset;
    EXPECT_FALSE(manager->needsIndexRecalc);
    // Later draws of the same layout keep the row the user moved to.
    body.listNav.focusIdx = 2;
    // Without the flag, calcIndex() returns the current index unchanged.
    EXPECT_EQ(body.calcIndex(c.scrollOffset), 2) << c.scrollOffset;
  }
}

TEST_F(FocusManagerTest, FollowingTheUsersScrollNotifiesOnlyWhenTheFocusMoved) {
  playback->load(tracks());
  struct Pane {
    const char* name;
    std::function<bool(const ListNavigatorScrollProps&)> putFocusInScrollU;
    SimpleListNavigator& nav;
  };
  auto& body = *manager->bodyNavState;
  auto& queue = *manager->queueNavState;
  const Pane panes[] = {
      {"body", [&](const auto& p) { return body.putFocusInScrollU(p); }, body.listNav},
      {"queue", [&](const auto& p) { return queue.putFocusInScrollU(p); }, queue.listNav},
  };
  // Two rows of 68 visible, scrolled to the top.
  const ListNavigatorScrollProps props{68, 0, 136};
  for (const auto& pane : panes) {
    pane.nav.focusIdx = 3;
    int before = notifications;
    EXPECT_TRUE(pane.putFocusInScrollU(props)) << pane.name;
    // Row 3 is out of view, so the focus moves to row 1, the last visible row, with one
    // notification.
    EXPECT_EQ(pane.nav.focusIdx, 1) << pane.name;
    EXPECT_EQ(notifications, before + 1) << pane.name;
    before = notifications;
    // The focus is already visible, so nothing changes and there is no notification.
    EXPECT_FALSE(pane.putFocusInScrollU(props)) << pane.name;
    EXPECT_EQ(notifications, before) << pane.name;
  }
}

TEST_F(FocusManagerTest, SidebarClicksSwitchToTheSidebarOnce) {
  int before = notifications;
  manager->onSidebarClick(1);  // Appearance
  EXPECT_EQ(manager->currentName(), "SidebarNav");
  EXPECT_EQ(manager->sidebarNavState->listNav.focusIdx, 1);
  EXPECT_EQ(state->currAppPage, Pages::appearance);
  EXPECT_TRUE(manager->sidebarNavState->isPageChosen);
  // Coming from the body gives two notifications: the state switch, then the button press.
  EXPECT_EQ(notifications, before + 2);  // the switch, then the button

  before = notifications;
  takeLog();
  manager->onSidebarClick(4);  // the music folder, while already in the sidebar
  EXPECT_EQ(manager->currentName(), "SidebarNav");
  EXPECT_EQ(manager->sidebarNavState->listNav.focusIdx, 4);
  EXPECT_EQ(state->currAppPage, Pages::source);
  EXPECT_FALSE(manager->sidebarNavState->isPageChosen);
  // Already in the sidebar, only the button notifies, and no swap is logged.
  EXPECT_EQ(notifications, before + 1);
  EXPECT_EQ(takeLog().find("Swap state"), std::string::npos);

  // A button that does not exist is not pressed.
  manager->onSidebarClick(9);
  // Index 9 is past the five buttons, so the focus stays on 4.
  EXPECT_EQ(manager->sidebarNavState->listNav.focusIdx, 4);
}

TEST_F(FocusManagerTest, ClosingTheRightPanelFocusesTheBody) {
  press("[down] <Ctrl>-L");
  ASSERT_EQ(manager->currentName(), "QueueNav");
  manager->focusBody();
  EXPECT_EQ(manager->currentName(), "BodyNav");
  // The body's right-pane key is registered again after leaving the queue.
  EXPECT_TRUE(keyboard.isRegistered("[down] <Ctrl>-L"));
  const int before = notifications;
  manager->focusBody();
  EXPECT_EQ(notifications, before) << "already there";
}

TEST_F(FocusManagerTest, BeforeInitSidebarClicksOnlyOpenThePage) {
  // A second manager that is never initialised, over the same bindings and keyboard.
  FocusManagerState fresh(*state, *playback, *bindings, config);
  EXPECT_FALSE(fresh.isInitialized());
  // Before init, a sidebar click only opens the page.
  fresh.onSidebarClick(2);
  EXPECT_EQ(state->currAppPage, Pages::sync);
  int node = 0;
  fresh.focusBody();
  fresh.focusActions();
  fresh.getInputFocusListener()(&node, true);
  fresh.getInputFocusListener()(&node, false);
  fresh.setSuggestionMoves([] {}, [] {});
  // The other calls leave it uninitialised and do not disturb the initialised manager's keys.
  EXPECT_FALSE(fresh.isInitialized());
  // The initialised manager's keys are untouched.
  EXPECT_EQ(manager->currentName(), "BodyNav");
  EXPECT_TRUE(press("[down] J"));
  EXPECT_EQ(manager->bodyNavState->listNav.focusIdx, 1);
}

TEST_F(FocusManagerTest, SearchKeyRequestsTheSearchFieldWhereThereIsOne) {
  struct Case {
    const char* what;
    std::function<void()> setUp;
    bool searchHasFocus;
    int expectedRequests;
  };
  auto& m = *manager;
  // A request is expected only when there is a search field and it is not already focused; after a
  // settings page there is none.
  const Case cases[] = {
      {"body", [&] { m.focusBody(); }, false, 1},
      {"body, field already focused", [&] { m.focusBody(); }, true, 0},
      {"queue", [&] { press("[down] <Ctrl>-L"); }, false, 1},
      {"sidebar after a page", [&] { m.onSidebarClick(0); }, false, 0},
      {"sidebar after a source", [&] { m.onSidebarClick(4); }, false, 1},
  };
  for (const auto& c : cases) {
    m.focusBody();
    c.setUp();
    searchFocused = c.searchHasFocus;
    searchFocusRequests = 0;
    takeLog();
    // Key-down is never bound, so the press would type into the field; the key acts on release.
    EXPECT_FALSE(press("[down] /")) << c.what << ": the key-down would type into the field";
    EXPECT_TRUE(press("[up] /")) << c.what;
    EXPECT_EQ(searchFocusRequests, c.expectedRequests) << c.what;
    EXPECT_EQ(takeLog().find("focus search") != std::string::npos, c.expectedRequests > 0)
        << c.what;
  }
}

TEST_F(FocusManagerTest, TabAndBackKeysDriveTheApplicationState) {
  auto& fsSource = state->fsSource();
  ASSERT_EQ(fsSource.navType(), NavType::tabs);
  ASSERT_EQ(fsSource.currTabIdx(), 0);
  struct Step {
    const char* keyCode;
    int expectedTab;
  };
  // From tab 0: next, next, prev, next, prev, prev reach 1,2,1,2,1,0; H on tab 0 then goes to tab
  // 3.
  for (const Step& s : {Step{"[down] L", 1}, Step{"[down] Arrow Right", 2}, Step{"[down] H", 1},
                        Step{"[down] <Ctrl>-Tab", 2}, Step{"[down] <Ctrl>-<Shift>-Tab", 1},
                        Step{"[down] Arrow Left", 0}, Step{"[down] H", 3}}) {
    EXPECT_TRUE(press(s.keyCode)) << s.keyCode;
    // The tab index is polled through the main loop rather than read right after the press.
    EXPECT_TRUE(waitFor([&] { return fsSource.currTabIdx() == s.expectedTab; }))
        << s.keyCode << ": tab " << fsSource.currTabIdx();
  }

  struct BackCase {
    const char* fromState;
    const char* subPage;
    const char* expectedSubPage;
  };
  // Back from the Log subpage of settings returns to Main, from the body or the sidebar; on Main
  // it stays, and the page stays settings.
  for (const BackCase& c :
       {BackCase{"BodyNav", "Log", "Main"}, BackCase{"SidebarNav", "Log", "Main"},
        BackCase{"BodyNav", "Main", "Main"}}) {
    manager->focusBody();
    if (std::string(c.fromState) == "SidebarNav") press("[down] <Ctrl>-H");
    ASSERT_EQ(manager->currentName(), c.fromState);
    state->currAppPage = Pages::settings;
    state->settings.currSubPage = c.subPage;
    EXPECT_TRUE(press("[down] <Ctrl>-O"));
    EXPECT_EQ(state->settings.currSubPage, c.expectedSubPage) << c.fromState;
    EXPECT_EQ(state->currAppPage, Pages::settings) << c.fromState;
  }
  // The queue has no back key.
  press("[down] <Ctrl>-L");
  // The queue has no back binding, so <Ctrl>-O is unhandled there.
  EXPECT_FALSE(press("[down] <Ctrl>-O"));
}

}  // namespace
}  // namespace tw
