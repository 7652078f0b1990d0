#pragma once
// A JSON file holding one object of key-value pairs (a plugin's settings, the
// playlists' ignore index), read at creation and rewritten whole on change.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace tw {

class JsonStorage {
 public:
  using Json = nlohmann::ordered_json;

  // Reads the object at `path`, or creates the file holding "{}". Throws when
  // the file exists but does not hold a JSON object.
  explicit JsonStorage(std::string path);
  // Bound to no file; saving fails quietly.
  static JsonStorage empty();

  const std::string& file() const { return file_; }
  const Json& data() const { return data_; }

  std::optional<Json> getProperty(const std::string& key) const;
  bool saveProperty(const std::string& key, Json value);
  bool saveConfig();
  std::string toString() const;

 private:
  JsonStorage() = default;
  std::string file_;
  Json data_ = Json::object();
};

}  // namespace tw
