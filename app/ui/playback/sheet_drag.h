#pragma once
// One pointer drag of a sheet, in screen coordinates (the sheet moves under
// the pointer, so its own coordinates would drift): the axis is decided once
// the pointer has moved a few pixels, and the upward speed is kept for
// flings.

#include <cstdint>
#include <optional>

namespace tw::ui {

class SheetDrag {
 public:
  enum class Axis { undecided, horizontal, vertical };

  // At the press; false when the event has no position.
  bool begin();
  // At a move: how far the pointer went down since the press while the drag
  // is vertical, else nothing. The speed is counted in `span` pixels.
  std::optional<double> update(double span);
  // At the release: the axis the drag had and its speed (spans per second,
  // up positive; none after a pause). Ends the drag.
  struct Result {
    Axis axis;
    double velocity;
  };
  Result end();
  void cancel();

  bool pressed() const { return pressed_; }

 private:
  bool pressed_ = false;
  Axis axis_ = Axis::undecided;
  double startX_ = 0, startY_ = 0, lastY_ = 0;
  std::uint32_t lastTime_ = 0;
  double velocity_ = 0;
};

}  // namespace tw::ui
