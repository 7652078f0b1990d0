#pragma once
// A turning arc in the text colour that says "loading". Drawn here rather
// than taken from the icon theme, whose spinner exists only as a vector
// picture (its renderer would be loaded just for this).

#include <gtkmm/drawingarea.h>

namespace tw::ui {

class LoadingSpinner : public Gtk::DrawingArea {
 public:
  LoadingSpinner();
  ~LoadingSpinner() override;

  void start();
  void stop();
  bool active() const { return active_; }

 protected:
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;
  void on_map() override;
  void on_unmap() override;

 private:
  void tick(bool on);

  bool active_ = false;
  guint tickId_ = 0;
  double angle_ = 0;  // turns
};

}  // namespace tw::ui
