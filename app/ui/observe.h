#pragma once
// Screens redraw when a state object notifies. A Subscription ties one
// listener to the widget that owns it: the listener goes with the widget.

#include <functional>

#include "core/utils/observable.h"

namespace tw::ui {

class Subscription {
 public:
  Subscription() = default;
  Subscription(Observable& source, std::function<void()> listener)
      : source_(&source), id_(source.addListener(std::move(listener))) {}
  ~Subscription() { reset(); }
  Subscription(Subscription&& other) noexcept : source_(other.source_), id_(other.id_) {
    other.source_ = nullptr;
  }
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      reset();
      source_ = other.source_;
      id_ = other.id_;
      other.source_ = nullptr;
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;

  void reset() {
    if (source_) source_->removeListener(id_);
    source_ = nullptr;
  }

 private:
  Observable* source_ = nullptr;
  Observable::ListenerId id_ = 0;
};

}  // namespace tw::ui
