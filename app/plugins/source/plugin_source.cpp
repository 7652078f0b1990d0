/*
 * Drives a JavaScript plugin from the host: each operation builds a snippet, runs it on the
 * plugin's worker through the proxy and waits in callPlugin, which turns any wait that outlives
 * the source into CancelledError. Pages the plugin sends are kept in named stacks, and each page
 * has a pool on the JavaScript side named by its id (stack name and position), made in makePage
 * and deleted by the page's destructor. Item pictures are grouped by URL, fetched a few at a time
 * from the file cache or the network, and redraws are batched. Item menus register their callbacks
 * in one "actionsPool", which the newest menu frees once its last action is dropped.
 */
#include "plugins/source/plugin_source.h"

#include <optional>
#include <stdexcept>

#include "core/async/main_loop.h"
#include "core/files/file_io.h"
#include "core/stores/file_cache.h"
#include "core/texts/lang.h"
#include "playback/playback.h"
#include "plugins/http/picture_download.h"
#include "plugins/http/proxy_config.h"

namespace tw {

namespace {

using nlohmann::json;

// Text as a JavaScript literal (JSON string encoding; bad UTF-8 replaced).
std::string jsText(const std::string& text) {
  // Compact output (indent -1) with non-ASCII kept as is; a JSON string is also a JavaScript
  // string literal, so plugin text spliced into a snippet stays inside its quotes, e.g. a"b
  // becomes "a\"b".
  return json(text).dump(-1, ' ', false, json::error_handler_t::replace);
}

// Same compact encoding for any value, so objects and arrays are spliced into snippets as
// JavaScript literals for arguments.
std::string jsValue(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A settings file that cannot be read leaves the source with empty storage instead of failing the
// constructor.
JsonStorage openSettings(const std::string& path, Logger& logger) {
  try {
    return JsonStorage(path);
  } catch (const std::exception& e) {
    logger.error("Cannot read " + path + " (left as it is; settings are not saved): " + e.what());
    return JsonStorage::empty();
  }
}

// Calls a function of a pool in the plugin's worker and waits for it.
// The snippet's task on the plugin's worker; no reference to the worker is
// kept while it runs, so a plugin unloaded meanwhile stops at once (its
// waiting calls fail) instead of living on in a waiting coroutine.
std::optional<Task<nlohmann::json>> startSnippet(const std::weak_ptr<js::VeskJsProxy>& weakProxy,
                                                 std::string code) {
  auto proxy = weakProxy.lock();
  // An unloaded plugin gives nullopt; each caller decides whether that is an error.
  if (!proxy) return std::nullopt;
  return proxy->runCodeInAsyncFunc(std::move(code));
}

Task<void> runPoolCallback(std::weak_ptr<js::VeskJsProxy> weakProxy, std::string code,
                           std::function<void()> after) {
  auto call = startSnippet(weakProxy, std::move(code));
  // A tap after the plugin is gone fails the tap's task; `after` runs only when the snippet
  // finished without throwing.
  if (!call) throw std::runtime_error("The plugin is no longer loaded");
  co_await *call;
  if (after) after();
}

// A snippet whose outcome nobody waits for (pool upkeep); a worker that is
// shutting down only makes it fail quietly.
Task<void> runQuietly(std::weak_ptr<js::VeskJsProxy> weakProxy, std::string code) {
  // Unlike runPoolCallback, a missing plugin and any failure of the snippet are both ignored.
  auto call = startSnippet(weakProxy, std::move(code));
  if (!call) co_return;
  try {
    co_await *call;
  } catch (const std::exception&) {
  }
}

// Frees "actionsPool" once the last copy of a menu's actions is gone,
// whichever screen showed the menu (an item menu, a selection's menu, the
// plugin's own): every action holds it. A menu built later owns the pool
// from then on, so an older menu closing after it frees nothing.
class ActionsPoolRelease {
 public:
  // `menu` is the number actionsFromSnippet gave the menu and stored as pool._menu when it made
  // the pool.
  ActionsPoolRelease(std::weak_ptr<js::VeskJsProxy> proxy, long menu)
      : proxy_(std::move(proxy)), menu_(menu) {}
  // Runs when the last shared owner dies, which is the last action closure holding it. Example:
  // menu 3 is built, then menu 4 remakes the pool with _menu 4; when menu 3's actions are dropped
  // the check fails and menu 4's pool stays. Detached because a destructor cannot wait.
  ~ActionsPoolRelease() {
    runQuietly(proxy_,
               "const pools = marrowdeck._poolManager;\n"
               "const pool = pools.getPool('actionsPool');\n"
               "if (pool && pool._menu === " +
                   std::to_string(menu_) + ") pools.deletePool('actionsPool');")
        .detach();
  }
  // One object per menu, shared through shared_ptr, so each menu sends at most one release.
  ActionsPoolRelease(const ActionsPoolRelease&) = delete;
  ActionsPoolRelease& operator=(const ActionsPoolRelease&) = delete;

 private:
  std::weak_ptr<js::VeskJsProxy> proxy_;
  long menu_;
};

// The name is quoted twice for the error message: jsText turns abc into "abc", and quoting that
// again yields a literal whose value keeps the quotes, so the message reads No callback "abc" in
// the pool "actionsPool". A missing pool leaves fn undefined and so also throws.
std::string poolCallCode(const std::string& pool, const std::string& name) {
  return "const pool = marrowdeck._poolManager.getPool(" + jsText(pool) +
         ");\n"
         "const fn = pool && pool.get(" +
         jsText(name) +
         ");\n"
         "if (typeof fn !== 'function') throw new Error('No callback ' + " +
         jsText(jsText(name)) + " + ' in the pool ' + " + jsText(jsText(pool)) +
         ");\n"
         "return await fn();";
}

}  // namespace

// settings_ gets an empty store in the initializer list and the real file in the body, where
// logger_ is certainly constructed.
PluginSource::PluginSource(const PluginInfo& info, std::shared_ptr<js::VeskJsProxy> proxy,
                           PluginSourceEnv env)
    : id_(info.id),
      title_(info.title),
      info_(info),
      dir_(info.path),
      permissions_(info.permissions),
      proxy_(std::move(proxy)),
      env_(std::move(env)),
      settings_(JsonStorage::empty()),
      http_(http::makeHttpClient()),
      logger_("🧩 " + info.id + ": ") {
  settings_ = openSettings(dir_ + "/settings.json", logger_);
}

// Progress-counter callbacks registered by this source are removed so playback stops calling into
// it.
PluginSource::~PluginSource() {
  if (env_.playback)
    for (auto id : counterCallbacks_) env_.playback->progressCounter().removeUpdateCallback(id);
  // Clearing each page's destructor means no pool deletion is sent for these pages from here on,
  // even by pages still held elsewhere.
  for (auto& [name, pages] : stacks_)
    for (auto& page : pages) page->destructor = nullptr;
}

Task<void> PluginSource::initAsync() {
  // Only an "http_proxy" entry of the picked configuration is kept; without it httpProxy_ is left
  // untouched.
  auto proxyConfig = http::pickProxyConfig(std::nullopt);
  if (auto it = proxyConfig.find("http_proxy"); it != proxyConfig.end()) {
    logger_.blue("proxyConfig " + json(proxyConfig).dump());
    httpProxy_ = it->second;
  }
  auto registering = registerHostFunctions(*this);
  co_await registering;
  logger_.debug("Async Inited");
}

Task<void> PluginSource::afterPluginLoaded() {
  // Goes through callPlugin so an unload during the plugin's own init ends in CancelledError.
  auto call = callPlugin("await plugin.initAsync();");
  co_await call;
}

Task<nlohmann::json> PluginSource::callPlugin(std::string code) {
  // Every operation waits for the plugin here. A reload or a deletion of the
  // plugin frees this source meanwhile; the waiting operation then ends with
  // CancelledError and must not touch the source again (its handlers let
  // CancelledError pass).
  LifetimeToken alive = lifetime_.token();
  // The token is taken before waiting and checked after the wait, on failure and on success alike.
  auto call = proxy_->runCodeInAsyncFunc(std::move(code));
  nlohmann::json result;
  try {
    result = co_await call;
  } catch (...) {
    // Once the source is gone, whatever error the plugin raised is replaced by CancelledError, so
    // handlers up the chain stop without touching the freed source.
    if (!alive) throw CancelledError();
    throw;
  }
  // A successful result that arrives after the source died is also dropped.
  if (!alive) throw CancelledError();
  co_return result;
}

void PluginSource::notifyBoth() {
  // Both callbacks are optional; each is called only if set.
  if (env_.updateAppState) env_.updateAppState();
  if (env_.updatePlaybackState) env_.updatePlaybackState();
}

// ---- Source operations ----------------------------------------------------------

Task<void> PluginSource::chooseSourceAsync() {
  logger_.log("chooseSource: (\"" + id_ + "\", \"plugin\")");
  // This and the next four operations share one shape: wait for the plugin, then refresh only the
  // app state. CancelledError leaves before updateAppState, so a freed source is never read.
  auto call = callPlugin("await plugin.chooseSourceAsync();");
  co_await call;
  if (env_.updateAppState) env_.updateAppState();
}

Task<void> PluginSource::reloadAsync() {
  logger_.log("reloadAsync");
  auto call = callPlugin("await plugin.reloadAsync();");
  co_await call;
  if (env_.updateAppState) env_.updateAppState();
}

Task<void> PluginSource::chooseTabAsync(int index) {
  auto call = callPlugin("await plugin.chooseTabAsync(" + std::to_string(index) + ");");
  co_await call;
  if (env_.updateAppState) env_.updateAppState();
}

Task<void> PluginSource::chooseSearchTabAsync(int index) {
  auto call = callPlugin("await plugin.chooseSearchTabAsync(" + std::to_string(index) + ");");
  co_await call;
  if (env_.updateAppState) env_.updateAppState();
}

Task<void> PluginSource::searchAsync(std::string text) {
  logger_.log("Search text: " + text);
  // The search text passes through jsText, so quotes or line breaks in it cannot end the literal.
  auto call = callPlugin("await plugin.searchAsync(" + jsText(text) + ");");
  co_await call;
  if (env_.updateAppState) env_.updateAppState();
}

Task<std::optional<std::vector<std::string>>> PluginSource::getSuggestionsAsync(std::string text) {
  logger_.log("getSuggestions text: " + text);
  auto call = callPlugin("return await plugin.getSuggestionsAsync(" + jsText(text) + ");");
  json result = co_await call;
  // Any result that is not an array, null included, means no suggestions.
  if (!result.is_array()) co_return std::nullopt;
  std::vector<std::string> list;
  for (const auto& element : result)
    list.push_back(element.is_string() ? element.get<std::string>() : element.dump());
  co_return list;
}

Task<void> PluginSource::chooseGroupAsync(std::shared_ptr<GroupItem> group) {
  // Failures of the plugin are only logged; CancelledError is rethrown so the caller stops too.
  try {
    auto call = callPlugin("await plugin.chooseGroupAsync(" + jsValue(group->toJson()) + ");");
    co_await call;
  } catch (const CancelledError&) {
    throw;
  } catch (const std::exception& e) {
    logger_.warn(std::string("chooseGroupAsync: ") + e.what());
  }
}

Task<PlaybackInput> PluginSource::playbackInputAsync(std::shared_ptr<MusicItem> track) {
  logger_.blue("setPlaybackSourceAsync");
  // Cleared first so that only an input set while the plugin's setPlaybackSourceAsync runs is
  // accepted.
  pendingInput_.reset();
  try {
    auto call = callPlugin(
        "marrowdeck.logger.log('setPlaybackSourceAsync plugin');\n"
        "await plugin.setPlaybackSourceAsync(" +
        jsValue(track->toJson()) + ");");
    co_await call;
  } catch (const CancelledError&) {
    throw;
  } catch (const std::exception& e) {
    logger_.error(std::string("Error in setPlaybackSourceAsync rethrow: ") + e.what());
    throw;
  }
  // The plugin finished without choosing anything; the error names the track's id.
  if (!pendingInput_)
    throw std::runtime_error("The plugin chose no URL or byte stream for the track: " +
                             track->id());
  PlaybackInput input = std::move(*pendingInput_);
  // A moved-from optional still holds a value, so it is reset to leave the next call starting
  // empty.
  pendingInput_.reset();
  co_return input;
}

Task<bool> PluginSource::seekAsync(std::int64_t positionMs) {
  // A plugin without seekAsync gets false; otherwise only a result of exactly true prevents the
  // seek.
  auto call = callPlugin(
      "if (typeof plugin.seekAsync !== 'function') {\n"
      "  marrowdeck.logger.log('seekAsync function not implemented');\n"
      "  return false;\n"
      "}\n"
      "return (await plugin.seekAsync(" +
      std::to_string(positionMs) + ")) === true;");
  json result = co_await call;
  // Any non-boolean result counts as false.
  bool prevent = result.is_boolean() && result.get<bool>();
  logger_.log(std::string("seekAsync prevent: ") + (prevent ? "true" : "false"));
  co_return prevent;
}

Task<void> PluginSource::triggerEventAsync(std::string name, Json data) {
  const std::string arguments = jsValue(data);
  logger_.log("Event \"" + name + "\" arguments: " + arguments);
  // The two settings events go to plugin.settings.onOpen or onClose instead of an "on" method; a
  // missing settings object or method yields null.
  if (name == "PluginSettingsOpen" || name == "PluginSettingsClose") {
    const char* method = name == "PluginSettingsOpen" ? "onOpen" : "onClose";
    auto call = callPlugin(std::string("const s = plugin.settings;\n") + "return s && typeof s." +
                           method + " === 'function' ? await s." + method + "() : null;");
    json result = co_await call;
    logger_.blue("resp: " + result.dump());
    co_return;
  }
  // Other events call plugin["on" + name], e.g. "AfterBack" calls plugin.onAfterBack; the name is
  // quoted so it is used only as a member name and in the warning. An undefined return becomes
  // null since JSON has no undefined.
  const std::string method = jsText("on" + name);
  auto call = callPlugin("const fn = plugin[" + method +
                         "];\n"
                         "if (typeof fn !== 'function') {\n"
                         "  marrowdeck.logger.warn('[plugin] function', " +
                         method +
                         ", \"doesn't exist.\");\n"
                         "  return null;\n"
                         "}\n"
                         "const r = await fn.call(plugin, " +
                         arguments +
                         ");\n"
                         "marrowdeck.logger.log('[plugin] event returned:', r === undefined ? "
                         "'undefined' : r);\n"
                         "return r === undefined ? null : r;");
  co_await call;
}

std::string PluginSource::displayTitle() const {
  // Russian interface text picks "ru", every other language "en".
  return info_.titleIn(lang().langName == "russian" ? "ru" : "en");
}

std::vector<std::string> PluginSource::buttons() const {
  return rightControls_;
}

// ---- page stacks -----------------------------------------------------------------

std::vector<std::shared_ptr<PageDescr>>& PluginSource::stack() {
  // An unknown stack name logs and hands out missingStack_, cleared on each such call, so anything
  // pushed there is discarded at the next one.
  auto it = stacks_.find(currStackName_);
  if (it != stacks_.end()) return it->second;
  logger_.error("logger.error: Wrong page stack name \"" + currStackName_ + "\"");
  missingStack_.clear();
  return missingStack_;
}

const std::vector<std::shared_ptr<PageDescr>>& PluginSource::currPageStack() const {
  auto it = stacks_.find(currStackName_);
  // Unlike stack(), the const lookup neither logs nor clears missingStack_.
  return it != stacks_.end() ? it->second : missingStack_;
}

std::shared_ptr<PageDescr> PluginSource::currPage() const {
  const auto& pages = currPageStack();
  return pages.empty() ? nullptr : pages.back();
}

std::string PluginSource::pageId(std::size_t position) const {
  // E.g. stack "main" at position 2 gives "main.2", the name of that page's pool on the JavaScript
  // side.
  return currStackName_ + "." + std::to_string(position);
}

std::string PluginSource::currPageId() const {
  const auto& pages = currPageStack();
  // An empty stack gives position 0, the same id its first page will get.
  return pageId(pages.empty() ? 0 : pages.size() - 1);
}

bool PluginSource::canBack() const {
  // The bottom page is never popped, so going back needs at least two pages.
  return currPageStack().size() > 1;
}

bool PluginSource::back() {
  auto& pages = stack();
  // True tells the caller that nothing was popped (the root is shown) and the back press is its
  // own to handle.
  if (pages.size() <= 1) return true;
  auto top = pages.back();
  pages.pop_back();
  // Popped first, then its destructor deletes its pool, then the new top's attributes restore the
  // navigation it set.
  top->runDestructor();
  applyAttrs(pages.back()->attrs);
  logger_.log(printPageStacks());
  // The plugin is told after the host state has changed; the event's outcome is not awaited.
  triggerEventAsync("AfterBack", Json::object()).detach();
  return false;
}

bool PluginSource::popPage() {
  // The reverse of back(): true means a page was popped.
  return !back();
}

std::string PluginSource::printPageStacks() const {
  std::string out = "PageStacks [" + currStackName_ + " - curr]:\n{";
  for (const auto& [name, pages] : stacks_) {
    out += "\t" + name + " (" + std::to_string(pages.size()) + "): [";
    // The title comes from the page's JSON, or empty text when it has none.
    for (const auto& page : pages) out += page->toJson().value("title", "") + " > ";
    out += "]\n";
  }
  return out + "}";
}

void PluginSource::deletePool(const std::string& name) {
  // Fire and forget: a failed or unloaded plugin is ignored.
  runQuietly(proxy_, "marrowdeck._poolManager.deletePool(" + jsText(name) + ");").detach();
}

void PluginSource::freeActionsPoolAsync() {
  deletePool("actionsPool");
}

void PluginSource::applyAttrs(const std::optional<Json>& attrs) {
  if (!attrs || attrs->is_null()) {
    logger_.log("No attrs");
    return;
  }
  logger_.blue(">>> Page attrs: " + jsValue(*attrs));
  // Applied to a copy and assigned only if applyPageAttrs did not throw, so malformed attributes
  // leave nav_ unchanged while the exception still propagates.
  PluginNav nav = nav_;
  applyPageAttrs(*attrs, nav);
  nav_ = std::move(nav);
}

ActionBtnDescr PluginSource::withTap(ActionBtnDescr descr, const std::string& callbackName) {
  // The callback is looked up in the pool of the page current at the tap.
  const std::string code =
      "const id = await marrowdeck._PS('currPage.IdAsync');\n"
      "console.log('poolName', id);\n"
      "const pool = marrowdeck._poolManager.getPool(id);\n"
      "const fn = pool && pool.get(" +
      jsText(callbackName) +
      ");\n"
      "if (typeof fn !== 'function') throw new Error('No callback ' + " +
      jsText(jsText(callbackName)) +
      " + ' in the pool ' + id);\n"
      "await fn();";
  // A weak proxy keeps the button from holding the worker alive; the token guards the raw logger
  // pointer, since the button may be tapped after the source is freed.
  std::weak_ptr<js::VeskJsProxy> proxy = proxy_;
  Logger* logger = &logger_;
  LifetimeToken alive = lifetime_.token();
  descr.onTap = [proxy, code, logger, alive] {
    // The tap does not wait for the callback.
    runPoolCallback(proxy, code, nullptr).detach();
    if (alive) logger->log("Action button tapped");
  };
  return descr;
}

std::shared_ptr<PageDescr> PluginSource::makePage(const Json& object, const std::string& id) {
  // Type, title, attributes and props are all checked before any page or pool exists, so a
  // rejected object changes nothing.
  const Json& typeValue = requiredKey(object, "type", "page");
  if (!typeValue.is_string()) throw std::invalid_argument("The page's \"type\" must be a text");
  const std::string type = typeValue.get<std::string>();
  std::string title;
  if (auto t = object.find("title"); t != object.end() && !t->is_null()) {
    if (!t->is_string()) throw std::invalid_argument("The page's \"title\" must be a text");
    title = t->get<std::string>();
  }
  std::optional<Json> attrs;
  if (auto a = object.find("attrs"); a != object.end() && !a->is_null()) {
    PluginNav check;
    applyPageAttrs(*a, check);  // refuses malformed attributes before anything changes
    attrs = *a;
  }
  Json props = Json::object();
  if (auto p = object.find("props"); p != object.end() && !p->is_null()) props = *p;

  std::shared_ptr<PageDescr> page;
  if (type == "music") {
    auto music = std::make_shared<MusicPageDescr>(
        title, makeSections(requiredKey(object, "sectionlist", "page")));
    if (music->sectionlist.empty()) logger_.warn("Sectionlist is empty");
    if (auto h = object.find("header"); h != object.end()) {
      if (auto header = parsePageHeader(*h)) {
        // The tap is wired only when both a button and its callback name are given; otherwise the
        // button is kept as parsed.
        if (header->header.actionBtnDescr && header->callbackName)
          header->header.actionBtnDescr =
              withTap(*header->header.actionBtnDescr, *header->callbackName);
        music->wrapper = header->header;
        // An empty picture address starts no fetch; the picture arrives later through
        // fetchHeaderPicture.
        if (header->thumbnailUrl && !header->thumbnailUrl->empty())
          fetchHeaderPicture(music, *header->thumbnailUrl);
      }
    }
    if (auto b = object.find("actionBtn"); b != object.end())
      if (auto btn = parseActionBtn(*b))
        music->actionBtnDescr = withTap(btn->descr, btn->callbackName);
    logger_.blue("p: " + music->toString());
    page = music;
  } else if (type == "controls") {
    const Json& controls = requiredKey(object, "controls", "page");
    if (!controls.is_array()) throw std::invalid_argument("The page's \"controls\" must be a list");
    page = std::make_shared<ControlsPageDescr>(title, controls);
  } else if (type == "webView") {
    std::string url;
    if (auto u = object.find("url"); u != object.end() && u->is_string())
      url = u->get<std::string>();
    if (url.find("://") == std::string::npos) logger_.warn("WebView: bad url=\"" + url + "\"");
    // Web pages are always refused; the warning only adds a note when the address lacks a scheme.
    throw std::runtime_error("Web pages cannot be shown in this player (" + url + ")");
  } else {
    throw std::invalid_argument("Wrong branch: " + type);
  }
  page->attrs = attrs;
  page->props = props;
  // The pool is made only once the page was built; the page's destructor deletes it by the same
  // id.
  runQuietly(proxy_, "marrowdeck._poolManager.makePool(" + jsText(id) + ");").detach();
  std::weak_ptr<js::VeskJsProxy> proxy = proxy_;
  page->destructor = [proxy, id] {
    runQuietly(proxy, "marrowdeck._poolManager.deletePool(" + jsText(id) + ");").detach();
  };
  // The new page's navigation attributes take effect as soon as it is built, before the caller
  // places it on a stack.
  applyAttrs(attrs);
  return page;
}

void PluginSource::pushPage(const Json& object) {
  auto& pages = stack();
  // The id is the position the page will take, e.g. a stack of 2 pages gives the new page
  // "name.2"; nothing is pushed if makePage throws.
  auto page = makePage(object, pageId(pages.size()));
  stack().push_back(std::move(page));
}

void PluginSource::replaceTopPage(const Json& object) {
  auto& pages = stack();
  // The new page takes the top's position, e.g. 3 pages give "name.2"; an empty stack gives 0 and
  // the page is simply pushed.
  const std::size_t position = pages.empty() ? 0 : pages.size() - 1;
  auto page = makePage(object, pageId(position));
  auto& current = stack();
  if (!current.empty()) {
    // The new page takes the old one's id and so its pool: keep the pool.
    current.back()->destructor = nullptr;
    current.pop_back();
  }
  current.push_back(std::move(page));
}

// ---- items and pictures ------------------------------------------------------------

std::shared_ptr<MusicItem> PluginSource::makeTrack(const Json& object) {
  // Each track is tagged with this source's id.
  return MusicItem::fromJson(object, id_);
}

std::vector<SectionDescr> PluginSource::makeSections(const Json& list) {
  if (!list.is_array()) throw std::invalid_argument("The page's \"sectionlist\" must be a list");
  std::vector<SectionDescr> sections;
  int index = 0;
  for (const auto& object : list) {
    auto shape = parseSectionShape(object);
    SectionDescr section;
    section.header = shape.header;
    if (section.header && section.header->actionBtnDescr && shape.headerCallback)
      section.header->actionBtnDescr =
          withTap(*section.header->actionBtnDescr, *shape.headerCallback);
    section.isBigTile = shape.isBigTile;
    section.rowsCount = shape.rowsCount;
    // Sections are numbered from 0 in list order.
    section.index = index++;
    section.itemlist = makeItems(*shape.itemlist, shape.listType);
    sections.push_back(std::move(section));
  }
  return sections;
}

std::vector<std::shared_ptr<Item>> PluginSource::makeItems(const Json& list, ListType type) {
  if (!list.is_array()) throw std::invalid_argument("An item list must be a list");
  std::vector<std::shared_ptr<Item>> items;
  std::map<std::string, std::vector<std::weak_ptr<Item>>> byUrl;
  for (const auto& object : list) {
    std::shared_ptr<Item> item;
    // A track list makes music items; every other list type makes group items.
    if (type == ListType::tracklist)
      item = makeTrack(object);
    else
      item = GroupItem::fromJson(object, id_);
    auto url = object.find("thumbnailUrl");
    // Items sharing an address are grouped so one fetch serves them all; weak references let the
    // items go away meanwhile.
    if (url != object.end() && url->is_string() && !url->get<std::string>().empty())
      byUrl[url->get<std::string>()].push_back(item);
    else
      logger_.debug("Skipping nullish url: \"" + (url == object.end() ? "null" : url->dump()) +
                    "\"");
    items.push_back(std::move(item));
  }
  if (!byUrl.empty()) {
    std::size_t fetching = 0;
    for (const auto& [url, waiting] : byUrl)
      if (pendingPictures_.insert(url).second) ++fetching;
    // With more than 14 pending, the page is redrawn every 15 pictures, otherwise after each one;
    // e.g. 40 pending gives batches of 15, 3 pending gives batches of 1.
    pictureBatch_ = pendingPictures_.size() > 14 ? 15 : 1;
    pictureCountdown_ = pictureBatch_;
    // Addresses are queued in the map's sorted order.
    for (auto& [url, waiting] : byUrl) pictureQueue_.emplace_back(url, std::move(waiting));
    startPictureFetches();
  }
  return items;
}

void PluginSource::startPictureFetches() {
  // At most kMaxPictureFetches run at once; each delivery calls this again to start the next
  // queued address.
  while (picturesInFlight_ < kMaxPictureFetches && !pictureQueue_.empty()) {
    // Named variables, not a structured binding: clang 14 (the fuzz and
    // sanitizer builds) cannot capture those.
    std::string url = std::move(pictureQueue_.front().first);
    auto items = std::move(pictureQueue_.front().second);
    pictureQueue_.pop_front();
    ++picturesInFlight_;
    // The callback uses this; gatherPicture calls it only while the source is alive.
    auto deliver = [this, url, items = std::move(items)](std::optional<PictureTag> picture) {
      --picturesInFlight_;
      if (picture)
        for (auto& weak : items)
          if (auto item = weak.lock()) item->setPicture(PictureRef(*picture));
      pendingPictures_.erase(url);
      // Redraws when a batch fills or nothing is left, so a partial last batch is shown too: with
      // 20 pending and batches of 15, after the 15th and after the 20th.
      if (--pictureCountdown_ <= 0 || pendingPictures_.empty()) onPicturesArrived();
      startPictureFetches();
    };
    gatherPicture(lifetime_.token(), this, std::move(url), std::move(deliver)).detach();
  }
}

Task<void> PluginSource::gatherPicture(LifetimeToken alive, PluginSource* self, std::string url,
                                       std::function<void(std::optional<PictureTag>)> deliver) {
  std::optional<PictureTag> picture;
  // A failed fetch is logged and delivered as no picture, so the counters still advance.
  try {
    auto fetching = self->fetchPicture(url);
    picture = co_await fetching;
  } catch (const std::exception& e) {
    if (alive) self->logger_.warn(std::string("_gatherPicture: ") + e.what());
  }
  // A freed source gets neither the log line nor the delivery.
  if (alive) deliver(std::move(picture));
}

void PluginSource::onPicturesArrived() {
  pictureCountdown_ = pictureBatch_;
  // Bumping reloadCount of the current music page makes it redraw with the new pictures.
  if (auto page = std::dynamic_pointer_cast<MusicPageDescr>(currPage())) ++page->reloadCount;
  // The playback queue is marked changed so its list shows the pictures as well.
  if (env_.playback) env_.playback->queue.markChanged();
  notifyBoth();
}

void PluginSource::fetchHeaderPicture(std::weak_ptr<PageDescr> page, std::string url) {
  // A weak page is held so a page gone meanwhile is skipped; header pictures do not count in the
  // item batches.
  auto deliver = [this, page = std::move(page)](std::optional<PictureTag> picture) {
    auto music = std::dynamic_pointer_cast<MusicPageDescr>(page.lock());
    if (!picture || !music || !music->wrapper) return;
    music->wrapper->picture = PictureRef(*picture);
    ++music->reloadCount;
    if (env_.playback) env_.playback->queue.markChanged();
    notifyBoth();
  };
  gatherPicture(lifetime_.token(), this, std::move(url), std::move(deliver)).detach();
}

Task<std::optional<PictureTag>> PluginSource::fetchPicture(std::string url) {
  LifetimeToken alive = lifetime_.token();
  // The picture cache is files: it is read and written on workers, so a
  // page of hundreds of pictures never holds up the main loop on the disk.
  // The cache outlives every source (it belongs to the application).
  if (FileCache* cache = env_.pictureCache) {
    auto reading = runInBackground([cache, url]() -> std::optional<PictureTag> {
      auto file = cache->getFile(url);
      if (!file) return std::nullopt;
      auto read = readWholeFile(*file);
      if (!read.ok()) return std::nullopt;
      return PictureTag::fromBytes(std::move(*read.text),
                                   file->ends_with(".png") ? "image/png" : "image/jpeg");
    });
    auto cached = co_await reading;
    if (cached) co_return cached;
    // A cache miss after the source died stops before the proxy is used.
    if (!alive) co_return std::nullopt;
  }
  // The proxy settings are asked from the plugin on each download and set on a copy of http_, so
  // the shared client stays as it was.
  auto asking = proxy_->runCodeInAsyncFunc("return marrowdeck.runtime.getProxyConfig();");
  json proxyConfig = co_await asking;
  if (!alive) co_return std::nullopt;
  http::HttpClient client = http_;
  if (proxyConfig.is_object()) {
    http::ProxyMap map;
    for (const auto& [key, value] : proxyConfig.items())
      if (value.is_string()) map[key] = value.get<std::string>();
    http::setProxy(client, map);
  }
  auto downloading = http::downloadPictureAsync(url, client);
  auto picture = co_await downloading;
  if (!picture) co_return std::nullopt;
  PictureTag tag = PictureTag::fromBytes(std::move(picture->bytes), picture->mimeType);
  // After the source died the picture is still returned, but nothing is logged or cached.
  if (!alive) co_return tag;
  logger_.log("New pic cache: " + url);
  if (FileCache* cache = env_.pictureCache) {
    auto storing = runInBackground([cache, url, tag] {
      // The cache's file type follows the MIME type: PNG as "png", anything else as "jpeg".
      cache->putFile(url, *tag.bytes, tag.mimeType == "image/png" ? "png" : "jpeg");
    });
    co_await storing;
  }
  co_return tag;
}

Task<bool> PluginSource::updateThumbnailFromUrlAsync(std::string id, std::string url) {
  auto track = env_.findMusicItem ? env_.findMusicItem(id) : nullptr;
  if (!track) {
    logger_.error("[updateThumbnailFromUrlAsync]: MusicItem not found");
    co_return false;
  }
  LifetimeToken alive = lifetime_.token();
  auto fetching = fetchPicture(url);
  auto picture = co_await fetching;
  if (!alive) co_return false;
  // The address is stored even if the fetch failed; the old picture is then cleared, and the
  // result tells whether a picture arrived.
  track->setThumbnailUrl(url);
  if (picture)
    track->setPicture(PictureRef(*picture));
  else
    track->setPicture(std::nullopt);
  if (env_.updateAppState) env_.updateAppState();
  co_return picture.has_value();
}

// ---- item actions ----------------------------------------------------------------------

Task<std::vector<ItemAction>> PluginSource::actionsFromSnippet(std::string buildCode) {
  // Two steps: the caller's snippet leaves the plugin's actions in marrowdeck._actions, then a
  // second snippet makes a fresh "actionsPool" tagged with this menu's number, adds each callback
  // and returns plain records.
  auto building = callPlugin(std::move(buildCode));
  co_await building;
  // Each menu gets the next number, which the pool carries so only the newest menu's release
  // deletes it.
  const long menu = ++actionsMenus_;
  // Made first: a failure below frees what was added to the pool.
  auto release = std::make_shared<ActionsPoolRelease>(proxy_, menu);
  auto naming = callPlugin(
      "const pool = marrowdeck._poolManager.makePool('actionsPool');\n"
      "pool._menu = " +
      std::to_string(menu) +
      ";\n"
      "const actions = marrowdeck._actions;\n"
      "if (!Array.isArray(actions)) throw new Error('The actions must be a list');\n"
      "return actions.map((a) => {\n"
      "  if (!a || typeof a.callback !== 'function')\n"
      "    throw new Error('Every action needs a \"callback\" function');\n"
      "  return {text: a.text ?? '', icon: a.icon ?? null, _callbackName: pool.add(a.callback)};\n"
      "});");
  json named = co_await naming;
  std::vector<ItemAction> actions;
  std::weak_ptr<js::VeskJsProxy> proxy = proxy_;
  for (const auto& entry : named) {
    ItemAction action;
    action.text = entry.value("text", "");
    std::optional<std::string> icon;
    if (entry.contains("icon") && entry["icon"].is_string())
      icon = entry["icon"].get<std::string>();
    // A missing or unknown icon falls back to the plus icon.
    action.icon = toIconNameOrNull(icon).value_or(IconName::plus);
    const std::string code = poolCallCode("actionsPool", entry.value("_callbackName", ""));
    // Every action holds the release, so the pool lives until the last copy of this menu's actions
    // is gone.
    action.onTap = [proxy, code, release](DialogFuncs&) {
      return runPoolCallback(proxy, code, nullptr);
    };
    actions.push_back(std::move(action));
  }
  co_return actions;
}

Task<std::vector<ItemAction>> PluginSource::buildActionsAsync(IndexedItem item, int sectionIndex) {
  try {
    auto building =
        actionsFromSnippet("marrowdeck._actions = await plugin.buildActionsAsync(" +
                           jsValue(item.toJson()) + ", " + std::to_string(sectionIndex) + ");");
    co_return co_await building;
  } catch (const CancelledError&) {
    throw;
  } catch (const std::exception& e) {
    logger_.warn(std::string("buildActionsAsync: ") + e.what());
    co_return std::vector<ItemAction>{};
  }
}

Task<std::vector<ItemAction>> PluginSource::buildMultiActionsAsync(
    SelectionMap selection, std::function<void()> clearSelection) {
  // The plugin gets the selected items' own objects, in selection order.
  Json list = Json::array();
  for (const auto& [key, items] : selection)
    for (const auto& indexed : items)
      if (indexed.item) list.push_back(indexed.item->toJson());
  logger_.blue("selectionMapJson=\"" + jsValue(list) + "\"");
  try {
    auto building = actionsFromSnippet(
        "marrowdeck._actions = await plugin.buildMultiActionsAsync(" + jsValue(list) + ");");
    auto actions = co_await building;
    for (auto& action : actions) {
      auto tap = std::move(action.onTap);
      // Each tap clears the selection first, then runs the plugin's callback.
      action.onTap = [tap, clearSelection](DialogFuncs& dialogs) {
        if (clearSelection) clearSelection();
        return tap(dialogs);
      };
    }
    co_return actions;
  } catch (const CancelledError&) {
    throw;
  } catch (const std::exception& e) {
    // The exception's type name is added to the warning; as with single items, the menu is then
    // empty.
    logger_.warn(std::string("buildMultiActionsAsync: ") + e.what() + ", " + typeid(e).name());
    co_return std::vector<ItemAction>{};
  }
}

}  // namespace tw
