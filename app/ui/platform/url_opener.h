#pragma once
// Opens web and mail links in the user's default application.

#include <optional>
#include <string>

namespace Gtk {
class Window;
}

namespace tw::platform {

class UrlOpener {
 public:
  static void registerWith(Gtk::Window& window);
  static UrlOpener* instance();

  // Only http, https and mailto links are opened: addresses may come from
  // plugins and servers, and other schemes could start arbitrary handlers.
  // Returns the error message, or nothing on success.
  std::optional<std::string> openUrl(const std::string& url);

  static bool isOpenableUrl(const std::string& url);

 private:
  explicit UrlOpener(Gtk::Window& window) : window_(window) {}
  Gtk::Window& window_;
};

}  // namespace tw::platform
