/*
 * Keeps one SelectionSet per on-screen list, keyed by its section index written as a string; the
 * queue's set is created under "-1" at construction. Toggling an item in a set first calls that
 * set's redraw callback. It then makes the owning SelectionState recount items and distinct
 * sources over all sets and notify its observers. getSortedMap and act hand the whole selection,
 * ordered by index, to the screens' menu callback.
 */
#include "input/selection_state.h"

#include <algorithm>
#include <set>

namespace tw {

void SelectionSet::selectItem(const IndexedItem& item) {
  auto it = items_.find(item);
  const bool wasSelected = it != items_.end();
  if (wasSelected)
    items_.erase(it);
  else
    items_.insert(item);
  gLogger.debug(wasSelected ? "true" : "false");
  gLogger.debug("notify");
  if (onChange_) onChange_();
  // The owner recounts after every toggle, so count() and isSingleSource() include this change
  // before observers hear of it.
  owner_.updateSelection();
}

void SelectionSet::removeSelf() {
  owner_.removeSet(this);
}

SelectionState::SelectionState() {
  // The queue's set exists from the start, with no redraw callback.
  makeSet(-1, {});
}

std::shared_ptr<SelectionSet> SelectionState::makeSet(int sectionIndex,
                                                      std::function<void()> redraw) {
  auto key = std::to_string(sectionIndex);
  auto set = std::make_shared<SelectionSet>(*this, [this, redraw = std::move(redraw)] {
    logger_.debug("update()");
    if (redraw) redraw();
  });
  // A replaced set keeps its key's first position in sets_, which gives getSortedMap its order.
  // The old set stays valid for whoever holds it, but it is no longer counted.
  auto it = std::find_if(sets_.begin(), sets_.end(), [&](auto& e) { return e.first == key; });
  if (it != sets_.end())
    it->second = set;
  else
    sets_.emplace_back(key, set);
  return set;
}

std::shared_ptr<SelectionSet> SelectionState::findSet(const std::string& key) const {
  for (const auto& [k, set] : sets_)
    if (k == key) return set;
  return nullptr;
}

std::shared_ptr<SelectionSet> SelectionState::queueSet() const {
  return findSet("-1");
}

void SelectionState::removeSet(const SelectionSet* set) {
  std::erase_if(sets_, [set](auto& e) { return e.second.get() == set; });
  updateSelection();
}

void SelectionState::unselectAll() {
  // Clearing does not call any set's redraw callback; only the observers are notified, through
  // updateSelection.
  for (auto& [key, set] : sets_) set->clear();
  updateSelection();
}

void SelectionState::updateSelection() {
  logger_.debug("update");
  int count = 0;
  std::set<std::string> sources;
  for (auto& [key, set] : sets_) {
    count += int(set->items().size());
    for (const auto& item : set->items())
      if (item.item) sources.insert(item.item->sourceId());
  }
  count_ = count;
  // Items with a null item pointer add to the count but not to the sources. Zero or one source
  // counts as single, so an empty selection is single-source.
  isSingleSource_ = sources.size() <= 1;
  notifyListeners();
}

SelectionMap SelectionState::getSortedMap() const {
  SelectionMap map;
  for (const auto& [key, set] : sets_) {
    std::vector<IndexedItem> items(set->items().begin(), set->items().end());
    std::sort(items.begin(), items.end(),
              [](const IndexedItem& a, const IndexedItem& b) { return a.index < b.index; });
    map.emplace_back(key, std::move(items));
  }
  return map;
}

std::vector<std::shared_ptr<MusicItem>> SelectionState::flattenMap(const SelectionMap& map) {
  std::vector<std::shared_ptr<MusicItem>> tracks;
  for (const auto& [key, items] : map)
    for (const auto& item : items)
      if (auto track = std::dynamic_pointer_cast<MusicItem>(item.item)) tracks.push_back(track);
  return tracks;
}

void SelectionState::act() {
  logger_.debug("act");
  // onDone clears every set, so the menu can empty the whole selection when it finishes.
  if (showMultiActions) showMultiActions(getSortedMap(), [this] { unselectAll(); });
}

}  // namespace tw
