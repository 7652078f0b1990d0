#pragma once
// The developers' sub-page: the log (copies, switches, its last lines), the
// plugin-directory watch and certificate switches, and the configuration.

#include <gtkmm/box.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/settings.h"
#include "ui/ui_context.h"

namespace Gtk {
class Button;
class Expander;
class Label;
}  // namespace Gtk

namespace tw::ui {

class CheckboxInput;

inline constexpr int kLogTailLines = 500;

// One log line as Pango markup: escaped, the terminal colour codes removed,
// the text after a colour code in that colour (magenta shown purple) until a
// reset. Monospace.
std::string logLineMarkup(std::string_view line);

// The last `count` lines of the file; throws std::runtime_error when it
// cannot be read.
std::vector<std::string> lastLines(const std::string& path, size_t count);

// Puts the log file's text on the clipboard; false (logged) on failure.
bool copyLogToClipboard(const Config& config);
// Copies the log file to $HOME/Downloads/mp_log_<yy-MM-dd_HH-mm-ss>.txt;
// the new path, or nothing (logged) when the folder is missing or copying
// failed.
std::optional<std::string> copyLogToDownloads(const Config& config);

// The log switches, in display order.
const std::vector<const Setting<bool>*>& logSwitchSettings();
// Flips the stored switch (missing = off), applies it to the logger and
// saves it; false when the settings file was not written.
bool toggleLogSwitch(Config& config, const Setting<bool>& setting);

class DeveloperSettings : public Gtk::Box {
 public:
  explicit DeveloperSettings(UiContext& context);

  // In the order of logSwitchSettings().
  const std::vector<CheckboxInput*>& logSwitches() const { return logSwitches_; }
  CheckboxInput& watchPluginDirs() { return *watchPluginDirs_; }
  CheckboxInput& certificateCheck() { return *certificateCheck_; }
  Gtk::Label& logLabel() { return *log_; }

 private:
  UiContext& context_;
  Gtk::Button* toClipboard_ = nullptr;
  Gtk::Button* toDownloads_ = nullptr;
  std::vector<CheckboxInput*> logSwitches_;
  CheckboxInput* watchPluginDirs_ = nullptr;
  CheckboxInput* certificateCheck_ = nullptr;
  Gtk::Label* config_ = nullptr;
  Gtk::Label* log_ = nullptr;
};

}  // namespace tw::ui
