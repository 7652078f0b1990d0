#pragma once
// A failure of a plugin worker as the main side receives it.

#include <stdexcept>
#include <string>

namespace tw::js {

class RemoteJsError : public std::runtime_error {
 public:
  RemoteJsError(std::string text, std::string stack = "")
      : std::runtime_error(text), stack_(std::move(stack)) {}
  const std::string& stack() const { return stack_; }

 private:
  std::string stack_;
};

}  // namespace tw::js
