/*
 * Keeps the list of autoplay sources, led by the Off entry, and the chosen source id. Adding a new
 * entry, removing one or choosing one calls the notify callback.
 */
#include "playback/autoplay_sources.h"

#include <algorithm>

#include "core/texts/lang.h"

namespace tw {

AutoplaySources::AutoplaySources(std::function<void()> notify) : notify_(std::move(notify)) {
  entries_.emplace_back(kOff, lang().Off);
}

void AutoplaySources::add_n(const std::string& sourceId, const std::string& name) {
  Entry entry{sourceId, name};
  // Only an exact duplicate of both id and name is skipped; the same id with another name is added
  // again.
  if (std::find(entries_.begin(), entries_.end(), entry) != entries_.end()) return;
  entries_.push_back(std::move(entry));
  // The list falls back to Off alone once every source is removed, so the next add then also
  // replaces the current id.
  if (entries_.size() == 2) current_ = sourceId;  // the first source to register
  if (notify_) notify_();
}

void AutoplaySources::remove_n(const std::string& sourceId) {
  // The Off entry is never erased, and removing the current source turns autoplay off.
  std::erase_if(entries_, [&](const Entry& e) { return e.first == sourceId && e.first != kOff; });
  if (current_ == sourceId) current_ = kOff;
  if (notify_) notify_();
}

void AutoplaySources::setCurrent_n(const std::string& sourceId) {
  current_ = sourceId;
  if (notify_) notify_();
}

std::optional<AutoplaySources::Entry> AutoplaySources::get(const std::string& sourceId) const {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [&](const Entry& e) { return e.first == sourceId; });
  if (it == entries_.end()) return std::nullopt;
  return *it;
}

}  // namespace tw
