/*
 * Decides which screen stands in for a library page's body, and builds it. The tests run in a
 * fixed order and the first to match wins: audio access, then the folder chooser, then a source
 * that is not ready, then a source with error text. Each guard's button changes the state: "Grant"
 * sets the flag and notifies listeners so callers rebuild; "Choose" opens the single native folder
 * picker, whose answer goes to onMusicFolderPicked and then applyMusicFolderAsync; "Reload"
 * reloads the current source in a detached task. Reload and folder-load failures are logged.
 */
#include "ui/actions/page_guards.h"
#include "ui/loading_spinner.h"

#include <glibmm/main.h>
#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/dialog.h>
#include <gtkmm/filechoosernative.h>
#include <gtkmm/label.h>
#include <gtkmm/window.h>

#include "core/log/logger.h"
#include "state/app_state.h"
#include "core/texts/lang.h"
#include "library/source.h"
#include "playback/playback.h"
#include "ui/ui_context.h"

namespace tw::ui {

namespace {

Logger& logger() {
  static Logger instance{"🛡 PageGuards: "};
  return instance;
}

// The folder picker while it is open, else null. While it is set, pickMusicFolder returns at once,
// and it stays set until the idle pass after the picker answers.
Glib::RefPtr<Gtk::FileChooserNative> gPicker;

// Vertical box with 14 px spacing that expands both ways but centres its content, so a guard sits
// in the middle of the page body with 20 px side margins.
Gtk::Box* centredColumn() {
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 14);
  box->set_halign(Gtk::ALIGN_CENTER);
  box->set_valign(Gtk::ALIGN_CENTER);
  box->set_hexpand(true);
  box->set_vexpand(true);
  box->set_margin_start(20);
  box->set_margin_end(20);
  return box;
}

// The text wraps at about 50 characters and is centred; every click of the button runs onPress.
Gtk::Widget* messageWithButton(const std::string& text, const std::string& buttonText,
                               std::function<void()> onPress) {
  auto* box = centredColumn();
  auto* label = Gtk::make_managed<Gtk::Label>(text);
  label->set_line_wrap(true);
  label->set_justify(Gtk::JUSTIFY_CENTER);
  label->set_max_width_chars(50);
  box->pack_start(*label, false, false);
  auto* button = Gtk::make_managed<Gtk::Button>(buttonText);
  button->set_halign(Gtk::ALIGN_CENTER);
  button->signal_clicked().connect(std::move(onPress));
  box->pack_start(*button, false, false);
  return box;
}

// Looks the current source up by its id and does nothing when the map has no such source. A
// std::exception thrown by the reload is logged, not rethrown, so the detached task ends quietly.
Task<void> reloadCurrentSourceAsync() {
  auto& app = *ctx().appState;
  // Held: the source may leave the map while it reloads.
  std::shared_ptr<Source> source;
  auto it = app.sources().find(app.currentSource().sourceId());
  if (it != app.sources().end()) source = it->second;
  if (!source) co_return;
  try {
    auto reloading = source->reloadAsync();
    co_await reloading;
  } catch (const std::exception& e) {
    logger().error(std::string("reload failed: ") + e.what());
  }
}

// Returns a fresh managed widget for `guard`, or null for none. The sourceMessage text is read
// now, so a changed error text shows only after the page rebuilds.
Gtk::Widget* buildGuard(PageGuard guard) {
  auto& app = *ctx().appState;
  switch (guard) {
    case PageGuard::audioAccess:
      return messageWithButton(lang().Grant_audio_permission, lang().Grant, [] {
        // Playing needs no permission on this platform: asking again grants.
        auto& state = *ctx().appState;
        state.isAudioAccessGranted = true;
        state.notifyListeners();
      });
    case PageGuard::chooseMusicDir:
      return messageWithButton(lang().Select_the_music_folder, lang().Choose,
                               [] { pickMusicFolder(); });
    case PageGuard::sourceNotReady: {
      auto* box = centredColumn();
      auto* spinner = Gtk::make_managed<LoadingSpinner>();
      spinner->set_size_request(32, 32);
      spinner->start();
      box->pack_start(*spinner, false, false);
      return box;
    }
    case PageGuard::sourceMessage:
      return messageWithButton(app.currentSource().errorText(), lang().Reload, [] {
        logger().log("reload");
        reloadCurrentSourceAsync().detach();
      });
    case PageGuard::none:
      break;
  }
  return nullptr;
}

}  // namespace

