/*
 * Builds the plugins page. It shows a disclaimer until that is accepted, then two tabs over the
 * installed plugins, a plugin's settings, the server catalogue or one plugin's details. Every
 * change of the pages state or the app state only schedules a refresh. A refresh rebuilds the
 * whole content when the frame key changes and otherwise updates the browse page in place. There
 * the servers row, status, catalogue head, cards and pager are each redrawn only when their own
 * text key changes, and cards are reused across answers.
 */
#include "ui/plugins/plugins_page.h"

#include <glibmm/markup.h>
#include <gtkmm/button.h>
#include <gtkmm/entry.h>
#include <gtkmm/entrycompletion.h>
#include <gtkmm/label.h>
#include <gtkmm/liststore.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/separator.h>
#include <gtkmm/window.h>

#include "core/async/main_loop.h"
#include "core/log/logger.h"
#include "core/texts/lang.h"
#include "core/utils/format.h"
#include "plugins/manager/plugin_manager.h"
#include "plugins/source/plugin_source.h"
#include "state/app_state.h"
#include "state/plugins_pages_state.h"
#include "ui/dialogs/dialogs.h"
#include "ui/inputs/select_input.h"
#include "ui/library/pagination.h"
#include "ui/plugins/controls_page.h"
#include "ui/plugins/install_progress.h"
#include "ui/plugins/markdown_view.h"
#include "ui/plugins/plugin_controls_body.h"
#include "ui/widget_utils.h"

namespace tw::ui {

namespace {

Logger logger("PluginsPage: ");

// A left-aligned label that wraps at word or character boundaries, so long plugin names and paths
// fit narrow windows.
Gtk::Label* label(const std::string& text, const char* cssClass = nullptr) {
  auto* l = Gtk::make_managed<Gtk::Label>(text);
  l->set_xalign(0);
  l->set_line_wrap(true);
  l->set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
  if (cssClass) l->get_style_context()->add_class(cssClass);
  return l;
}

Gtk::Button* button(const std::string& text, std::function<void()> onClick,
                    const std::string& accessibleName = "") {
  auto* b = Gtk::make_managed<Gtk::Button>(text);
  b->signal_clicked().connect(std::move(onClick));
  // The accessible name defaults to the visible text. Callers pass a longer one where the text
  // alone is ambiguous, such as "Update" next to several plugins.
  b->get_accessible()->set_name(accessibleName.empty() ? text : accessibleName);
  b->set_valign(Gtk::ALIGN_CENTER);
  return b;
}

Gtk::Button* iconButton(const char* icon, const std::string& name, std::function<void()> onClick) {
  auto* b = Gtk::make_managed<Gtk::Button>();
  b->set_image_from_icon_name(icon, Gtk::ICON_SIZE_BUTTON);
  b->set_tooltip_text(name);
  b->get_accessible()->set_name(name);
  b->signal_clicked().connect(std::move(onClick));
  b->set_valign(Gtk::ALIGN_CENTER);
  return b;
}

// While its plugin downloads and installs, a button shows the download's
// progress and cannot be pressed again.
void showInstalling(Gtk::Button& b, bool installing, PluginsPagesState& state,
                    const std::string& plugin) {
  // A button that is not installing is left untouched. Turning it back is left to the overload
  // below.
  if (!installing) return;
  b.set_image(*Gtk::make_managed<InstallProgress>(state, plugin));
  b.set_always_show_image(true);
  b.set_sensitive(false);
}

// The same for a button that is reused: it turns back when done.
void showInstalling(Gtk::Button& b, bool installing, PluginsPagesState& state,
                    const std::string& plugin, std::string& shownFor, const char* icon) {
  // shownFor records which plugin's progress the button shows, and is empty when it shows none. A
  // card refilled in the same state does nothing. A card reused for another plugin that is
  // installing gets a fresh progress bar.
  const std::string wanted = installing ? plugin : std::string();
  if (wanted == shownFor) return;
  shownFor = wanted;
  if (installing) {
    showInstalling(b, true, state, plugin);
    return;
  }
  // Done installing: the icon comes back and the button can be pressed again.
  b.set_image_from_icon_name(icon, Gtk::ICON_SIZE_BUTTON);
  b.set_sensitive(true);
}

void setAccessibleName(Gtk::Widget& w, const std::string& name) {
  // The name is set only when it differs, so refilling a card with the same title leaves it
  // untouched.
  if (w.get_accessible()->get_name() != name) w.get_accessible()->set_name(name);
}

Gtk::Box* column(int spacing = 8) {
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, spacing);
  return box;
}

Gtk::Box* row(int spacing = 8) {
  return Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, spacing);
}

std::string statusText(PluginInfoStatus status) {
  switch (status) {
    case PluginInfoStatus::loading:
      return lang().Plugin_loading;
    case PluginInfoStatus::loaded:
      return lang().Plugin_loaded;
    case PluginInfoStatus::errored:
      return lang().Plugin_errored;
  }
  return "";
}

