/*
 * Listeners live in a vector of id and function pairs, with ids taken from a counter that starts
 * at 1 and only grows, so an id is never reused and notification can find each listener again
 * after others changed the vector.
 */
#include "core/utils/observable.h"

#include <algorithm>

namespace tw {

Observable::ListenerId Observable::addListener(std::function<void()> listener) {
  listeners_.push_back({nextId_, std::move(listener)});
  return nextId_++;
}

void Observable::removeListener(ListenerId id) {
  std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void Observable::notifyListeners() {
  // This snapshot of ids decides who is called in this walk.
  std::vector<ListenerId> ids;
  ids.reserve(listeners_.size());
  for (const auto& e : listeners_) ids.push_back(e.id);
  for (ListenerId id : ids) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(),
                           [id](const Entry& e) { return e.id == id; });
    if (it == listeners_.end()) continue;  // removed by an earlier listener
    auto fn = it->fn;                      // the listener may remove itself while running
    fn();
  }
}

}  // namespace tw
