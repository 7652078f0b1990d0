#pragma once
// The GTK application of the runner: handles the command line itself (so GTK
// never rejects file arguments), opens the one window and starts the
// application library in it.

#include <gtkmm/application.h>
#include <gtkmm/applicationwindow.h>

#include <memory>
#include <string>
#include <vector>

class MyApplication : public Gtk::Application {
 public:
  static Glib::RefPtr<MyApplication> create();

  // True when the library could not start; the process then exits with 1.
  bool startupFailed() const { return startupFailed_; }

 protected:
  MyApplication();
  bool local_command_line_vfunc(char**& arguments, int& exit_status) override;
  void on_activate() override;

 private:
  std::vector<std::string> args_;  // argument 1 onward
  std::unique_ptr<Gtk::ApplicationWindow> window_;
  bool startupFailed_ = false;
};
