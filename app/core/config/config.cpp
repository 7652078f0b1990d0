/*
 * Loads, checks and saves the player's settings and works out its folders and network identity.
 * init runs the steps in order: it chooses and creates the application directory and reads the
 * settings file into settingsMap_, replacing a broken file with a default one. It then derives the
 * music and playlist folders from the command line and the stored setting, removes stale
 * temporaries, records the build, and reads the IPv4 interfaces and the OS name. Typed getters
 * read settingsMap_ and throw on a wrong type, and every save rewrites the whole file.
 */
#include "core/config/config.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/files/file_io.h"
#include "core/files/json_fast_parse.h"
#include "core/utils/paths.h"

namespace fs = std::filesystem;

namespace tw {

Config config;

namespace {

bool isDirectory(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool isRegularFile(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

std::string absolute(const std::string& path) {
  std::error_code ec;
  // If fs::absolute fails, the path is only normalized as given, so a relative path stays
  // relative.
  auto abs = fs::absolute(path, ec);
  return (ec ? fs::path(path) : abs).lexically_normal().string();
}

std::string dropTrailingSeparator(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string executableName() {
  std::error_code ec;
  auto exe = fs::read_symlink("/proc/self/exe", ec);
  // A fixed name is used when /proc/self/exe cannot be read.
  return ec ? std::string("marrowdeck") : exe.filename().string();
}

const Json* find(const Json& map, std::string_view key) {
  auto it = map.find(key);
  return it == map.end() ? nullptr : &*it;
}

[[noreturn]] void wrongType(std::string_view key, const char* expected) {
  throw std::runtime_error("Setting \"" + std::string(key) + "\" is not " + expected);
}

}  // namespace

std::string Config::defaultPluginServerApiUrl() {
  // A compile-time base URL with "/api" appended; allPluginsServerUrlList always puts it first.
  return std::string(TW_PLUGIN_SERVER_URL) + "/api";
}

// Uses XDG_DATA_HOME when set and not empty, else $HOME/.local/share, else ./.local/share. A
// folder named after kAppId wins, then one named after the running executable. When neither exists
// the kAppId path is returned for init to create.
std::string Config::findAppDir() {
  std::string base;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home && *home ? home : ".") + "/.local/share";
  }
  base = dropTrailingSeparator(base);
  std::string byId = base + "/" + std::string(kAppId);
  if (isDirectory(byId)) return byId;
  std::string byExe = base + "/" + executableName();
  if (isDirectory(byExe)) return byExe;
  return byId;
}

void Config::init() {
  appDir = findAppDir();
  std::error_code ec;
  fs::create_directories(appDir, ec);
  // A failure is only logged; the later steps still run and report their own write errors.
  if (ec) logger_.error("Cannot create the application directory " + appDir + ": " + ec.message());

  // The order matters. loadMusicSourceDir needs settingsMap_, removeStaleTemporaries needs the
  // playlistsDir and cliPlaylistsDir that loadMusicSourceDir sets, and handleVersionBuild writes
  // into the loaded map.
  initConfigMap();
  loadMusicSourceDir();
  removeStaleTemporaries();
  handleVersionBuild();
  updateIps();
  try {
    ipv4Interfaces = readIpv4Interfaces();
  } catch (const std::exception&) {
    logger_.error("Network error");
  }
  deviceName = readOsDisplayName();
  logger_.log("Config: " + toShortString());
}

void Config::createDefaultConfigFile() {
  // Replaces every setting with an object holding only an empty musicSourceDir, the one key
  // initConfigMap requires, and writes that out.
  settingsMap_ = Json::object();
  settingsMap_[std::string(settings::musicSourceDir.key)] = "";
  saveConfig();
}

void Config::initConfigMap() {
  const std::string path = configFilepath();
  // A missing file is written first so that the read below has something to read. If that write
  // fails, the read fails and the fallback below builds the default map again.
  if (!fs::exists(path)) {
    logger_.log("INFO: Creating default config file");
    createDefaultConfigFile();
  }

  std::string text;
  bool readFailed = false;
  try {
    auto read = readWholeFile(path);
    if (read.ok()) {
      text = *read.text;
    } else {
      readFailed = true;
      logger_.error("FileSystemException while reading config file");
    }
  } catch (const std::exception& e) {
    readFailed = true;
    logger_.error(std::string("Unexpected exception while reading music file ") + e.what());
  }

  Json decoded;
  bool ok = false;
  try {
    decoded = parseJsonBounded(text);
    // A value that parses but is not an object, such as an array or a number, counts as wrong too.
    ok = decoded.is_object();
  } catch (const std::exception&) {
    ok = false;
  }
  if (!ok) {
    logger_.warn("Warning: Wrong config json");
    logger_.log("INFO: Trying reinit config");
    // Keep the unreadable file for the user rather than dropping it.
    if (!text.empty() || readFailed) {
      std::error_code ec;
      fs::rename(path, path + ".broken", ec);
      if (!ec) logger_.warn("The unreadable settings were kept in " + path + ".broken");
    }
    createDefaultConfigFile();
    return;
  }
  settingsMap_ = std::move(decoded);
  // A valid object without musicSourceDir is not repaired; InvalidConfigError propagates out of
  // init.
  if (!settingsMap_.contains(settings::musicSourceDir.key)) throw InvalidConfigError();
}

void Config::removeStaleTemporaries() {
  // Only where our stores live, and only for their own file names.
  const auto storeNames = [](std::initializer_list<std::string_view> list) {
    return [names = std::vector<std::string_view>(list)](std::string_view target) {
      return std::find(names.begin(), names.end(), target) != names.end();
    };
  };
  tw::removeStaleTemporaries(
      appDir, storeNames({"config.json", "keyMappings.json", "cached_file_info.json"}));
  std::error_code ec;
  // Only each installed plugin's own folder is cleared, and only for its settings.json. An error
  // listing the plugins folder ends the loop quietly, and entries whose type cannot be read are
  // skipped.
  for (fs::directory_iterator plugin(pluginsInstalledDir(), ec), end; !ec && plugin != end;
       plugin.increment(ec))
    if (std::error_code typeError; plugin->is_directory(typeError))
      tw::removeStaleTemporaries(plugin->path().string(), storeNames({"settings.json"}));
  const auto playlistFiles = [](std::string_view target) {
    return target.ends_with(".m3u") || target == "ignore_shared_playlists.json";
  };
  std::vector<std::string> playlistDirs;
  // The command-line and chosen playlist folders may be the same path. Unset ones are skipped and
  // duplicates are dropped so each folder is cleared once.
  for (const auto& dir : {playlistsDir, cliPlaylistsDir})
    if (dir && std::find(playlistDirs.begin(), playlistDirs.end(), *dir) == playlistDirs.end())
      playlistDirs.push_back(*dir);
  for (const auto& dir : playlistDirs) tw::removeStaleTemporaries(dir, playlistFiles);
}

void Config::loadMusicSourceDir() {
  // Only the first command-line argument counts. A directory is used as given, a file stands for
  // its parent folder, and anything else only draws a warning. In every case the stored setting is
  // still read below.
  if (!cliArgs.empty()) {
    logger_.log("cliArgs isNotEmpty");
    const std::string& a = cliArgs.front();
    std::optional<std::string> dir;
    if (isDirectory(a)) {
      dir = dropTrailingSeparator(absolute(a));
    } else if (isRegularFile(a)) {
      dir = fs::path(absolute(a)).parent_path().string();
    } else {
      logger_.warn("cliArgs: Directory/File \"" + a + "\" doesn't exist");
    }
    if (dir) {
      logger_.log("cli SOURCE_DIR=" + *dir);
      cliDir = *dir;
      cliPlaylistsDir = *dir;
      std::error_code ec;
      fs::create_directories(*dir, ec);
    }
  }

  const Json* stored = find(settingsMap_, settings::musicSourceDir.key);
  std::string value;
  if (stored && stored->is_string()) {
    value = stored->get<std::string>();
  } else if (stored && !stored->is_null()) {
    logger_.warn("musicSourceDir is not a text; the music folder counts as not chosen");
  }
  // A value that isValidAbsolutePath rejects, or a folder that no longer exists, leaves musicDir
  // and playlistsDir unset so the user is asked to choose. Otherwise setDirsFromSourceDir also
  // writes the trimmed path back to the file.
  if (isValidAbsolutePath(value) && isDirectory(value)) {
    setDirsFromSourceDir(removeTrailingSlash(value));
  } else {
    logger_.warn("WARN: Downloads directory is null");
    logger_.log("INFO: Asking to choose music directory");
  }
}

void Config::handleVersionBuild() {
  const Json* build = find(settingsMap_, settings::build.key);
  // Nothing is written when the stored build already equals kBuild, so an unchanged program leaves
  // the file untouched at start.
  if (build && build->is_string() && build->get<std::string>() == kBuild) return;
  // The old value is kept under buildPrevious exactly as stored, whatever its type. A first run
  // with no build key records none.
  if (build) saveRaw(settings::buildPrevious, *build);
  save(settings::build, std::string(kBuild));
}

Json Config::getProperty(std::string_view key) const {
  if (const Json* v = find(settingsMap_, key)) return *v;
  // A missing key yields JSON null, the same as a stored null.
  return nullptr;
}

std::optional<bool> Config::getBool(std::string_view key) const {
  const Json* v = find(settingsMap_, key);
  // A missing key and an explicit null both give nullopt. A stored value of another type throws
  // runtime_error naming the key instead of being converted.
  if (!v || v->is_null()) return std::nullopt;
  if (!v->is_boolean()) wrongType(key, "a boolean");
  return v->get<bool>();
}

std::optional<double> Config::getNumber(std::string_view key) const {
  const Json* v = find(settingsMap_, key);
  if (!v || v->is_null()) return std::nullopt;
  // Any JSON number passes, integer or not, and is read as double.
  if (!v->is_number()) wrongType(key, "a number");
  return v->get<double>();
}

std::optional<long long> Config::getInt(std::string_view key) const {
  const Json* v = find(settingsMap_, key);
  if (!v || v->is_null()) return std::nullopt;
  // Only integer JSON numbers pass; 3.0 parses as a float and is refused.
  if (!v->is_number_integer()) wrongType(key, "an integer");
  return v->get<long long>();
}

std::optional<std::string> Config::getString(std::string_view key) const {
  const Json* v = find(settingsMap_, key);
  if (!v || v->is_null()) return std::nullopt;
  if (!v->is_string()) wrongType(key, "a text");
  return v->get<std::string>();
}

std::optional<StringList> Config::getStringList(std::string_view key) const {
  const Json* v = find(settingsMap_, key);
  if (!v || v->is_null()) return std::nullopt;
  if (!v->is_array()) wrongType(key, "a list of texts");
  std::vector<std::string> out;
  for (const auto& e : *v) {
    // A single non-text element rejects the whole list.
    if (!e.is_string()) wrongType(key, "a list of texts");
    out.push_back(e.get<std::string>());
  }
  return out;
}

bool Config::saveProperty(std::string_view key, Json value) {
  // The map changes before the write, so a failed write leaves the new value in memory while the
  // file keeps the old one.
  settingsMap_[std::string(key)] = std::move(value);
  return saveConfig();
}

bool Config::saveConfig() {
  // The output is compact. Invalid UTF-8 in texts is replaced instead of throwing, so a bad string
  // does not stop the save.
  std::string text = settingsMap_.dump(-1, ' ', false, Json::error_handler_t::replace);
  if (!writeToFile(configFilepath(), text)) {
    logger_.warn("WARN: Config file wasn't written");
    return false;
  }
  return true;
}

// One folder serves as both music and playlists folder. musicDir and playlistsDir are set even
// when the save fails; the return value reports only the save.
bool Config::setDirsFromSourceDir(const std::string& path) {
  musicDir = path;
  bool saved = save(settings::musicSourceDir, path);
  std::error_code ec;
  fs::create_directories(path, ec);
  if (ec) logger_.error("Cannot create the playlists directory " + path + ": " + ec.message());
  playlistsDir = path;
  return saved;
}

bool Config::isMusicSourceDirValid() const {
  return musicDir && isDirectory(*musicDir);
}

bool Config::isCliDirValid() const {
  return cliDir && isDirectory(*cliDir);
}

void Config::updateIps() {
  try {
    ipv4Interfaces = readIpv4Interfaces();
  } catch (const std::exception&) {
    logger_.error("Network error");
    // On failure the list is emptied rather than keeping old addresses.
    ipv4Interfaces.clear();
  }
}

std::string Config::ignorePlaylistsIndexFilepath() const {
  // This works only after a music folder has been chosen; before that it throws logic_error.
  if (!playlistsDir) throw std::logic_error("The playlists directory is not set");
  return *playlistsDir + "/ignore_shared_playlists.json";
}

std::vector<std::string> Config::pluginsServerUrlList() const {
  return value(settings::pluginsServerUrlList);
}

std::vector<std::string> Config::allPluginsServerUrlList() const {
  // The built-in server comes first, so index 0 always selects it and stored URLs start at index
  // 1.
  std::vector<std::string> all{defaultPluginServerApiUrl()};
  for (auto& url : pluginsServerUrlList()) all.push_back(url);
  return all;
}

long long Config::pluginsServerUrlIdx() const {
  return value(settings::pluginsServerUrlIdx);
}

std::string Config::pluginsServerUrl() const {
  auto all = allPluginsServerUrlList();
  long long idx = pluginsServerUrlIdx();
  // With two stored URLs, for example, the list has three entries and valid indexes are 0 to 2;
  // anything else throws out_of_range.
  if (idx < 0 || idx >= static_cast<long long>(all.size()))
    throw std::out_of_range("pluginsServerUrlIdx " + std::to_string(idx) + " is out of range");
  return all[static_cast<size_t>(idx)];
}

std::vector<std::string> Config::allIps() const {
  std::vector<std::string> ips;
  for (const auto& itf : ipv4Interfaces)
    for (const auto& a : itf.addresses) ips.push_back(a);
  // Addresses starting with 192.168 move to the front, and each group keeps the order in which the
  // interfaces listed them.
  std::stable_partition(ips.begin(), ips.end(),
                        [](const std::string& ip) { return ip.starts_with("192.168"); });
  return ips;
}

std::string Config::interfacesText() const {
  std::string out = "[";
  for (size_t i = 0; i < ipv4Interfaces.size(); ++i) {
    if (i) out += ", ";
    out += ipv4Interfaces[i].name + ": " + toText(ipv4Interfaces[i].addresses);
  }
  return out + "]";
}

std::string Config::toShortString() const {
  return "\n[\n\tMusic source directory: " + musicDir.value_or("null") +
         "\n\tConfig filepath: " + configFilepath() +
         ".\n\tNetwork Interfaces: " + interfacesText() +
         "\n\tUdp Port: " + std::to_string(kUdpPort) + "\n\tPort: Device name: " + deviceName +
         "\n]";
}

std::string Config::toString() const {
  std::string s = toShortString();
  s.pop_back();  // reopen the bracket to append the properties
  return s + "\n\t\n\tConfig properties:\n\t" +
         settingsMap_.dump(2, ' ', false, Json::error_handler_t::replace) + "\n]";
}

std::vector<NetworkInterface> readIpv4Interfaces() {
  ifaddrs* list = nullptr;
  // The message carries the errno text; init and updateIps catch it.
  if (getifaddrs(&list) != 0)
    throw std::runtime_error(std::string("getifaddrs: ") + std::strerror(errno));
  std::vector<NetworkInterface> out;
  for (ifaddrs* it = list; it; it = it->ifa_next) {
    // Only non-loopback IPv4 entries are kept, and getifaddrs may list entries that have no
    // address at all.
    if (!it->ifa_addr || it->ifa_addr->sa_family != AF_INET) continue;
    if (it->ifa_flags & IFF_LOOPBACK) continue;
    auto* sin = reinterpret_cast<sockaddr_in*>(it->ifa_addr);
    uint32_t host = ntohl(sin->sin_addr.s_addr);
    if ((host & 0xFFFF0000u) == 0xA9FE0000u) continue;  // 169.254/16, link-local
    char buf[INET_ADDRSTRLEN];
    inet_ntop(AF_INET, &sin->sin_addr, buf, sizeof buf);
    // getifaddrs gives one entry per address, so an already seen interface name adds to that
    // interface's list. Interfaces keep the order in which they were first seen.
    auto same = std::find_if(out.begin(), out.end(),
                             [&](const NetworkInterface& n) { return n.name == it->ifa_name; });
    if (same == out.end()) same = out.insert(out.end(), NetworkInterface{it->ifa_name, {}});
    same->addresses.push_back(buf);
  }
  freeifaddrs(list);
  return out;
}

std::string readOsDisplayName() {
  // These are the standard os-release locations, /etc first; a file that is missing just yields no
  // lines.
  for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
      if (!line.starts_with("NAME=")) continue;
      std::string v = line.substr(5);
      // Matching single or double quotes are stripped, so NAME="Example OS" gives Example OS.
      if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
      // An empty NAME is skipped and the search goes on; with no usable NAME in either file the
      // result is "Linux".
      if (!v.empty()) return v;
    }
  }
  return "Linux";
}

}  // namespace tw
