/*
 * Builds the developers' settings page and the log helpers behind it. The constructor stacks two
 * buttons that copy the log file, a card of log switches, a card of two switches that need a
 * reload, an expander with the configuration text, and a scrolled label with the log's last
 * kLogTailLines lines. Log-switch checkboxes go through toggleLogSwitch, which saves the flipped
 * value before pushing it into Logger::setLogLevels; the reload switches only save. The log tail
 * is read once with lastLines, and logLineMarkup turns each line into Pango markup, translating
 * ANSI colour codes into coloured spans.
 */
#include "ui/settings/developer_settings.h"

#include <glibmm/main.h>
#include <glibmm/markup.h>
#include <gtkmm/adjustment.h>
#include <gtkmm/button.h>
#include <gtkmm/clipboard.h>
#include <gtkmm/expander.h>
#include <gtkmm/label.h>
#include <gtkmm/scrolledwindow.h>

#include <cstdlib>
#include <ctime>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/config/config.h"
#include "core/log/logger.h"
#include "core/texts/lang.h"
#include "ui/inputs/checkbox_input.h"
#include "ui/settings/main_settings.h"
#include "ui/ui_context.h"

namespace fs = std::filesystem;

namespace tw::ui {

namespace {

// A function-local static, so the logger is built on first use and shared by every helper here.
Logger& devLogger() {
  static Logger logger{"🛠 Developers: "};
  return logger;
}

struct AnsiColour {
  std::string_view code;
  std::string_view css;
};

// Eight foreground codes matched by logLineMarkup, each paired with the colour name written into
// the span; other escape sequences are not recognised.
constexpr AnsiColour kColours[] = {
    {"\x1b[30m", "black"}, {"\x1b[31m", "red"},    {"\x1b[32m", "green"}, {"\x1b[33m", "yellow"},
    {"\x1b[34m", "blue"},  {"\x1b[35m", "purple"}, {"\x1b[36m", "cyan"},  {"\x1b[37m", "white"},
};
constexpr std::string_view kReset = "\x1b[0m";

// Reads in binary mode so the bytes come back unchanged; a path that cannot be opened throws
// std::runtime_error, which the callers catch and log.
std::string readWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string logPath(const Config& config) {
  return config.logFilepath();
}

// The key's part after the last dot.
std::string switchLabel(std::string_view key) {
  // A key without a dot is kept whole: "a.b.isLogDebug" gives "isLogDebug", "plain" gives "plain".
  auto dot = key.rfind('.');
  return std::string(dot == std::string_view::npos ? key : key.substr(dot + 1));
}

// Settings are told apart by address, so `setting` must be one of the settings:: objects itself.
// Only the argument that matches it carries the value; the other four optionals reach
// Logger::setLogLevels empty.
void applyLogSwitch(const Setting<bool>& setting, bool value) {
  std::optional<bool> build, debug, toFile, trace, view;
  if (&setting == &settings::isLogBuild) build = value;
  if (&setting == &settings::isLogDebug) debug = value;
  if (&setting == &settings::isLogToFile) toFile = value;
  if (&setting == &settings::isLogTrace) trace = value;
  if (&setting == &settings::isLogView) view = value;
  Logger::setLogLevels(build, debug, toFile, trace, view);
}

Gtk::Label* textLabel(const std::string& text) {
  auto* label = Gtk::make_managed<Gtk::Label>(text);
  label->set_xalign(0);
  label->set_line_wrap(true);
  return label;
}

// A setting flipped by its checkbox; redrawn from the stored value.
CheckboxInput* reloadSwitch(Config& config, const Setting<bool>& setting, std::string logText) {
  // The checkbox's new state is not used: the callback logs, then saves the negation of the
  // currently stored value, and onChanged returns that save's result.
  return Gtk::make_managed<CheckboxInput>(CheckboxInputOptions{
      .initial = config.value(setting),
      .onChanged =
          [&config, &setting, logText](bool) {
            devLogger().log(logText);
            return config.save(setting, !config.value(setting));
          },
  });
}

Gtk::Box* twoLineText(const std::string& first, const std::string& second) {
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  box->pack_start(*textLabel(first), false, false);
  auto* note = textLabel(second);
  note->get_style_context()->add_class("tw-small");
  note->get_style_context()->add_class("tw-dim");
  box->pack_start(*note, false, false);
  return box;
}

}  // namespace

// Plain characters collect in `plain` and flush escapes them before any tag is written, so markup
// characters in the log stay literal. Every code first closes the open span, so spans never nest.
// Example: "\x1b[31mERR\x1b[0m ok" gives ERR inside a red span, then " ok", all in monospace.
std::string logLineMarkup(std::string_view line) {
  std::string out = "<tt>";
  std::string_view open;  // the colour of the span that is open, if any
  std::string plain;
  auto flush = [&] {
    out += Glib::Markup::escape_text(plain);
    plain.clear();
  };
  while (!line.empty()) {
    bool matched = false;
    if (line.starts_with(kReset)) {
      flush();
      if (!open.empty()) out += "</span>";
      open = {};
      line.remove_prefix(kReset.size());
      continue;
    }
    for (const auto& colour : kColours) {
      if (!line.starts_with(colour.code)) continue;
      flush();
      if (!open.empty()) out += "</span>";
      out += "<span foreground=\"" + std::string(colour.css) + "\">";
      open = colour.css;
      line.remove_prefix(colour.code.size());
      matched = true;
      break;
    }
    if (matched) continue;
    // A byte that starts no known code, including an unrecognised escape, is kept as text.
    plain += line.front();
    line.remove_prefix(1);
  }
  // Closes whatever colour the line ended in, so each line's markup is balanced on its own.
  flush();
  if (!open.empty()) out += "</span>";
  return out + "</tt>";
}

std::vector<std::string> lastLines(const std::string& path, size_t count) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::deque<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    lines.push_back(std::move(line));
    if (lines.size() > count) lines.pop_front();
  }
  // Reaching end of file ends the loop normally; only a stream error makes this throw.
  if (in.bad()) throw std::runtime_error("cannot read " + path);
  return {lines.begin(), lines.end()};
}

