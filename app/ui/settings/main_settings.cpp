/*
 * Builds the main settings sub-page and the free functions its controls call. The MainSettings
 * constructor lays out six blocks from top to bottom: the folder, language and volume card, the
 * plugin switches, the cache, the buttons to other sub-pages and to the licence dialog, the
 * project links, and the build line. Most buttons hand off to a function defined here, such as
 * chooseLanguage, clearCache, toSettingsSubPage, showLicensesPage or openLink. Their effects leave
 * through the config and the application state. The only value that flows back in is the music
 * folder path, which the application-state subscription keeps current. The same build text feeds
 * both the licence dialog's version and the build line.
 */
#include "ui/settings/main_settings.h"

#include <gdkmm/pixbuf.h>
#include <glibmm/main.h>
#include <gtkmm/aboutdialog.h>
#include <gtkmm/button.h>
#include <gtkmm/label.h>
#include <gtkmm/window.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string_view>
#include <vector>

#include "core/assets.h"
#include "core/config/config.h"
#include "core/licenses.h"
#include "core/stores/file_cache.h"
#include "core/texts/lang.h"
#include "core/texts/lang_setting.h"
#include "library/fs_source/fs_source.h"
#include "state/app_state.h"
#include "ui/actions/page_guards.h"
#include "ui/inputs/checkbox_input.h"
#include "ui/inputs/select_input.h"
#include "ui/platform/url_opener.h"
#include "ui/playback/volume_controls.h"
#include "ui/ui_context.h"

