#pragma once
// A screen test with the whole state of the player behind it: its own
// application directory and settings, the playback and application states,
// the selection, the thumbnail cache, the theme, and a shown window whose
// overlay holds the widget under test. Output is captured and echoed on
// failure.

#include <gtest/gtest.h>
#include <gtkmm/button.h>
#include <gtkmm/container.h>
#include <gtkmm/overlay.h>
#include <gtkmm/window.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "input/selection_state.h"
#include "library/cache/thumbnail_cache.h"
#include "state/app_state.h"
#include "state/playback_state.h"
#include "support/temp_dir.h"
#include "ui/library/thumbnail_loader.h"
#include "ui/theme/theme_css.h"
#include "ui/ui_context.h"

namespace tw::test {

// Visits the widget and everything inside it, internal children included.
void walk(GtkWidget* widget, const std::function<void(GtkWidget*)>& visit);

// Every widget of type W in `root` and the children of its containers (root
// first, in order).
template <class W>
std::vector<W*> widgetsIn(Gtk::Widget& root) {
  std::vector<W*> out;
  std::function<void(Gtk::Widget&)> visit = [&](Gtk::Widget& widget) {
    if (auto* match = dynamic_cast<W*>(&widget)) out.push_back(match);
    if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
      for (auto* child : container->get_children()) visit(*child);
  };
  visit(root);
  return out;
}

// Counts the toolkit's warnings and criticals (GLib, GTK, GDK...) from here
// on, still printing them; installed once by main().
void countToolkitWarnings();
// The warnings and criticals counted so far, one message a line.
const std::string& toolkitWarnings();

// The first button inside `root` labelled `text`; null when there is none.
Gtk::Button* buttonLabelled(Gtk::Widget& root, const std::string& text);

// A key pressed and released as the window system hands it to `window`: with
// the keyboard device and the key's hardware code, dispatched as the main
// loop does (a key also makes the focus visible; a button activated by a key
// clicks on its release).
void pressKey(Gtk::Window& window, guint keyval);

class UiFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Puts `widget` into the window (managed) and shows it.
  void show(Gtk::Widget& widget, int width = 1024, int height = 600);
  // Pumps the main context until `done` or the limit; returns `done()`.
  static bool pumpUntil(const std::function<bool()>& done,
                        std::chrono::milliseconds limit = std::chrono::seconds(5));
  // Pumps for a short while so that pending redraws and idles run.
  static void settle(std::chrono::milliseconds time = std::chrono::milliseconds(50));
  // Three real tagged MP3s in dir/"music", loaded as the library's folder;
  // returns the folder.
  std::filesystem::path loadFixtureLibrary();

  TempDir dir;
  std::unique_ptr<Gtk::Window> window;
  Gtk::Overlay* overlay = nullptr;
  std::unique_ptr<PlaybackState> playbackState;
  std::unique_ptr<AppState> appState;
  std::unique_ptr<SelectionState> selection;
  std::unique_ptr<ThumbnailCache> thumbnails;
  std::unique_ptr<ui::ThumbnailLoader> thumbnailLoader;
  std::unique_ptr<theme::ThemeSheet> theme;
  ui::UiContext context;
  std::vector<std::string> snackBars;
  std::string output;
  // Where this test's share of toolkitWarnings() begins.
  size_t warningsBefore = 0;
};

}  // namespace tw::test
