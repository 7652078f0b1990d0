#include "core/model/page_stack.h"

#include <stdexcept>

namespace tw {

void PageStack::push(std::shared_ptr<PageDescr> page) {
  if (!page) throw std::invalid_argument("PageStack.push: null page");
  pages_.push_back(std::move(page));
}

std::shared_ptr<PageDescr> PageStack::pop() {
  if (pages_.empty()) return nullptr;
  auto page = std::move(pages_.back());
  pages_.pop_back();
  // Removed before the destructor runs, so a destructor that looks at the
  // stack already sees it without the page.
  page->runDestructor();
  return page;
}

void PageStack::clear() {
  while (!pages_.empty()) pop();
}

void PageStack::replaceTop(std::shared_ptr<PageDescr> page) {
  if (!page) throw std::invalid_argument("PageStack.replaceTop: null page");
  pop();
  pages_.push_back(std::move(page));
}

}  // namespace tw
