// The Plugins page on a real window against the shipped plugin server on
// 127.0.0.1: the disclaimer, the catalogue with its pages and orders, a
// plugin's description (Markdown shown as text, never fetched or run), the
// server list, and a plugin's controls.
#include <arpa/inet.h>
#include <gtkmm/entry.h>
#include <gtkmm/label.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/textview.h>

#include "core/async/main_loop.h"
#include "core/config/config.h"
#include "core/texts/lang.h"
#include "plugins/manager/plugin_manager.h"
#include "state/plugins_pages_state.h"
#include "support/http_server.h"
#include "support/plugin_server_process.h"
#include "support/zip_builder.h"
#include "ui/inputs/checkbox_input.h"
#include "ui/inputs/text_input.h"
#include "ui/plugins/install_progress.h"
#include "ui/plugins/markdown_view.h"
#include "ui/plugins/plugin_controls_body.h"
#include "ui/plugins/plugins_page.h"
#include "ui_fixture.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <set>

namespace tw::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Collects the text of every Gtk::Label that widgetsIn finds under root, in the order it yields
// them; hasLabel and the tests compare against these exact strings.
std::vector<std::string> labelTexts(Gtk::Widget& root) {
  std::vector<std::string> out;
  for (auto* l : widgetsIn<Gtk::Label>(root)) out.push_back(l->get_text());
  return out;
}

// True only when one label's whole text equals text; a label that merely contains it does not
// count.
bool hasLabel(Gtk::Widget& root, const std::string& text) {
  auto texts = labelTexts(root);
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Returns the first widget under root whose accessible name equals name, or nullptr when none
// matches. The tests find card and page buttons this way, by names built from an action word and
// the plugin's title.
Gtk::Widget* named(Gtk::Widget& root, const std::string& name) {
  for (auto* w : widgetsIn<Gtk::Widget>(root))
    if (w->get_accessible()->get_name() == name) return w;
  return nullptr;
}

// Each test gets a served folder of 12 plugins: p-10 to p-20 plus fancy. The catalogue count and
// its three pages in the browse test rest on that number.
class PluginsPageTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    fs::create_directories(dir / "served");
    // Eleven passes, i from 0 to 10, give the names p-10 through p-20, all at version 1.0.0.
    for (int i = 0; i < 11; ++i)
      writeTestPlugin(dir / "served", "p-" + std::to_string(10 + i), "1.0.0");
    // The author given here is what the info page later shows as "Author: Ann".
    writeTestPlugin(dir / "served", "fancy", "2.0.0", R"({"title": "Fancy", "author": "Ann"})");
    // The README mixes a heading, a <br>, a link, a script tag and an image on a loopback port.
    // The browse test expects the <br> as a line break and the link reduced to its text. It also
    // expects the script kept as literal text and the image left as "[huge]".
    writeFile(dir / "served" / "fancy" / "README.md",
              "# Fancy\n\nFirst<br>second [site](https://example.org/x)\n\n"
              "<script>alert(1)</script>\n\n![huge](http://127.0.0.1:9/huge.png)\n");
    // The shipped plugin server, serving the folder above and keeping its own data apart.
    server = std::make_unique<PluginServerProcess>(dir / "served", dir / "server-data", 5);
    // No plugin manager is passed (nullptr), so these tests cover browsing only; the install test
    // builds its own state with a manager. Snack bar texts land in snackBars, and the language is
    // always "en".
    pages = std::make_unique<PluginsPagesState>(
        config, *appState, nullptr, nullptr,
        PluginsPagesState::Services{[this](std::string t) { snackBars.push_back(t); },
                                    [] { return std::string("en"); }});
  }
  void TearDown() override {
    // The screen observes the state: it goes first, as in the player.
    closeShown();
    // The state goes before the server process, and both go before the base fixture, whose config
    // and appState the state was built from.
    pages.reset();
    server.reset();
    UiFixture::TearDown();
  }
  // Takes the widget under test off the window and frees it.
  void closeShown() {
    // Does nothing when the overlay is empty, so a test may call it before TearDown calls it
    // again.
    if (auto* child = overlay->get_child()) {
      overlay->remove();
      delete child;
    }
  }
  // The page's link opener only records URLs in opened, and its leave callback only counts into
  // left, so nothing leaves the test window. The returned page stays owned by the overlay until
  // closeShown.
  ui::PluginsPage& makePage() {
    auto* page = Gtk::make_managed<ui::PluginsPage>(ui::PluginsPageDeps{
        *pages, window.get(), [this](const std::string& url) { opened.push_back(url); },
        [this] { ++left; }});
    show(*page);
    return *page;
  }

  std::unique_ptr<PluginServerProcess> server;
  // Outlives the state, which TearDown ends first.
  std::unique_ptr<PluginManager> manager;
  std::unique_ptr<PluginsPagesState> pages;
  // Every URL the page asked to open, in order.
  std::vector<std::string> opened;
  // How many times the page asked to leave.
  int left = 0;
};

