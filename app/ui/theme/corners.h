#pragma once
// Corner radii of pictures. Thumbnails and covers follow the user's setting
// (read when drawn, so a change shows at the next redraw); other pictures
// keep a fixed radius.

namespace tw::ui {

class Corners {
 public:
  enum class Kind { fixed, thumbnail, cover };

  constexpr Corners(double fixed) : kind_(Kind::fixed), fixed_(fixed) {}  // NOLINT: implicit
  static constexpr Corners of(Kind kind) { return Corners(kind); }

  // The radius in pixels now.
  double radius() const;
  Kind kind() const { return kind_; }

 private:
  constexpr explicit Corners(Kind kind) : kind_(kind), fixed_(0) {}

  Kind kind_;
  double fixed_;
};

inline constexpr Corners kThumbnailRadius = Corners::of(Corners::Kind::thumbnail);
inline constexpr Corners kCoverRadius = Corners::of(Corners::Kind::cover);

}  // namespace tw::ui
