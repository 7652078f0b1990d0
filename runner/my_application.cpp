/*
 * Turns file arguments into paths, registers and activates the application, and builds the window
 * in which the library starts. Arguments gathered on the command line are what on_activate hands
 * to appMain, and a library failure is recorded for main's exit status and shown in the window.
 */
#include "my_application.h"

#include <glib.h>

#include "entry.h"
#include "generated_plugin_registrant.h"

namespace {
// File managers hand over file:// addresses (the desktop entry uses %U).
std::string toPath(const char* argument) {
  if (g_str_has_prefix(argument, "file://")) {
    if (gchar* path = g_filename_from_uri(argument, nullptr, nullptr)) {
      std::string out = path;
      g_free(path);
      return out;
    }
  }
  return argument;
}
}  // namespace

MyApplication::MyApplication()
    : Glib::ObjectBase("MyApplication"),
      Gtk::Application("org.tunewright", Gio::APPLICATION_NON_UNIQUE) {}

Glib::RefPtr<MyApplication> MyApplication::create() {
  return Glib::RefPtr<MyApplication>(new MyApplication());
}

bool MyApplication::local_command_line_vfunc(char**& arguments, int& exit_status) {
  args_.clear();
  // Argument 0 is the program, so collection starts at 1; the null check covers a missing argument
  // array.
  for (int i = 1; arguments && arguments[i]; ++i) args_.push_back(toPath(arguments[i]));
  try {
    // A false result without an exception goes through the same catch, so both failures log and
    // exit with 1.
    if (!register_application()) throw Glib::Error(G_IO_ERROR, G_IO_ERROR_FAILED, "unknown");
    activate();
    exit_status = 0;
  } catch (const Glib::Error& e) {
    g_warning("Failed to register: %s", e.what().c_str());
    exit_status = 1;
  }
  // Returning true means GTK does no further command line handling of its own.
  return true;
}

void MyApplication::on_activate() {
  window_ = std::make_unique<Gtk::ApplicationWindow>();
  add_window(*window_);
  window_->set_title("marrowdeck");
  window_->set_default_size(1280, 720);
  window_->show();

  // The platform components start after the window is shown and before the library runs in it.
  registerPlugins(*window_);
  try {
    tw::appMain(*window_, args_);
  } catch (const std::exception& e) {
    startupFailed_ = true;
    tw::showStartupFailure(*window_, e.what());
  }
  if (auto* child = window_->get_child()) child->grab_focus();
}
