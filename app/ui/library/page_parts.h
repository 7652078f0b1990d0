#pragma once
// The smaller parts of a music page: its header, an action button, and a
// section shown as a horizontal grid of tiles.

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/scrolledwindow.h>

#include <memory>
#include <vector>

#include "core/async/lifetime.h"
#include "core/model/page.h"

namespace tw {
class SelectionSet;
}

namespace tw::ui {

class Tile;

// A button for an action description (text, icon or both).
Gtk::Button* makeActionButton(const ActionBtnDescr& descr);

// Picture (150), title (two lines at most), subtitle and action button.
class PageHeader : public Gtk::Box {
 public:
  explicit PageHeader(const PageHeaderDescr& header);
};

class SectionView : public Gtk::Box {
 public:
  SectionView(const SectionDescr& section, int sectionIndex, bool wide);
  ~SectionView() override;

  const std::vector<Tile*>& tiles() const { return tiles_; }
  // Scrolls the grid by the visible width rounded down to whole columns.
  void scrollBy(int direction);

 protected:
  void on_size_allocate(Gtk::Allocation& allocation) override;

 private:
  void buildGrid(int availableWidth);
  void updateScrollButtons();

  SectionDescr section_;
  int sectionIndex_;
  Gtk::ScrolledWindow scroller_;
  Gtk::Button* left_ = nullptr;
  Gtk::Button* right_ = nullptr;
  std::vector<Tile*> tiles_;
  std::shared_ptr<SelectionSet> set_;
  int builtWidth_ = -1;
  double columnWidth_ = 0;
  sigc::connection scrollAnimation_;
  Lifetime lifetime_;
};

}  // namespace tw::ui
