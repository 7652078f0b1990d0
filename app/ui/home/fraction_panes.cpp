/*
 * Lays out five children in one row: the side panes take their fraction of the allocated width but
 * never less than their own minimum, the separators take their minimum, and the centre takes the
 * rest. The fractions are read through callbacks at every allocation, so changed settings apply on
 * the next layout pass. A hidden right pane also drops the right separator. FractionWidth only
 * reports a natural width that is a share of the window's.
 */
#include "ui/home/fraction_panes.h"

#include <algorithm>

namespace tw::ui {

FractionPanes::FractionPanes(Gtk::Widget& left, Gtk::Widget& leftSeparator, Gtk::Widget& centre,
                             Gtk::Widget& rightSeparator, Gtk::Widget& right,
                             std::function<double()> leftFraction,
                             std::function<double()> rightFraction)
    : left_(left),
      leftSeparator_(leftSeparator),
      centre_(centre),
      rightSeparator_(rightSeparator),
      right_(right),
      leftFraction_(std::move(leftFraction)),
      rightFraction_(std::move(rightFraction)) {
  // Each child starts at the origin; on_size_allocate places them all.
  for (auto* child : {&left_, &leftSeparator_, &centre_, &rightSeparator_, &right_})
    put(*child, 0, 0);
}

void FractionPanes::get_preferred_width_vfunc(int& minimum, int& natural) const {
  minimum = 0;
  for (const auto* child : {&left_, &leftSeparator_, &centre_, &rightSeparator_, &right_}) {
    if (!child->get_visible()) continue;
    int min = 0, nat = 0;
    child->get_preferred_width(min, nat);
    minimum += min;
  }
  // Natural equals the sum of visible minimums, so the window can shrink down to it.
  natural = minimum;
}

void FractionPanes::on_size_allocate(Gtk::Allocation& allocation) {
  set_allocation(allocation);
  const int width = allocation.get_width();
  auto childMin = [](Gtk::Widget& w) {
    int min = 0, nat = 0;
    w.get_preferred_width(min, nat);
    return min;
  };
  const bool rightShown = right_.get_visible();
  int leftW = std::max(childMin(left_), int(leftFraction_() * width));
  int rightW = rightShown ? std::max(childMin(right_), int(rightFraction_() * width)) : 0;
  const int sepL = leftSeparator_.get_visible() ? childMin(leftSeparator_) : 0;
  const int sepR = rightShown && rightSeparator_.get_visible() ? childMin(rightSeparator_) : 0;
  int centreW = width - leftW - rightW - sepL - sepR;
  const int centreMin = childMin(centre_);
  // Width 1000, fractions 0.2 and 0.3, separators 1 each, side minimums 150 and 200, centre
  // minimum 600: the centre gets 498, short by 102; the right gives 100, the left 2, the centre
  // gets 600.
  if (centreW < centreMin) {
    // Too narrow for every minimum: the side panes give way first.
    int missing = centreMin - centreW;
    const int fromRight = std::min(missing, std::max(0, rightW - childMin(right_)));
    rightW -= fromRight;
    missing -= fromRight;
    leftW -= std::min(missing, std::max(0, leftW - childMin(left_)));
    // If the side minimums still leave too little, the centre is clamped at 0.
    centreW = std::max(0, width - leftW - rightW - sepL - sepR);
  }
  int x = allocation.get_x();
  auto place = [&](Gtk::Widget& child, int w) {
    if (!child.get_visible()) return;
    Gtk::Allocation a(x, allocation.get_y(), std::max(0, w), allocation.get_height());
    child.size_allocate(a);
    // Hidden children return early, so they neither get an allocation nor advance x.
    x += std::max(0, w);
  };
  place(left_, leftW);
  place(leftSeparator_, sepL);
  place(centre_, centreW);
  if (rightShown) {
    place(rightSeparator_, sepR);
    place(right_, rightW);
  }
}

FractionWidth::FractionWidth(double fraction, std::function<int()> windowWidth, int minimum)
    : fraction_(fraction), windowWidth_(std::move(windowWidth)), minimum_(minimum) {
  set_visible_window(false);
}

void FractionWidth::get_preferred_width_vfunc(int& minimum, int& natural) const {
  minimum = minimum_;
  natural = std::max(minimum_, int(fraction_ * (windowWidth_ ? windowWidth_() : 0)));
}

}  // namespace tw::ui
