// The sync page over real NetworkStates: the network errors and their texts,
// the address choice, activation, and two devices on loopback that discover
// each other, pair with consent on both sides, download with the bar filling,
// refuse a cancelled clean, ask the playlist question and unpair.

#include <gtest/gtest.h>
#include <gtkmm/label.h>
#include <gtkmm/progressbar.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "core/config/config.h"
#include "core/texts/lang.h"
#include "support/temp_dir.h"
#include "sync/network_state.h"
#include "ui/home/home_screen.h"
#include "ui/inputs/select_input.h"
#include "ui/keyboard_bridge.h"
#include "ui/sync/sync_dialogs.h"
#include "ui/sync/sync_page.h"
#include "ui/ui_fixture.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;
using Screen = ui::SyncPage::Screen;
using namespace std::chrono_literals;

struct TestSyncSettings : SyncSettings {
  fs::path music;
  std::string name;
  std::vector<std::string> ips{"127.0.0.1"};
  std::string musicDir() const override { return music.string(); }
  std::string playlistsDir() const override { return music.string(); }
  std::string deviceName() const override { return name; }
  std::vector<std::string> addresses() const override { return ips; }
  void refreshAddresses() override {}
};

// One installation: its folder, settings and sync state.
struct Device {
  Device(const fs::path& folder, const std::string& name) {
    fs::create_directories(folder);
    settings.music = folder;
    settings.name = name;
    network = std::make_unique<NetworkState>(settings);
    network->reloadLibrary = [this] { ++reloads; };
  }
  TestSyncSettings settings;
  std::unique_ptr<NetworkState> network;
  int reloads = 0;
};

std::vector<std::string> labelTexts(Gtk::Widget& root) {
  std::vector<std::string> out;
  for (auto* label : widgetsIn<Gtk::Label>(root))
    if (label->get_mapped()) out.push_back(label->get_text());
  return out;
}

bool shows(Gtk::Widget& root, const std::string& text) {
  auto all = labelTexts(root);
  return std::find(all.begin(), all.end(), text) != all.end();
}

// A mapped button labelled `text`.
Gtk::Button* visibleButton(Gtk::Widget& root, const std::string& text) {
  auto* b = buttonLabelled(root, text);
  return b && b->get_mapped() ? b : nullptr;
}

class SyncPageTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    fs::create_directories(dir / "library");
    config.musicDir = (dir / "library").string();
  }
  void TearDown() override {
    page = nullptr;
    UiFixture::TearDown();
  }
  ui::SyncPage& showPage(NetworkState& network) {
    page = Gtk::make_managed<ui::SyncPage>(context, network);
    show(*page, 900, 600);
    return *page;
  }
  // Made by the tests; they outlive the window and the page observing them.
  Device& device(const std::string& name) {
    devices.push_back(std::make_unique<Device>(dir / name, name));
    return *devices.back();
  }
  std::vector<std::unique_ptr<Device>> devices;
  ui::SyncPage* page = nullptr;
};

TEST(SyncPageTexts, NetworkErrorsInBothLanguages) {
  const std::string retry = "\nConnect to the network and press \"Retry\"";
  const std::vector<std::pair<NetworkError, std::string>> cases{
      {NetworkError::noIp, "No network connection (IP address not found)." + retry},
      {NetworkError::networkUnreachable, "No network connection (Network unavailable)." + retry},
      {NetworkError::badActivation,
       "An error occurred during activation. Make sure you have a network connection and the IP "
       "address is correct." +
           retry},
      {NetworkError::none, "Unknown error"},
  };
  for (const auto& [error, text] : cases)
    EXPECT_EQ(ui::SyncPage::errorText(int(error)), text) << toString(error);
  setGlobalLang(ruLang());
  const std::string ru = ui::SyncPage::errorText(int(NetworkError::noIp));
  setGlobalLang(enLang());
  EXPECT_EQ(ru, ruLang().No_network_connection + " (" + ruLang().IP_address_not_found + ").\n" +
                    ruLang().Connect_to_the_network_and_press_Retry);
}

