/*
 * A whole-number slider built on DragScale: max is raised to at least 1, the initial value is
 * clamped into 0..max, and onChanged receives only committed values.
 */
#include "ui/playback/double_slider.h"

#include <algorithm>
#include <cmath>

#include "ui/widget_utils.h"

namespace tw::ui {

DoubleSlider::DoubleSlider(double max, double value, std::function<void(double)> onChanged)
    : DragScale(0.0, std::max(1.0, max), 1.0) {
  set_digits(0);
  set_round_digits(0);
  follow(std::clamp(value, 0.0, std::max(1.0, max)));
  setDragLabel([](double v) { return label(v); });
  // Number sliders live in scrolling pages (appearance, settings).
  wheelOnlyWhenFocused(*this);
  signalCommit.connect([onChanged = std::move(onChanged)](double v) {
    if (onChanged) onChanged(v);
  });
}

std::string DoubleSlider::label(double value) {
  // Rounds half away from zero, so 2.5 shows as "3".
  return std::to_string(static_cast<long long>(std::lround(value)));
}

}  // namespace tw::ui
