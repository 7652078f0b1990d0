/*
 * Builds the two tab rows of the current source: Tabs from getTabs() and TopTabs from
 * getSearchTabs(). Each one subscribes to the application state. On every change it rebuilds its
 * buttons only when the titles differ from those last built, then marks the tab at the source's
 * current index as chosen. A click starts the state's asynchronous tab choice and detaches it
 * rather than awaiting it.
 */
#include "ui/home/tab_bars.h"

#include <gtkmm/label.h>

#include "state/app_state.h"
#include "library/source.h"
#include "ui/theme/icons.h"
#include "ui/ui_context.h"
#include "ui/widget_utils.h"

namespace tw::ui {

namespace {

// Any index outside the list, such as -1, leaves every button unmarked.
void markChosen(const std::vector<Gtk::Button*>& buttons, int chosen) {
  for (int i = 0; i < int(buttons.size()); ++i) {
    auto style = buttons[i]->get_style_context();
    if (i == chosen)
      style->add_class("tw-chosen");
    else
      style->remove_class("tw-chosen");
  }
}

}  // namespace

Tabs::Tabs(UiContext& context) : Gtk::Box(Gtk::ORIENTATION_HORIZONTAL), context_(context) {
  // Homogeneous, so every tab gets the same width.
  set_homogeneous(true);
  set_size_request(-1, kHeight);
  get_style_context()->add_class("tw-tabs");
  appSub_ = Subscription(*context_.appState, [this] { refresh(); });
  refresh();
}

void Tabs::refresh() {
  auto& source = context_.appState->currentSource();
  auto tabs = source.getTabs();
  std::vector<std::string> titles;
  for (const auto& tab : tabs) titles.push_back(tab.title);
  // Titles alone decide a rebuild: a changed icon under unchanged titles keeps the old buttons.
  if (titles != titles_) {
    titles_ = titles;
    for (auto* b : buttons_) discard(*this, b);
    buttons_.clear();
    for (int i = 0; i < int(tabs.size()); ++i) {
      auto* button = Gtk::make_managed<Gtk::Button>();
      button->get_style_context()->add_class("tw-flat");
      auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
      // The icon is optional; a tab without one gets only its label.
      if (tabs[i].icon) box->pack_start(*icons::makeIcon(icons::forIconName(*tabs[i].icon), 18));
      auto* label = Gtk::make_managed<Gtk::Label>(tabs[i].title);
      label->get_style_context()->add_class("tw-tab-label");
      box->pack_start(*label);
      button->add(*box);
      button->signal_clicked().connect(
          [this, i] { context_.appState->chooseTabAsync(i).detach(); });
      pack_start(*button);
      buttons_.push_back(button);
    }
    show_all();
  }
  markChosen(buttons_, source.currTabIdx());
}

TopTabs::TopTabs(UiContext& context, bool spread) : context_(context), spread_(spread) {
  set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_NEVER);
  row_.set_margin_start(16);
  row_.set_margin_end(16);
  // When spread, the buttons share the row equally and expand; otherwise they keep their natural
  // width and the row scrolls horizontally.
  row_.set_homogeneous(spread_);
  add(row_);
  appSub_ = Subscription(*context_.appState, [this] { refresh(); });
  refresh();
}

void TopTabs::refresh() {
  auto& source = context_.appState->currentSource();
  auto titles = source.getSearchTabs();
  // The search tabs are plain titles, compared as a whole vector.
  if (titles != titles_) {
    titles_ = titles;
    for (auto* b : buttons_) discard(row_, b);
    buttons_.clear();
    for (int i = 0; i < int(titles.size()); ++i) {
      auto* button = Gtk::make_managed<Gtk::Button>(titles[i]);
      button->get_style_context()->add_class("tw-flat");
      button->get_style_context()->add_class("tw-top-tab");
      button->signal_clicked().connect(
          [this, i] { context_.appState->chooseSearchTabAsync(i).detach(); });
      row_.pack_start(*button, spread_, spread_);
      buttons_.push_back(button);
    }
    row_.show_all();
  }
  markChosen(buttons_, source.currSearchTabIdx());
}

}  // namespace tw::ui
