#pragma once
// A number slider from 0 to a maximum, one step per unit: while dragged its
// label shows the whole number; releasing it hands the value over.

#include <functional>

#include "ui/playback/drag_scale.h"

namespace tw::ui {

class DoubleSlider : public DragScale {
 public:
  DoubleSlider(double max, double value, std::function<void(double)> onChanged);

  // The label text for a value: rounded to a whole number.
  static std::string label(double value);
};

}  // namespace tw::ui
