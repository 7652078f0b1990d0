#include "ui/appearance/appearance_theme.h"

#include "core/state/appearance_state.h"
#include "ui/theme/theme_css.h"

namespace tw::ui {

AppearanceTheme::AppearanceTheme(AppearanceState& state, theme::ThemeSheet& sheet)
    : state_(state), sheet_(sheet), sub_(state, [this] { apply(); }) {
  apply();
}

void AppearanceTheme::apply() {
  sheet_.apply(state_.colors(), state_.fontFamily());
}

}  // namespace tw::ui