TEST_F(PluginsPageTest, DisclaimerLinksBackAndContinue) {
  auto& page = makePage();
  // The page opens on the disclaimer while isPluginsDisclaimerRead is unset.
  ASSERT_TRUE(hasLabel(page, lang().phrase__plugin_welcome));
  buttonLabelled(page, lang().Terms_of_Service__ablative)->clicked();
  // Back leaves the page without accepting: the flag stays false, as checked two lines on.
  buttonLabelled(page, lang().Back)->clicked();
  EXPECT_EQ(opened, std::vector<std::string>{lang().link__Terms_of_Service});
  EXPECT_EQ(left, 1);
  EXPECT_FALSE(config.value(settings::isPluginsDisclaimerRead));
  buttonLabelled(page, lang().Continue)->clicked();
  // Continue saves the flag; settle lets the page rebuild into its My plugins screen.
  settle();
  EXPECT_TRUE(config.value(settings::isPluginsDisclaimerRead));
  EXPECT_TRUE(buttonLabelled(page, lang().My_plugins) != nullptr);
}

TEST_F(PluginsPageTest, BrowsesPagesOpensAPluginAndEditsServers) {
  // Saved before the page is built, so the page opens past the disclaimer.
  config.save(settings::isPluginsDisclaimerRead, true);
  auto& page = makePage();
  buttonLabelled(page, lang().Download_plugins)->clicked();
  // Index 0 is the default server, so the added one is chosen as 1.
  pages->addServer(server->url() + "/api");
  pages->chooseServer(1);
  // The task is kept alive while pumpUntil waits for the catalogue's answer.
  auto loading = pages->loadHomeAsync();
  ASSERT_TRUE(pumpUntil([&] { return pages->catalogue().answer.has_value(); }));
  settle();
  // The count matches the 12 plugins written in SetUp.
  EXPECT_TRUE(hasLabel(page, "12 " + std::string(lang().plugins__genetive)));
  // Page 1 of 3: "1", "2", "3", ">".
  ASSERT_NE(buttonLabelled(page, ">"), nullptr);
  buttonLabelled(page, ">")->clicked();
  // Waits on the state's page number, since the widgets rebuild only after the state changes.
  ASSERT_TRUE(pumpUntil([&] { return pages->catalogue().page == 2; }));
  settle();
  EXPECT_NE(buttonLabelled(page, "<"), nullptr);

  // A search submitted from the field, then the plugin's page.
  auto* search = widgetsIn<Gtk::Entry>(page).front();
  search->set_text("fancy");
  search->activate();
  ASSERT_TRUE(pumpUntil([&] { return pages->catalogue().search == "fancy"; }));
  settle();
  // The card's Open button is found by its accessible name, "Open" plus the plugin's title.
  auto* open = named(page, std::string(lang().Open) + " Fancy");
  ASSERT_NE(open, nullptr);
  dynamic_cast<Gtk::Button*>(open)->clicked();
  ASSERT_TRUE(pumpUntil([&] { return pages->currentPage() == "info"; }));
  settle();
  // The info screen holds exactly one MarkdownView, whose plain text shows how the README was
  // rendered.
  auto views = widgetsIn<ui::MarkdownView>(page);
  ASSERT_EQ(views.size(), 1u);
  std::string text = views[0]->plainText();
  EXPECT_NE(text.find("First\nsecond site"), std::string::npos) << text;
  EXPECT_NE(text.find("<script>alert(1)</script>"), std::string::npos) << text;
  EXPECT_NE(text.find("[huge]"), std::string::npos) << text;
  EXPECT_TRUE(hasLabel(page, std::string(lang().Author) + ": Ann"));
  EXPECT_TRUE(pages->canBack());
  // back() returns false here, yet the state still moves back to the catalogue.
  EXPECT_FALSE(pages->back());
  EXPECT_EQ(pages->currentPage(), "browsePlugins");

  // Removing the chosen server chooses the default one.
  pages->removeServer(1);
  EXPECT_EQ(pages->selectedServer(), 0);
  EXPECT_TRUE(config.pluginsServerUrlList().empty());
  // A dead or unparsable server: the page says so and offers a retry.
  pages->addServer("http://");
  pages->chooseServer(1);
  auto failing = pages->loadHomeAsync();
  ASSERT_TRUE(pumpUntil([&] { return pages->isNetworkError(); }));
  settle();
  EXPECT_TRUE(hasLabel(page, lang().Network_error));
  EXPECT_NE(buttonLabelled(page, lang().Retry), nullptr);
}

