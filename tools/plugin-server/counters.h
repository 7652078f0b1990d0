#pragma once
// What the server remembers between runs, in one SQLite database: download
// counts, when each version of a plugin was first offered, and who approved
// a plugin. Counts are read once at start and kept in memory; every change is
// written at once.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace pserver {

class Counters {
 public:
  // Opens (or creates) the database; throws std::runtime_error when it cannot.
  explicit Counters(const std::string& path);
  ~Counters();
  Counters(const Counters&) = delete;
  Counters& operator=(const Counters&) = delete;

  std::int64_t downloads(const std::string& name) const;
  void countDownload(const std::string& name);

  // The time (ISO 8601, UTC) `version` of `name` was first offered; recorded
  // now when it is new.
  const std::string& publishedAt(const std::string& name, const std::string& version);

  std::optional<std::string> approvedBy(const std::string& name) const;
  // An empty reviewer removes the approval.
  void setApproval(const std::string& name, const std::string& reviewer);

 private:
  void exec(const char* sql);
  sqlite3* db_ = nullptr;
  sqlite3_stmt* countStmt_ = nullptr;
  sqlite3_stmt* publishStmt_ = nullptr;
  std::unordered_map<std::string, std::int64_t> downloads_;
  // name + "\n" + version -> first offered
  std::unordered_map<std::string, std::string> published_;
  std::map<std::string, std::string> approvals_;
};

}  // namespace pserver
