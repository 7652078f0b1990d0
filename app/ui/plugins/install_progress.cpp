/*
 * Drives a progress bar from one plugin's install state. Every change notice reads that plugin's
 * progress again and shows either the share received or a pulse.
 */
#include "ui/plugins/install_progress.h"

#include <algorithm>

#include "state/plugins_pages_state.h"

namespace tw::ui {

InstallProgress::InstallProgress(PluginsPagesState& state, std::string plugin)
    : state_(state), plugin_(std::move(plugin)) {
  get_style_context()->add_class("tw-install-progress");
  set_valign(Gtk::ALIGN_CENTER);
  progressSub_ = Subscription(state_.installProgressChanged(), [this] { update(); });
  update();
}

void InstallProgress::update() {
  auto progress = state_.installProgress(plugin_);
  if (!progress) return;
  // Example: 300 of 1200 bytes gives 0.25. The clamp keeps a received count above the total at
  // 1.0.
  if (progress->total > 0) {
    set_fraction(std::clamp(
        static_cast<double>(progress->received) / static_cast<double>(progress->total), 0.0, 1.0));
  } else if (progress->received != pulsedAt_) {
    // Bytes arrive but their number is unknown: each arrival moves the pulse.
    pulsedAt_ = progress->received;
    pulse();
  }
}

}  // namespace tw::ui
