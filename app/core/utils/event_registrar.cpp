#include "core/utils/event_registrar.h"

#include <utility>

namespace tw {

namespace {

// Walks a copy: a listener may register another one while being called, and the
// new listener then first hears the next event.
void notifyAll(std::vector<EventRegistrar::Listener> listeners,
               const nlohmann::ordered_json& payload) {
  for (const auto& listener : listeners) {
    if (listener) listener(payload);
  }
}

}  // namespace

void EventRegistrar::addOnScrollEndListener(Listener listener) {
  onScrollEndListeners.push_back(std::move(listener));
}

void EventRegistrar::addOnTrackChangeListener(Listener listener) {
  onTrackChangeListeners.push_back(std::move(listener));
}

void EventRegistrar::onScrollEnd(double extentBefore, double extentAfter, double extentInside,
                                 double extentTotal) {
  nlohmann::ordered_json payload = {{"extentBefore", extentBefore},
                                    {"extentAfter", extentAfter},
                                    {"extentInside", extentInside},
                                    {"extentTotal", extentTotal}};
  notifyAll(onScrollEndListeners, payload);
}

void EventRegistrar::onTrackChange(int index) {
  notifyAll(onTrackChangeListeners, nlohmann::ordered_json{{"index", index}});
}

EventRegistrar& eventRegistrar() {
  static EventRegistrar instance;
  return instance;
}

}  // namespace tw