// The title of an installed plugin in the language in use.
std::string installedTitle(const PluginInfo& p) {
  // The order is: longtitle for the language code, then the plugin's own longtitle, then the title
  // for the language code, then the plain title. Texts for the language that are not an object are
  // ignored.
  const std::string code(lang().langCode);
  const nlohmann::ordered_json* texts = nullptr;
  if (p.langs && p.langs->is_object() && p.langs->contains(code) && (*p.langs)[code].is_object())
    texts = &(*p.langs)[code];
  if (texts && texts->contains("longtitle") && (*texts)["longtitle"].is_string())
    return (*texts)["longtitle"];
  if (p.longtitle) return *p.longtitle;
  if (texts && texts->contains("title") && (*texts)["title"].is_string()) return (*texts)["title"];
  return p.title;
}

}  // namespace

PluginsPage::PluginsPage(PluginsPageDeps deps)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0), deps_(std::move(deps)) {
  set_hexpand(true);
  set_vexpand(true);
  get_style_context()->add_class("tw-plugins-page");
  // Both subscriptions only schedule a refresh, so several changes in one turn cost a single
  // rebuild.
  stateSub_ = Subscription(deps_.state, [this] { scheduleRefresh(); });
  appSub_ = Subscription(deps_.state.app(), [this] { scheduleRefresh(); });
  refresh();
}

void PluginsPage::scheduleRefresh() {
  // Notices arriving before the idle callback runs find the flag set and add nothing. The callback
  // clears the flag before refreshing, so a change made during the refresh queues another one.
  if (refreshQueued_) return;
  refreshQueued_ = true;
  // Before the next layout, so that the frame shows the last state only.
  whenIdle(
      lifetime_.token(),
      [this] {
        refreshQueued_ = false;
        refresh();
      },
      IdlePriority::beforeLayout);
}

std::string PluginsPage::frameKey() const {
  auto& state = deps_.state;
  // Until the disclaimer is accepted, the key is fixed, so changes of language or tab do not
  // rebuild it.
  if (!state.isDisclaimerRead()) return "disclaimer";
  int updates = state.manager() ? state.manager()->updatesCount() : 0;
  return std::string(lang().langCode) + "|" + std::to_string(state.tabIndex()) + "|" +
         state.currentPage() + "|" + std::to_string(updates);
}

void PluginsPage::refresh() {
  // A notice that arrives while rebuild() is running is ignored, because rebuild() reads the final
  // state anyway.
  if (rebuilding_) return;
  std::string key = frameKey();
  // On the browse page with its widgets built, an unchanged frame only updates the parts whose
  // data changed. Every other page is rebuilt on every state change.
  if (key == frameKey_ && deps_.state.isDisclaimerRead() &&
      deps_.state.currentPage() == "browsePlugins" && catalogue_) {
    updateBrowse();
    return;
  }
  frameKey_ = key;
  rebuild();
}

void PluginsPage::rebuild() {
  rebuilding_ = true;
  // Keep the keyboard focus on the control of the same name.
  std::string focused;
  // The focused widget's accessible name is remembered only when it lies inside this page.
  if (auto* window = dynamic_cast<Gtk::Window*>(get_toplevel()))
    if (auto* f = window->get_focus(); f && f->is_ancestor(*this))
      focused = f->get_accessible()->get_name();
  // The typed search text survives rebuilds even when it has not been submitted.
  if (search_) searchText_ = search_->get_text();
  search_ = nullptr;
  // Pointers and keys are cleared before the old content is discarded, so the first updateBrowse
  // after a rebuild fills every new part.
  servers_ = status_ = catalogue_ = head_ = cardsBox_ = pager_ = nullptr;
  serversKey_.clear();
  statusKey_.clear();
  headKey_.clear();
  pagerKey_.clear();
  cards_.clear();
  if (content_) discard(*this, content_);
  auto& state = deps_.state;
  if (!state.isDisclaimerRead()) {
    content_ = buildDisclaimer();
  } else {
    auto* page = column(0);
    auto* tabs = row(0);
    tabs->set_margin_start(12);
    tabs->set_margin_top(8);
    int updates = state.manager() ? state.manager()->updatesCount() : 0;
    std::string first(lang().My_plugins);
    if (updates > 0) first += " (" + std::to_string(updates) + ")";
    const std::string names[2] = {first, std::string(lang().Download_plugins)};
    for (int i = 0; i < 2; ++i) {
      auto* tab = button(names[i], [this, i] { deps_.state.chooseTab(i); });
      tab->set_relief(Gtk::RELIEF_NONE);
      if (state.tabIndex() == i) tab->get_style_context()->add_class("tw-tab-chosen");
      // The chosen tab is also marked in its accessible name, not only through its style class.
      tab->get_accessible()->set_name(names[i] + (state.tabIndex() == i ? " ✓" : ""));
      tabs->pack_start(*tab, Gtk::PACK_SHRINK);
    }
    page->pack_start(*tabs, Gtk::PACK_SHRINK);
    page->pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK);

    auto* scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
    scroller->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
    scroller->set_vexpand(true);
    Gtk::Widget* body = nullptr;
    std::string current = state.currentPage();
    // Any page name other than these three shows the installed plugins.
    if (current == "settings")
      body = buildSettings();
    else if (current == "info")
      body = buildInfo();
    else if (current == "browsePlugins")
      body = buildBrowse();
    else
      body = buildMyPlugins();
    body->set_margin_start(16);
    body->set_margin_end(16);
    body->set_margin_top(12);
    body->set_margin_bottom(24);
    scroller->add(*body);
    page->pack_start(*scroller, Gtk::PACK_EXPAND_WIDGET);
    content_ = page;
  }
  pack_start(*content_, Gtk::PACK_EXPAND_WIDGET);
  content_->show_all();
  // The browse widgets are filled right away, so the first frame already shows the catalogue.
  if (catalogue_) updateBrowse();
  if (!focused.empty()) {
    // Searches depth-first for the first focusable widget with the same accessible name.
    std::function<bool(Gtk::Widget&)> find = [&](Gtk::Widget& w) -> bool {
      if (w.get_can_focus() && w.get_accessible()->get_name() == focused) {
        w.grab_focus();
        return true;
      }
      if (auto* c = dynamic_cast<Gtk::Container*>(&w))
        for (auto* child : c->get_children())
          if (find(*child)) return true;
      return false;
    };
    find(*content_);
  }
  rebuilding_ = false;
}

