#pragma once
// The current source's tab rows: the bottom tab bar (icon above text, the
// chosen tab marked) and the search tab row (text buttons with a line under
// the chosen one).

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/scrolledwindow.h>

#include <string>
#include <vector>

#include "ui/observe.h"

namespace tw::ui {

struct UiContext;

class Tabs : public Gtk::Box {
 public:
  static constexpr int kHeight = 46;
  explicit Tabs(UiContext& context);
  const std::vector<Gtk::Button*>& buttons() const { return buttons_; }

 private:
  void refresh();
  UiContext& context_;
  std::vector<std::string> titles_;
  std::vector<Gtk::Button*> buttons_;
  Subscription appSub_;
};

class TopTabs : public Gtk::ScrolledWindow {
 public:
  TopTabs(UiContext& context, bool spread);
  const std::vector<Gtk::Button*>& buttons() const { return buttons_; }

 private:
  void refresh();
  UiContext& context_;
  bool spread_;
  Gtk::Box row_{Gtk::ORIENTATION_HORIZONTAL, 24};
  std::vector<std::string> titles_;
  std::vector<Gtk::Button*> buttons_;
  Subscription appSub_;
};

}  // namespace tw::ui
