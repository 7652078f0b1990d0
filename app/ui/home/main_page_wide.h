#pragma once
// The wide layout: a header (title and up button, search field, page
// buttons, right-panel toggle), the sidebar, the page body and the right
// panel side by side with draggable separators, and the playback bar.

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/label.h>

#include "ui/home/layout_rules.h"
#include "ui/observe.h"

namespace tw::ui {

struct UiContext;
class FractionPanes;
class NavFrame;
class SearchBox;
class Sidebar;
class SortButton;

class MainPageWide : public Gtk::Box {
 public:
  explicit MainPageWide(UiContext& context);

  const PaneFractions& fractions() const { return fractions_; }
  Sidebar& sidebar() { return *sidebar_; }
  Gtk::Widget& rightPanel() { return *rightPanel_; }
  NavFrame& frame() { return *frame_; }
  void toggleRightPanel();
  // Moves a separator as a drag of `dx` pixels would (and saves it when
  // `done`).
  void dragSidebar(double startFraction, double dx, bool done);
  void dragRightPanel(double startFraction, double dx, bool done);

 protected:
  void on_size_allocate(Gtk::Allocation& allocation) override;

 private:
  Gtk::Widget& buildHeader();
  Gtk::EventBox& makeSeparator(bool isSidebar);
  void applyWidths();
  void refreshHeader();

  UiContext& context_;
  PaneFractions fractions_;
  int width_ = 0;
  Gtk::Label* title_ = nullptr;
  Gtk::Button* up_ = nullptr;
  Gtk::EventBox* searchSlot_ = nullptr;
  SearchBox* search_ = nullptr;
  SortButton* sort_ = nullptr;
  Gtk::Button* sourceSettings_ = nullptr;
  Gtk::Box* viewToggles_ = nullptr;
  Gtk::Button* queueToggle_ = nullptr;
  Gtk::Button* lyricsToggle_ = nullptr;
  Gtk::Button* panelToggle_ = nullptr;
  Sidebar* sidebar_ = nullptr;
  FractionPanes* panes_ = nullptr;
  NavFrame* frame_ = nullptr;
  Gtk::Widget* rightSeparator_ = nullptr;
  Gtk::Box* rightPanel_ = nullptr;
  Subscription appSub_;
};

}  // namespace tw::ui
