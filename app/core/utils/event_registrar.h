#pragma once
// Page events that plugins may listen to: the end of a scroll and a change of
// the current track. Listeners are only ever added, never removed.

#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

namespace tw {

class EventRegistrar {
 public:
  using Listener = std::function<void(const nlohmann::ordered_json&)>;

  std::vector<Listener> onScrollEndListeners;
  std::vector<Listener> onTrackChangeListeners;

  void addOnScrollEndListener(Listener listener);
  void addOnTrackChangeListener(Listener listener);

  // Calls every scroll-end listener, in the order added, with
  // {"extentBefore", "extentAfter", "extentInside", "extentTotal"}.
  void onScrollEnd(double extentBefore, double extentAfter, double extentInside,
                   double extentTotal);

  // Calls every track-change listener, in the order added, with {"index": index}.
  void onTrackChange(int index);
};

// The one registrar of the process, created on first use.
EventRegistrar& eventRegistrar();

}  // namespace tw
