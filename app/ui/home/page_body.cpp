/*
 * Fills an overlay with the body for the current page and keeps it in step with the app state.
 * Each notification takes a Shown snapshot. If nothing in it changed, the body stays. If only the
 * music page's reloadCount changed, the sections view redraws its rows. Otherwise the body is
 * thrown away and rebuilt. A spinner lies over the body while the source is busy, and a sections
 * view is told on each allocation whether to use the wide content layout.
 */
#include "ui/home/page_body.h"
#include "ui/loading_spinner.h"

#include <gtkmm/label.h>
#include <gtkmm/window.h>

#include "core/config/config.h"
#include "core/model/page.h"
#include "core/texts/lang.h"
#include "input/focus/focus_manager_state.h"
#include "library/source.h"
#include "state/app_state.h"
#include "ui/actions/page_guards.h"
#include "ui/appearance/appearance_page.h"
#include "ui/home/layout_rules.h"
#include "ui/keyboard_bridge.h"
#include "ui/library/sections_view.h"
#include "ui/platform/url_opener.h"
#include "ui/plugins/controls_page.h"
#include "ui/plugins/plugins_page.h"
#include "ui/queue/modify_playlist.h"
#include "ui/settings/settings_page.h"
#include "ui/sync/sync_page.h"
#include "ui/ui_context.h"
#include "ui/widget_utils.h"

