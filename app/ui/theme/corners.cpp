/*
 * Thumbnail and cover radii come from the appearance state when a context has one, otherwise 4 and
 * 10 pixels; fixed radii return their stored value.
 */
#include "ui/theme/corners.h"

#include "state/appearance_state.h"
#include "ui/ui_context.h"

namespace tw::ui {

double Corners::radius() const {
  const AppearanceState* look = hasCtx() ? ctx().appearance : nullptr;
  switch (kind_) {
    case Kind::thumbnail:
      return look ? look->thumbnailRadius() : 4;
    case Kind::cover:
      return look ? look->coverRadius() : 10;
    case Kind::fixed:
      break;
  }
  return fixed_;
}

}  // namespace tw::ui