TEST_F(SyncPageTest, ChoosesTheScreenAndTheAddress) {
  Device& desk = device("Desk");
  desk.settings.ips.clear();
  desk.network->tryInit();
  auto& shown = showPage(*desk.network);
  // No address: the error with "Retry", which finds one.
  EXPECT_EQ(shown.screen(), Screen::error);
  EXPECT_TRUE(shows(shown, ui::SyncPage::errorText(int(NetworkError::noIp))));
  desk.settings.ips = {"127.0.0.1"};
  ASSERT_TRUE(visibleButton(shown, "Retry"));
  visibleButton(shown, "Retry")->clicked();
  settle();
  EXPECT_EQ(shown.screen(), Screen::candidates);
  // One address is text; two are a drop-down with the one in use chosen.
  EXPECT_TRUE(shows(shown, "IP :"));
  EXPECT_TRUE(shows(shown, "127.0.0.1"));
  EXPECT_TRUE(widgetsIn<ui::SelectInput>(shown).empty());
  desk.settings.ips = {"192.168.7.7", "127.0.0.1"};
  desk.network->retry();
  settle();
  auto selects = widgetsIn<ui::SelectInput>(shown);
  ASSERT_EQ(selects.size(), 1u);
  EXPECT_EQ(selects[0]->text(), "192.168.7.7");
  selects[0]->choose(1);
  EXPECT_EQ(desk.network->ip(), "127.0.0.1");
  // A socket error on the way switches everything off and says so.
  desk.network->_setNetworkError(NetworkError::networkUnreachable);
  settle();
  EXPECT_EQ(shown.screen(), Screen::error);
  EXPECT_TRUE(shows(shown, ui::SyncPage::errorText(int(NetworkError::networkUnreachable))));
  // Without a music folder only the folder chooser shows.
  config.musicDir = (dir / "gone").string();
  appState->notifyListeners();
  settle();
  EXPECT_EQ(shown.screen(), Screen::chooseMusicDir);
}

TEST_F(SyncPageTest, TheSidebarEntryOpensThePage) {
  Device& desk = device("Desk");
  desk.network->tryInit();
  context.network = desk.network.get();
  auto* home = Gtk::make_managed<ui::HomeScreen>(context);
  show(*home, 1280, 720);
  auto taps = appState->getSidebarButtonOnTaps();
  ASSERT_GE(taps.size(), 3u);
  taps[2]();  // Settings, Appearance, Sync, ...
  ASSERT_TRUE(pumpUntil([&] { return !widgetsIn<ui::SyncPage>(*home).empty(); }));
  auto* shown = widgetsIn<ui::SyncPage>(*home).front();
  ASSERT_TRUE(visibleButton(*shown, "Activate"));
  visibleButton(*shown, "Activate")->clicked();
  settle(200ms);
  EXPECT_TRUE(visibleButton(*shown, "Deactivate"));
  desk.network->deactivateNetwork();
}

TEST_F(SyncPageTest, TabReachesTheControlsAndEscapeLeaves) {
  Device& desk = device("Desk");
  desk.network->tryInit();
  ui::KeyboardBridge bridge(context, *window);
  auto& shown = showPage(*desk.network);
  auto press = [&](guint key) {
    pressKey(*window, key);
    settle();
  };
  press(GDK_KEY_Tab);
  ASSERT_EQ(window->get_focus(), visibleButton(shown, "Activate"));
  press(GDK_KEY_Return);
  ASSERT_TRUE(desk.network->isNetworkActivated());
  // The page was rebuilt; the focus is on the same control.
  EXPECT_EQ(window->get_focus(), visibleButton(shown, "Deactivate"));
  press(GDK_KEY_Escape);
  EXPECT_EQ(window->get_focus(), nullptr);
  desk.network->deactivateNetwork();
}

