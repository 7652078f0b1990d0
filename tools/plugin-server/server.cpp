/*
 * Answers HTTP through libsoup. onRequest handles every path: it refuses methods other than GET
 * and HEAD, wraps the query table in a lookup function and calls Server::handle, which sends
 * "/api/" paths to api() for JSON replies ({"data": …} or {"error": …}) and all others to page()
 * for HTML. A Reply carries status, content type and either a body or a file path; onRequest
 * memory-maps files. The constructor builds catalogue, counters and archive cache under the data
 * folder; listen() binds and adds the rescan timer, and both requests and rescans are dispatched
 * by the default GLib main context, one at a time.
 */
#include "server.h"

#include <cmark.h>
#include <libsoup/soup.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "archives.h"
#include "catalog.h"
#include "counters.h"

namespace fs = std::filesystem;
using nlohmann::json;
using nlohmann::ordered_json;

namespace pserver {
namespace {

// Works byte by byte, so UTF-8 passes unchanged; only the five characters that can end text or a
// quoted attribute change, e.g. "a<b" becomes "a&lt;b".
std::string htmlEscape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  return out;
}

// Markdown as HTML without the author's raw HTML or unsafe links; "<br>"
// stands for a line break in plugin descriptions.
std::string markdownToHtml(std::string text) {
  // Backslash before a newline is a CommonMark hard line break, so "a<br>b" renders as two lines;
  // each pass removes one "<br>", so the loop ends.
  for (std::size_t at; (at = text.find("<br>")) != std::string::npos;) text.replace(at, 4, "\\\n");
  // cmark returns a malloc'd buffer, so it is released with free after copying.
  char* html = cmark_markdown_to_html(text.data(), text.size(), CMARK_OPT_DEFAULT);
  std::string out(html);
  free(html);
  return out;
}

// Only the title is escaped here; body must already be HTML.
std::string htmlPage(const std::string& title, const std::string& body) {
  return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + htmlEscape(title) +
         "</title><style>body{font-family:sans-serif;max-width:60em;margin:2em auto;padding:0 1em}"
         "td,th{padding:.3em .8em;text-align:left;vertical-align:top}</style></head><body>\n" +
         body +
         "\n<hr><p><a href=\"/\">Plugins</a> · <a href=\"/terms-of-service/\">Terms of "
         "Service</a> · <a href=\"/privacy-policy/\">Privacy Policy</a></p></body></html>\n";
}

// ensure_ascii off keeps UTF-8 as is, and the replace handler turns invalid UTF-8 from manifests
// into U+FFFD instead of throwing.
Server::Reply jsonReply(unsigned status, const ordered_json& body) {
  Server::Reply r;
  r.status = status;
  r.body = body.dump(-1, ' ', false, json::error_handler_t::replace);
  return r;
}

Server::Reply error(unsigned status, const std::string& message) {
  return jsonReply(status, ordered_json{{"error", message}});
}

// Only an absent key gives the fallback; "?page=" gives an empty string.
std::string arg(const std::function<const char*(const char*)>& query, const char* key,
                const std::string& fallback = "") {
  const char* value = query(key);
  return value ? value : fallback;
}

const char* kDefaultTerms =
    "# Terms of Service\n\n"
    "This server offers plugins made by their authors as they are, without any warranty. "
    "Read a plugin's description and permissions before you install it; you install and run "
    "plugins at your own risk.\n";
const char* kDefaultPrivacy =
    "# Privacy Policy\n\n"
    "This server counts how often each plugin is downloaded. It keeps no addresses, accounts "
    "or other personal data and sets no cookies.\n";

void onRequest(SoupServer*, SoupServerMessage* msg, const char* path, GHashTable* query,
               gpointer self) {
  auto* server = static_cast<Server*>(self);
  const char* method = soup_server_message_get_method(msg);
  if (g_strcmp0(method, "GET") != 0 && g_strcmp0(method, "HEAD") != 0) {
    soup_server_message_set_status(msg, SOUP_STATUS_METHOD_NOT_ALLOWED, nullptr);
    soup_message_headers_append(soup_server_message_get_response_headers(msg), "Allow",
                                "GET, HEAD");
    return;
  }
  // query is null when the URL has no query string.
  auto lookup = [query](const char* key) -> const char* {
    return query ? static_cast<const char*>(g_hash_table_lookup(query, key)) : nullptr;
  };
  Server::Reply reply;
  // Any exception from handle becomes a generic 500 reply; details go only to stderr.
  try {
    reply = server->handle(path, lookup);
  } catch (const std::exception& e) {
    std::cerr << "Error answering " << path << ": " << e.what() << std::endl;
    reply = error(500, "Internal error");
  }
  auto* headers = soup_server_message_get_response_headers(msg);
  soup_server_message_set_status(msg, reply.status, nullptr);
  // Pages carrying README text may hold author markup, so HTML replies allow no scripts or outside
  // resources, only inline styles and same-origin images.
  if (reply.contentType.rfind("text/html", 0) == 0)
    soup_message_headers_append(headers, "Content-Security-Policy",
                                "default-src 'none'; style-src 'unsafe-inline'; img-src 'self'");
  soup_message_headers_append(headers, "X-Content-Type-Options", "nosniff");
  // g_mapped_file_get_bytes keeps its own reference to the mapping, so releasing the mapped file
  // right after leaves the bytes valid until libsoup has sent them.
  if (!reply.file.empty()) {
    GError* err = nullptr;
    GMappedFile* mapped = g_mapped_file_new(reply.file.c_str(), FALSE, &err);
    // A file that cannot be mapped gives a bare 500 with no body.
    if (!mapped) {
      std::cerr << "Cannot send " << reply.file << ": " << err->message << std::endl;
      g_error_free(err);
      soup_server_message_set_status(msg, 500, nullptr);
      return;
    }
    GBytes* bytes = g_mapped_file_get_bytes(mapped);
    g_mapped_file_unref(mapped);
    soup_message_headers_set_content_type(headers, reply.contentType.c_str(), nullptr);
    soup_message_body_append_bytes(soup_server_message_get_response_body(msg), bytes);
    g_bytes_unref(bytes);
    return;
  }
  // SOUP_MEMORY_COPY is needed because reply, and the buffer it owns, ends with this function.
  soup_server_message_set_response(msg, reply.contentType.c_str(), SOUP_MEMORY_COPY,
                                   reply.body.data(), reply.body.size());
}

}  // namespace

