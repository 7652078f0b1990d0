/*
 * Keeps the root screen's context in one file-local pointer: setCtx stores it (null clears it),
 * ctx() returns it or throws while unset, and hasCtx() tests for it.
 */
#include "ui/ui_context.h"

#include <stdexcept>

#include "state/playback_state.h"

namespace tw::ui {

namespace {
UiContext* gContext = nullptr;
}

Playback& UiContext::playback() const {
  return playbackState->playback();
}

UiContext& ctx() {
  if (!gContext) throw std::logic_error("The root screen is not built yet");
  return *gContext;
}

bool hasCtx() {
  return gContext != nullptr;
}

void setCtx(UiContext* context) {
  gContext = context;
}

}  // namespace tw::ui
