#pragma once
// Width by fraction of the window: the wide layout's panes share the row by
// their saved fractions, and the search field takes a fixed share of the
// header. A size request would instead become a minimum the window can no
// longer shrink below.

#include <gtkmm/eventbox.h>
#include <gtkmm/fixed.h>

#include <functional>

namespace tw::ui {

// Left pane, separator, centre (takes the rest), separator, right pane. A
// plain container that places its children itself: a box would keep a
// layout node of its own that this placement never sizes.
class FractionPanes : public Gtk::Fixed {
 public:
  FractionPanes(Gtk::Widget& left, Gtk::Widget& leftSeparator, Gtk::Widget& centre,
                Gtk::Widget& rightSeparator, Gtk::Widget& right,
                std::function<double()> leftFraction, std::function<double()> rightFraction);

 protected:
  void get_preferred_width_vfunc(int& minimum, int& natural) const override;
  void on_size_allocate(Gtk::Allocation& allocation) override;

 private:
  Gtk::Widget &left_, &leftSeparator_, &centre_, &rightSeparator_, &right_;
  std::function<double()> leftFraction_, rightFraction_;
};

// One child whose natural width is a fraction of the window's width.
class FractionWidth : public Gtk::EventBox {
 public:
  FractionWidth(double fraction, std::function<int()> windowWidth, int minimum);

 protected:
  void get_preferred_width_vfunc(int& minimum, int& natural) const override;

 private:
  double fraction_;
  std::function<int()> windowWidth_;
  int minimum_;
};

}  // namespace tw::ui
