#pragma once
// The page body: the settings, appearance, sync or plugins screen, or on the
// source page the current source's page behind the page guards, with a
// spinner over it while the source is busy. Rebuilt when what it shows
// changes, not on every notification.

#include <gtkmm/box.h>
#include <gtkmm/overlay.h>

#include <memory>
#include <string>

#include "core/model/enums.h"
#include "ui/observe.h"

namespace tw {
class PageDescr;
class Source;
}  // namespace tw

namespace tw::ui {

struct UiContext;
class SectionsView;

class PageBody : public Gtk::Overlay {
 public:
  explicit PageBody(UiContext& context);

  // The page on screen when it is a music page.
  SectionsView* sectionsView() const { return sections_; }

 protected:
  void on_size_allocate(Gtk::Allocation& allocation) override;

 private:
  struct Shown {
    Pages page = Pages::source;
    const Source* source = nullptr;
    const PageDescr* descr = nullptr;
    int reloadCount = -1;
    bool ready = false;
    bool chooseDir = false;
    bool audio = true;
    std::string error;
    bool operator==(const Shown&) const = default;
  };
  Shown current() const;
  void refresh();
  // The page on screen is the same and lists the same items; only their
  // contents changed (reloadCount).
  bool onlyItemsChanged(const Shown& shown) const;
  void rebuild(const Shown& shown);
  Gtk::Widget* buildSourceContents();
  void updatePreloader();
  void updateWideContent();

  UiContext& context_;
  Shown shown_;
  bool built_ = false;
  Gtk::Widget* content_ = nullptr;
  SectionsView* sections_ = nullptr;
  Gtk::Widget* preloader_ = nullptr;
  Subscription appSub_;
};

}  // namespace tw::ui