Gtk::Widget* PluginsPage::buildDisclaimer() {
  auto* scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
  scroller->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  scroller->set_vexpand(true);
  auto* panel = column(10);
  // A readable column in a wide window that still narrows with a phone's.
  panel->set_halign(Gtk::ALIGN_CENTER);
  panel->set_margin_start(16);
  panel->set_margin_end(16);
  panel->set_margin_top(24);
  panel->set_margin_bottom(24);
  panel->pack_start(*label(lang().Plugins, "tw-page-title"), Gtk::PACK_SHRINK);
  panel->pack_start(*label(lang().phrase__plugin_welcome), Gtk::PACK_SHRINK);
  panel->pack_start(*label(lang().Warning, "tw-section-title"), Gtk::PACK_SHRINK);
  panel->pack_start(*label(lang().phrase__disclaimer), Gtk::PACK_SHRINK);
  panel->pack_start(*label(lang().phrase__disclaimer_terms_1), Gtk::PACK_SHRINK);
  auto* links = row(4);
  auto link = [this](const std::string& text, const std::string& url) {
    auto* b = button(text, [this, url] {
      if (deps_.openUrl) deps_.openUrl(url);
    });
    b->set_relief(Gtk::RELIEF_NONE);
    b->get_style_context()->add_class("tw-link");
    return b;
  };
  links->pack_start(*link(lang().Terms_of_Service__ablative, lang().link__Terms_of_Service),
                    Gtk::PACK_SHRINK);
  links->pack_start(*label(lang().phrase__disclaimer_terms_2), Gtk::PACK_SHRINK);
  links->pack_start(*link(lang().Privacy_Policy__ablative, lang().link__Privacy_Policy),
                    Gtk::PACK_SHRINK);
  links->pack_start(*label("."), Gtk::PACK_SHRINK);
  panel->pack_start(*links, Gtk::PACK_SHRINK);
  panel->pack_start(*label(lang().phrase__disclaimer_end), Gtk::PACK_SHRINK);
  auto* buttons = row(8);
  auto* cont = button(lang().Continue, [this] { deps_.state.acceptDisclaimer(); });
  cont->get_style_context()->add_class("suggested-action");
  buttons->pack_start(*cont, Gtk::PACK_SHRINK);
  buttons->pack_start(*button(lang().Back,
                              [this] {
                                if (deps_.leave) deps_.leave();
                              }),
                      Gtk::PACK_SHRINK);
  panel->pack_start(*buttons, Gtk::PACK_SHRINK);
  // Limits only the panel's direct labels. The labels inside the links row are not reached.
  for (auto* text : panel->get_children())
    if (auto* l = dynamic_cast<Gtk::Label*>(text)) l->set_max_width_chars(72);
  scroller->add(*panel);
  return scroller;
}

