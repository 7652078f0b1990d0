/*
 * Keeps licence texts in one process-wide list, in the order packages were first added.
 */
#include "core/licenses.h"

#include <algorithm>

#include "core/assets.h"

namespace tw {

LicenseRegistry& LicenseRegistry::instance() {
  static LicenseRegistry r;
  return r;
}

// Adding a package again replaces its text in place, so repeated addLicense calls leave a single
// entry.
void LicenseRegistry::add(std::string package, std::string text) {
  auto same = std::find_if(entries_.begin(), entries_.end(),
                           [&](const auto& e) { return e.first == package; });
  if (same != entries_.end())
    same->second = std::move(text);
  else
    entries_.emplace_back(std::move(package), std::move(text));
}

void addLicense() {
  LicenseRegistry::instance().add("tunewright", loadAssetText("LICENSE"));
}

}  // namespace tw
