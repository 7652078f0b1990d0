#pragma once
// A most-recent-first list of texts kept under one settings key (search
// history, recently used playlist names).

#include <string>
#include <vector>

namespace tw {

class Config;

class PriorityStorage {
 public:
  static constexpr std::size_t kMaxEntries = 20;

  PriorityStorage(Config& config, std::string key) : config_(config), key_(std::move(key)) {}

  void load();
  void add(const std::string& text);
  bool save();
  bool addAndSave(const std::string& text);

  const std::vector<std::string>& list() const { return list_; }
  const std::string& key() const { return key_; }

 private:
  Config& config_;
  std::string key_;
  std::vector<std::string> list_;
};

}  // namespace tw