// Checks the folder, then makes the path canonical before the catalogue gets it; the data folder
// is created before the database and archive cache are opened inside it.
Server::Server(ServerOptions options) : options_(std::move(options)) {
  if (!fs::is_directory(options_.pluginsDir))
    throw std::runtime_error("The plugins folder " + options_.pluginsDir.string() +
                             " does not exist");
  options_.pluginsDir = fs::canonical(options_.pluginsDir);
  fs::create_directories(options_.dataDir);
  catalog_ = std::make_unique<Catalog>(options_.pluginsDir, options_.pageSize);
  counters_ = std::make_unique<Counters>((options_.dataDir / "counters.sqlite").string());
  archives_ = std::make_unique<ArchiveCache>(options_.dataDir / "archives");
  catalog_->refresh();
}

// The timer is removed first so its callback cannot reach a server being destroyed; disconnecting
// closes the listening sockets before the last reference goes.
Server::~Server() {
  if (rescanSource_) g_source_remove(rescanSource_);
  if (soup_) {
    soup_server_disconnect(soup_);
    g_object_unref(soup_);
  }
}

std::string Server::listen() {
  soup_ = soup_server_new("server-header", "tw-plugin-server", nullptr);
  // A null path registers the handler for every path.
  soup_server_add_handler(soup_, nullptr, onRequest, this, nullptr);
  GSocketAddress* address =
      g_inet_socket_address_new_from_string(options_.address.c_str(), options_.port);
  if (!address) throw std::runtime_error("Not an IP address: " + options_.address);
  GError* err = nullptr;
  // With port 0 the system picks a port; the URI read below shows which.
  bool ok = soup_server_listen(soup_, address, static_cast<SoupServerListenOptions>(0), &err);
  g_object_unref(address);
  if (!ok) {
    std::string why = err->message;
    g_error_free(err);
    throw std::runtime_error("Cannot listen on " + options_.address + ":" +
                             std::to_string(options_.port) + ": " + why);
  }
  // The timer callback returns G_SOURCE_CONTINUE so it repeats every rescanSeconds until the
  // destructor removes it.
  if (options_.rescanSeconds > 0)
    rescanSource_ = g_timeout_add_seconds(
        static_cast<guint>(options_.rescanSeconds),
        [](gpointer self) -> gboolean {
          static_cast<Server*>(self)->catalog_->refresh();
          return G_SOURCE_CONTINUE;
        },
        this);
  // Only the first bound URI is reported; with none, the text stays empty.
  GSList* uris = soup_server_get_uris(soup_);
  std::string where;
  if (uris) {
    char* text = g_uri_to_string(static_cast<GUri*>(uris->data));
    where = text;
    g_free(text);
  }
  g_slist_free_full(uris, reinterpret_cast<GDestroyNotify>(g_uri_unref));
  return where;
}

Server::Reply Server::handle(const std::string& path,
                             const std::function<const char*(const char*)>& query) {
  // "/api/plugins" gives api() the text "plugins".
  if (path.rfind("/api/", 0) == 0) return api(path.substr(5), query);
  return page(path);
}