Gtk::Widget* PluginsPage::buildMyPlugins() {
  auto& state = deps_.state;
  auto* box = column(10);
  auto* zip = row();
  zip->pack_start(*label(lang().Install_from_zip_file), Gtk::PACK_EXPAND_WIDGET);
  zip->pack_start(
      *button(
          lang().Choose, [this] { chooseZip(); },
          std::string(lang().Install_from_zip_file) + ": " + std::string(lang().Choose)),
      Gtk::PACK_SHRINK);
  box->pack_start(*zip, Gtk::PACK_SHRINK);
  box->pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK);
  PluginManager* manager = state.manager();
  // With no manager or no installed plugin, the tab offers only the way to download one.
  if (!manager || manager->plugins().empty()) {
    auto* download = button(lang().Download_plugins,
                            [this] { deps_.state.chooseTab(PluginsPagesState::kDownloadPlugins); });
    download->set_halign(Gtk::ALIGN_START);
    box->pack_start(*download, Gtk::PACK_SHRINK);
    return box;
  }
  for (const PluginInfo& p : manager->plugins()) {
    auto* entry = row(8);
    auto* texts = column(2);
    std::string title = installedTitle(p);
    // An errored plugin gets a warning sign after its title, and its error text in the status
    // line.
    auto* name = label(title + (p.status == PluginInfoStatus::errored ? "  ⚠" : ""), "tw-title");
    texts->pack_start(*name, Gtk::PACK_SHRINK);
    texts->pack_start(*label(p.type + " (" + p.path + ")", "tw-subtitle"), Gtk::PACK_SHRINK);
    std::string status = p.version + " · " + statusText(p.status);
    if (p.status == PluginInfoStatus::errored && !p.errorText.empty()) status += ": " + p.errorText;
    texts->pack_start(*label(status, "tw-subtitle"), Gtk::PACK_SHRINK);
    entry->pack_start(*texts, Gtk::PACK_EXPAND_WIDGET);
    const std::string id = p.id;
    // An update button appears only when a newer version is known. While installing, it shows the
    // download progress.
    if (p.newVersion) {
      auto* update = button(
          std::string(lang().Update) + " → " + *p.newVersion,
          [this, id] {
            logger.log("update plugin: " + id);
            deps_.state.installFromServerAsync(id).detach();
          },
          std::string(lang().Update) + " " + title);
      showInstalling(*update, state.isInstalling(id), state, id);
      entry->pack_start(*update, Gtk::PACK_SHRINK);
    }
    // Settings are offered only when the plugin's options list "settings".
    if (std::find(p.options.begin(), p.options.end(), "settings") != p.options.end())
      entry->pack_start(
          *iconButton("preferences-system-symbolic", std::string(lang().Settings) + " " + title,
                      [this, id] { deps_.state.openSettingsAsync(id).detach(); }),
          Gtk::PACK_SHRINK);
    entry->pack_start(*iconButton("view-refresh-symbolic", std::string(lang().Reload) + " " + title,
                                  [this, id] { deps_.state.reloadPluginAsync(id).detach(); }),
                      Gtk::PACK_SHRINK);
    entry->pack_start(*iconButton("user-trash-symbolic", std::string(lang().Delete) + " " + title,
                                  [this, id] {
                                    // The coroutine takes plain parameters instead of capturing
                                    // `this`. After the dialog, it stops when `alive` reports the
                                    // page ended, and only an explicit true answer deletes the
                                    // plugin.
                                    [](PluginsPagesState* state, std::string id,
                                       LifetimeToken alive) -> Task<void> {
                                      auto asking = showConfirmDialogAsync(
                                          std::string(lang().Delete__q), "", std::string(lang().Ok),
                                          std::string(lang().Cancel));
                                      auto answer = co_await asking;
                                      if (!alive) co_return;
                                      if (answer != true) {
                                        logger.log("canceled");
                                        co_return;
                                      }
                                      auto deleting = state->deletePluginAsync(id);
                                      co_await deleting;
                                    }(&deps_.state, id, lifetime_.token())
                                                                   .detach();
                                  }),
                      Gtk::PACK_SHRINK);
    box->pack_start(*entry, Gtk::PACK_SHRINK);
  }
  return box;
}

void PluginsPage::chooseZip() {
  // The chooser is kept in a member so it stays alive after this call returns. A second choice
  // replaces the first.
  picker_ =
      Gtk::FileChooserNative::create(lang().Install_from_zip_file, *deps_.window,
                                     Gtk::FILE_CHOOSER_ACTION_OPEN, lang().Choose, lang().Cancel);
  auto filter = Gtk::FileFilter::create();
  filter->set_name("zip");
  filter->add_pattern("*.zip");
  filter->add_mime_type("application/zip");
  picker_->add_filter(filter);
  picker_->signal_response().connect([this](int response) {
    if (response != Gtk::RESPONSE_ACCEPT) {
      logger.log("Canceled choosing zip");
      return;
    }
    // get_filename is read from the member when the answer comes, not at creation.
    deps_.state.installFromZipAsync(picker_->get_filename()).detach();
  });
  picker_->show();
}

Gtk::Widget* PluginsPage::buildSettings() {
  auto& state = deps_.state;
  const std::string id = state.settingsPluginId();
  auto* box = column(8);
  auto* back = iconButton("go-previous-symbolic", lang().Back, [this] { deps_.state.back(); });
  back->set_halign(Gtk::ALIGN_START);
  box->pack_start(*back, Gtk::PACK_SHRINK);
  auto it = state.app().sources().find(id);
  auto* plugin =
      it == state.app().sources().end() ? nullptr : dynamic_cast<PluginSource*>(it->second.get());
  if (!plugin) {
    box->pack_start(*label(lang().Plugin_errored), Gtk::PACK_SHRINK);
    return box;
  }
  box->pack_start(*label(plugin->displayTitle(), "tw-page-title"), Gtk::PACK_SHRINK);
  // Two entries per plugin: `id` holds the list the user edits, and `id + "\n"` holds the plugin's
  // list as it was last seen.
  auto& controls = settingsControls_[id];
  // The plugin's list when it changed it; otherwise the one the user edited.
  if (controls.is_null() || controls != plugin->controls()) {
    // Example: after the user flips an option, the edited list differs from the plugin's. While
    // the plugin's list still equals the last-seen copy, the edit stays. When the plugin sends a
    // new list, both entries take it.
    auto& last = settingsControls_[id + "\n"];
    if (last != plugin->controls()) {
      controls = plugin->controls();
      last = plugin->controls();
    }
  }
  // The log keeps at most 2000 characters of the list.
  logger.log("controls: " + controls.dump().substr(0, 2000));
  PluginControlsOptions options;
  options.poolName = "controlsPool";
  AppState* app = &state.app();
  options.runSnippet = [app, id](std::string snippet) {
    runInPluginSource(*app, id, std::move(snippet));
  };
  // The body keeps a reference to this entry and writes edits into it, so the edits show again
  // when the page is rebuilt.
  box->pack_start(*Gtk::make_managed<PluginControlsBody>(controls, options), Gtk::PACK_SHRINK);
  return box;
}

