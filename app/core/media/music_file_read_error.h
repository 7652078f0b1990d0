#pragma once

#include <stdexcept>

namespace tw {

// A music file that could not be read. The message says whether the file
// system failed ("FileSystemException while reading music file: ...") or
// something else ("Unexpected exception while reading music file ...").
class MusicFileReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tw
