#pragma once
// A most-recent-first list of texts kept under one settings key (search
// history, recently used playlist names).

#include <string>
#include <vector>

#include "core/config/settings.h"

namespace tw {

class Config;

class PriorityStorage {
 public:
  static constexpr std::size_t kMaxEntries = 20;

  PriorityStorage(Config& config, const Setting<StringList>& setting)
      : config_(config), setting_(setting) {}

  void load();
  void add(const std::string& text);
  bool save();
  bool addAndSave(const std::string& text);

  const std::vector<std::string>& list() const { return list_; }
  std::string_view key() const { return setting_.key; }

 private:
  Config& config_;
  const Setting<StringList>& setting_;
  std::vector<std::string> list_;
};

}  // namespace tw
