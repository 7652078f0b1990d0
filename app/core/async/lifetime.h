#pragma once
// Lifetimes of objects that main-loop work outlives. An object keeps a
// Lifetime; a coroutine, idle callback or timer that may run after the
// object is gone takes a token and checks it before touching the object.
// Renewing the lifetime ends the tokens handed out so far, which is how a
// newer request supersedes older ones still on their way.
//
// The object dies on the main loop, so a token checked there stays alive
// until the checking code returns or waits again. A worker may read a token
// too (to skip work nobody wants any more), but only as a hint.

#include <memory>

namespace tw {

class LifetimeToken {
 public:
  LifetimeToken() = default;  // never alive
  bool alive() const { return !state_.expired(); }
  explicit operator bool() const { return alive(); }

 private:
  friend class Lifetime;
  explicit LifetimeToken(const std::shared_ptr<char>& state) : state_(state) {}
  std::weak_ptr<char> state_;
};

class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  LifetimeToken token() const { return LifetimeToken(state_); }
  // Ends every token handed out so far and returns a fresh one.
  LifetimeToken renew() {
    state_ = std::make_shared<char>();
    return token();
  }
  // Ends every token handed out so far (the object is being taken apart).
  void end() { state_.reset(); }

 private:
  std::shared_ptr<char> state_ = std::make_shared<char>();
};

}  // namespace tw
