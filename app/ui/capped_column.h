#pragma once
// A vertical box whose natural width is capped at a column width: centred
// in a wider place it takes that width, in a narrower one it shrinks down to
// what its children need. A size request would instead make the column a
// minimum that squeezes the panes beside the page.

#include <gtkmm/box.h>

#include <algorithm>

namespace tw::ui {

class CappedColumn : public Gtk::Box {
 public:
  CappedColumn(int maxWidth, int spacing)
      : Gtk::Box(Gtk::ORIENTATION_VERTICAL, spacing), maxWidth_(maxWidth) {}

 protected:
  void get_preferred_width_vfunc(int& minimum, int& natural) const override {
    Gtk::Box::get_preferred_width_vfunc(minimum, natural);
    natural = std::max(minimum, maxWidth_);
  }

 private:
  int maxWidth_;
};

}  // namespace tw::ui
