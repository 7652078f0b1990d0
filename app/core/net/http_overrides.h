#pragma once
// Process-wide choices every HTTP client reads when it is created.

#include <atomic>

namespace tw {

struct HttpOverrides {
  // Set once at start from the isCheckCertificate setting: clients then accept
  // any server certificate. Off by default.
  static inline std::atomic<bool> acceptAnyCertificate{false};
};

}  // namespace tw
