#pragma once
// The HTTP side of the plugin server (libsoup): the JSON interface under
// /api that the player reads, the archives under /api/storage, and plain
// HTML pages for people (the index, one page per plugin, the terms of
// service and the privacy policy).

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

typedef struct _SoupServer SoupServer;

namespace pserver {

class Catalog;
class Counters;
class ArchiveCache;

struct ServerOptions {
  std::filesystem::path pluginsDir;
  std::filesystem::path dataDir;  // counters database, archive cache, site texts
  std::string address = "127.0.0.1";
  int port = 8760;
  std::size_t pageSize = 10;
  int rescanSeconds = 2;
};

class Server {
 public:
  explicit Server(ServerOptions options);
  ~Server();

  // Starts listening; throws std::runtime_error when it cannot. Gives the
  // address it listens on ("http://127.0.0.1:8760/").
  std::string listen();
  Catalog& catalog() { return *catalog_; }
  Counters& counters() { return *counters_; }

  // The body of a GET of `path` with the decoded query; fills status and
  // content type. Public for the request handler.
  struct Reply {
    unsigned status = 200;
    std::string contentType = "application/json; charset=utf-8";
    std::string body;
    std::filesystem::path file;  // sent instead of body when set
  };
  Reply handle(const std::string& path, const std::function<const char*(const char*)>& query);

 private:
  Reply api(const std::string& what, const std::function<const char*(const char*)>& query);
  Reply page(const std::string& path);
  std::string siteText(const std::string& name, const std::string& fallback) const;

  ServerOptions options_;
  std::unique_ptr<Catalog> catalog_;
  std::unique_ptr<Counters> counters_;
  std::unique_ptr<ArchiveCache> archives_;
  SoupServer* soup_ = nullptr;
  unsigned rescanSource_ = 0;
};

}  // namespace pserver
