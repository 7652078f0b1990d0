/*
 * Keeps download counts, the time each plugin version was first offered, and approvals in three
 * SQLite tables, mirrored in maps that the constructor fills once. Reads answer from the maps
 * alone. Each write runs its statement first and touches the map only after the statement
 * succeeded, so a throwing write leaves memory matching the database. The count and publish
 * statements are prepared once, reused through run() and finalized by the destructor; setApproval
 * prepares its statement on each call.
 */
#include "counters.h"

#include <sqlite3.h>

#include <ctime>
#include <stdexcept>

namespace pserver {
namespace {

// gmtime_r is the re-entrant POSIX form: it fills the local tm rather than a shared static one,
// and the result is UTC with a trailing "Z", to the second.
std::string nowIso() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}

// sqlite3_column_text gives null for an SQL NULL, which becomes an empty string here.
std::string columnText(sqlite3_stmt* st, int i) {
  auto* text = sqlite3_column_text(st, i);
  return text ? reinterpret_cast<const char*>(text) : "";
}

// Binds texts to the statement's parameters, runs it to the end and resets
// it; values never become part of the SQL.
void run(sqlite3* db, sqlite3_stmt* st, std::initializer_list<std::string> values) {
  // SQLite numbers parameters from 1, matching ?1, ?2 in the SQL; SQLITE_TRANSIENT makes SQLite
  // copy each text, since the list's strings are temporaries.
  int i = 1;
  for (auto& v : values)
    sqlite3_bind_text(st, i++, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
  // Only writing statements pass through here, so anything but SQLITE_DONE, SQLITE_ROW included,
  // counts as failure.
  int rc = sqlite3_step(st);
  // Reset and unbind before the check, so a reused statement is ready for the next call even when
  // this one throws.
  sqlite3_reset(st);
  sqlite3_clear_bindings(st);
  if (rc != SQLITE_DONE) throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(db));
}

}  // namespace

// A failed open can still hand back a handle that must be closed; only a null handle means SQLite
// could not allocate one.
Counters::Counters(const std::string& path) {
  if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) {
    std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw std::runtime_error("Cannot open " + path + ": " + why);
  }
  // Waits up to 2000 ms for a lock, for example while an --approve run writes to the same file as
  // a serving process.
  sqlite3_busy_timeout(db_, 2000);
  // WAL lets readers go on while one connection writes; NORMAL syncs less often than the default
  // in that mode.
  exec("PRAGMA journal_mode=WAL");
  exec("PRAGMA synchronous=NORMAL");
  // IF NOT EXISTS lets a new file get its tables and an existing one keep its rows.
  exec("CREATE TABLE IF NOT EXISTS downloads(name TEXT PRIMARY KEY, count INTEGER NOT NULL)");
  exec(
      "CREATE TABLE IF NOT EXISTS versions(name TEXT NOT NULL, version TEXT NOT NULL, "
      "published_at TEXT NOT NULL, PRIMARY KEY(name, version))");
  exec("CREATE TABLE IF NOT EXISTS approvals(name TEXT PRIMARY KEY, reviewer TEXT NOT NULL)");

  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db_, "SELECT name, count FROM downloads", -1, &st, nullptr);
  while (sqlite3_step(st) == SQLITE_ROW)
    downloads_[columnText(st, 0)] = sqlite3_column_int64(st, 1);
  sqlite3_finalize(st);
  sqlite3_prepare_v2(db_, "SELECT name, version, published_at FROM versions", -1, &st, nullptr);
  while (sqlite3_step(st) == SQLITE_ROW)
    published_[columnText(st, 0) + "\n" + columnText(st, 1)] = columnText(st, 2);
  sqlite3_finalize(st);
  sqlite3_prepare_v2(db_, "SELECT name, reviewer FROM approvals", -1, &st, nullptr);
  while (sqlite3_step(st) == SQLITE_ROW) approvals_[columnText(st, 0)] = columnText(st, 1);
  sqlite3_finalize(st);

  // The upsert inserts a row with count 1 or adds 1 to an existing one; INSERT OR IGNORE keeps the
  // first published_at of a name and version.
  if (sqlite3_prepare_v2(db_,
                         "INSERT INTO downloads(name, count) VALUES(?1, 1) "
                         "ON CONFLICT(name) DO UPDATE SET count = count + 1",
                         -1, &countStmt_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_,
                         "INSERT OR IGNORE INTO versions(name, version, published_at) "
                         "VALUES(?1, ?2, ?3)",
                         -1, &publishStmt_, nullptr) != SQLITE_OK)
    throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(db_));
}

Counters::~Counters() {
  sqlite3_finalize(countStmt_);
  sqlite3_finalize(publishStmt_);
  sqlite3_close(db_);
}

// The message sqlite3_exec allocates is copied before sqlite3_free releases it.
void Counters::exec(const char* sql) {
  char* err = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
    std::string why = err ? err : "unknown error";
    sqlite3_free(err);
    throw std::runtime_error("SQLite: " + why);
  }
}

// A name never downloaded counts 0.
std::int64_t Counters::downloads(const std::string& name) const {
  auto it = downloads_.find(name);
  return it == downloads_.end() ? 0 : it->second;
}

void Counters::countDownload(const std::string& name) {
  run(db_, countStmt_, {name});
  // operator[] starts an absent name at 0, so memory ends at 1 like the row just inserted.
  ++downloads_[name];
}

// The reference points into published_; unordered_map never moves its elements, so it stays valid
// as later keys are added.
const std::string& Counters::publishedAt(const std::string& name, const std::string& version) {
  std::string key = name + "\n" + version;
  // A known version returns its stored time without writing, so the first time recorded persists
  // across runs.
  if (auto it = published_.find(key); it != published_.end()) return it->second;
  std::string at = nowIso();
  run(db_, publishStmt_, {name, version, at});
  return published_[key] = at;
}

std::optional<std::string> Counters::approvedBy(const std::string& name) const {
  auto it = approvals_.find(name);
  if (it == approvals_.end()) return std::nullopt;
  return it->second;
}

void Counters::setApproval(const std::string& name, const std::string& reviewer) {
  sqlite3_stmt* st = nullptr;
  const char* sql = reviewer.empty()
                        ? "DELETE FROM approvals WHERE name = ?1"
                        : "INSERT INTO approvals(name, reviewer) VALUES(?1, ?2) "
                          "ON CONFLICT(name) DO UPDATE SET reviewer = excluded.reviewer";
  // Prepared per call because the SQL text depends on whether reviewer is empty.
  if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) != SQLITE_OK)
    throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(db_));
  // The statement is finalized on both paths: here before rethrowing, and after the run when it
  // succeeded.
  try {
    if (reviewer.empty())
      run(db_, st, {name});
    else
      run(db_, st, {name, reviewer});
  } catch (...) {
    sqlite3_finalize(st);
    throw;
  }
  sqlite3_finalize(st);
  // The map changes only after the database write succeeded.
  if (reviewer.empty())
    approvals_.erase(name);
  else
    approvals_[name] = reviewer;
}

}  // namespace pserver