// The smallest width GTK will give the widget; a screen fits a window when this is at most the
// window's width.
int minimumWidth(Gtk::Widget& widget) {
  int minimum = 0, natural = 0;
  widget.get_preferred_width(minimum, natural);
  return minimum;
}

// A phone-sized window: every screen of the page fits its width.
TEST_F(PluginsPageTest, EveryScreenFitsANarrowWindow) {
  // The width of a narrow phone screen, in pixels.
  constexpr int kNarrow = 360;
  auto& page = makePage();
  EXPECT_LE(minimumWidth(page), kNarrow) << "disclaimer";
  // Accepted on the state directly; the page follows through its listener after settle.
  pages->acceptDisclaimer();
  settle();
  EXPECT_LE(minimumWidth(page), kNarrow) << "my plugins";
  pages->addServer(server->url() + "/api");
  pages->chooseServer(1);
  // Choosing the tab alone starts the catalogue load; no loadHomeAsync call is needed.
  pages->chooseTab(PluginsPagesState::kDownloadPlugins);
  ASSERT_TRUE(pumpUntil([&] { return pages->catalogue().answer.has_value(); }));
  settle();
  EXPECT_LE(minimumWidth(page), kNarrow) << "catalogue";
  // Opens the info screen by the plugin's name; the task lives until the wait ends.
  auto opening = pages->openInfoAsync("fancy");
  ASSERT_TRUE(pumpUntil([&] { return pages->currentPage() == "info"; }));
  settle();
  EXPECT_LE(minimumWidth(page), kNarrow) << "plugin page";
}

// The controls a keyboard user must reach: shown, enabled, focusable.
std::set<Gtk::Widget*> controlsOf(Gtk::Widget& root) {
  // A result set, so order does not matter; it is compared with what Tab reaches. Scrolled windows
  // are left out even when they can take the focus.
  std::set<Gtk::Widget*> out;
  for (auto* w : widgetsIn<Gtk::Widget>(root))
    if (w->get_can_focus() && w->get_is_drawable() && w->is_sensitive() &&
        !dynamic_cast<Gtk::ScrolledWindow*>(w))
      out.insert(w);
  return out;
}

// Where the focus ring is seen: the widget lies (at least partly) inside the
// part of every scrolling area around it that is on screen.
bool onScreen(Gtk::Widget& w) {
  // Walks every ancestor; only scrolled windows limit what is seen, and only vertically.
  for (auto* up = w.get_parent(); up; up = up->get_parent()) {
    auto* scroller = dynamic_cast<Gtk::ScrolledWindow*>(up);
    if (!scroller) continue;
    int x = 0, y = 0;
    if (!w.translate_coordinates(*scroller, 0, 0, x, y)) return false;
    // Hidden when the widget ends above the scroller's top or starts below its bottom. A 30 px
    // widget at y = -29 still shows 1 px; at y = -30 it is out of sight.
    if (y + w.get_allocated_height() <= 0 || y >= scroller->get_allocated_height()) return false;
  }
  return true;
}