Gtk::Widget* PluginsPage::buildBrowse() {
  auto& state = deps_.state;
  auto* box = column(10);
  box->pack_start(*label(lang().Install_from_the_server, "tw-section-title"), Gtk::PACK_SHRINK);
  servers_ = row();
  box->pack_start(*servers_, Gtk::PACK_SHRINK);

  auto* searchRow = row();
  searchRow->pack_start(*button(lang().Home, [this] { deps_.state.loadHomeAsync().detach(); }),
                        Gtk::PACK_SHRINK);
  search_ = Gtk::make_managed<Gtk::Entry>();
  search_->set_placeholder_text(lang().Search);
  search_->get_accessible()->set_name(lang().Search);
  // Text typed before a rebuild wins over the catalogue's last submitted search.
  search_->set_text(searchText_.empty() ? state.catalogue().search : searchText_);
  search_->set_hexpand(true);
  auto completion = Gtk::EntryCompletion::create();
  Gtk::TreeModelColumnRecord columns;
  Gtk::TreeModelColumn<Glib::ustring> textColumn;
  columns.add(textColumn);
  completion->set_model(Gtk::ListStore::create(columns));
  completion->set_text_column(textColumn);
  completion->set_minimum_key_length(1);
  // Every row matches, because the list holds only what the server suggested for the current text.
  completion->set_match_func([](const Glib::ustring&, const Gtk::TreeModel::const_iterator&) {
    return true;  // the server chose them
  });
  search_->set_completion(completion);
  search_->signal_changed().connect([this] { searchChanged(); });
  search_->signal_activate().connect([this] {
    // Bumping the counter makes any suggestion request already in flight drop its answer. Any
    // pending request is cancelled, and the search always starts at page 1.
    ++searchesSubmitted_;
    if (suggestTimer_) g_source_remove(suggestTimer_);
    suggestTimer_ = 0;
    auto& c = deps_.state.catalogue();
    searchText_ = search_->get_text();
    deps_.state.loadCatalogAsync(searchText_, 1, c.orderBy, c.orderDirection).detach();
  });
  searchRow->pack_start(*search_, Gtk::PACK_EXPAND_WIDGET);
  box->pack_start(*searchRow, Gtk::PACK_SHRINK);

  status_ = column(10);
  box->pack_start(*status_, Gtk::PACK_SHRINK);
  catalogue_ = column(10);
  head_ = row();
  cardsBox_ = column(10);
  pager_ = row();
  pager_->set_halign(Gtk::ALIGN_CENTER);
  catalogue_->pack_start(*head_, Gtk::PACK_SHRINK);
  catalogue_->pack_start(*cardsBox_, Gtk::PACK_SHRINK);
  catalogue_->pack_start(*pager_, Gtk::PACK_SHRINK);
  box->pack_start(*catalogue_, Gtk::PACK_SHRINK);
  return box;
}

void PluginsPage::updateBrowse() {
  auto& state = deps_.state;
  state.ensureClient();
  auto urls = state.serverUrls();
  std::string key = std::to_string(state.selectedServer());
  // The key is the selected index plus every URL, so adding, removing or choosing a server
  // rebuilds the row.
  for (auto& url : urls) key += "\n" + url;
  if (key != serversKey_) {
    serversKey_ = key;
    discardChildren(*servers_);
    SelectInputOptions o;
    // Each element's value is its index in the URL list, which is what chooseServer and
    // removeServer take.
    for (std::size_t i = 0; i < urls.size(); ++i) o.elements.push_back({InputValue(i), urls[i]});
    o.initial = InputValue(state.selectedServer());
    o.onSelect = [this](const InputValue& v) {
      if (v.is_number_integer()) deps_.state.chooseServer(v.get<int>());
    };
    o.trailingIcon = "list-remove-symbolic";
    o.onTrailingIcon = [this](const InputValue& v) {
      if (v.is_number_integer()) deps_.state.removeServer(v.get<int>());
    };
    auto* select = Gtk::make_managed<SelectInput>(o);
    select->get_accessible()->set_name(lang().Plugin_server);
    select->set_hexpand(true);
    servers_->pack_start(*select, Gtk::PACK_EXPAND_WIDGET);
    servers_->pack_start(*iconButton("list-add-symbolic", lang().Add_server,
                                     [this] {
                                       [](PluginsPagesState* state,
                                          LifetimeToken alive) -> Task<void> {
                                         auto asking = showTextDialogAsync(
                                             std::string(lang().Add_url), std::string(lang().Url));
                                         auto url = co_await asking;
                                         // The URL is added only when the page still exists and
                                         // the answer is a non-empty string.
                                         if (alive && url && !url->empty()) state->addServer(*url);
                                       }(&deps_.state, lifetime_.token())
                                                                      .detach();
                                     }),
                         Gtk::PACK_SHRINK);
    servers_->show_all();
  }

  const bool hasAnswer = state.catalogue().answer.has_value();
  // For example, "010" plus an empty error means loading without a network error and no answer
  // yet. Any change in these redraws the status.
  key = std::to_string(state.isNetworkError()) + std::to_string(state.isLoading()) +
        std::to_string(hasAnswer) + state.lastError();
  if (key != statusKey_) {
    statusKey_ = key;
    discardChildren(*status_);
    if (state.isNetworkError()) {
      auto* error = row();
      auto* text = label(lang().Network_error, "tw-error-text");
      text->set_tooltip_text(state.lastError());
      error->pack_start(*text, Gtk::PACK_SHRINK);
      // The request that failed is the one the state holds.
      error->pack_start(*button(lang().Retry,
                                [this] {
                                  auto& c = deps_.state.catalogue();
                                  deps_.state
                                      .loadCatalogAsync(c.search, c.page > 0 ? c.page : 1,
                                                        c.orderBy, c.orderDirection)
                                      .detach();
                                }),
                        Gtk::PACK_SHRINK);
      status_->pack_start(*error, Gtk::PACK_SHRINK);
    }
    if (state.isLoading()) status_->pack_start(*label("…"), Gtk::PACK_SHRINK);
    // Without an answer, a reload button asks for the home listing again.
    if (!hasAnswer) {
      auto* reload = iconButton("view-refresh-symbolic", lang().Reload,
                                [this] { deps_.state.loadHomeAsync().detach(); });
      reload->set_halign(Gtk::ALIGN_START);
      status_->pack_start(*reload, Gtk::PACK_SHRINK);
    }
    status_->show_all();
    // The column is hidden when nothing was put in it, so it leaves no gap.
    status_->set_visible(!status_->get_children().empty());
  }
  // The catalogue parts are shown and filled only once there is an answer. updateCatalogue reads
  // *c.answer.
  catalogue_->set_visible(hasAnswer);
  if (hasAnswer) updateCatalogue();
}