// The exception from readWhole and any exception from the clipboard call are caught, logged and
// turned into false.
bool copyLogToClipboard(const Config& config) {
  try {
    auto text = readWhole(logPath(config));
    Gtk::Clipboard::get()->set_text(text);
    return true;
  } catch (const std::exception& e) {
    devLogger().error(std::string("Exception copying log file to clipboard: ") + e.what());
    return false;
  }
}

std::optional<std::string> copyLogToDownloads(const Config& config) {
  try {
    // Without HOME the path would be relative, so that case is refused before any copy;
    // is_directory with an error code reports failure as false instead of throwing.
    const char* home = std::getenv("HOME");
    fs::path folder = fs::path(home ? home : "") / "Downloads";
    std::error_code ec;
    if (!home || !fs::is_directory(folder, ec)) {
      devLogger().warn("No dir: " + folder.string());
      return std::nullopt;
    }
    // The name carries the Logger::timeStamp text, and an existing file of that name is
    // overwritten; a failing copy_file throws and ends in the catch below.
    auto target = folder / ("mp_log_" + Logger::timeStamp("%y-%m-%d_%H-%M-%S") + ".txt");
    fs::copy_file(logPath(config), target, fs::copy_options::overwrite_existing);
    devLogger().log("Logfile Copied to: " + target.string());
    return target.string();
  } catch (const std::exception& e) {
    devLogger().error(std::string("Exception copying log file to downloads: ") + e.what());
    return std::nullopt;
  }
}

const std::vector<const Setting<bool>*>& logSwitchSettings() {
  static const std::vector<const Setting<bool>*> switches = {
      &settings::isLogToFile, &settings::isLogDebug, &settings::isLogTrace, &settings::isLogView,
      &settings::isLogBuild};
  return switches;
}

// The logger changes only after the save succeeds, so a failed write leaves both the stored value
// and the live level as they were.
bool toggleLogSwitch(Config& config, const Setting<bool>& setting) {
  bool value = !config.value(setting);
  devLogger().log(std::string(setting.key) + ": " + (value ? "true" : "false"));
  if (!config.save(setting, value)) return false;
  applyLogSwitch(setting, value);
  return true;
}