// Tabs through the page from its first control: returns what took the focus,
// in order, checking on the way that each has a name and a visible focus.
std::vector<Gtk::Widget*> tabThrough(Gtk::Window& window, Gtk::Widget& page,
                                     const std::string& screen) {
  std::vector<Gtk::Widget*> visited;
  // With no focus, the first Tab lands on the window's first focusable control.
  window.unset_focus();
  // At most 200 presses, so the loop ends even if the focus never comes back to the first control.
  for (int i = 0; i < 200; ++i) {
    pressKey(window, GDK_KEY_Tab);
    // The predicate never holds, so this just runs the main loop for 20 ms and lets the key be
    // handled.
    iterateMainLoopUntil([] { return false; }, std::chrono::milliseconds(20));
    Gtk::Widget* focus = window.get_focus();
    // Focus outside the page, on the window's other widgets, is skipped and not recorded.
    if (!focus || !focus->is_ancestor(page)) continue;
    // Back at the first control the page visited: one full round is done.
    if (!visited.empty() && focus == visited.front()) break;
    visited.push_back(focus);
    std::string what = screen + ", control " + std::to_string(visited.size());
    EXPECT_FALSE(std::string(focus->get_accessible()->get_name()).empty()) << what;
    EXPECT_TRUE(gtk_widget_has_visible_focus(focus->gobj())) << what;
    int outline = 0;
    auto* style = focus->get_style_context()->gobj();
    // Reads the CSS outline width for the focused widget's current state through the C API; a zero
    // outline means no ring is drawn.
    gtk_style_context_get(style, gtk_style_context_get_state(style), "outline-width", &outline,
                          nullptr);
    EXPECT_GT(outline, 0) << what << " has no focus ring";
    EXPECT_TRUE(onScreen(*focus)) << what << " is scrolled out of sight";
  }
  return visited;
}

TEST_F(PluginsPageTest, TabReachesEveryControlOfEveryScreen) {
  auto& page = makePage();
  // The server is added before the first screen so the catalogue tab can load later.
  pages->addServer(server->url() + "/api");
  pages->chooseServer(1);
  struct Screen {
    std::string name;
    std::function<void()> open;
  };
  // Each screen opens from the one before it, in this order: the catalogue needs the disclaimer
  // accepted, and the plugin page needs the catalogue's server.
  std::vector<Screen> screens = {
      {"disclaimer", [] {}},
      {"my plugins", [&] { pages->acceptDisclaimer(); }},
      {"catalogue",
       [&] {
         pages->chooseTab(PluginsPagesState::kDownloadPlugins);
         ASSERT_TRUE(pumpUntil([&] { return pages->catalogue().answer.has_value(); }));
       }},
      {"plugin page",
       [&] {
         auto opening = pages->openInfoAsync("fancy");
         ASSERT_TRUE(pumpUntil([&] { return pages->currentPage() == "info"; }));
       }},
  };
  for (auto& screen : screens) {
    screen.open();
    settle();
    auto visited = tabThrough(*window, page, screen.name);
    std::set<Gtk::Widget*> reached(visited.begin(), visited.end());
    // tabThrough stops only when the first control comes back, so any other control reached twice
    // shows up here.
    EXPECT_EQ(reached.size(), visited.size()) << screen.name << ": a control came twice";
    auto controls = controlsOf(page);
    // Without controls the reach check below would pass with nothing checked.
    ASSERT_FALSE(controls.empty()) << screen.name;
    // Every shown, enabled, focusable control must be reached; a failure names it and its GObject
    // type.
    for (auto* control : controls)
      EXPECT_TRUE(reached.count(control))
          << screen.name << ": Tab never reaches \"" << control->get_accessible()->get_name()
          << "\" (" << G_OBJECT_TYPE_NAME(control->gobj()) << ")";
  }
}

