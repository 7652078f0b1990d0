#pragma once
// The queue sheet of the narrow playback page. Collapsed it is a strip at
// the page's bottom with the "Queue" tab and, with a lyrics plugin, the
// "Lyrics" tab; dragged or tapped up it covers the page (all but the top
// inset) with the queue or the lyrics, and snaps to either end when let go.
// The page puts it on its overlay, bottom-aligned: its height never feeds
// back into the window's minimum size.

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/gesturedrag.h>
#include <gtkmm/layout.h>
#include <gtkmm/overlay.h>

#include <cstdint>

#include "ui/frame_animation.h"
#include "ui/observe.h"
#include "ui/playback/sheet_drag.h"

namespace tw::ui {

struct UiContext;
class QueueOrLyrics;

// What a tap does to the sheet.
enum class SheetMove { none, open, collapse };
// A tab tap: opens a sheet that is not open; on an open sheet, the tab of
// what is showing collapses it and the other tab only switches.
SheetMove tabTapMove(bool sheetOpen, bool lyricsShowing, bool lyricsTab);
// A tap on the strip (not a tab), by how far the sheet is open (0..1).
SheetMove stripTapMove(double openness);

class DraggableQueue : public Gtk::Layout {
 public:
  // Collapsed height, as a share of the screen height.
  static constexpr double kCollapsedShare = 0.085;
  static constexpr int kSnapMs = 180;
  static constexpr int kTapMs = 200;
  // The selection bar floats this far above the sheet's bottom.
  static constexpr int kSelectionBarLift = 30;

  explicit DraggableQueue(UiContext& context);
  ~DraggableQueue() override;

  // The sheet on screen (the last one built); null when none.
  static DraggableQueue* active();

  // The size of the page the sheet opens over.
  void setScreenSize(int width, int height);
  // Space left free above the open sheet.
  void setTopInset(int pixels);

  int collapsedHeight() const;
  int openHeight() const;
  double sheetHeight() const { return height_; }
  // 0 collapsed .. 1 open.
  double openness() const;
  bool isOpen() const;
  bool isCollapsed() const;
  bool isAnimating() const { return animation_.isRunning(); }

  void open();
  void collapse();

  void tapQueueTab();
  void tapLyricsTab();
  void tapStrip();

  Gtk::EventBox& strip() { return strip_; }
  Gtk::Button& queueTab() { return queueTab_; }
  Gtk::Button& lyricsTab() { return lyricsTab_; }
  QueueOrLyrics& content() { return *content_; }
  // The selection bar's holder, shown while the queue has a selection.
  Gtk::Widget& selectionBar() { return *selectionHolder_; }

 private:
  bool lyricsShowing() const;
  void tapTab(bool lyrics);
  void apply(SheetMove move);
  void setHeight(double height);
  void relayout();
  void refreshTabs();
  void refreshSelectionBar();
  void animateTo(double target, int ms, bool overshoot);
  void stopAnimation() { animation_.stop(); }
  void dragBegin();
  void dragUpdate();
  void dragEnd();

  UiContext& context_;
  int screenWidth_ = 0;
  int screenHeight_ = 0;
  int topInset_ = 0;
  double height_ = 0;

  Gtk::EventBox strip_;
  Gtk::Box tabs_;
  Gtk::Button queueTab_, lyricsTab_;
  Gtk::Overlay body_;
  QueueOrLyrics* content_ = nullptr;
  Gtk::EventBox* selectionHolder_ = nullptr;

  FrameAnimation animation_{*this};

  Glib::RefPtr<Gtk::GestureDrag> drag_;
  SheetDrag sheetDrag_;
  double startHeight_ = 0;

  Subscription appSub_, selectionSub_;
};

}  // namespace tw::ui