namespace tw::ui {

PageBody::PageBody(UiContext& context) : context_(context) {
  set_hexpand(true);
  set_vexpand(true);
  appSub_ = Subscription(*context_.appState, [this] { refresh(); });
  refresh();
}

PageBody::Shown PageBody::current() const {
  auto& app = *context_.appState;
  Shown s;
  s.page = app.currAppPage;
  // Off the source page only `page` is set and the rest keep their defaults, so switching between
  // other pages is compared on `page` alone.
  if (s.page != Pages::source) return s;
  s.source = &app.currentSource();
  auto page = app.currPage();
  // descr compares the pointer, so a new page object counts as a change even when its content is
  // the same; reloadCount stays -1 for pages that are not music pages.
  s.descr = page.get();
  if (auto music = std::dynamic_pointer_cast<MusicPageDescr>(page))
    s.reloadCount = music->reloadCount;
  s.ready = app.isSourceReady;
  s.chooseDir = app.isShowChooseMusicDir();
  s.audio = app.isAudioAccessGranted;
  s.error = s.source->errorText();
  return s;
}

void PageBody::refresh() {
  auto shown = current();
  // built_ forces the first refresh to build even when the first snapshot equals the default one
  // in shown_.
  if (built_ && !(shown == shown_) && onlyItemsChanged(shown)) {
    // Pictures arriving in batches: the same rows are redrawn, not rebuilt.
    shown_ = shown;
    sections_->redrawItems();
  } else if (!built_ || !(shown == shown_)) {
    rebuild(shown);
  }
  updatePreloader();
}

bool PageBody::onlyItemsChanged(const Shown& shown) const {
  // The old snapshot is given the new reloadCount, so equality checks every other field; the
  // caller already knows the snapshots differ, so what is left is a reloadCount change. A sections
  // view must also exist and report the same items.
  Shown before = shown_;
  before.reloadCount = shown.reloadCount;
  return before == shown && sections_ && sections_->showsSameItems();
}

void PageBody::rebuild(const Shown& shown) {
  built_ = true;
  shown_ = shown;
  // The old body is discarded before the new one is built, and sections_ is reset so it stays null
  // unless buildSourceContents makes a music page.
  if (content_) {
    discard(*this, content_);
    content_ = nullptr;
  }
  sections_ = nullptr;
  if (shown.page == Pages::source) {
    // The page is built only when no guard replaces it.
    content_ = addGuardsToPageBody([this] { return buildSourceContents(); });
  } else if (shown.page == Pages::appearance && context_.appearance) {
    content_ = Gtk::make_managed<AppearancePage>(context_, *context_.appearance);
  } else if (shown.page == Pages::settings && context_.keyboard) {
    content_ = Gtk::make_managed<SettingsPage>(context_, context_.keyboard->bindings(),
                                               context_.keyboard->keyboard());
  } else if (shown.page == Pages::plugins && context_.pluginsPages) {
    AppState* app = context_.appState;
    content_ = Gtk::make_managed<PluginsPage>(
        PluginsPageDeps{*context_.pluginsPages, context_.window,
                        [](const std::string& url) {
                          if (auto* opener = platform::UrlOpener::instance()) opener->openUrl(url);
                        },
                        [app] {
                          // As the sidebar's "Filesystem" button does.
                          auto taps = app->getSidebarButtonOnTaps();
                          // Does nothing when the sidebar offers fewer than five buttons.
                          if (taps.size() > 4) taps[4]();
                        }});
  } else if (shown.page == Pages::sync && context_.network) {
    content_ = Gtk::make_managed<SyncPage>(context_, *context_.network);
  } else {
    // Pages without a body of their own show their title.
    auto* label = Gtk::make_managed<Gtk::Label>(context_.appState->headlineTitle());
    label->get_style_context()->add_class("tw-page-title");
    content_ = label;
  }
  add(*content_);
  content_->show_all();
  // The wide-content choice is set before the first allocation instead of waiting for
  // on_size_allocate.
  updateWideContent();
  // A new page: the keyboard focus goes to its first fully visible row.
  if (context_.focus && context_.focus->isInitialized() && sections_) {
    context_.focus->needsIndexRecalc = true;
    context_.focus->bodyNavState->calcIndex(sections_->page()->scrollPos);
    context_.focus->update();
  }
}

Gtk::Widget* PageBody::buildSourceContents() {
  auto page = context_.appState->currPage();
  auto music = std::dynamic_pointer_cast<MusicPageDescr>(page);
  // A playlist-editing page is a MusicPageDescr too, so it must be tested before the generic music
  // page.
  if (music && music->isModifyPlaylist) return Gtk::make_managed<ModifyPlaylist>(context_, music);
  if (music) {
    const int width = context_.window ? context_.window->get_width() : 1280;
    // Created with new and then handed to Gtk::manage, so the container owns it once it is added
    // in rebuild; sections_ is only a non-owning pointer.
    sections_ = new SectionsView(context_, music, isWideContent(*context_.config, width));
    Gtk::manage(sections_);
    return sections_;
  }
  if (auto controls = std::dynamic_pointer_cast<ControlsPageDescr>(page))
    return Gtk::make_managed<ControlsPage>(*context_.appState, controls);
  // This platform has no web view: such a page is named instead of shown.
  auto* label = Gtk::make_managed<Gtk::Label>(page ? page->title : "");
  label->get_style_context()->add_class("tw-subtitle");
  return label;
}

void PageBody::updatePreloader() {
  // The spinner is created once and kept while busy, and removed when the busy state ends;
  // repeated calls in the same state change nothing.
  const bool busy = shown_.page == Pages::source && context_.appState->isShowPreloader();
  if (busy && !preloader_) {
    auto* spinner = Gtk::make_managed<LoadingSpinner>();
    spinner->set_size_request(48, 48);
    spinner->set_halign(Gtk::ALIGN_CENTER);
    spinner->set_valign(Gtk::ALIGN_CENTER);
    spinner->start();
    add_overlay(*spinner);
    spinner->show();
    preloader_ = spinner;
  } else if (!busy && preloader_) {
    discard(*this, preloader_);
    preloader_ = nullptr;
  }
}

void PageBody::on_size_allocate(Gtk::Allocation& allocation) {
  Gtk::Overlay::on_size_allocate(allocation);
  updateWideContent();
}

// The wide choice follows the window width, not this widget's; without a sections view or a window
// this does nothing.
void PageBody::updateWideContent() {
  if (!sections_ || !context_.window) return;
  sections_->setWideContent(isWideContent(*context_.config, context_.window->get_width()));
}

}  // namespace tw::ui