// A server that takes the connection and never answers, until it closes.
class SilentServer {
 public:
  SilentServer() {
    // Zeroed by {}, the port is 0, so bind takes a free loopback port that getsockname then reads
    // back. Any failing step throws.
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(fd_, 8) != 0 || getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
      throw std::runtime_error("no loopback socket");
    // The port comes back in network byte order.
    port_ = ntohs(address.sin_port);
  }
  // close() sets fd_ to -1, so the destructor after an explicit close closes nothing twice.
  ~SilentServer() { close(); }
  // Connections waiting to be accepted are reset.
  void close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  // The base URL has no path; the state's requests connect here and get no reply.
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  int fd_ = -1;
  int port_ = 0;
};

TEST_F(PluginsPageTest, ACardsInstallButtonShowsProgressThenTurnsBack) {
  // A server whose archive arrives slowly, with its size sent.
  TempDir files;
  // The catalogue is the file api/plugins, and the archive sits under api/storage, as the file
  // server serves them.
  fs::create_directories(files / "api" / "storage");
  writeFile(files / "api" / "plugins",
            R"({"data": {"plugins": [{"name": "slowpoke", "title": "Slowpoke"}],
                          "count": 1, "limit": 10}})");
  // The plugin's real files are made in dir/made and then packed into the served zip.
  writeTestPlugin(dir / "made", "slowpoke", "1.0.0", "{}", "js:lyrics");
  std::string filler;  // text that deflate cannot shrink much
  // Each step updates x and picks one of 16 characters from bits 16 to 19, until the text reaches
  // 64 KiB. This keeps the archive large, so the paced download reports many fractions.
  for (unsigned x = 1; filler.size() < 64 * 1024;) {
    x = x * 1103515245u + 12345u;
    filler += "0123456789abcdef"[(x >> 16) & 15];
  }
  writeZip((files / "api" / "storage" / "slowpoke.zip").string(),
           {{"slowpoke/info.json", readFile(dir / "made" / "slowpoke" / "info.json")},
            {"slowpoke/script.js", readFile(dir / "made" / "slowpoke" / "script.js")},
            {"slowpoke/README.md", filler}});
  auto fileServer = HttpServer::serveFiles(files.path());
  fileServer->pace(8, std::chrono::milliseconds(60), true);

  // The installed and archives folders must exist before the manager is built over pluginsDir.
  fs::create_directories(config.pluginsInstalledDir());
  fs::create_directories(config.pluginsArchivesDir());
  manager = std::make_unique<PluginManager>(config.pluginsDir(), PluginSourceEnv{});
  // Replaces the fixture's state, which the assignment frees, with one that has the manager, so a
  // download can install.
  pages = std::make_unique<PluginsPagesState>(
      config, *appState, manager.get(), nullptr,
      PluginsPagesState::Services{[this](std::string t) { snackBars.push_back(t); },
                                  [] { return std::string("en"); }});
  pages->acceptDisclaimer();
  pages->addServer(fileServer->url("api"));
  pages->chooseServer(1);
  auto& page = makePage();
  pages->chooseTab(PluginsPagesState::kDownloadPlugins);
  const std::string name = std::string(lang().Download) + " Slowpoke";
  // The catalogue loads asynchronously; the card's button exists only once it has arrived.
  ASSERT_TRUE(pumpUntil([&] { return named(page, name) != nullptr; }));
  auto* button = dynamic_cast<Gtk::Button*>(named(page, name));
  ASSERT_NE(button, nullptr);

  button->clicked();
  // The progress bar is placed inside the button itself, and the button is made insensitive while
  // installing.
  ASSERT_TRUE(pumpUntil([&] { return !widgetsIn<ui::InstallProgress>(*button).empty(); }));
  EXPECT_FALSE(button->get_sensitive());
  auto* bar = widgetsIn<ui::InstallProgress>(*button).front();
  std::vector<double> fractions;
  // Records the bar's fraction on each progress change while the install runs. The listener holds
  // the bar's pointer, and the bar leaves the button when installing ends, so the listener is
  // removed before settle.
  auto id = pages->installProgressChanged().addListener([&] {
    if (pages->isInstalling("slowpoke")) fractions.push_back(bar->get_fraction());
  });
  ASSERT_TRUE(pumpUntil([&] { return !pages->isInstalling("slowpoke"); }));
  pages->installProgressChanged().removeListener(id);
  settle();

  // The same card's button, back to its icon and pressable again.
  EXPECT_EQ(named(page, name), button);
  EXPECT_TRUE(widgetsIn<ui::InstallProgress>(*button).empty());
  EXPECT_TRUE(button->get_sensitive());
  EXPECT_TRUE(fs::exists(fs::path(config.pluginsInstalledDir()) / "slowpoke" / "script.js"));
  ASSERT_FALSE(fractions.empty());
  // Fractions never go down and end at exactly 1.0.
  EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));
  EXPECT_DOUBLE_EQ(fractions.back(), 1.0);
}