void PluginsPage::searchChanged() {
  if (suggestTimer_) g_source_remove(suggestTimer_);
  // Each keystroke restarts a 250 ms timer, so suggestions are asked for only after a pause. The
  // destructor removes a pending timer, because the callback holds the raw page pointer.
  suggestTimer_ = g_timeout_add(
      250,
      [](gpointer self) -> gboolean {
        auto* page = static_cast<PluginsPage*>(self);
        // Cleared first, because returning G_SOURCE_REMOVE ends this source.
        page->suggestTimer_ = 0;
        if (!page->search_) return G_SOURCE_REMOVE;
        std::string text = page->search_->get_text();
        // An empty field asks for nothing.
        if (text.empty()) return G_SOURCE_REMOVE;
        [](PluginsPage* page, std::string text, Glib::RefPtr<Gtk::EntryCompletion> completion,
           LifetimeToken alive) -> Task<void> {
          // The count of submitted searches at the time of asking, compared again when the answer
          // comes.
          const unsigned submitted = page->searchesSubmitted_;
          auto asking = page->deps_.state.suggestionsAsync(text);
          auto options = co_await asking;
          // The field may have been rebuilt or the page closed meanwhile.
          if (!alive || !completion->get_entry()) co_return;
          // A search went off meanwhile: its answer is on screen, the list
          // would only cover it.
          if (page->searchesSubmitted_ != submitted) co_return;
          auto store = Glib::RefPtr<Gtk::ListStore>::cast_dynamic(completion->get_model());
          if (!store) co_return;
          store->clear();
          for (auto& option : options) {
            auto row = store->append();
            row->set_value(0, Glib::ustring(option));
          }
          // Fills the store with the server's options and opens the completion popup.
          completion->complete();
        }(page, text, page->search_->get_completion(), page->lifetime_.token())
                                       .detach();
        return G_SOURCE_REMOVE;
      },
      this);
}

Gtk::Widget* PluginsPage::buildCatalogueHead() {
  auto& state = deps_.state;
  const auto& c = state.catalogue();
  const CatalogPage& answer = *c.answer;
  auto* head = row();
  // A sort selector appears only when the server sent orders.
  if (!answer.sortBy.empty()) {
    SelectInputOptions o;
    int chosen = 0;
    for (std::size_t i = 0; i < answer.sortBy.size(); ++i) {
      auto& order = answer.sortBy[i];
      o.elements.push_back({InputValue(i), order.text});
      // The current order's position is preselected. When none matches, the first is chosen.
      if (c.orderBy == order.orderBy && c.orderDirection == order.orderDirection)
        chosen = static_cast<int>(i);
    }
    o.initial = InputValue(chosen);
    // The orders are copied so the callback does not read the answer after it is replaced.
    std::vector<SortOrder> orders = answer.sortBy;
    o.onSelect = [this, orders](const InputValue& v) {
      if (!v.is_number_integer()) return;
      auto& order = orders.at(v.get<std::size_t>());
      auto& c = deps_.state.catalogue();
      deps_.state
          .loadCatalogAsync(c.search, c.page > 0 ? c.page : 1, order.orderBy, order.orderDirection)
          .detach();
    };
    auto* select = Gtk::make_managed<SelectInput>(o);
    select->get_accessible()->set_name(lang().Sort_order);
    head->pack_start(*select, Gtk::PACK_SHRINK);
  }
  // countOf picks among the three plural forms by the count.
  head->pack_start(*label(lang().countOf(answer.count, lang().plugins__one, lang().plugins__few,
                                         lang().plugins__genetive)),
                   Gtk::PACK_SHRINK);
  return head;
}

