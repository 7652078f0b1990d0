#pragma once
// The narrow layout: a top bar (menu or back button, title or search
// field, page buttons), the page body with its tab rows, the playback
// sheet at the bottom, and a left drawer holding the sidebar.

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/gesturedrag.h>
#include <gtkmm/label.h>
#include <gtkmm/overlay.h>
#include <gtkmm/revealer.h>

#include "core/async/lifetime.h"
#include "ui/observe.h"

namespace tw::ui {

struct UiContext;
class BottomControls;
class NavFrame;
class SearchBox;
class Sidebar;
class SortButton;

class MainPage : public Gtk::Overlay {
 public:
  explicit MainPage(UiContext& context);
  ~MainPage() override;

  // The narrow layout on screen, if any.
  static MainPage* active();
  void openDrawer();
  void closeDrawer();
  bool isDrawerOpen() const { return drawer_.get_reveal_child(); }
  // The right drawer with the queue.
  void openEndDrawer();
  void closeEndDrawer();
  bool isEndDrawerOpen() const { return endDrawer_.get_reveal_child(); }
  Sidebar& sidebar() { return *sidebar_; }
  NavFrame& frame() { return *frame_; }
  // A horizontal drag over the page pulls the sidebar drawer out or back.
  void onDrawerDragEnd(double dx, double dy);
  // Opens or closes the search field in the top bar.
  void toggleSearch();

 protected:
  void on_size_allocate(Gtk::Allocation& allocation) override;

 private:
  Gtk::Widget& buildTopBar();
  void refresh();
  void updateSheet();

  UiContext& context_;
  Gtk::Box column_{Gtk::ORIENTATION_VERTICAL};
  Gtk::Button* leading_ = nullptr;
  Gtk::Box* titleBox_ = nullptr;
  Gtk::Label* title_ = nullptr;
  Gtk::Button* up_ = nullptr;
  SearchBox* search_ = nullptr;
  SortButton* sort_ = nullptr;
  Gtk::Button* sourceSettings_ = nullptr;
  Gtk::Button* searchToggle_ = nullptr;
  Gtk::Button* queueButton_ = nullptr;
  NavFrame* frame_ = nullptr;
  BottomControls* sheet_ = nullptr;
  Gtk::Widget* selectionBar_ = nullptr;
  Glib::RefPtr<Gtk::GestureDrag> drawerDrag_;
  Gtk::EventBox scrim_;
  Gtk::Revealer drawer_;
  Gtk::Revealer endDrawer_;
  Sidebar* sidebar_ = nullptr;
  bool searchShown_ = false;
  int height_ = 0;
  Subscription appSub_;
  Subscription playbackSub_;
  Lifetime lifetime_;
};

}  // namespace tw::ui
