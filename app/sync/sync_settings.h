#pragma once
// What the sync subsystem reads from the settings, behind one small seam so
// that a command-line driver or a test can supply its own folders, name and
// addresses.

#include <string>
#include <vector>

namespace tw {

class Config;

class SyncSettings {
 public:
  virtual ~SyncSettings() = default;
  // "" when no folder is chosen.
  virtual std::string musicDir() const = 0;
  virtual std::string playlistsDir() const = 0;
  virtual std::string deviceName() const = 0;
  // The machine's IPv4 addresses, those in 192.168.x.x first.
  virtual std::vector<std::string> addresses() const = 0;
  // Reads the machine's interfaces again.
  virtual void refreshAddresses() = 0;
};

// The settings of the running player.
class ConfigSyncSettings : public SyncSettings {
 public:
  explicit ConfigSyncSettings(Config& config) : config_(config) {}
  std::string musicDir() const override;
  std::string playlistsDir() const override;
  std::string deviceName() const override;
  std::vector<std::string> addresses() const override;
  void refreshAddresses() override;

 private:
  Config& config_;
};

}  // namespace tw
