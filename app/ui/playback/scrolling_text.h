#pragma once
// A line of text that, when it does not fit, rests two seconds and then
// scrolls left through a copy of itself, starting over after each full turn.

#include <gtkmm/drawingarea.h>
#include <pangomm/layout.h>
#include <sigc++/connection.h>

#include <cstdint>
#include <string>

namespace tw::ui {

// The timing of the scroll, in ticks of kTickMs.
class ScrollingTextTicker {
 public:
  static constexpr int kTickMs = 50;
  static constexpr int kRestTicks = 40;
  static constexpr int kStepPx = 6;
  static constexpr int kGapPx = 60;
  static constexpr int kPadPx = 20;

  // Starts over: offset 0 and a full rest.
  void reset(int textWidth, int availableWidth);
  bool scrolls() const { return textWidth_ > available_; }
  // One tick; true when the offset changed.
  bool tick();
  int offset() const { return offset_; }
  int restLeft() const { return rest_; }
  // Where the copy starts: at this offset the strip looks as at 0.
  int period() const { return textWidth_ + kPadPx + kGapPx; }

 private:
  int textWidth_ = 0;
  int available_ = 0;
  int offset_ = 0;
  int rest_ = kRestTicks;
};

class ScrollingText : public Gtk::DrawingArea {
 public:
  explicit ScrollingText(const std::string& text = "");
  ~ScrollingText() override;

  void setText(const std::string& text);
  const std::string& text() const { return text_; }
  // Where the text sits when it fits: 0 left, 0.5 centred.
  void setXAlign(double xalign);
  bool isScrolling() const { return timer_.connected(); }
  const ScrollingTextTicker& ticker() const { return ticker_; }
  int textWidth() const;

 protected:
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;
  void get_preferred_width_vfunc(int& minimum, int& natural) const override;
  void get_preferred_height_vfunc(int& minimum, int& natural) const override;
  void on_size_allocate(Gtk::Allocation& allocation) override;
  void on_map() override;
  void on_unmap() override;
  void on_style_updated() override;

 private:
  void restart();
  bool onTick();

  std::string text_;
  double xalign_ = 0;
  Glib::RefPtr<Pango::Layout> layout_;
  ScrollingTextTicker ticker_;
  sigc::connection timer_;
  // The step drawn between two ticks slides over one tick's time.
  int fromOffset_ = 0;
  std::int64_t stepStartUs_ = 0;
};

}  // namespace tw::ui