void PluginsPage::updateCatalogue() {
  auto& state = deps_.state;
  const auto& c = state.catalogue();
  const CatalogPage& answer = *c.answer;

  // The head is redrawn only when the language, count, current order or offered orders change.
  std::string key = std::string(lang().langCode) + "|" + std::to_string(answer.count) + "|" +
                    c.orderBy.value_or("") + "|" + c.orderDirection.value_or("");
  for (auto& order : answer.sortBy)
    key += "\n" + order.orderBy + "|" + order.orderDirection + "|" + order.text;
  if (key != headKey_) {
    headKey_ = key;
    discardChildren(*head_);
    head_->pack_start(*buildCatalogueHead(), Gtk::PACK_EXPAND_WIDGET);
    head_->show_all();
  }

  // A new answer starts at its top.
  key = c.search + "\n" + std::to_string(c.page) + "\n" + c.orderBy.value_or("") + "\n" +
        c.orderDirection.value_or("");
  if (key != answerKey_) {
    answerKey_ = key;
    // Scrolls the nearest scrolling ancestor to the top.
    for (auto* w = catalogue_->get_parent(); w; w = w->get_parent())
      if (auto* scroller = dynamic_cast<Gtk::ScrolledWindow*>(w)) {
        scroller->get_vadjustment()->set_value(0);
        break;
      }
  }

  // Cards are reused by position. For example, when 10 cards meet an answer of 4 plugins, the
  // first 4 are refilled and the other 6 are discarded. A longer answer appends new cards.
  for (std::size_t i = 0; i < answer.plugins.size(); ++i) {
    if (i == cards_.size()) {
      cards_.push_back(makeCard());
      cardsBox_->pack_start(*cards_.back().root, Gtk::PACK_SHRINK);
    }
    fillCard(cards_[i], answer.plugins[i]);
  }
  while (cards_.size() > answer.plugins.size()) {
    discard(*cardsBox_, cards_.back().root);
    cards_.pop_back();
  }

  // Page 0 is shown as 1, and the last page is capped at one million before the cast to int.
  const long current = c.page > 0 ? c.page : 1;
  const int last = static_cast<int>(std::min<long>(answer.lastPage(), 1000000));
  key = std::to_string(current) + "/" + std::to_string(last);
  if (key != pagerKey_) {
    pagerKey_ = key;
    discardChildren(*pager_);
    auto* pages = Gtk::make_managed<Pagination>(static_cast<int>(current), last, [this](int page) {
      auto& c = deps_.state.catalogue();
      deps_.state.loadCatalogAsync(c.search, page, c.orderBy, c.orderDirection).detach();
    });
    pager_->pack_start(*pages, Gtk::PACK_EXPAND_WIDGET);
    pager_->show_all();
  }
}

PluginsPage::Card PluginsPage::makeCard() {
  Card card;
  // The card's position is captured, not its plugin. The handlers read cards_[index].plugin when
  // pressed, so a reused card acts on the plugin it shows now.
  const std::size_t index = cards_.size();
  card.root = column(10);
  auto* line = row(8);
  line->get_style_context()->add_class("tw-plugin-card");
  auto* texts = column(2);
  card.name = label("", "tw-subtitle");
  card.approvedBy = label("", "tw-subtitle");
  card.title = label("", "tw-title");
  card.descr = label("");
  card.downloads = label("", "tw-subtitle");
  card.author = label("", "tw-subtitle");
  for (auto* l : {card.name, card.approvedBy, card.title, card.descr, card.downloads, card.author})
    texts->pack_start(*l, Gtk::PACK_SHRINK);
  // The short lines stay one line each: a wrapped label is measured again for
  // every width the layout tries, which made most of the first page's cost.
  for (auto* l : {card.name, card.approvedBy, card.downloads, card.author}) {
    l->set_line_wrap(false);
    l->set_ellipsize(Pango::ELLIPSIZE_END);
  }
  line->pack_start(*texts, Gtk::PACK_EXPAND_WIDGET);
  // The empty names and tooltips are set by fillCard.
  card.download = iconButton("document-save-symbolic", "", [this, index] {
    if (index < cards_.size()) deps_.state.installFromServerAsync(cards_[index].plugin).detach();
  });
  card.open = iconButton("go-next-symbolic", "", [this, index] {
    if (index < cards_.size()) deps_.state.openInfoAsync(cards_[index].plugin).detach();
  });
  line->pack_start(*card.download, Gtk::PACK_SHRINK);
  line->pack_start(*card.open, Gtk::PACK_SHRINK);
  card.root->pack_start(*line, Gtk::PACK_SHRINK);
  card.line = Gtk::make_managed<Gtk::Separator>();
  card.root->pack_start(*card.line, Gtk::PACK_SHRINK);
  card.root->show_all();
  return card;
}