DeveloperSettings::DeveloperSettings(UiContext& context)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 10), context_(context) {
  auto& config = *context_.config;
  pack_start(*settingsHeading(std::string(lang().For_developers)), false, false);

  toClipboard_ = Gtk::make_managed<Gtk::Button>(std::string(lang().Copy_log_to_clipboard));
  // The result is dropped; a failure shows only in the developers' log.
  toClipboard_->signal_clicked().connect([&config] { copyLogToClipboard(config); });
  toDownloads_ = Gtk::make_managed<Gtk::Button>(std::string(lang().Copy_log_to_downloads));
  toDownloads_->signal_clicked().connect([&config] { copyLogToDownloads(config); });
  for (auto* button : {toClipboard_, toDownloads_}) {
    button->set_halign(Gtk::ALIGN_START);
    pack_start(*button, false, false);
  }

  auto* switches = settingsCard();
  for (const Setting<bool>* setting : logSwitchSettings()) {
    // Each switch starts from the stored value, and every change goes through toggleLogSwitch with
    // the setting captured as a pointer.
    auto* box = Gtk::make_managed<CheckboxInput>(CheckboxInputOptions{
        .initial = config.value(*setting),
        .onChanged = [&config, setting](bool) { return toggleLogSwitch(config, *setting); },
        .isSwitch = true,
    });
    logSwitches_.push_back(box);
    switches->pack_start(*settingsRow(switchLabel(setting->key), *box), false, false);
  }
  pack_start(*switches, false, false);

  auto* reloadCard = settingsCard();
  watchPluginDirs_ =
      reloadSwitch(config, settings::isWatchPluginDirs, "toggle watch plugins dir switch");
  certificateCheck_ =
      reloadSwitch(config, settings::isCheckCertificate, "toggle check certificate switch");
  auto addReloadRow = [&](const std::string& text, CheckboxInput& box) {
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 12);
    row->pack_start(*twoLineText(text, std::string(lang().phrase__app_reload_is_necessary)), true,
                    true);
    box.set_valign(Gtk::ALIGN_CENTER);
    row->pack_end(box, false, false);
    reloadCard->pack_start(*row, false, false);
  };
  addReloadRow(std::string(lang().Watch_plugins_directories), *watchPluginDirs_);
  addReloadRow(std::string(lang().Disable_certificate_check), *certificateCheck_);
  pack_start(*reloadCard, false, false);

  auto* expander = Gtk::make_managed<Gtk::Expander>(std::string(lang().Config));
  // A snapshot of the configuration text taken when the page is built; nothing here refreshes it.
  config_ = textLabel(config.toString());
  config_->set_selectable(true);
  config_->set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
  expander->add(*config_);
  pack_start(*expander, false, false);

  pack_start(*textLabel(std::string(lang().Log_of_last_500_lines)), false, false);
  log_ = Gtk::make_managed<Gtk::Label>();
  log_->set_xalign(0);
  log_->set_yalign(0);
  log_->set_selectable(true);
  log_->set_line_wrap(true);
  log_->set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
  // Each line is converted on its own and the lines are joined with newlines outside the spans; if
  // the log cannot be read, the label stays empty and the error is logged.
  try {
    std::string markup;
    for (const auto& line : lastLines(logPath(config), kLogTailLines)) {
      if (!markup.empty()) markup += "\n";
      markup += logLineMarkup(line);
    }
    log_->set_markup(markup);
  } catch (const std::exception& e) {
    devLogger().error(std::string("log: ") + e.what());
  }
  auto* scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
  // With no horizontal scrolling the label wraps to the width; the height request is 500 pixels.
  scroller->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  scroller->set_size_request(-1, 500);
  scroller->add(*log_);
  // Kept at the end: the newest lines are what one looks for.
  auto adjustment = scroller->get_vadjustment();
  // Fires when the content size changes. Setting the value to upper minus page size scrolls to the
  // bottom: upper 3000 and page 500 give 2500. The lambda keeps its own reference-counted pointer
  // to the adjustment.
  adjustment->signal_changed().connect([adjustment] {
    adjustment->set_value(adjustment->get_upper() - adjustment->get_page_size());
  });
  pack_start(*scroller, false, false);
}

}  // namespace tw::ui
