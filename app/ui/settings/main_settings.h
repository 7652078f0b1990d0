#pragma once
// The main settings sub-page: music folder, language, volume (narrow layout),
// plugin switches, the cache, the pages of the other sub-pages and licences,
// the links and the build line.

#include <gtkmm/box.h>

#include <string>

#include "core/log/logger.h"
#include "ui/observe.h"
#include "ui/ui_context.h"

namespace Gtk {
class Button;
class Label;
}  // namespace Gtk

namespace tw::ui {

class CheckboxInput;
class SelectInput;
class VolumeControls;

// Set at configure time (TW_PROJECT_SITE_URL, TW_PROJECT_REPO_URL).
extern const char* const kProjectSiteUrl;
extern const char* const kProjectRepoUrl;

// "Version: 1.3.1; Datetime: 2026_09_23–20:16; Mode: prod." from the build
// string "1.3.1 2026_09_23–20:16 prod".
std::string buildInfoText(std::string_view build);

// Deletes the local source's track-information cache and empties the picture
// cache; on success notifies "Cache cleared" and reloads the local source,
// otherwise notifies the failure. True on success.
bool clearCache(UiContext& context);

// Switches the text table ("ru": Russian, anything else English), saves the
// choice and rebuilds the screens.
void chooseLanguage(UiContext& context, const std::string& code);

// Shows the licences page over the window.
void showLicensesPage(UiContext& context);

class MainSettings : public Gtk::Box {
 public:
  explicit MainSettings(UiContext& context);

  Gtk::Label& folderLabel() { return *folder_; }
  SelectInput& languageSelect() { return *language_; }
  // Null in the wide layout.
  VolumeControls* volume() { return volume_; }
  CheckboxInput& autoLoadHomePage() { return *autoLoadHome_; }
  CheckboxInput& autoCheckUpdates() { return *autoCheckUpdates_; }
  Gtk::Button& clearCacheButton() { return *clearCache_; }
  Gtk::Button& keyBindingsButton() { return *keyBindings_; }

 private:
  Gtk::Label* folder_ = nullptr;
  Gtk::Button* chooseFolder_ = nullptr;
  SelectInput* language_ = nullptr;
  VolumeControls* volume_ = nullptr;
  CheckboxInput* autoLoadHome_ = nullptr;
  CheckboxInput* autoCheckUpdates_ = nullptr;
  Gtk::Button* clearCache_ = nullptr;
  Gtk::Button* keyBindings_ = nullptr;
  Gtk::Button* licenses_ = nullptr;
  Gtk::Button* developers_ = nullptr;
  Gtk::Button* site_ = nullptr;
  Gtk::Button* repo_ = nullptr;
  // The folder changes through the chooser; the rest of the page stays.
  UiContext& context_;
  Subscription appSub_;
};

// Opens a sub-page of the settings ("Main", "KeyBindings", "Log").
void toSettingsSubPage(AppState& app, const std::string& name);

// The settings' shared look: a heading, a card of rows, a row of a text and a
// control.
Gtk::Label* settingsHeading(const std::string& text);
Gtk::Box* settingsCard();
Gtk::Box* settingsRow(const std::string& text, Gtk::Widget& control);

}  // namespace tw::ui