namespace tw::ui {

// Filled from build-time macros; the two link buttons pass these to openLink.
const char* const kProjectSiteUrl = TW_PROJECT_SITE_URL;
const char* const kProjectRepoUrl = TW_PROJECT_REPO_URL;

namespace {

// A function-local static, so the logger is created on first use and shared by every settings
// helper in this file.
Logger& settingsLogger() {
  static Logger logger{"⚙️ Settings: "};
  return logger;
}

// Used both as the licence dialog's program name and as the label of the site link button.
constexpr const char* kAppName = "Tunewright";
constexpr const char* kLogoAsset = "images/logo_mp_512_gaps_gray.png";
// Logo edge in pixels; the picture is scaled to fit a square of this size with its aspect ratio
// kept.
constexpr int kLogoSize = 50;

// A left-aligned button for the page list; it is managed, so the container it is packed into owns
// and frees it.
Gtk::Button* textButton(const std::string& text) {
  auto* button = Gtk::make_managed<Gtk::Button>(text);
  button->set_halign(Gtk::ALIGN_START);
  return button;
}

// A plugin switch: saved at once; the box follows only a written file.
CheckboxInput* settingCheckbox(Config& config, const Setting<bool>& setting) {
  // The handler captures the config and the setting by reference, so both must outlive the
  // checkbox; it returns whatever config.save returns.
  return Gtk::make_managed<CheckboxInput>(CheckboxInputOptions{
      .initial = config.value(setting),
      .onChanged =
          [&setting, &config](bool value) {
            settingsLogger().log(std::string(setting.key) + ": " + (value ? "true" : "false"));
            return config.save(setting, value);
          },
  });
}

// With no opener registered the link is dropped and only an error is logged; an error text
// returned by openUrl is logged the same way.
void openLink(const char* url) {
  auto* opener = platform::UrlOpener::instance();
  if (!opener) {
    settingsLogger().error(std::string("No URL opener for ") + url);
    return;
  }
  if (auto error = opener->openUrl(url)) settingsLogger().error(*error);
}

}  // namespace

// Splits the build string on whitespace and fills the three fields in order; missing fields become
// empty and extra ones are ignored, so "2.0 x" yields "Version: 2.0; Datetime: x; Mode: ." and an
// empty string yields three empty fields.
std::string buildInfoText(std::string_view build) {
  std::vector<std::string> parts;
  std::istringstream in{std::string(build)};
  for (std::string part; in >> part;) parts.push_back(part);
  auto at = [&](size_t i) { return i < parts.size() ? parts[i] : std::string(); };
  return "Version: " + at(0) + "; Datetime: " + at(1) + "; Mode: " + at(2) + ".";
}

// Both deletions always run, even when the first fails, because each result is stored before the
// check; the snack bar is optional and is skipped when the context has none.
bool clearCache(UiContext& context) {
  auto& app = *context.appState;
  bool deleted = app.fsSource().deleteCachedFilesInfoConfig();
  bool emptied = FileCache::pictures().emptyCache();
  if (!deleted || !emptied) {
    if (context.showSnackBar) context.showSnackBar(std::string(lang().phrase__cache_errored));
    return false;
  }
  if (context.showSnackBar) context.showSnackBar(std::string(lang().Cache_cleared));
  // The reload is started and detached, so clearCache returns true before the local source has
  // finished reloading.
  app.reloadFsSource().detach();
  return true;
}

void chooseLanguage(UiContext& context, const std::string& code) {
  settingsLogger().log("lang: " + code);
  // Any code other than "ru" selects the English table.
  const Lang& table = code == "ru" ? static_cast<const Lang&>(ruLang()) : enLang();
  // A failed save is only logged; the language in use has still been switched, and the redraw
  // below still runs.
  if (!setLang(*context.config, table)) settingsLogger().warn("language not saved");
  // The idle handler holds its own copy of the redraw callback rather than reading it from the
  // context later.
  if (context.redrawAll) {
    // Not while the drop-down that asked is still in its signal.
    Glib::signal_idle().connect_once([redraw = context.redrawAll] { redraw(); });
  }
}

// The toolkit labels its dialog's buttons in the platform's language; the
// player's language may differ.
static void nameAboutButtons(Gtk::AboutDialog& about) {
  // The close button is found through its response id; if the widget there is not a button, it
  // keeps the toolkit's label.
  about.set_title(lang().Licenses);
  if (auto* close =
          dynamic_cast<Gtk::Button*>(about.get_widget_for_response(Gtk::RESPONSE_DELETE_EVENT)))
    close->set_label(lang().Close);
  // The licence toggle is the last toggle of the action row (after the
  // credits one); older layouts name the pages through a stack instead.
  GtkWidget* lastToggle = nullptr;
  // A std::function lets the lambda call itself. gtk_container_forall receives its address as user
  // data, and the trampoline below calls it for every child, internal ones included. The walk
  // therefore covers the whole dialog tree depth-first, and lastToggle ends up as the last toggle
  // met.
  std::function<void(GtkWidget*)> visit = [&](GtkWidget* widget) {
    if (GTK_IS_TOGGLE_BUTTON(widget)) lastToggle = widget;
    if (GTK_IS_STACK(widget)) {
      GList* pages = gtk_container_get_children(GTK_CONTAINER(widget));
      for (GList* page = pages; page; page = page->next) {
        gchar* name = nullptr;
        // The child property comes back as a newly allocated string, hence the g_free below, which
        // also accepts a null name.
        gtk_container_child_get(GTK_CONTAINER(widget), GTK_WIDGET(page->data), "name", &name,
                                nullptr);
        if (name && std::string_view(name) == "license")
          gtk_container_child_set(GTK_CONTAINER(widget), GTK_WIDGET(page->data), "title",
                                  lang().Licenses.c_str(), nullptr);
        g_free(name);
      }
      // The caller owns the list returned by gtk_container_get_children; only the list is freed,
      // not the widgets in it.
      g_list_free(pages);
    }
    if (GTK_IS_CONTAINER(widget))
      gtk_container_forall(
          GTK_CONTAINER(widget),
          [](GtkWidget* child, gpointer data) {
            (*static_cast<std::function<void(GtkWidget*)>*>(data))(child);
          },
          &visit);
  };
  visit(GTK_WIDGET(about.gobj()));
  // With no toggle found, the dialog keeps its default toggle labels; only the title and the close
  // button are renamed.
  if (lastToggle) gtk_button_set_label(GTK_BUTTON(lastToggle), lang().Licenses.c_str());
}

void showLicensesPage(UiContext& context) {
  // Allocated with new and given no parent, so the response handler below is what frees it.
  auto* about = new Gtk::AboutDialog();
  about->set_modal(true);
  if (context.window) about->set_transient_for(*context.window);
  about->get_style_context()->add_class("tw-popup");
  about->set_program_name(kAppName);
  about->set_version(buildInfoText(Config::kBuild));
  auto logo = assetPath(kLogoAsset);
  std::error_code ec;
  // The logo is optional. A missing file is skipped silently; a file that fails to decode is
  // logged, and the dialog still opens without it.
  if (std::filesystem::exists(logo, ec)) {
    try {
      about->set_logo(Gdk::Pixbuf::create_from_file(logo, kLogoSize, kLogoSize, true));
    } catch (const Glib::Error& e) {
      settingsLogger().error("logo: " + std::string(e.what()));
    }
  }
  // Entries are joined as package name, blank line, text, with a blank line between entries; an
  // empty registry leaves the licence text empty.
  std::string licenses;
  for (const auto& [package, text] : LicenseRegistry::instance().entries()) {
    if (!licenses.empty()) licenses += "\n\n";
    licenses += package + "\n\n" + text;
  }
  about->set_license(licenses);
  about->set_wrap_license(true);
  // Called after all content is set, so the walk sees the dialog's final widget tree.
  nameAboutButtons(*about);
  // Any response hides the dialog at once; deletion waits for idle so the dialog is not destroyed
  // inside its own response signal.
  about->signal_response().connect([about](int) {
    about->hide();
    Glib::signal_idle().connect_once([about] { delete about; });
  });
  about->show();
}

// Selecting the sub-page already shown does nothing, so listeners are not notified and the
// settings page is not rebuilt.
void toSettingsSubPage(AppState& app, const std::string& name) {
  if (app.settings.currSubPage == name) return;
  app.settings.currSubPage = name;
  app.notifyListeners();
}

Gtk::Label* settingsHeading(const std::string& text) {
  auto* label = Gtk::make_managed<Gtk::Label>(text);
  label->set_xalign(0);
  label->get_style_context()->add_class("tw-headline");
  // The top margin of 12 pixels separates a heading from the card above it.
  label->set_margin_top(12);
  return label;
}

Gtk::Box* settingsCard() {
  auto* card = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 10);
  card->get_style_context()->add_class("tw-card");
  card->set_border_width(12);
  return card;
}

