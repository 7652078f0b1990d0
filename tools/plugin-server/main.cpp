// tw-plugin-server: offers the plugin folders of one folder to the player's
// Plugins page. Run: tw-plugin-server --plugins DIR [--port 8760].
#include <glib-unix.h>
#include <glib.h>

#include <cstdlib>
#include <iostream>

#include "catalog.h"
#include "counters.h"
#include "server.h"

int main(int argc, char** argv) {
  gchar* plugins = nullptr;
  gchar* data = nullptr;
  gchar* address = nullptr;
  gchar* approve = nullptr;
  gchar* unapprove = nullptr;
  // Defaults hold unless the option is given; a rescan interval of 0 turns periodic refresh off.
  gint port = 8760, pageSize = 10, rescan = 2;
  // The all-zero entry at the end marks the end of the table for GOption.
  GOptionEntry entries[] = {
      {"plugins", 'p', 0, G_OPTION_ARG_FILENAME, &plugins,
       "Folder of plugin folders (each named by its id, with info.json and script.js)", "DIR"},
      {"data", 'd', 0, G_OPTION_ARG_FILENAME, &data,
       "Folder for the download counters and cached archives (default: DIR/../plugin-server-data)",
       "DIR"},
      {"address", 'a', 0, G_OPTION_ARG_STRING, &address, "Address to listen on (default 127.0.0.1)",
       "IP"},
      {"port", 0, 0, G_OPTION_ARG_INT, &port, "Port (default 8760; 0 picks a free one)", "N"},
      {"page-size", 0, 0, G_OPTION_ARG_INT, &pageSize, "Plugins per list page (default 10)", "N"},
      {"rescan-seconds", 0, 0, G_OPTION_ARG_INT, &rescan,
       "How often the plugins folder is read again (default 2; 0 never)", "N"},
      {"approve", 0, 0, G_OPTION_ARG_STRING, &approve,
       "Record that REVIEWER approved plugin ID, then exit", "ID=REVIEWER"},
      {"unapprove", 0, 0, G_OPTION_ARG_STRING, &unapprove, "Remove the approval of ID, then exit",
       "ID"},
      {}};
  GOptionContext* context = g_option_context_new("- serve plugins to the player's Plugins page");
  g_option_context_add_main_entries(context, entries, nullptr);
  GError* err = nullptr;
  // Usage errors exit with 2; failures while running exit with 1.
  if (!g_option_context_parse(context, &argc, &argv, &err)) {
    std::cerr << err->message << std::endl;
    return 2;
  }
  g_option_context_free(context);
  if (!plugins) {
    std::cerr << "--plugins DIR is required (see --help)" << std::endl;
    return 2;
  }
  // Port 0 is accepted: the system picks a free port, and listen() reports the one chosen.
  if (pageSize < 1 || port < 0 || port > 65535) {
    std::cerr << "--page-size must be at least 1 and --port between 0 and 65535" << std::endl;
    return 2;
  }
  pserver::ServerOptions options;
  options.pluginsDir = plugins;
  // The plugins path is made absolute and normalised first, so a relative "p" still has a real
  // parent; "/srv/p" gives "/srv/plugin-server-data".
  options.dataDir = data ? std::filesystem::path(data)
                         : std::filesystem::absolute(plugins).lexically_normal().parent_path() /
                               "plugin-server-data";
  // The comparison is lexical, after normalising both spellings, so "p" and "p/." count as the
  // same folder.
  if (options.dataDir.lexically_normal() == std::filesystem::path(plugins).lexically_normal()) {
    std::cerr << "--data must not be the plugins folder" << std::endl;
    return 2;
  }
  if (address) options.address = address;
  options.port = port;
  options.pageSize = static_cast<std::size_t>(pageSize);
  options.rescanSeconds = rescan;

  try {
    // Approval mode only writes the counters database and exits; no server starts and the plugins
    // folder is never read. create_directories lets it work before the first server run.
    if (approve || unapprove) {
      std::filesystem::create_directories(options.dataDir);
      pserver::Counters counters((options.dataDir / "counters.sqlite").string());
      // When both options are given, --approve wins.
      std::string spec = approve ? approve : unapprove;
      auto eq = spec.find('=');
      // "foo=R" passes; "foo", "=R" and "foo=" are refused, so neither id nor reviewer can be
      // empty.
      if (approve && (eq == std::string::npos || eq == 0 || eq + 1 == spec.size())) {
        std::cerr << "--approve takes ID=REVIEWER" << std::endl;
        return 2;
      }
      // The split is at the first "=", so a reviewer may itself contain "=". Unapprove passes the
      // whole text as the id with an empty reviewer, which deletes the approval.
      counters.setApproval(approve ? spec.substr(0, eq) : spec, approve ? spec.substr(eq + 1) : "");
      return 0;
    }
    // The constructor reads the catalogue once; listen() then binds the socket and starts the
    // rescan timer, and gives the address actually bound.
    pserver::Server server(options);
    std::string where = server.listen();
    std::cout << "Serving " << server.catalog().plugins().size() << " plugins from "
              << std::filesystem::canonical(plugins).string() << " on " << where << std::endl;
    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    // A capture-free lambda converts to the plain function pointer GLib expects; returning
    // G_SOURCE_REMOVE detaches the signal source after it fires.
    auto quit = [](gpointer loop) -> gboolean {
      g_main_loop_quit(static_cast<GMainLoop*>(loop));
      return G_SOURCE_REMOVE;
    };
    g_unix_signal_add(SIGINT, quit, loop);
    g_unix_signal_add(SIGTERM, quit, loop);
    // Runs until SIGINT or SIGTERM stops the loop; leaving the try block then destroys the server,
    // which stops listening.
    g_main_loop_run(loop);
    g_main_loop_unref(loop);
  } catch (const std::exception& e) {
    std::cerr << "tw-plugin-server: " << e.what() << std::endl;
    return 1;
  }
  return 0;
}
