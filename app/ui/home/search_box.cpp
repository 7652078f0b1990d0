/*
 * A search entry with a suggestion popup. The popup card lives in the context's window overlay and
 * is placed under the entry each time it shows. Focusing, typing, clearing and filling start an
 * asynchronous suggestion load. Each load renews request_, so an older load finds its token dead
 * and drops its result; lifetime_ does the same once the box is gone. Enter or a picked suggestion
 * starts a search on the current source, which records the query in history and closes search.
 * gActive points to the most recently constructed box.
 */
#include "ui/home/search_box.h"

#include <gtkmm/button.h>
#include <gtkmm/label.h>
#include <gtkmm/overlay.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/window.h>

#include "core/async/main_loop.h"
#include "core/log/logger.h"
#include "state/app_state.h"
#include "core/texts/lang.h"
#include "library/source.h"
#include "ui/inputs/input_focus.h"
#include "ui/theme/icons.h"
#include "ui/ui_context.h"
#include "ui/widget_utils.h"

namespace tw::ui {

namespace {
// Set by each constructor; the destructor clears it only if it still points to that box, so
// destroying an older box leaves a newer one active.
SearchBox* gActive = nullptr;
}

SearchBox* SearchBox::active() {
  return gActive;
}

SearchBox::SearchBox(UiContext& context, bool fullWidth)
    : Gtk::Box(Gtk::ORIENTATION_HORIZONTAL), context_(context), fullWidth_(fullWidth) {
  entry_.get_style_context()->add_class("tw-search");
  entry_.set_placeholder_text(lang().Search);
  entry_.get_accessible()->set_name(lang().Search);
  entry_.set_icon_from_icon_name(icons::kSearch, Gtk::ENTRY_ICON_PRIMARY);
  entry_.set_icon_from_icon_name(icons::kClear, Gtk::ENTRY_ICON_SECONDARY);
  entry_.set_icon_tooltip_text(lang().Clear, Gtk::ENTRY_ICON_SECONDARY);
  entry_.set_hexpand(true);
  pack_start(entry_, true, true);
  registerInputFocus(entry_);
  gActive = this;

  card_ = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
  card_->get_style_context()->add_class("tw-popup");
  card_->get_style_context()->add_class("tw-card");
  card_->set_halign(Gtk::ALIGN_START);
  card_->set_valign(Gtk::ALIGN_START);
  card_->set_no_show_all(true);
  auto* scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
  scroller->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  scroller->set_propagate_natural_height(true);
  rows_ = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
  scroller->add(*rows_);
  card_->pack_start(*scroller, true, true);
  scroller->show_all();
  // Without a context overlay the card is never added, and showOverlay returns early, so no popup
  // appears.
  if (context_.overlay) context_.overlay->add_overlay(*card_);

  // Focusing resets the highlight, shows the suggestions already loaded, and loads fresh ones;
  // returning false lets the entry's own handler run.
  entry_.signal_focus_in_event().connect([this](GdkEventFocus*) {
    highlighted_ = -1;
    showOverlay();
    loadSuggestions();
    return false;
  });
  entry_.signal_focus_out_event().connect([this](GdkEventFocus*) {
    hideOverlay();
    return false;
  });
  entry_.signal_changed().connect([this] {
    // quiet_ suppresses the reload when the text is set from code (highlight, fill, choose).
    if (quiet_) return;
    highlighted_ = -1;
    loadSuggestions();
  });
  entry_.signal_icon_release().connect(
      [this](Gtk::EntryIconPosition position, const GdkEventButton*) {
        if (position == Gtk::ENTRY_ICON_SECONDARY) clear();
      });
  entry_.signal_activate().connect([this] { search(entry_.get_text()); });
  // Connected before the default handler, so Escape is caught ahead of the entry's own key
  // handling; other keys pass on.
  entry_.signal_key_press_event().connect(
      [this](GdkEventKey* event) {
        if (event->keyval != GDK_KEY_Escape) return false;
        // Leaves the field; the page keeps what it shows.
        hideOverlay();
        if (context_.window) context_.window->unset_focus();
        return true;
      },
      false);
}

SearchBox::~SearchBox() {
  if (gActive == this) gActive = nullptr;
}

void SearchBox::showOverlay() {
  // Placement needs a mapped entry, since translate_coordinates has no position before mapping,
  // and there is nothing to show with no suggestions.
  if (suggestions_.empty() || !context_.overlay || !entry_.get_mapped()) return;
  int x = 0, y = 0;
  // The card goes 4 px below the entry, in overlay coordinates; negative results are clamped to 0
  // below.
  entry_.translate_coordinates(*context_.overlay, 0, entry_.get_allocated_height() + 4, x, y);
  const int windowHeight = context_.window ? context_.window->get_height() : 720;
  const int height = suggestionOverlayHeight(int(suggestions_.size()), windowHeight);
  if (fullWidth_ && context_.window) {
    card_->set_margin_start(0);
    card_->set_size_request(context_.window->get_width(), height);
  } else {
    card_->set_margin_start(std::max(0, x));
    // The card is at least 200 px wide, or the entry's width if that is larger; its height comes
    // from the suggestion count and the window height (720 when there is no window).
    card_->set_size_request(std::max(entry_.get_allocated_width(), 200), height);
  }
  card_->set_margin_top(std::max(0, y));
  card_->show();
}

void SearchBox::hideOverlay() {
  if (card_) card_->hide();
}

void SearchBox::clear() {
  entry_.set_text("");
  loadSuggestions();
}

void SearchBox::loadSuggestions() {
  // renew() kills the previous request token, so at most the newest load reaches showSuggestions.
  loadSuggestionsAsync(this, lifetime_.token(), request_.renew(), entry_.get_text()).detach();
}

// A static coroutine given `self` plus tokens: after each co_await it checks `alive` before
// touching the box. When the source debounces, a load renewed during the wait stops before asking
// the source at all.
Task<void> SearchBox::loadSuggestionsAsync(SearchBox* self, LifetimeToken alive,
                                           LifetimeToken request, std::string text) {
  auto& source = self->context_.appState->currentSource();
  const auto delay = source.debounceDelay();
  if (delay.count() > 0) {
    auto waiting = sleepAsync(delay);
    co_await waiting;
    if (!alive) co_return;
    if (!request) {
      gLogger.view("new call");
      co_return;
    }
  }
  std::optional<std::vector<std::string>> found;
  try {
    // The current source is looked up again after the wait, in case it changed meanwhile.
    auto asking = self->context_.appState->currentSource().getSuggestionsAsync(text);
    found = co_await asking;
  } catch (const std::exception& e) {
    gLogger.error(std::string("getSuggestionsAsync: ") + e.what());
  }
  if (!alive) co_return;
  // The result is dropped if a newer load started or the entry no longer holds the text that was
  // asked for.
  if (!request || text != self->entry_.get_text()) {
    gLogger.view("throwed away");
    co_return;
  }
  self->showSuggestions(
      buildSuggestions(found, self->context_.appState->searchSuggestionsStorage.list()));
}

// All rows are rebuilt on each call; the row at highlighted_ gets the focused style. Each row has
// a choose button (a search or history icon by kind) and a fill button.
void SearchBox::showSuggestions(std::vector<Suggestion> list) {
  suggestions_ = std::move(list);
  discardChildren(*rows_);
  for (int i = 0; i < int(suggestions_.size()); ++i) {
    const auto& s = suggestions_[i];
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
    row->get_style_context()->add_class("tw-suggestion-row");
    if (i == highlighted_) row->get_style_context()->add_class("tw-focused");
    row->set_size_request(-1, kSuggestionRowHeight);
    auto* choose = Gtk::make_managed<Gtk::Button>();
    choose->get_style_context()->add_class("tw-flat");
    // The buttons take no focus on click, so the entry keeps focus and the focus-out handler does
    // not hide the popup before the click lands.
    choose->set_focus_on_click(false);
    auto* content = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 10);
    content->pack_start(
        *icons::makeIcon(s.kind == Suggestion::Kind::search ? icons::kSearch : icons::kHistory),
        false, false);
    auto* label = Gtk::make_managed<Gtk::Label>(s.text);
    label->set_xalign(0);
    label->set_ellipsize(Pango::ELLIPSIZE_END);
    content->pack_start(*label, true, true);
    choose->add(*content);
    // Rows capture their index, and the handlers check it against the current list before use.
    choose->signal_clicked().connect([this, i] { chooseSuggestion(i); });
    row->pack_start(*choose, true, true);
    auto* fill = Gtk::make_managed<Gtk::Button>();
    fill->get_style_context()->add_class("tw-flat");
    fill->set_focus_on_click(false);
    fill->set_image(*icons::makeIcon(icons::kFill, 14));
    fill->get_accessible()->set_name(lang().Search + ": " + s.text);
    fill->signal_clicked().connect([this, i] { fillSuggestion(i); });
    row->pack_end(*fill, false, false);
    rows_->pack_start(*row, false, false);
  }
  rows_->show_all();
  // An empty list hides the card; a non-empty one is shown only while the entry has focus.
  if (suggestions_.empty())
    hideOverlay();
  else if (entry_.has_focus())
    showOverlay();
}