// The first failing test decides. For example, with audio access missing and the source also not
// ready, the permission screen shows, not the spinner.
PageGuard currentPageGuard() {
  const auto& app = *ctx().appState;
  if (!app.isAudioAccessGranted) return PageGuard::audioAccess;
  if (app.isShowChooseMusicDir()) return PageGuard::chooseMusicDir;
  if (!app.isSourceReady) return PageGuard::sourceNotReady;
  if (!app.currentSource().errorText().empty()) return PageGuard::sourceMessage;
  return PageGuard::none;
}

// With no guard, the same `body` pointer comes back unchanged. With a guard, a body that already
// has a parent is left to that parent.
Gtk::Widget* addGuardsToPageBody(Gtk::Widget* body) {
  const auto guard = currentPageGuard();
  if (guard == PageGuard::none) return body;
  // An unparented managed widget is ours to drop.
  if (body && !body->get_parent()) delete body;
  return buildGuard(guard);
}

// `buildBody` runs only when no guard applies; an empty function then gives null.
Gtk::Widget* addGuardsToPageBody(const std::function<Gtk::Widget*()>& buildBody) {
  const auto guard = currentPageGuard();
  if (guard == PageGuard::none) return buildBody ? buildBody() : nullptr;
  return buildGuard(guard);
}

Gtk::Widget* musicDirChooser() {
  return buildGuard(PageGuard::chooseMusicDir);
}

void pickMusicFolder() {
  if (gPicker) return;  // one picker at a time
  gPicker = Gtk::FileChooserNative::create(lang().Select_the_music_folder, *ctx().window,
                                           Gtk::FILE_CHOOSER_ACTION_SELECT_FOLDER, lang().Choose,
                                           lang().Cancel);
  gPicker->set_modal(true);
  // Any response other than accept, or an empty filename, leaves `path` empty, which
  // onMusicFolderPicked treats as cancelled.
  gPicker->signal_response().connect([](int response) {
    std::optional<std::string> path;
    if (response == Gtk::RESPONSE_ACCEPT) {
      auto chosen = gPicker->get_filename();
      if (!chosen.empty()) path = chosen;
    }
    // The picker is still emitting: drop it afterwards.
    Glib::signal_idle().connect_once([] { gPicker.reset(); });
    onMusicFolderPicked(path);
  });
  gPicker->show();
}

void onMusicFolderPicked(std::optional<std::string> path) {
  if (!path) {
    logger().log("Canceled picker");
    return;
  }
  logger().log("selectedDirectory: " + *path);
  applyMusicFolderAsync(*path).detach();
}

// `ok` stays false when the load throws, so an exception and a false result both lead to the
// warning and, if a snack bar callback is set, the notification.
Task<void> applyMusicFolderAsync(std::string path) {
  bool ok = false;
  try {
    auto loading = ctx().appState->loadFromDirectoryAsync(path);
    ok = co_await loading;
  } catch (const std::exception& e) {
    logger().error(std::string("loadFromDirectoryAsync failed: ") + e.what());
  }
  if (!ok) {
    logger().warn("Failed to load folder");
    if (ctx().showSnackBar) ctx().showSnackBar(lang().Failed_to_load_folder);
    co_return;
  }
  // Only after a successful load are the queue items of the "FsSource" source removed.
  auto removing = ctx().playback().removeSourceItemsFromQueue("FsSource");
  co_await removing;
}

}  // namespace tw::ui
