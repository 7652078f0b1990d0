#pragma once
// The home screen: chooses the narrow or the wide layout on every size
// change and keeps the choice in the application state.

#include <gtkmm/box.h>

#include <sigc++/connection.h>

namespace tw::ui {

struct UiContext;
class MainPage;
class MainPageWide;

class HomeScreen : public Gtk::Box {
 public:
  explicit HomeScreen(UiContext& context);
  ~HomeScreen() override;

  // Drops the layout and builds it again, texts included.
  void rebuild();

 protected:
  void on_size_allocate(Gtk::Allocation& allocation) override;

 private:
  void chooseLayout(int width, int height);

  UiContext& context_;
  Gtk::Widget* layout_ = nullptr;
  bool wide_ = false;
  bool built_ = false;
  sigc::connection pending_;
};

}  // namespace tw::ui