void SearchBox::setTextQuietly(const std::string& text) {
  quiet_ = true;
  entry_.set_text(text);
  // Position -1 puts the cursor at the end of the text.
  entry_.set_position(-1);
  quiet_ = false;
}

void SearchBox::moveHighlight(bool forward) {
  // The highlighted text goes into the entry without a reload; the rows are then rebuilt to move
  // the focused style.
  highlighted_ = moveSuggestionIndex(highlighted_, int(suggestions_.size()), forward);
  if (highlighted_ >= 0) setTextQuietly(suggestions_[highlighted_].text);
  showSuggestions(suggestions_);
}

void SearchBox::fillSuggestion(int index) {
  if (index < 0 || index >= int(suggestions_.size())) return;
  gLogger.view("fill clicked");
  setTextQuietly(suggestions_[index].text);
  highlighted_ = -1;
  // The text was set quietly, so the load for it is started here by hand.
  loadSuggestions();
}

void SearchBox::chooseSuggestion(int index) {
  if (index < 0 || index >= int(suggestions_.size())) return;
  // The text is copied because showSuggestions({}) empties the list it came from.
  const auto text = suggestions_[index].text;
  setTextQuietly(text);
  showSuggestions({});
  if (context_.window) context_.window->unset_focus();
  search(text);
}

void SearchBox::search(const std::string& text) {
  hideOverlay();
  searchAsync(&context_, text).detach();
}

// Takes the context, not the box, and never touches the box after the await, so the search can
// finish after the box is gone.
Task<void> SearchBox::searchAsync(UiContext* context, std::string text) {
  gLogger.view("search: " + text);
  auto& app = *context->appState;
  try {
    auto searching = app.currentSource().searchAsync(text);
    co_await searching;
  } catch (const std::exception& e) {
    gLogger.error(std::string("Exception in searchAsync: ") + e.what());
  }
  // A failed search still enters the history.
  app.searchSuggestionsStorage.addAndSave(text);
  app.isSearchOpen = false;
  app.notifyListeners();
}

}  // namespace tw::ui
