/*
 * Builds and tears down the whole player state that each screen test runs against, and supplies
 * helpers that drive real GTK widgets. SetUp points the XDG folders into the test's temporary
 * directory and makes the config, playback, application, selection, thumbnail and theme objects.
 * It wires them into a UiContext installed with ui::setCtx, then waits for the application state
 * to finish starting. show places a widget in the window's overlay and pumps the main context
 * until it is mapped and focused, after which pressKey, buttonLabelled and walk act on it.
 * TearDown releases everything in order and fails the test if the toolkit warned during it.
 */
#include "ui/ui_fixture.h"

#include <gdkmm/display.h>
#include <gdkmm/seat.h>
#include <glibmm/main.h>

#include <cstdlib>
#include <thread>

#include "core/async/main_loop.h"
#include "core/config/config.h"
#include "input/selection_state.h"
#include "library/cache/thumbnail_cache.h"
#include "playback/gst/gst_audio_player.h"
#include "state/app_state.h"
#include "state/playback_state.h"
#include "support/captured_output.h"
#include "support/music_fixtures.h"
#include "ui/theme/theme_css.h"

namespace tw::test {

namespace {
// Shared by every test in the process and only ever appended to, so each test reads just the part
// after the offset it noted in SetUp.
std::string gToolkitWarnings;

// Installed as GLib's structured log writer. Warnings and criticals are appended as "domain:
// message" lines, and every record, counted or not, is passed on to the default writer so it is
// still printed.
GLogWriterOutput countingWriter(GLogLevelFlags level, const GLogField* fields, gsize count,
                                gpointer data) {
  if (level & (G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL)) {
    std::string domain, message;
    for (gsize i = 0; i < count; ++i) {
      const std::string key = fields[i].key;
      // A length of -1 marks a nul-terminated string; a field given with an explicit length is
      // skipped, so a domain or message sent that way stays empty.
      if (fields[i].length >= 0) continue;  // only the text fields matter here
      if (key == "GLIB_DOMAIN") domain = static_cast<const char*>(fields[i].value);
      if (key == "MESSAGE") message = static_cast<const char*>(fields[i].value);
    }
    gToolkitWarnings += domain + ": " + message + "\n";
  }
  return g_log_writer_default(level, fields, count, data);
}
}  // namespace

void countToolkitWarnings() {
  g_log_set_writer_func(countingWriter, nullptr, nullptr);
}
const std::string& toolkitWarnings() {
  return gToolkitWarnings;
}

void UiFixture::SetUp() {
  // Set before the config and state objects are made below, so each test gets data and cache
  // folders under its own dir.
  setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
  setenv("XDG_CACHE_HOME", (dir / "cache").c_str(), 1);
  beginCapture();
  // Only warnings logged after this offset count against this test in TearDown.
  warningsBefore = toolkitWarnings().size();
  config.init();
  playbackState = std::make_unique<PlaybackState>(std::make_unique<GstAudioPlayer>(), nullptr);
  appState = std::make_unique<AppState>(config, playbackState->playback(), nullptr);
  selection = std::make_unique<SelectionState>();
  thumbnails = std::make_unique<ThumbnailCache>();
  thumbnailLoader = std::make_unique<ui::ThumbnailLoader>(*thumbnails);
  theme = std::make_unique<theme::ThemeSheet>();
  theme->apply(theme::Palette{});
  window = std::make_unique<Gtk::Window>();
  window->get_style_context()->add_class("tw-root");
  overlay = Gtk::make_managed<Gtk::Overlay>();
  window->add(*overlay);
  context.window = window.get();
  context.overlay = overlay;
  context.config = &config;
  context.appState = appState.get();
  context.playbackState = playbackState.get();
  context.selection = selection.get();
  context.thumbnails = thumbnails.get();
  context.thumbnailLoader = thumbnailLoader.get();
  context.theme = theme.get();
  // Snack bars are recorded rather than shown, so tests can assert on snackBars.
  context.showSnackBar = [this](const std::string& text) { snackBars.push_back(text); };
  // Widgets built during the test reach the services through this context; TearDown clears it
  // again.
  ui::setCtx(&context);
  // The wait gives up after five seconds, and SetUp does not check whether init actually finished.
  iterateMainLoopUntil([this] { return appState->isInitDone(); }, std::chrono::seconds(5));
}

void UiFixture::TearDown() {
  // Hidden and settled first, so pending redraws and idles run before anything is destroyed.
  if (window) window->hide();
  settle();
  window.reset();
  thumbnailLoader.reset();
  // Cleared after the window and thumbnail loader are gone, and before the states the context
  // points at are released.
  ui::setCtx(nullptr);
  appState.reset();
  // Playback is disposed explicitly while its owning PlaybackState still exists.
  playbackState->playback().dispose();
  playbackState.reset();
  output = endCapture();
  // A screen that makes the toolkit warn is broken, whether or not it looks right.
  EXPECT_EQ(toolkitWarnings().substr(warningsBefore), "") << "toolkit warnings during the test";
  unsetenv("XDG_DATA_HOME");
  unsetenv("XDG_CACHE_HOME");
}

void UiFixture::show(Gtk::Widget& widget, int width, int height) {
  overlay->add(widget);
  window->set_default_size(width, height);
  window->resize(width, height);
  window->show_all();
  // Waits up to the default five seconds for the widget to be mapped; the result is not checked.
  pumpUntil([&] { return widget.get_mapped(); });
  // Without a window manager the keyboard follows the pointer: put both on
  // this window, whatever an earlier test left behind.
  if (auto gdkWindow = window->get_window()) {
    // The origin is the window's screen position. Example: origin (100, 50) at 1024x600 warps the
    // pointer to (612, 350), the window's centre.
    int x = 0, y = 0;
    gdkWindow->get_origin(x, y);
    auto display = gdkWindow->get_display();
    if (auto seat = display->get_default_seat())
      if (auto pointer = seat->get_pointer())
        pointer->warp(gdkWindow->get_screen(), x + width / 2, y + height / 2);
    gdkWindow->focus(GDK_CURRENT_TIME);
    // Let the focus arrive before the test moves it inside the window.
    pumpUntil([&] { return window->has_toplevel_focus(); }, std::chrono::seconds(1));
  }
  settle();
}

// Precondition: the window is realized, because get_window() is dereferenced. The hardware code
// comes from the first keymap entry for the keyval, and stays 0 when there is none.
void pressKey(Gtk::Window& window, guint keyval) {
  GdkKeymapKey* keys = nullptr;
  gint count = 0;
  guint16 keycode = 0;
  if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gdk_display_get_default()),
                                        keyval, &keys, &count) &&
      count > 0)
    keycode = static_cast<guint16>(keys[0].keycode);
  g_free(keys);
  // Press and then release, each dispatched synchronously through gtk_main_do_event.
  for (GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
    GdkEvent* event = gdk_event_new(type);
    // The event takes its own reference to the window, which gdk_event_free releases.
    event->key.window = GDK_WINDOW(g_object_ref(window.get_window()->gobj()));
    event->key.send_event = TRUE;
    event->key.keyval = keyval;
    event->key.hardware_keycode = keycode;
    GdkSeat* seat = gdk_display_get_default_seat(gdk_window_get_display(event->key.window));
    gdk_event_set_device(event, gdk_seat_get_keyboard(seat));
    gtk_main_do_event(event);
    gdk_event_free(event);
  }
}

