#pragma once
// The sidebar: the settings, appearance, sync and plugins pages, the local
// folder, the folder given on the command line, and one button per plugin
// source; the current one is marked, the keyboard-focused one highlighted.

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/scrolledwindow.h>

#include <string>
#include <vector>

#include "core/async/debounce.h"
#include "ui/observe.h"

namespace tw::ui {

struct UiContext;

class Sidebar : public Gtk::ScrolledWindow {
 public:
  explicit Sidebar(UiContext& context);

  void setFocusIndex(int index);
  int focusIndex() const { return focusIndex_; }
  int buttonCount() const { return int(buttons_.size()); }
  Gtk::Button* button(int index) const { return buttons_.at(index); }
  // Index of the button of the page or source on screen.
  int chosenIndex() const;
  // The sidebar on screen.
  static Sidebar* active();
  ~Sidebar() override;

 private:
  struct Entry {
    std::string title;
    const char* icon;
    std::string sourceId;  // empty for the four pages
  };
  std::vector<Entry> entries() const;
  void rebuild();
  void refresh();

  UiContext& context_;
  Gtk::Box box_{Gtk::ORIENTATION_VERTICAL};
  std::vector<Gtk::Button*> buttons_;
  std::vector<Entry> shown_;
  int focusIndex_ = -1;
  Debouncer scrollEnd_{std::chrono::milliseconds(200)};
  Subscription appSub_;
};

}  // namespace tw::ui
