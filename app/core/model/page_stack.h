#pragma once
// A stack of pages of one tab (or of search). Whoever removes a page runs its
// destructor; going through this class makes that happen exactly once.

#include <cstddef>
#include <memory>
#include <vector>

#include "core/model/page.h"

namespace tw {

class PageStack {
 public:
  PageStack() = default;
  // Pages still on the stack are dropped without their destructors: at that
  // point whatever they would free is going away too. Call clear() first
  // when it is not.
  ~PageStack() = default;
  PageStack(PageStack&&) = default;
  PageStack& operator=(PageStack&&) = default;

  void push(std::shared_ptr<PageDescr> page);
  // Removes the top page, runs its destructor and returns it; null when empty.
  std::shared_ptr<PageDescr> pop();
  // Pops every page, top first.
  void clear();
  // Pops the top page (when there is one) and pushes `page`.
  void replaceTop(std::shared_ptr<PageDescr> page);

  // Null when empty.
  std::shared_ptr<PageDescr> top() const { return pages_.empty() ? nullptr : pages_.back(); }
  const std::vector<std::shared_ptr<PageDescr>>& pages() const { return pages_; }
  std::size_t size() const { return pages_.size(); }
  bool empty() const { return pages_.empty(); }

 private:
  std::vector<std::shared_ptr<PageDescr>> pages_;
};

}  // namespace tw
