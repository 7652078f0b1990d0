/*
 * Keeps one UrlOpener bound to the main window, replaced by registerWith. openUrl passes only
 * http, https and mailto links, as judged by isOpenableUrl, to GTK to show on that window. On
 * refusal or on failure it logs a message and returns it.
 */
#include "ui/platform/url_opener.h"

#include <glib.h>
#include <gtkmm/window.h>

#include <memory>

#include "core/log/logger.h"

namespace tw::platform {

namespace {
std::unique_ptr<UrlOpener>& slot() {
  static std::unique_ptr<UrlOpener> s;
  return s;
}
}  // namespace

void UrlOpener::registerWith(Gtk::Window& window) {
  slot().reset(new UrlOpener(window));
}

UrlOpener* UrlOpener::instance() {
  return slot().get();
}

bool UrlOpener::isOpenableUrl(const std::string& url) {
  // A string without a scheme, such as a bare path, gives null and is refused.
  char* scheme = g_uri_parse_scheme(url.c_str());
  if (!scheme) return false;
  std::string s = scheme;
  g_free(scheme);
  for (auto& c : s) c = static_cast<char>(g_ascii_tolower(c));
  return s == "http" || s == "https" || s == "mailto";
}

std::optional<std::string> UrlOpener::openUrl(const std::string& url) {
  if (!isOpenableUrl(url)) {
    std::string msg = "Refusing to open \"" + url + "\": only web and mail links are opened";
    gLogger.warn(msg);
    return msg;
  }
  GError* error = nullptr;
  if (!gtk_show_uri_on_window(window_.gobj(), url.c_str(), GDK_CURRENT_TIME, &error)) {
    std::string msg = "Cannot open \"" + url + "\": " + (error ? error->message : "unknown error");
    g_clear_error(&error);
    gLogger.warn(msg);
    return msg;
  }
  return std::nullopt;
}

}  // namespace tw::platform
