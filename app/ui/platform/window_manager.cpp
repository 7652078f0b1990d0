#include "ui/platform/window_manager.h"

#include <gtkmm/window.h>

#include <memory>

namespace tw::platform {

namespace {
std::unique_ptr<WindowManager>& slot() {
  static std::unique_ptr<WindowManager> s;
  return s;
}
}  // namespace

void WindowManager::registerWith(Gtk::Window& window) {
  slot().reset(new WindowManager(window));
}

WindowManager* WindowManager::instance() {
  return slot().get();
}

WindowManager::WindowManager(Gtk::Window& window) : window_(window) {
  window_.signal_delete_event().connect([this](GdkEventAny*) { return onDeleteEvent(); });
}

void WindowManager::addListener(std::function<void()> onWindowClose) {
  listeners_.push_back(std::move(onWindowClose));
}

bool WindowManager::onDeleteEvent() {
  if (!preventClose_) return false;  // let GTK close the window
  auto listeners = listeners_;
  for (auto& l : listeners) l();
  return true;
}

void WindowManager::destroy() {
  preventClose_ = false;
  // Hiding the last window of the application ends its main loop.
  window_.hide();
}

}  // namespace tw::platform
