/*
 * Implements Timer on a GLib timeout whose data is a heap copy of the timer's shared State
 * pointer, freed by the source's destroy notify. The callback therefore still has its state when
 * the timer was stopped, restarted or destroyed from inside it. start wraps a one-shot function as
 * a repeating one that returns false, so both paths share one source handler.
 */
#include "core/async/timer.h"

#include <glib.h>

#include <algorithm>

namespace tw {

void Timer::start(std::chrono::milliseconds delay, std::function<void()> fn) {
  startRepeating(delay, [fn = std::move(fn)] {
    fn();
    return false;
  });
}

void Timer::startRepeating(std::chrono::milliseconds interval, std::function<bool()> fn) {
  // Removing any pending source first keeps at most one source per timer.
  stop();
  state_->fn = std::move(fn);
  state_->sourceId = g_timeout_add_full(
      G_PRIORITY_DEFAULT, static_cast<guint>(std::max<long long>(0, interval.count())),
      [](gpointer data) -> gboolean {
        auto state = *static_cast<std::shared_ptr<State>*>(data);
        const unsigned id = g_source_get_id(g_main_current_source());
        auto fn = state->fn;  // the callback may replace it
        const bool again = fn();
        // If the stored id no longer matches the running source, fn called stop or startRepeating.
        // This source must then end without clearing a state that now belongs to the new source.
        if (state->sourceId != id) return G_SOURCE_REMOVE;  // stopped or restarted meanwhile
        if (again) return G_SOURCE_CONTINUE;
        state->sourceId = 0;
        state->fn = nullptr;
        return G_SOURCE_REMOVE;
      },
      new std::shared_ptr<State>(state_),
      [](gpointer data) { delete static_cast<std::shared_ptr<State>*>(data); });
}

void Timer::stop() {
  if (state_->sourceId) g_source_remove(state_->sourceId);
  state_->sourceId = 0;
  state_->fn = nullptr;
}

}  // namespace tw