void PluginsPage::fillCard(Card& card, const PluginSummary& p) {
  card.plugin = p.name;
  auto setText = [](Gtk::Label& l, const std::string& text) {
    if (l.get_text() != text) l.set_text(text);
    // An empty text hides its label, so missing fields leave no blank line.
    l.set_visible(!text.empty());
  };
  setText(*card.name, p.name);
  setText(*card.approvedBy,
          p.approvedBy ? std::string(lang().Approved_by) + " " + *p.approvedBy : "");
  setText(*card.title, p.title);
  setText(*card.descr, p.descr);
  setText(*card.downloads, p.downloads ? std::string(lang().Downloads__genetive) + ": " +
                                             std::to_string(*p.downloads)
                                       : "");
  std::string author = std::string(lang().Author) + ": ";
  if (p.author) {
    setText(*card.author, author + *p.author);
  } else {
    // Both parts are escaped before the markup is set, so only the italic marks are read as
    // markup.
    card.author->set_markup(Glib::Markup::escape_text(author) + "<i>" +
                            Glib::Markup::escape_text(lang().Deleted_User) + "</i>");
    card.author->show();
  }
  const std::string download = std::string(lang().Download) + " " + p.title;
  const std::string open = std::string(lang().Open) + " " + p.title;
  setAccessibleName(*card.download, download);
  card.download->set_tooltip_text(download);
  setAccessibleName(*card.open, open);
  card.open->set_tooltip_text(open);
  // Ties this card's button to the plugin it now shows, turning it back when that plugin is not
  // installing.
  showInstalling(*card.download, deps_.state.isInstalling(p.name), deps_.state, p.name,
                 card.installingShown, "document-save-symbolic");
}

Gtk::Widget* PluginsPage::buildInfo() {
  auto& state = deps_.state;
  auto* box = column(8);
  auto* back = iconButton("go-previous-symbolic", lang().Back, [this] { deps_.state.back(); });
  back->set_halign(Gtk::ALIGN_START);
  box->pack_start(*back, Gtk::PACK_SHRINK);
  // Without a loaded description, only the back button is shown.
  if (!state.info()) return box;
  const PluginDescription& d = *state.info();
  auto* top = row();
  auto* texts = column(2);
  auto* name = label(d.summary.name, "tw-subtitle");
  name->set_selectable(true);
  texts->pack_start(*name, Gtk::PACK_SHRINK);
  if (d.summary.approvedBy)
    texts->pack_start(
        *label(std::string(lang().Approved_by) + " " + *d.summary.approvedBy, "tw-subtitle"),
        Gtk::PACK_SHRINK);
  texts->pack_start(*label(d.title, "tw-page-title"), Gtk::PACK_SHRINK);
  top->pack_start(*texts, Gtk::PACK_EXPAND_WIDGET);
  const std::string id = d.summary.name;
  auto* download = button(
      lang().Download, [this, id] { deps_.state.installFromServerAsync(id).detach(); },
      std::string(lang().Download) + " " + d.title);
  showInstalling(*download, state.isInstalling(id), state, id);
  top->pack_start(*download, Gtk::PACK_SHRINK);
  box->pack_start(*top, Gtk::PACK_SHRINK);

  auto line = [&](const std::string& key, const std::string& value) {
    auto* l = label(key + ": " + value);
    l->set_selectable(true);
    box->pack_start(*l, Gtk::PACK_SHRINK);
  };
  // What the page shows for a value the server did not send.
  const std::string bad = "<Bad_value>";
  if (d.longTitle) line(lang().Long_title, *d.longTitle);
  // These three lines always appear, with "<Bad_value>" when the value is missing.
  line(lang().Version, d.version.value_or(bad));
  line(lang().Minimum_app_version, d.minimumAppVersion.value_or(bad));
  line(lang().Permissions, d.permissions.value_or(bad));
  if (d.homepage) line(lang().Homepage, *d.homepage);
  if (d.repository) line(lang().Repository, *d.repository);
  // An author who no longer exists is shown as the deleted-user text in angle brackets.
  line(lang().Author,
       d.summary.author ? *d.summary.author : "<" + std::string(lang().Deleted_User) + ">");
  if (d.publishedAt) line(lang().Published_at, *d.publishedAt);
  line(lang().Unpacked_size, d.unpackedSize ? formatBytes(*d.unpackedSize) : bad);
  if (d.summary.downloads) line(lang().Downloads__genetive, std::to_string(*d.summary.downloads));
  box->pack_start(*label(lang().Description, "tw-section-title"), Gtk::PACK_SHRINK);
  // The README is preferred. Without one, the short description is shown as plain text, if there
  // is one.
  if (d.readmeMd) {
    auto* md = Gtk::make_managed<MarkdownView>(*d.readmeMd, deps_.openUrl);
    md->get_accessible()->set_name(lang().Description);
    box->pack_start(*md, Gtk::PACK_SHRINK);
  } else if (!d.summary.descr.empty()) {
    box->pack_start(*label(d.summary.descr), Gtk::PACK_SHRINK);
  }
  return box;
}

PluginsPage::~PluginsPage() {
  // The token is ended first, so coroutines still waiting see that the page is gone when they
  // resume. The pending suggestion timer is removed because it holds a raw pointer to this page.
  lifetime_.end();
  if (suggestTimer_) g_source_remove(suggestTimer_);
}

}  // namespace tw::ui
