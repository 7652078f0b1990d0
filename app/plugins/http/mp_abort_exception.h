#pragma once
// The failure of a fetch that was aborted; its text form is
// "MpAbortException: " followed by the message.

#include <stdexcept>
#include <string>

namespace tw::http {

class MpAbortException : public std::runtime_error {
 public:
  explicit MpAbortException(const std::string& message)
      : std::runtime_error("MpAbortException: " + message), message_(message) {}
  const std::string& message() const { return message_; }

 private:
  std::string message_;
};

}  // namespace tw::http
