#pragma once
// A standard button with a text.

#include <gtkmm/button.h>

#include <functional>
#include <string>

namespace tw::ui {

struct ButtonInputOptions {
  std::string text{};
  std::function<void()> onPressed{};
};

class ButtonInput : public Gtk::Button {
 public:
  explicit ButtonInput(ButtonInputOptions options);

 protected:
  void on_clicked() override;

 private:
  std::function<void()> onPressed_;
};

}  // namespace tw::ui
