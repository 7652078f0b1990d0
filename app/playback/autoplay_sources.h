#pragma once
// The plugins that can keep the music going when the queue runs out, and the
// one the user chose ("-" = autoplay off).

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tw {

class AutoplaySources {
 public:
  using Entry = std::pair<std::string, std::string>;  // source id, display name
  static constexpr const char* kOff = "-";

  // The "Off" entry takes its name from the current text table.
  explicit AutoplaySources(std::function<void()> notify);

  const std::vector<Entry>& entries() const { return entries_; }
  const std::string& currentSourceId() const { return current_; }

  void add_n(const std::string& sourceId, const std::string& name);
  void remove_n(const std::string& sourceId);
  void setCurrent_n(const std::string& sourceId);
  std::optional<Entry> get(const std::string& sourceId) const;

 private:
  std::vector<Entry> entries_;
  std::string current_ = kOff;
  std::function<void()> notify_;
};

}  // namespace tw
