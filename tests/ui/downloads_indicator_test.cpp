// The downloads indicator of the header over the real downloads registry:
// hidden while nothing downloads, a menu listing the downloads whose close
// marks abort them, and "Nothing downloading" once the last one is gone.
#include <gtkmm/label.h>

#include <string>
#include <vector>

#include "core/async/main_loop.h"
#include "core/texts/lang.h"
#include "plugins/downloads/downloads_state.h"
#include "ui/home/downloads_indicator.h"
#include "ui/ui_fixture.h"

using nlohmann::json;

namespace tw::ui {
namespace {

class DownloadsIndicatorTest : public test::UiFixture {
 protected:
  static Task<json> waitFor(Completer<json> done) {
    auto waiting = done.wait();
    co_return co_await waiting;
  }
  // Registers a download that runs until it is aborted.
  Task<json> start(const std::string& key, const std::string& text) {
    Completer<json> done;
    return downloads.download(
        key, text, [done] { return waitFor(done); },
        [this, key, done]() mutable {
          aborted.push_back(key);
          done.complete(json());
        });
  }
  std::vector<std::string> labels() {
    std::vector<std::string> texts;
    for (auto* label : test::widgetsIn<Gtk::Label>(*overlay)) texts.push_back(label->get_text());
    return texts;
  }
  bool shows(const std::string& text) {
    auto all = labels();
    return std::find(all.begin(), all.end(), text) != all.end();
  }

  DownloadsState downloads;
  std::vector<std::string> aborted;
};

TEST_F(DownloadsIndicatorTest, ListsDownloadsAndAbortsTheOneClosed) {
  auto* indicator = Gtk::make_managed<DownloadsIndicator>(downloads, window.get(), true);
  indicator->set_halign(Gtk::ALIGN_END);
  indicator->set_valign(Gtk::ALIGN_START);
  show(*indicator);
  // With nothing registered in the downloads state, the indicator is already hidden right after it
  // is shown.
  EXPECT_FALSE(indicator->get_visible());

  // Each call registers a download whose task stays pending until its abort callback runs, so both
  // downloads remain in the registry until their close marks are clicked.
  auto first = start("[download](demo):t0", "Low Tide - Morning 1");
  auto second = start("[play](demo):t1", "River 2");
  settle();
  EXPECT_TRUE(indicator->get_visible());

  // The close marks follow the order the downloads were started, so index 0 here belongs to the
  // first download, t0.
  indicator->openMenu(900, 40);
  settle();
  ASSERT_TRUE(indicator->isMenuOpen());
  EXPECT_TRUE(shows("Low Tide - Morning 1"));
  EXPECT_TRUE(shows("River 2"));
  ASSERT_EQ(indicator->closeMarks().size(), 2u);

  indicator->closeMarks()[0]->clicked();
  // The abort callback completes the shared completer with an empty json, which is why the
  // download's task resolves to null.
  EXPECT_TRUE(runUntilDone(first, std::chrono::seconds(5)).is_null());
  settle();
  EXPECT_EQ(aborted, (std::vector<std::string>{"[download](demo):t0"}));
  EXPECT_FALSE(shows("Low Tide - Morning 1"));
  EXPECT_TRUE(shows("River 2"));

  // Once the first download is gone, the remaining one's mark moves to index 0.
  indicator->closeMarks()[0]->clicked();
  runUntilDone(second, std::chrono::seconds(5));
  settle();
  // The open menu switches to the empty text while the indicator itself hides; only closing the
  // menu removes that text.
  EXPECT_TRUE(shows(std::string(lang().Nothing_downloading)));
  EXPECT_FALSE(indicator->get_visible());
  indicator->closeMenu();
  settle();
  EXPECT_FALSE(shows(std::string(lang().Nothing_downloading)));
}

}  // namespace
}  // namespace tw::ui
