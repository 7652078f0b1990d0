#pragma once
// Raised when tags cannot be written into a music file's bytes. The message
// says why, in words a user can act on.

#include <stdexcept>
#include <string>

namespace tw {

class TagWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tw
