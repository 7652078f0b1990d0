#pragma once
// The observer mechanism of every state object: screens register a listener,
// operations that change what screens show end with notifyListeners().

#include <cstdint>
#include <functional>
#include <vector>

namespace tw {

class Observable {
 public:
  using ListenerId = std::uint64_t;

  Observable() = default;
  Observable(const Observable&) = delete;
  Observable& operator=(const Observable&) = delete;
  virtual ~Observable() = default;

  ListenerId addListener(std::function<void()> listener);
  void removeListener(ListenerId id);
  // Calls the listeners in registration order. Listeners may add or remove
  // listeners; those added during the walk are called from the next one on.
  void notifyListeners();
  std::size_t listenerCount() const { return listeners_.size(); }

 private:
  struct Entry {
    ListenerId id;
    std::function<void()> fn;
  };
  std::vector<Entry> listeners_;
  ListenerId nextId_ = 1;
};

}  // namespace tw