// Uses walk's depth-first, root-first order with internal children included. After the first match
// the rest of the walk is ignored, so the earliest exact, case-sensitive label match wins.
Gtk::Button* buttonLabelled(Gtk::Widget& root, const std::string& text) {
  Gtk::Button* found = nullptr;
  walk(root.gobj(), [&](GtkWidget* widget) {
    if (found || !GTK_IS_BUTTON(widget)) return;
    const char* label = gtk_button_get_label(GTK_BUTTON(widget));
    if (label && text == label) found = Glib::wrap(GTK_BUTTON(widget));
  });
  return found;
}

// Pre-order recursion. gtk_container_forall also reaches internal children, unlike the
// get_children list that widgetsIn uses. visit travels through the gpointer and is cast back in
// the capture-less callback.
void walk(GtkWidget* widget, const std::function<void(GtkWidget*)>& visit) {
  visit(widget);
  if (!GTK_IS_CONTAINER(widget)) return;
  gtk_container_forall(
      GTK_CONTAINER(widget),
      [](GtkWidget* child, gpointer data) {
        walk(child, *static_cast<const std::function<void(GtkWidget*)>*>(data));
      },
      const_cast<std::function<void(GtkWidget*)>*>(&visit));
}

// copy_file throws when a target already exists, so this runs at most once per test. It throws
// runtime_error when the load does not complete.
std::filesystem::path UiFixture::loadFixtureLibrary() {
  auto music = dir / "music";
  std::filesystem::create_directories(music);
  std::filesystem::copy_file(mp3Fixture("cbr-v24-cover.mp3"), music / "a.mp3");
  std::filesystem::copy_file(mp3Fixture("v1-only.mp3"), music / "b.mp3");
  std::filesystem::copy_file(mp3Fixture("v23-utf16.mp3"), music / "c.mp3");
  auto loading = appState->loadFromDirectoryAsync(music.string());
  if (!runUntilDone(loading)) throw std::runtime_error("the fixture folder did not load");
  return music;
}

bool UiFixture::pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  return iterateMainLoopUntil(done, limit);
}

// Runs the main context for the whole time rather than until idle. The default 50 ms gives a
// deadline 50 ms ahead, with a 100 ms pump limit as a backstop.
void UiFixture::settle(std::chrono::milliseconds time) {
  auto end = std::chrono::steady_clock::now() + time;
  iterateMainLoopUntil([&] { return std::chrono::steady_clock::now() >= end; }, time * 2);
}

}  // namespace tw::test
