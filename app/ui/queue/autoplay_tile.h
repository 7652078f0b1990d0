#pragma once
// The autoplay row at the end of the queue: which plugin keeps the music
// going once the queue runs out ("Autoplay: Off" while none does), and a
// menu of every registered one. Offered only once a plugin registered a
// source. The queue list draws the row; this holds what it shows and the
// menu it opens.

#include <gdkmm/pixbuf.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/observe.h"

namespace Gtk {
class Button;
class EventBox;
}  // namespace Gtk

namespace tw {
class AutoplaySources;
}

namespace tw::ui {

struct UiContext;

class AutoplayTile {
 public:
  static constexpr const char* kIconOff = "media-playlist-consecutive-symbolic";
  static constexpr const char* kIconOn = "media-playlist-repeat-symbolic";

  // `changed` runs when what the row shows changed (or whether it shows).
  AutoplayTile(UiContext& context, int iconBoxSize, std::function<void()> changed);
  ~AutoplayTile();
  AutoplayTile(const AutoplayTile&) = delete;
  AutoplayTile& operator=(const AutoplayTile&) = delete;

  // More than the "Off" entry: a plugin registered a source.
  static bool isOffered(const AutoplaySources& sources);
  // "Autoplay: <name of the chosen entry>".
  static std::string labelFor(const AutoplaySources& sources);

  bool shown() const;
  std::string text() const;
  const char* iconName() const;
  // The icon centred in a square of the row's picture size; null when the
  // theme lacks it.
  GdkPixbuf* icon();

  void openMenu();
  void closeMenu();
  bool isMenuOpen() const { return layer_ != nullptr; }
  // The menu's rows in registry order (empty while closed).
  const std::vector<Gtk::Button*>& menuRows() const { return rows_; }

 private:
  void check();

  UiContext& context_;
  int iconBoxSize_;
  std::function<void()> changed_;
  bool seenShown_ = false;
  std::string seenText_;
  const char* iconFor_ = nullptr;
  Glib::RefPtr<Gdk::Pixbuf> icon_;
  Gtk::EventBox* layer_ = nullptr;
  std::vector<Gtk::Button*> rows_;
  Subscription appSub_;
};

}  // namespace tw::ui
