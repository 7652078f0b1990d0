#pragma once
// The playback page that fills the opened sheet of the narrow layout:
// header buttons, the cover carousel, title and artist, the position slider
// with its times, the transport buttons, and at the bottom the queue sheet:
// collapsed it fills the queue slot; opened it covers the page.

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/label.h>
#include <gtkmm/overlay.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "ui/observe.h"
#include "ui/playback/cover_carousel.h"
#include "ui/playback/playback_slider.h"
#include "ui/playback/scrolling_text.h"
#include "ui/playback/transport_buttons.h"
#include "ui/queue/draggable_queue.h"
#include "ui/ui_context.h"

namespace tw::ui {

class PlaybackControlsBody : public Gtk::EventBox {
 public:
  // Texts and covers keep this much of the screen width free at the sides.
  static constexpr int kSideSpace = 68;
  static constexpr double kCoverHeightShare = 0.4;
  static constexpr double kQueueStripShare = DraggableQueue::kCollapsedShare;

  // `collapse` animates the sheet back down.
  PlaybackControlsBody(UiContext& context, std::function<void()> collapse);

  // The size of the space the sheet opens over.
  void setScreenSize(int width, int height);
  static int coverSizeFor(int width, int height);

  Gtk::Button& collapseButton() { return collapse_; }
  Gtk::Button& moreButton() { return more_; }
  CoverCarousel& carousel() { return carousel_; }
  ScrollingText& title() { return title_; }
  ScrollingText& artist() { return artist_; }
  Gtk::EventBox& artistLine() { return artistBox_; }
  PlaybackSlider& slider() { return slider_; }
  std::string durationText() const { return duration_.get_text(); }
  TransportButtons& transport() { return transport_; }
  // The space the collapsed queue sheet covers.
  Gtk::Box& queueSlot() { return queueSlot_; }
  DraggableQueue& queueSheet() { return *queueSheet_; }

  // What a tap on the artist line does: collapse, then the source opens the artist.
  void tapArtist();

  // The page's background when the colours follow the cover: a vertical
  // gradient (top, bottom) of the cover's colour; nothing otherwise.
  std::optional<std::pair<std::uint32_t, std::uint32_t>> ambientGradient() const;

 protected:
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;

 private:
  void redraw();
  void redrawPosition();

  UiContext& context_;
  std::function<void()> collapseSheet_;
  Gtk::Overlay layers_;
  Gtk::Box column_;
  Gtk::Box header_;
  Gtk::Button collapse_, equalizer_, more_;
  CoverCarousel carousel_;
  ScrollingText title_;
  Gtk::EventBox artistBox_;
  ScrollingText artist_;
  PlaybackSlider slider_;
  Gtk::Box times_;
  Gtk::Label position_, duration_;
  TransportButtons transport_;
  Gtk::Box queueSlot_;
  DraggableQueue* queueSheet_ = nullptr;
  Subscription selectionSub_;
  PlaybackWatch watch_;
};

}  // namespace tw::ui
