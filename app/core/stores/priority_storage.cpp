/*
 * The list lives in memory and reaches the Config only through save(). It never holds more than
 * kMaxEntries texts.
 */
#include "core/stores/priority_storage.h"

#include <algorithm>

#include "core/config/config.h"

namespace tw {

void PriorityStorage::load() {
  try {
    list_ = config_.value(setting_);
  } catch (const std::exception& e) {
    // A hand-edited setting of the wrong shape only costs the history.
    gLogger.warn(std::string("PriorityStorage: ") + e.what() + "; starting with an empty list");
    list_.clear();
  }
  if (list_.size() > kMaxEntries) list_.resize(kMaxEntries);
}

void PriorityStorage::add(const std::string& text) {
  // Every earlier copy is removed before the text goes to the front. Example: b added to [a, b, c]
  // gives [b, a, c].
  std::erase(list_, text);
  list_.insert(list_.begin(), text);
  if (list_.size() > kMaxEntries) list_.resize(kMaxEntries);
}

bool PriorityStorage::save() {
  return config_.save(setting_, list_);
}

bool PriorityStorage::addAndSave(const std::string& text) {
  add(text);
  return save();
}

}  // namespace tw