TEST_F(SyncPageTest, PairsDownloadsAsksAndUnpairs) {
  Device& desk = device("Desk");
  Device& laptop = device("Laptop");
  for (int i = 1; i <= 5; ++i)
    writeFile(laptop.settings.music / ("t" + std::to_string(i) + ".mp3"),
              std::string(4000 * i, 'a'));
  desk.network->tryInit();
  laptop.network->tryInit();
  auto& shown = showPage(*desk.network);
  ASSERT_EQ(shown.screen(), Screen::candidates);

  // Activation: the address row goes, the list (still empty) comes.
  ASSERT_TRUE(visibleButton(shown, "Activate"));
  visibleButton(shown, "Activate")->clicked();
  ASSERT_TRUE(desk.network->isNetworkActivated());
  settle();
  EXPECT_FALSE(shows(shown, "IP :"));
  EXPECT_TRUE(visibleButton(shown, "Deactivate"));
  laptop.network->activateNetwork();
  ASSERT_TRUE(laptop.network->isNetworkActivated());

  // Discovery both ways over loopback multicast.
  const std::string laptopCard =
      "Laptop 127.0.0.1:" + std::to_string(laptop.network->syncing()->wsHandler->serverPort());
  ASSERT_TRUE(pumpUntil([&] { return shows(shown, laptopCard); }, 5s));
  ASSERT_TRUE(visibleButton(shown, "Pair"));
  auto deskFor = [&]() -> std::optional<PairCandidate> {
    for (const auto& c : laptop.network->candidates())
      if (c.name == "Desk") return c;
    return std::nullopt;
  };
  ASSERT_TRUE(pumpUntil([&] { return deskFor().has_value(); }, 5s));

  // The laptop asks: the desk's row turns into "Accept"; cancelling turns it
  // back within the accept window.
  laptop.network->pair(*deskFor());
  ASSERT_TRUE(pumpUntil([&] { return visibleButton(shown, "Accept") != nullptr; }, 5s));
  laptop.network->cancelPairing();
  ASSERT_TRUE(pumpUntil([&] { return visibleButton(shown, "Pair") != nullptr; }, 2s));

  // Asked again and accepted here: both sides connected, the modes shown.
  laptop.network->pair(*deskFor());
  ASSERT_TRUE(pumpUntil([&] { return visibleButton(shown, "Accept") != nullptr; }, 5s));
  visibleButton(shown, "Accept")->clicked();
  ASSERT_TRUE(pumpUntil([&] { return shown.screen() == Screen::modes; }, 5s));
  EXPECT_TRUE(shows(shown, "Partner: Laptop"));
  for (const char* b : {"Unpair", "Synchronize", "Download", "Clean"})
    EXPECT_TRUE(visibleButton(shown, b)) << b;
  ASSERT_TRUE(pumpUntil([&] { return laptop.network->isShowSyncPage(); }, 5s));
  // Wide: the modes side by side; narrow: one under the other.
  auto modesSideBySide = [&] {
    int x = 0, y = 0;
    visibleButton(shown, "Download")
        ->translate_coordinates(*visibleButton(shown, "Synchronize"), 0, 0, x, y);
    return x > 0 && y == 0;
  };
  for (bool wide : {true, false}) {
    appState->isWide = wide;
    appState->notifyListeners();
    // The rebuilt buttons are placed at the next layout.
    EXPECT_TRUE(pumpUntil([&] { return modesSideBySide() == wide; })) << "wide=" << wide;
  }

  // A download of five files: the bar steps through fifths.
  std::vector<double> fractions;
  ui::Subscription watch(*desk.network, [&] {
    if (auto* bar = shown.progressBar()) {
      fractions.push_back(bar->get_fraction());
      EXPECT_EQ(bar->get_accessible()->get_name(), "File transfer progress");
    }
  });
  visibleButton(shown, "Download")->clicked();
  ASSERT_TRUE(pumpUntil([&] { return desk.reloads == 1 && !desk.network->isSyncing(); }, 20s));
  watch.reset();
  for (int i = 1; i <= 5; ++i)
    EXPECT_TRUE(fs::exists(desk.settings.music / ("t" + std::to_string(i) + ".mp3"))) << i;
  for (int k = 1; k <= 5; ++k)
    EXPECT_NE(std::find_if(fractions.begin(), fractions.end(),
                           [&](double f) { return std::abs(f - k / 5.0) < 1e-9; }),
              fractions.end())
        << k << "/5";
  EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));
  ASSERT_TRUE(pumpUntil([&] { return shown.screen() == Screen::modes; }, 5s));

  // "Clean" then "Cancel" starts nothing.
  writeFile(desk.settings.music / "only-here.mp3", "x");
  visibleButton(shown, "Clean")->clicked();
  Gtk::Window* confirm = nullptr;
  ASSERT_TRUE(pumpUntil([&] {
    for (auto* w : Gtk::Window::list_toplevels())
      if (w != window.get() && w->get_visible() && buttonLabelled(*w, "Cancel")) confirm = w;
    return confirm != nullptr;
  }));
  EXPECT_TRUE(shows(*confirm, "Remove extra files that the partner does not have?"));
  buttonLabelled(*confirm, "Cancel")->clicked();
  settle(200ms);
  EXPECT_FALSE(desk.network->isSyncing());
  EXPECT_TRUE(fs::exists(desk.settings.music / "only-here.mp3"));

  // A playlist both have in other versions: the question comes, "Mine" answers.
  writeFile(desk.settings.music / "p.m3u", "#EXTM3U\nt1.mp3\n");
  writeFile(laptop.settings.music / "p.m3u", "#EXTM3U\nt2.mp3\n");
  ui::PriorityPrompt prompt(*desk.network);
  visibleButton(shown, "Synchronize")->clicked();
  ASSERT_TRUE(pumpUntil([&] { return prompt.dialog() && prompt.dialog()->get_mapped(); }, 10s));
  EXPECT_TRUE(buttonLabelled(*prompt.dialog(), "Partner's"));
  EXPECT_TRUE(buttonLabelled(*prompt.dialog(), "Leave as is"));
  // Escape does not dismiss it.
  GdkEventKey escape{};
  escape.type = GDK_KEY_PRESS;
  escape.keyval = GDK_KEY_Escape;
  escape.window = prompt.dialog()->get_window()->gobj();
  prompt.dialog()->event(reinterpret_cast<GdkEvent*>(&escape));
  settle();
  EXPECT_TRUE(desk.network->isAskingPriority());
  buttonLabelled(*prompt.dialog(), "Mine")->clicked();
  ASSERT_TRUE(pumpUntil([&] { return desk.reloads == 2 && !desk.network->isSyncing(); }, 20s));
  EXPECT_FALSE(prompt.dialog());
  ASSERT_TRUE(pumpUntil(
      [&] { return readFile(laptop.settings.music / "p.m3u") == "#EXTM3U\nt1.mp3\n"; }, 5s));
  // The new files on the laptop's side are the desk's "only-here.mp3".
  EXPECT_TRUE(fs::exists(laptop.settings.music / "only-here.mp3"));

  // Unpair: both sides back to their lists.
  ASSERT_TRUE(pumpUntil([&] { return visibleButton(shown, "Unpair") != nullptr; }, 5s));
  visibleButton(shown, "Unpair")->clicked();
  ASSERT_TRUE(pumpUntil(
      [&] { return shown.screen() == Screen::candidates && !laptop.network->chosenCandidate(); },
      5s));
  EXPECT_TRUE(visibleButton(shown, "Deactivate"));
  desk.network->deactivateNetwork();
  laptop.network->deactivateNetwork();
}

}  // namespace
}  // namespace tw::test