TEST_F(PluginsPageTest, ARequestEndingAfterTheStateIsGoneLeavesItAlone) {
  SilentServer silent;
  pages->addServer(silent.url());
  pages->chooseServer(1);
  auto loading = pages->loadHomeAsync();
  // Both requests wait on the silent server.
  auto suggesting = pages->suggestionsAsync("a");
  settle(std::chrono::milliseconds(200));
  // After 200 ms the home request is still pending, which proves the server is holding it.
  ASSERT_FALSE(loading.isDone());
  // The state is freed while both requests are still in flight.
  pages.reset();
  silent.close();
  // Both requests fail now and must not touch the freed state (the
  // sanitizer build reports it if they do).
  ASSERT_TRUE(pumpUntil([&] { return loading.isDone() && suggesting.isDone(); }));
  // A failed suggestions request yields an empty list.
  EXPECT_TRUE(suggesting.takeResult().empty());
}

TEST_F(PluginsPageTest, ControlsHandChangesToThePool) {
  // A text input and a checkbox with ids, a button without an id, and plain text.
  Json controls = Json::parse(R"([
      {"type": "textInput", "id": "name", "initial": "old", "label": "Name"},
      {"type": "checkboxInput", "id": "on", "initial": false, "text": "Enabled"},
      {"type": "buttonInput", "text": "No id"},
      {"type": "text", "text": "Plain"}])");
  std::vector<std::string> snippets;
  // Each change is handed to the callback as a snippet.
  auto* body = Gtk::make_managed<ui::PluginControlsBody>(
      controls,
      ui::PluginControlsOptions{"controlsPool", [&](std::string s) { snippets.push_back(s); }});
  show(*body);
  auto* input = widgetsIn<ui::TextInput>(*body).front();
  EXPECT_EQ(input->entry().get_accessible()->get_name(), "Name");
  // The focus is taken first, so moving it to the checkbox later counts as losing it.
  input->entry().grab_focus();
  // The quotes check that the value is escaped inside the snippet.
  input->entry().set_text("say \"hi\"");
  input->entry().activate();
  auto* box = widgetsIn<ui::CheckboxInput>(*body).front();
  // Two toggles give true and then false, the last two snippets.
  box->toggle();
  box->toggle();
  settle();
  // The field reports on Enter and again when it loses the focus to the box.
  ASSERT_GE(snippets.size(), 3u);
  EXPECT_TRUE(std::any_of(snippets.begin(), snippets.end(), [](const std::string& s) {
    return s.find(R"(await func("say \"hi\""))") != std::string::npos;
  }));
  EXPECT_NE(snippets[snippets.size() - 2].find("await func(true)"), std::string::npos);
  EXPECT_NE(snippets.back().find("await func(false)"), std::string::npos);
  // The body writes each new value back into the control's "initial".
  EXPECT_EQ(controls[0]["initial"], "say \"hi\"");
  EXPECT_EQ(controls[1]["initial"], false);
  EXPECT_TRUE(hasLabel(*body, "Plain"));
  // A button without an id is not shown.
  EXPECT_EQ(buttonLabelled(*body, "No id"), nullptr);
  // The body writes into `controls`: it goes before the list does.
  closeShown();

  Json bad = Json::parse(R"([{"type": "slider", "id": "s"}])");
  // An unknown type gives the error text instead of controls; the options are left default.
  auto* failed = Gtk::make_managed<ui::PluginControlsBody>(bad, ui::PluginControlsOptions{});
  show(*failed);
  EXPECT_TRUE(hasLabel(*failed, "Controls type error"));
  closeShown();
}

}  // namespace
}  // namespace tw::test
