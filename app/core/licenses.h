#pragma once
// Licence texts listed on the licences screen, by package name.

#include <string>
#include <utility>
#include <vector>

namespace tw {

class LicenseRegistry {
 public:
  static LicenseRegistry& instance();
  void add(std::string package, std::string text);
  const std::vector<std::pair<std::string, std::string>>& entries() const { return entries_; }

 private:
  std::vector<std::pair<std::string, std::string>> entries_;
};

// Registers the player's own licence (assets/LICENSE) as package "tunewright".
// Throws when the asset cannot be read.
void addLicense();

}  // namespace tw
