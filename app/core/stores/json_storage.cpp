/*
 * Loads one JSON object from a file when built and rewrites the whole object on every saveProperty
 * or saveConfig. A missing file is created holding the empty object. A failed read is only logged,
 * and the empty text then goes to the parser.
 */
#include "core/stores/json_storage.h"

#include <filesystem>
#include <stdexcept>

#include "core/files/file_io.h"
#include "core/files/json_fast_parse.h"
#include "core/log/logger.h"

namespace tw {

namespace {
void log(const std::string& msg) {
  gLogger.log("JsonStorage: " + msg);
}
}  // namespace

JsonStorage::JsonStorage(std::string path) : file_(std::move(path)) {
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) {
    log("INFO: Creating config file");
    // data_ still holds the empty object here, so the new file holds {}.
    saveConfig();
    return;
  }
  std::string text;
  auto read = readWholeFile(file_);
  if (read.ok())
    text = *read.text;
  else
    log("Exception while reading music file " + read.error);
  Json decoded = parseJsonBounded(text);  // throws on broken content
  if (!decoded.is_object())
    throw std::runtime_error("JsonStorage: " + file_ + " does not hold a JSON object");
  data_ = std::move(decoded);
}

JsonStorage JsonStorage::empty() {
  return JsonStorage();
}

std::optional<JsonStorage::Json> JsonStorage::getProperty(const std::string& key) const {
  auto it = data_.find(key);
  if (it == data_.end()) return std::nullopt;
  return *it;
}

bool JsonStorage::saveProperty(const std::string& key, Json value) {
  // The value stays in memory even when the write below fails.
  data_[key] = std::move(value);
  return saveConfig();
}

bool JsonStorage::saveConfig() {
  // An instance from empty() has no file, so its saves answer false without writing.
  if (file_.empty()) return false;
  // Dump with -1 writes one compact line. The replace handler writes broken UTF-8 as replacement
  // characters instead of throwing.
  if (writeToFile(file_, data_.dump(-1, ' ', false, Json::error_handler_t::replace))) return true;
  log("WARN: Config file wasn't written");
  return false;
}

std::string JsonStorage::toString() const {
  return data_.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace tw
