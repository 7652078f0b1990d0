#pragma once
// A horizontal slider that tells apart the user moving it from the program
// setting it: while the user holds the thumb the program cannot move it, the
// value is committed once when the button is released (a key press or a
// scroll step commits at once), and the track can thicken while held.

#include <gtkmm/cssprovider.h>
#include <gtkmm/scale.h>

#include <functional>
#include <string>

namespace tw::ui {

class DragScale : public Gtk::Scale {
 public:
  DragScale(double lower, double upper, double step);

  bool isDragging() const { return dragging_; }
  // Moves the thumb unless the user holds it.
  void follow(double value);
  // Track thickness at rest and while held, in pixels.
  void setThickness(int rest, int dragged);
  // While held, a label above the thumb shows this text for the value.
  void setDragLabel(std::function<std::string(double)> format);

  sigc::signal<void> signalDragBegin;
  // The value the user chose.
  sigc::signal<void, double> signalCommit;

 private:
  void begin();
  void end();
  void applyThickness();

  bool dragging_ = false;
  bool userChange_ = false;
  bool settingByProgram_ = false;
  int restThickness_ = 0;
  int dragThickness_ = 0;
  std::function<std::string(double)> format_;
  Glib::RefPtr<Gtk::CssProvider> provider_;
};

}  // namespace tw::ui
