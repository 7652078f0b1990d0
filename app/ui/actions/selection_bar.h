#pragma once
// The bar above the lists while tracks are selected: clear the selection,
// how many are selected (in italics when they come from several sources),
// add them to the queue, play them next, and the menu of the whole selection
// (only for one source). Hidden while nothing is selected.

#include <gtkmm/box.h>

#include "ui/observe.h"

namespace Gtk {
class Button;
class Label;
}  // namespace Gtk

namespace tw::ui {

class SelectionInfo : public Gtk::Box {
 public:
  SelectionInfo();

  Gtk::Button& clearButton() { return *clear_; }
  Gtk::Label& countLabel() { return *count_; }
  Gtk::Button& addToQueueButton() { return *addToQueue_; }
  Gtk::Button& playNextButton() { return *playNext_; }
  // Shown only while the selection comes from one source.
  Gtk::Button& moreButton() { return *more_; }

 private:
  void update();
  void addSelectedToQueue(bool next);

  Gtk::Button* clear_ = nullptr;
  Gtk::Label* count_ = nullptr;
  Gtk::Button* addToQueue_ = nullptr;
  Gtk::Button* playNext_ = nullptr;
  Gtk::Button* more_ = nullptr;
  Subscription sub_;
};

}  // namespace tw::ui