// The label takes all spare width and wraps, while the control keeps its natural size at the end
// and stays vertically centred beside a multi-line label.
Gtk::Box* settingsRow(const std::string& text, Gtk::Widget& control) {
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 12);
  auto* label = Gtk::make_managed<Gtk::Label>(text);
  label->set_xalign(0);
  label->set_line_wrap(true);
  row->pack_start(*label, true, true);
  control.set_valign(Gtk::ALIGN_CENTER);
  row->pack_end(control, false, false);
  return row;
}

// Every text is read from the current language table once, here; nothing is relabelled later, so a
// new language shows only in a newly built page.
MainSettings::MainSettings(UiContext& context)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 10), context_(context) {
  auto& config = *context_.config;

  // 1. Folder, language, volume.
  auto* card = settingsCard();
  auto* folderBox = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  auto* folderTitle = Gtk::make_managed<Gtk::Label>(std::string(lang().Folder_with_music));
  folderTitle->set_xalign(0);
  // An unset music folder shows as an empty label.
  folder_ = Gtk::make_managed<Gtk::Label>(config.musicDir.value_or(""));
  folder_->set_xalign(0);
  folder_->set_selectable(true);
  folder_->set_line_wrap(true);
  folder_->set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
  folder_->get_style_context()->add_class("tw-subtitle");
  folderBox->pack_start(*folderTitle, false, false);
  folderBox->pack_start(*folder_, false, false);
  chooseFolder_ = Gtk::make_managed<Gtk::Button>(std::string(lang().Choose));
  // The chooser's result is not handled here; the new folder reaches the label through the
  // subscription at the end of the constructor.
  chooseFolder_->signal_clicked().connect([] { pickMusicFolder(); });
  auto* folderRow = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 12);
  folderRow->pack_start(*folderBox, true, true);
  chooseFolder_->set_valign(Gtk::ALIGN_CENTER);
  folderRow->pack_end(*chooseFolder_, false, false);
  card->pack_start(*folderRow, false, false);

  // The initial value is the active table's code, so the drop-down opens on the language currently
  // shown.
  language_ = Gtk::make_managed<SelectInput>(SelectInputOptions{
      .elements = {{"en", "English"}, {"ru", "Русский"}},
      .initial = std::string(lang().langCode),
      .isDense = true,
      .onSelect =
          [this](const InputValue& value) { chooseLanguage(context_, inputValueText(value)); },
  });
  card->pack_start(*settingsRow(std::string(lang().Language), *language_), false, false);

  // The volume row exists only in the narrow layout, and volume() stays null otherwise; the
  // settings page rebuilds this sub-page when the layout flag flips.
  if (!context_.appState->isWide) {
    volume_ = Gtk::make_managed<VolumeControls>(context_, true);
    card->pack_start(*settingsRow(std::string(lang().Volume), *volume_), false, false);
  }
  pack_start(*card, false, false);

  // 2. Plugins.
  pack_start(*settingsHeading(std::string(lang().Plugins)), false, false);
  auto* plugins = settingsCard();
  autoLoadHome_ = settingCheckbox(*context_.config, settings::isAutoLoadPluginHomePage);
  autoCheckUpdates_ = settingCheckbox(*context_.config, settings::isAutoCheckPluginUpdates);
  plugins->pack_start(
      *settingsRow(
          std::string(lang().Automatically_load_the_home_page_when_entering_the_plugins_page),
          *autoLoadHome_),
      false, false);
  plugins->pack_start(
      *settingsRow(std::string(lang().Automatic_check_for_plugin_updates), *autoCheckUpdates_),
      false, false);
  pack_start(*plugins, false, false);

  // 3. Cache.
  pack_start(*settingsHeading(std::string(lang().Cache)), false, false);
  auto* cache = settingsCard();
  clearCache_ = Gtk::make_managed<Gtk::Button>(std::string(lang().Clear));
  // The success flag is ignored here, because the snack bar already reports the outcome.
  clearCache_->signal_clicked().connect([this] { clearCache(context_); });
  cache->pack_start(*settingsRow(std::string(lang().phrase__clear_cache), *clearCache_), false,
                    false);
  pack_start(*cache, false, false);

  // 4. Page buttons.
  auto* pages = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 6);
  pages->set_margin_top(12);
  keyBindings_ = textButton(std::string(lang().Key_bindings));
  // "KeyBindings" and "Log" must match the names the settings page compares against, or it falls
  // back to the main sub-page.
  keyBindings_->signal_clicked().connect(
      [this] { toSettingsSubPage(*context_.appState, "KeyBindings"); });
  licenses_ = textButton(std::string(lang().Licenses));
  // The licences open as a dialog, not as a sub-page, so the application state is not touched.
  licenses_->signal_clicked().connect([this] { showLicensesPage(context_); });
  developers_ = textButton(std::string(lang().For_developers));
  developers_->signal_clicked().connect([this] { toSettingsSubPage(*context_.appState, "Log"); });
  pages->pack_start(*keyBindings_, false, false);
  pages->pack_start(*licenses_, false, false);
  pages->pack_start(*developers_, false, false);
  pack_start(*pages, false, false);

  // 5. Links.
  auto* links = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  links->set_margin_top(12);
  site_ = Gtk::make_managed<Gtk::Button>(kAppName);
  site_->get_style_context()->add_class("tw-flat");
  site_->get_style_context()->add_class("tw-accent");
  site_->signal_clicked().connect([] { openLink(kProjectSiteUrl); });
  repo_ = Gtk::make_managed<Gtk::Button>("GitHub");
  repo_->get_style_context()->add_class("tw-flat");
  repo_->get_style_context()->add_class("tw-accent");
  repo_->signal_clicked().connect([] { openLink(kProjectRepoUrl); });
  links->pack_start(*site_, false, false);
  links->pack_start(*repo_, false, false);
  pack_start(*links, false, false);

  // 6. Build line.
  auto* build = Gtk::make_managed<Gtk::Label>(std::string(lang().Build) + ": \"" +
                                              buildInfoText(Config::kBuild) + "\"");
  build->set_xalign(0);
  build->set_selectable(true);
  build->get_style_context()->add_class("tw-small");
  build->get_style_context()->add_class("tw-dim");
  pack_start(*build, false, false);

  // Only the folder label is compared and updated, so an unrelated state notification costs one
  // string comparison and no redraw.
  appSub_ = Subscription(*context_.appState, [this] {
    auto folder = context_.config->musicDir.value_or("");
    if (folder_->get_text() != folder) folder_->set_text(folder);
  });
}

}  // namespace tw::ui
