#pragma once
// Raised for M4A atoms that cannot be read.

#include <stdexcept>
#include <string>

namespace tw {

class M4aException : public std::runtime_error {
 public:
  explicit M4aException(const std::string& message)
      : std::runtime_error(message), message_(message) {}
  const std::string& message() const { return message_; }

 private:
  std::string message_;
};

}  // namespace tw
