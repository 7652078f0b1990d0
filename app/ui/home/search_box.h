#pragma once
// The search field with its suggestion overlay: the current source's
// suggestions for the text, then the search history, at most eight rows;
// debounced by the source's delay, stale answers dropped. Enter or a chosen
// suggestion searches.

#include <gtkmm/box.h>
#include <gtkmm/entry.h>

#include <memory>
#include <string>
#include <vector>

#include "core/async/lifetime.h"
#include "core/async/task.h"
#include "ui/home/layout_rules.h"

namespace tw::ui {

struct UiContext;

class SearchBox : public Gtk::Box {
 public:
  // `fullWidth`: the overlay spans the window (narrow layout) instead of
  // hanging under the field.
  SearchBox(UiContext& context, bool fullWidth);
  ~SearchBox() override;

  Gtk::Entry& entry() { return entry_; }
  const std::vector<Suggestion>& suggestions() const { return suggestions_; }
  int highlighted() const { return highlighted_; }

  // The highlight moves with wrap-around and its text goes into the field.
  void moveHighlight(bool forward);
  void search(const std::string& text);
  void chooseSuggestion(int index);
  // Copies a suggestion into the field without searching.
  void fillSuggestion(int index);
  void clear();
  // The search field on screen, if any.
  static SearchBox* active();

 private:
  static Task<void> loadSuggestionsAsync(SearchBox* self, LifetimeToken alive,
                                         LifetimeToken request, std::string text);
  static Task<void> searchAsync(UiContext* context, std::string text);
  void loadSuggestions();
  void showSuggestions(std::vector<Suggestion> list);
  void setTextQuietly(const std::string& text);
  void showOverlay();
  void hideOverlay();

  UiContext& context_;
  bool fullWidth_;
  Gtk::Entry entry_;
  // The overlay is a layer of the window, placed under the field.
  Gtk::Box* card_ = nullptr;
  Gtk::Box* rows_ = nullptr;
  std::vector<Suggestion> suggestions_;
  int highlighted_ = -1;
  bool quiet_ = false;
  Lifetime lifetime_;
  // Renewed by every request for suggestions: only the newest shows its answer.
  Lifetime request_;
};

}  // namespace tw::ui
