#pragma once
// A music page: its header, then either its first section as one long list
// (rowsCount -1) or every section as a horizontal grid; the page's floating
// action button; the scroll position kept in the page; scroll-end
// notifications to listeners; a touch pull at the top reloads the source.

#include <gtkmm/box.h>
#include <gtkmm/overlay.h>
#include <gtkmm/scrolledwindow.h>

#include <memory>
#include <tuple>
#include <vector>

#include "core/async/debounce.h"
#include "core/model/page.h"

namespace tw::ui {

struct UiContext;
class ItemsListView;
class SectionView;

class SectionsView : public Gtk::Overlay {
 public:
  SectionsView(UiContext& context, std::shared_ptr<MusicPageDescr> page, bool wideContent);
  ~SectionsView() override;

  // Wide track rows or tiles, from the content area's width.
  void setWideContent(bool wide);
  // The long list, when the page is shown as one.
  ItemsListView* list() const { return list_; }
  const std::vector<SectionView*>& sections() const { return sections_; }
  const std::shared_ptr<MusicPageDescr>& page() const { return page_; }

  // True while the page still has the shape and the items this view was
  // built from: only what the items hold (pictures that arrived, titles)
  // may have changed, and redrawItems() shows that without a rebuild.
  bool showsSameItems() const;
  void redrawItems();

 private:
  // What the view was built from, compared by showsSameItems().
  struct Shape {
    bool header = false;
    bool headerPicture = false;
    bool actionBtn = false;
    bool modifyPlaylist = false;
    std::vector<std::tuple<int, bool, bool, std::vector<const Item*>>> sections;
    bool operator==(const Shape&) const = default;
  };
  static Shape shapeOf(const MusicPageDescr& page);

  void watchScrolling(Gtk::ScrolledWindow& scroller);
  void onScrollEnd(Gtk::ScrolledWindow& scroller);

  UiContext& context_;
  std::shared_ptr<MusicPageDescr> page_;
  bool wide_;
  Gtk::Box column_{Gtk::ORIENTATION_VERTICAL};
  ItemsListView* list_ = nullptr;
  std::vector<SectionView*> sections_;
  Debouncer scrollEnd_{std::chrono::milliseconds(200)};
  bool restored_ = false;
  double lastReload_ = 0;
  Shape builtShape_;
};

}  // namespace tw::ui
