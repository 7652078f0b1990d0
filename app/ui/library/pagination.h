#pragma once
// A row of page buttons: "<", the first page, "...", the neighbours of the
// current page (highlighted), "...", the last page, ">".

#include <gtkmm/box.h>

#include <functional>

namespace tw::ui {

class Pagination : public Gtk::Box {
 public:
  // Pages count from 1; `onPage` receives the chosen page.
  Pagination(int current, int count, std::function<void(int page)> onPage);
};

}  // namespace tw::ui
