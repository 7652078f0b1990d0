#pragma once
// Multiple selection over the lists on screen: one set per list (the play
// queue's under "-1", a page's lists under their section index), the count
// over all of them and whether they all come from one source.

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/log/logger.h"
#include "core/utils/observable.h"
#include "core/model/item.h"

namespace tw {

class SelectionState;

class SelectionSet {
 public:
  SelectionSet(SelectionState& owner, std::function<void()> onChange)
      : owner_(owner), onChange_(std::move(onChange)) {}

  // Toggles membership.
  void selectItem(const IndexedItem& item);
  bool contains(const IndexedItem& item) const { return items_.count(item) != 0; }
  void removeSelf();

  const std::unordered_set<IndexedItem>& items() const { return items_; }
  void clear() { items_.clear(); }

 private:
  SelectionState& owner_;
  std::function<void()> onChange_;
  std::unordered_set<IndexedItem> items_;
};

class SelectionState : public Observable {
 public:
  SelectionState();

  // The set of the list shown by section `sectionIndex` (-1: the queue),
  // replacing one stored under the same key.
  std::shared_ptr<SelectionSet> makeSet(int sectionIndex, std::function<void()> redraw);
  std::shared_ptr<SelectionSet> queueSet() const;
  // The set stored under the key, if any.
  std::shared_ptr<SelectionSet> findSet(const std::string& key) const;
  void removeSet(const SelectionSet* set);
  void unselectAll();
  void updateSelection();

  // For each set, in the order the keys were first used, its items by index.
  SelectionMap getSortedMap() const;
  static std::vector<std::shared_ptr<MusicItem>> flattenMap(const SelectionMap& map);

  int count() const { return count_; }
  bool isSingleSource() const { return isSingleSource_; }

  // Opens the menu of the whole selection; set by the screens.
  std::function<void(SelectionMap, std::function<void()> onDone)> showMultiActions;
  void act();

 private:
  std::vector<std::pair<std::string, std::shared_ptr<SelectionSet>>> sets_;
  int count_ = 0;
  bool isSingleSource_ = true;
  Logger logger_{"☑️ SelectionState: "};
};

}  // namespace tw