Server::Reply Server::api(const std::string& what,
                          const std::function<const char*(const char*)>& query) {
  std::string lang = arg(query, "lang", "en");
  if (what == "plugins") {
    Query q;
    q.search = arg(query, "search");
    q.lang = lang;
    q.orderBy = arg(query, "order_by");
    q.orderDirection = arg(query, "order_direction");
    // strtol with the end and errno checks refuses "", "2x", "0" and values too large for long;
    // the range is 1 to 1000000.
    std::string page = arg(query, "page", "1");
    char* end = nullptr;
    errno = 0;
    long n = std::strtol(page.c_str(), &end, 10);
    if (page.empty() || *end || errno || n < 1 || n > 1000000)
      return error(400, "\"page\" must be a number from 1");
    q.page = n;
    try {
      // Only the invalid_argument for an unknown order becomes 400; other exceptions reach
      // onRequest as 500.
      return jsonReply(200, ordered_json{{"data", catalog_->list(q, *counters_)}});
    } catch (const std::invalid_argument& e) {
      return error(400, e.what());
    }
  }
  if (what == "plugin") {
    const PluginEntry* p = catalog_->find(arg(query, "name"));
    if (!p) return error(404, "No such plugin");
    return jsonReply(200, ordered_json{{"data", catalog_->describe(*p, lang, *counters_)}});
  }
  if (what == "suggestions")
    return jsonReply(200, ordered_json{{"data", catalog_->suggestions(arg(query, "search"))}});
  if (what == "plugins_versions")
    return jsonReply(200, ordered_json{{"data", catalog_->versions(arg(query, "plugins_names"))}});
  // "storage/" is 8 characters and ".zip" 4, so a length above 12 means a non-empty id:
  // "storage/foo.zip" gives "foo".
  if (what.rfind("storage/", 0) == 0 && what.size() > 12 &&
      what.compare(what.size() - 4, 4, ".zip") == 0) {
    std::string name = what.substr(8, what.size() - 12);
    // isPluginId refuses ids with "/" or a leading ".", before the catalogue is asked.
    const PluginEntry* p = isPluginId(name) ? catalog_->find(name) : nullptr;
    if (!p) return error(404, "No such plugin");
    Reply r;
    r.contentType = "application/zip";
    r.file = archives_->archiveOf(*p);
    // Counted only after archiveOf returned a path without throwing.
    counters_->countDownload(p->name);
    return r;
  }
  return error(404, "Not found");
}

// A file of that name in the data folder replaces the built-in text; an unreadable or absent file
// gives the fallback.
std::string Server::siteText(const std::string& name, const std::string& fallback) const {
  std::ifstream in(options_.dataDir / name);
  if (!in) return fallback;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

Server::Reply Server::page(const std::string& path) {
  Reply r;
  r.contentType = "text/html; charset=utf-8";
  // Both spellings, with and without the trailing slash, serve the same page.
  if (path == "/terms-of-service/" || path == "/terms-of-service") {
    r.body = htmlPage("Terms of Service",
                      markdownToHtml(siteText("terms-of-service.md", kDefaultTerms)));
    return r;
  }
  if (path == "/privacy-policy/" || path == "/privacy-policy") {
    r.body =
        htmlPage("Privacy Policy", markdownToHtml(siteText("privacy-policy.md", kDefaultPrivacy)));
    return r;
  }
  if (path == "/" || path == "/index.html") {
    std::string rows;
    // One row per plugin, in the catalogue's name order; every text from a manifest is escaped
    // before going into the HTML.
    for (auto& p : catalog_->plugins())
      rows += "<tr><td><a href=\"/plugins/" + htmlEscape(p.name) + "/\">" +
              htmlEscape(p.displayTitle("en")) + "</a><br><small>" + htmlEscape(p.name) +
              "</small></td><td>" + htmlEscape(p.version) + "</td><td>" +
              htmlEscape(p.descr.value_or("")) + "</td><td>" +
              std::to_string(counters_->downloads(p.name)) + "</td><td><a href=\"/api/storage/" +
              htmlEscape(p.name) + ".zip\">zip</a></td></tr>\n";
    r.body =
        htmlPage("Plugins", "<h1>Plugins</h1>\n<p>" + std::to_string(catalog_->plugins().size()) +
                                " plugins</p>\n<table><tr><th>Plugin</th><th>Version</th>"
                                "<th>Description</th><th>Downloads</th><th></th></tr>\n" +
                                rows + "</table>");
    return r;
  }
  if (path.rfind("/plugins/", 0) == 0) {
    // "/plugins/foo/" gives "foo"; only one trailing slash is removed.
    std::string name = path.substr(9);
    if (!name.empty() && name.back() == '/') name.pop_back();
    if (const PluginEntry* p = isPluginId(name) ? catalog_->find(name) : nullptr) {
      std::string body = "<h1>" + htmlEscape(p->displayTitle("en")) + "</h1>\n<p>" +
                         htmlEscape(p->name) + " " + htmlEscape(p->version) +
                         " · <a href=\"/api/storage/" + htmlEscape(p->name) +
                         ".zip\">Download</a></p>\n";
      // A README goes through cmark; without one, the description is shown escaped as plain text.
      body += p->readme ? markdownToHtml(*p->readme)
                        : "<p>" + htmlEscape(p->descr.value_or("")) + "</p>";
      r.body = htmlPage(p->displayTitle("en"), body);
      return r;
    }
  }
  // Every path not matched above, an unknown plugin included, ends in this 404 page.
  r.status = 404;
  r.body = htmlPage("Not found", "<h1>Not found</h1>");
  return r;
}

}  // namespace pserver
