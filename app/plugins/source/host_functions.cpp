// The main-side host functions of a source plugin: the "PS." channels its
// script calls (through marrowdeck._PS or the marrowdeck.ps helpers). Each
// checks its argument and fails the script's call with a message when the
// argument is wrong or the application part it needs is missing.

#include <filesystem>
#include <stdexcept>

#include "core/assets.h"
#include "core/async/main_loop.h"
#include "core/files/confined_path.h"
#include "core/files/file_io.h"
#include "core/stores/file_cache.h"
#include "core/texts/lang.h"
#include "core/utils/event_registrar.h"
#include "playback/autoplay_sources.h"
#include "playback/playback.h"
#include "plugins/downloads/download_host_functions.h"
#include "plugins/source/plugin_source.h"

namespace tw {

namespace {

using nlohmann::json;
using SyncHandler = std::function<json(PluginSource&, const json&)>;
using AsyncHandler = std::function<Task<json>(PluginSource&, json)>;

// Every synchronous channel runs through here. The token is checked before the raw source pointer
// is touched, so a call that arrives after the source is gone fails with a message instead of
// reaching a destroyed object. An exception from fn fails the returned task, and with it the
// script's call.
Task<json> runSync(SyncHandler fn, PluginSource* source, LifetimeToken alive, json arg) {
  if (!alive) throw std::runtime_error("The plugin source is gone");
  co_return fn(*source, arg);
}

// The asynchronous twin of runSync makes the same check before the handler starts. It then awaits
// the handler's own task, so that task's result or exception becomes the channel's answer.
Task<json> runAsync(AsyncHandler fn, PluginSource* source, LifetimeToken alive, json arg) {
  if (!alive) throw std::runtime_error("The plugin source is gone");
  auto running = fn(*source, std::move(arg));
  co_return co_await running;
}

// Every argument error reads "The argument must be …", so the script sees the shape that was
// expected, e.g. "The argument must be a text".
std::invalid_argument badArg(const std::string& what) {
  return std::invalid_argument("The argument must be " + what);
}

// Accepts only what isPluginInt accepts; anything else, a string like "3" included, fails instead
// of being converted.
int intArg(const json& arg) {
  if (!isPluginInt(arg)) throw badArg("an int");
  return arg.get<int>();
}
bool boolArg(const json& arg) {
  if (!arg.is_boolean()) throw badArg("a bool");
  return arg.get<bool>();
}
std::string textArg(const json& arg) {
  if (!arg.is_string()) throw badArg("a text");
  return arg.get<std::string>();
}
// Fails when the argument is not an object or lacks the key, and names the key: keyOf(a, "index")
// on [1] gives "The argument must be a map with \"index\"". The returned reference points into
// arg, so arg must outlive it.
const json& keyOf(const json& arg, const char* key) {
  if (!arg.is_object() || !arg.contains(key))
    throw badArg(std::string("a map with \"") + key + "\"");
  return arg[key];
}
// Every element must be a string; one wrong element fails the whole list, so nothing is
// half-applied.
std::vector<std::string> textsArg(const json& arg) {
  if (!arg.is_array()) throw badArg("a list of texts");
  std::vector<std::string> texts;
  for (const auto& t : arg) {
    if (!t.is_string()) throw badArg("a list of texts");
    texts.push_back(t.get<std::string>());
  }
  return texts;
}

// Channels that use the player go through this, so a host without a player fails them with one
// message instead of dereferencing null.
Playback& playbackOf(PluginSource& s) {
  if (!s.env().playback) throw std::runtime_error("There is no player here");
  return *s.env().playback;
}

// No page at all, or a page that is not a MusicPageDescr, fails here; the dynamic cast is what
// tells them apart.
MusicPageDescr& musicPage(const std::shared_ptr<PageDescr>& page) {
  auto music = std::dynamic_pointer_cast<MusicPageDescr>(page);
  if (!music) throw std::runtime_error("The current page is not a music page");
  return *music;
}

// Matching is exact and case-sensitive against the six names in the table, so "Playing" or
// "stopped" fails with the name quoted.
PlayState playStateOf(const std::string& name) {
  static const std::pair<const char*, PlayState> kNames[] = {
      {"playing", PlayState::playing}, {"pause", PlayState::pause},
      {"idle", PlayState::idle},       {"notReady", PlayState::notReady},
      {"loading", PlayState::loading}, {"endOfQueue", PlayState::endOfQueue}};
  for (const auto& [text, state] : kNames)
    if (name == text) return state;
  throw std::invalid_argument("Wrong name \"" + name + "\"");
}

// The track object as the queue's own item when the queue holds it.
std::shared_ptr<MusicItem> trackArg(PluginSource& s, const json& arg) {
  // fromJson builds a fresh item tagged with this source's id. When the queue already holds that
  // id, the queued object is updated and returned instead, so screens holding it see the change.
  auto track = MusicItem::fromJson(Json(arg), s.sourceId());
  if (s.env().playback)
    if (auto queued = s.env().playback->findMusicItem(track->id())) {
      // The object the queue and the screens hold takes the plugin's fields;
      // its picture stays unless the plugin names another.
      auto picture = queued->picture();
      auto thumbnail = queued->thumbnailUrl();
      queued->set(*track);
      // Example: the queued track has a picture and thumbnail "a", and the plugin sends the same
      // track with thumbnail "a" and no picture. set() clears the picture, the URL is unchanged,
      // so the old picture is put back. With thumbnail "b" the picture stays empty.
      if (!queued->picture() && queued->thumbnailUrl() == thumbnail) queued->setPicture(picture);
      return queued;
    }
  return track;
}

// Runs a listener the plugin set on marrowdeck.<path>, when set.
void callListener(std::weak_ptr<js::VeskJsProxy> weak, const std::string& path, const json& data) {
  // The listener belongs to a script engine that may already be gone; in that case the event is
  // dropped silently.
  auto proxy = weak.lock();
  if (!proxy) return;
  // The data is written into the code as a compact JSON literal, with non-ASCII text kept as is
  // and invalid UTF-8 replaced instead of throwing. The run is detached, so the caller never waits
  // for the listener or sees its errors.
  proxy
      ->runCodeInAsyncFunc("const f = marrowdeck." + path +
                           ";\n"
                           "if (typeof f === 'function') await f(" +
                           data.dump(-1, ' ', false, json::error_handler_t::replace) + ");")
      .detach();
}

}  // namespace

// Builds the table of channel handlers, then registers them all with the proxy. The returned task
// finishes once every registration has completed. Every handler captures the same self and alive,
// so they all share the source's lifetime check.
Task<void> registerHostFunctions(PluginSource& source) {
  LifetimeToken alive = source.lifetime_.token();
  PluginSource* self = &source;
  std::vector<std::pair<std::string, js::HostFunction>> fns;
  // Both helpers add to fns by reference and give each name the "PS." prefix; they are called only
  // before the registration loop at the end.
  auto sync = [&](const std::string& name, SyncHandler fn) {
    fns.emplace_back("PS." + name, [fn, self, alive](json arg) {
      return runSync(fn, self, alive, std::move(arg));
    });
  };
  auto async = [&](const std::string& name, AsyncHandler fn) {
    fns.emplace_back("PS." + name, [fn, self, alive](json arg) {
      return runAsync(fn, self, alive, std::move(arg));
    });
  };

  // ---- page stacks and pages ----
  sync("initPageStacksAsync", [](PluginSource& s, const json& a) {
    // Each named stack starts empty, and naming a stack that already exists empties it again.
    for (const auto& name : textsArg(a)) s.stacks_[name] = {};
    return json();
  });
  sync("currPageStackName_getAsync",
       [](PluginSource& s, const json&) { return json(s.currStackName_); });
  sync("currPageStackName_setAsync", [](PluginSource& s, const json& a) {
    s.currStackName_ = textArg(a);
    return json();
  });
  sync("currPageStack.length_getAsync",
       [](PluginSource& s, const json&) { return json(s.stack().size()); });
  sync("currPageStack.last_getAsync", [](PluginSource& s, const json&) {
    auto& pages = s.stack();
    if (pages.empty()) return json();
    // The page's Json is turned into the channel's json by dumping it and parsing the text back;
    // the result is also logged.
    json page = json::parse(pages.back()->toJson().dump());
    s.logger_.blue("page: " + page.dump());
    return page;
  });
  sync("currPageStack.last_setAsync", [](PluginSource& s, const json& a) {
    s.replaceTopPage(Json(a));
    return json();
  });
  sync("currPageStack.pushAsync", [](PluginSource& s, const json& a) {
    s.pushPage(Json(a));
    return json();
  });
  sync("currPageStack.popAsync", [](PluginSource& s, const json&) { return json(s.popPage()); });
  sync("currPage.typeAsync", [](PluginSource& s, const json&) {
    auto page = s.currPage();
    if (!page) throw std::runtime_error("There is no page");
    // Fails when no page is open; otherwise answers with the text name of the page's type.
    return json(std::string(toString(page->type())));
  });
  sync("currPage.IdAsync", [](PluginSource& s, const json&) { return json(s.currPageId()); });
  sync("currMusicPage.title_getAsync",
       [](PluginSource& s, const json&) { return json(musicPage(s.currPage()).title); });
  sync("currMusicPage.title_setAsync", [](PluginSource& s, const json& a) {
    musicPage(s.currPage()).title = textArg(a);
    return json();
  });
  sync("currMusicPage.sectionlist_getAsync", [](PluginSource& s, const json&) {
    json list = json::array();
    for (const auto& section : musicPage(s.currPage()).sectionlist)
      list.push_back(json::parse(section.toJson().dump()));
    return list;
  });
  sync("currMusicPage.sectionlist_setAsync", [](PluginSource& s, const json& a) {
    auto& page = musicPage(s.currPage());
    page.sectionlist = s.makeSections(Json(a));
    // reloadCount goes up by one each time the sections are replaced.
    ++page.reloadCount;
    return json();
  });
  sync("currMusicPage.header_getAsync", [](PluginSource& s, const json&) {
    auto& page = musicPage(s.currPage());
    return page.wrapper ? json::parse(page.wrapper->toJson().dump()) : json();
  });
  sync("currMusicPage.header_setAsync", [](PluginSource& s, const json& a) {
    auto& page = musicPage(s.currPage());
    auto header = parsePageHeader(Json(a));
    // A null header removes the page's header; any other value replaces it whole.
    if (!header) {
      page.wrapper.reset();
      return json();
    }
    // The button gets its tap bound only when the header names both a button and a callback.
    if (header->header.actionBtnDescr && header->callbackName)
      header->header.actionBtnDescr =
          s.withTap(*header->header.actionBtnDescr, *header->callbackName);
    page.wrapper = header->header;
    // A picture fetch starts only for a non-empty thumbnail URL; an empty or absent URL starts
    // none.
    if (header->thumbnailUrl && !header->thumbnailUrl->empty())
      s.fetchHeaderPicture(s.currPage(), *header->thumbnailUrl);
    return json();
  });
  sync("currMusicPage.actionBtn_getAsync", [](PluginSource& s, const json&) {
    auto& page = musicPage(s.currPage());
    return page.actionBtnDescr ? json::parse(page.actionBtnDescr->toJson().dump()) : json();
  });
  sync("currMusicPage.actionBtn_setAsync", [](PluginSource& s, const json& a) {
    auto& page = musicPage(s.currPage());
    auto btn = parseActionBtn(Json(a));
    // A null button clears the page's action button; otherwise its tap is bound to the button's
    // callback name.
    if (btn)
      page.actionBtnDescr = s.withTap(btn->descr, btn->callbackName);
    else
      page.actionBtnDescr.reset();
    return json();
  });
  sync("currMusicPage.attrs_getAsync", [](PluginSource& s, const json&) {
    auto& page = musicPage(s.currPage());
    json attrs = page.attrs ? json::parse(page.attrs->dump()) : json();
    s.logger_.log("attrs_getAsync: " + attrs.dump());
    return attrs;
  });
  sync("currMusicPage.props_getAsync", [](PluginSource& s, const json&) {
    auto page = s.currPage();
    if (!page) throw std::runtime_error("There is no page");
    // Unlike most currMusicPage channels, props works on a page of any type, not only on music
    // pages.
    json props = json::parse(page->props.dump());
    s.logger_.warn("calling props_getAsync: " + props.dump());
    return props;
  });
  sync("currMusicPage.props_setAsync", [](PluginSource& s, const json& a) {
    auto page = s.currPage();
    if (!page) throw std::runtime_error("There is no page");
    // Only an object is stored, and it replaces the previous props whole.
    if (!a.is_object()) throw badArg("a map");
    page->props = Json(a);
    return json();
  });

  // ---- navigation state ----
  sync("tabs_getAsync", [](PluginSource& s, const json&) {
    json tabs = json::array();
    for (const auto& tab : s.nav_.tabs)
      tabs.push_back({tab.title, tab.icon ? json(std::string(toString(*tab.icon))) : json()});
    return tabs;
  });
  sync("tabs_setAsync", [](PluginSource& s, const json& a) {
    s.nav_.tabs = parseTabs(Json(a));
    return json();
  });
  sync("currTabIdx_getAsync", [](PluginSource& s, const json&) { return json(s.nav_.currTabIdx); });
  sync("currTabIdx_setAsync", [](PluginSource& s, const json& a) {
    s.nav_.currTabIdx = intArg(a);
    return json();
  });
  sync("searchTabs_getAsync", [](PluginSource& s, const json&) { return json(s.nav_.searchTabs); });
  sync("searchTabs_setAsync", [](PluginSource& s, const json& a) {
    s.nav_.searchTabs = textsArg(a);
    return json();
  });
  sync("currSearchTabIdx_getAsync",
       [](PluginSource& s, const json&) { return json(s.nav_.currSearchTabIdx); });
  sync("currSearchTabIdx_setAsync", [](PluginSource& s, const json& a) {
    s.nav_.currSearchTabIdx = intArg(a);
    return json();
  });
  sync("navType_getAsync",
       [](PluginSource& s, const json&) { return json(std::string(toString(s.nav_.navType))); });
  sync("navType_setAsync", [](PluginSource& s, const json& a) {
    // An unknown name does not fail, because navTypeFromPlugin turns it into none.
    s.nav_.navType = navTypeFromPlugin(textArg(a));
    return json();
  });
  sync("isShowSearch_getAsync",
       [](PluginSource& s, const json&) { return json(s.nav_.isShowSearch); });
  sync("isShowSearch_setAsync", [](PluginSource& s, const json& a) {
    s.nav_.isShowSearch = boolArg(a);
    return json();
  });
  sync("rightControls_getAsync",
       [](PluginSource& s, const json&) { return json(s.rightControls_); });
  sync("rightControls_setAsync", [](PluginSource& s, const json& a) {
    s.rightControls_ = textsArg(a);
    return json();
  });
  sync("isShowPreloader_getAsync",
       [](PluginSource& s, const json&) { return json(s.isShowPreloader_); });
  sync("isShowPreloader_setAsync", [](PluginSource& s, const json& a) {
    s.isShowPreloader_ = boolArg(a);
    return json();
  });
  sync("helpers.setAttrsAsync", [](PluginSource& s, const json& a) {
    // null clears the attributes by passing nullopt; any other value goes to applyAttrs.
    s.applyAttrs(a.is_null() ? std::nullopt : std::optional<Json>(Json(a)));
    return json();
  });

  // ---- playback ----
  async("playback.playByIdxAsync", [](PluginSource& s, json a) -> Task<json> {
    // This only checks that the index is an int; its range is left to playByIdx_n.
    int index = intArg(a);
    auto playing = playbackOf(s).playByIdx_n(index);
    co_await playing;
    co_return json();
  });
  async("playback.stopWithAsync", [](PluginSource& s, json a) -> Task<json> {
    // The name is checked before the player is looked up, so a bad name fails even where there is
    // no player.
    PlayState state = playStateOf(textArg(a));
    auto stopping = playbackOf(s).stopWith_n(state);
    co_await stopping;
    co_return json();
  });
  async("playback.resumeAsync", [](PluginSource& s, json) -> Task<json> {
    auto resuming = playbackOf(s).resume();
    co_await resuming;
    co_return json();
  });
  async("playback.pauseAsync", [](PluginSource& s, json) -> Task<json> {
    auto pausing = playbackOf(s).pause();
    co_await pausing;
    co_return json();
  });
  sync("playback.setUrlSourceAsync", [](PluginSource& s, const json& a) {
    auto track = trackArg(s, a);
    // The track must carry a URL. The input, with the source's HTTP proxy, is only stored in
    // pendingInput_; nothing plays from this call.
    if (!track->url()) throw std::runtime_error("The track has no URL: " + track->id());
    s.pendingInput_ = PlaybackInput::url(*track->url(), s.httpProxy_);
    return json();
  });
  sync("playback.setByteStreamSourceAsync", [](PluginSource& s, const json& a) {
    // Called only for its effect on a queued track; its result is dropped. An open stream is
    // closed before the new one replaces it, so only one stream is fed at a time.
    trackArg(s, a);
    if (s.byteStream_) s.byteStream_->close();
    s.byteStream_ = std::make_shared<ByteStream>();
    s.pendingInput_ = PlaybackInput::byteStream(s.byteStream_);
    return json();
  });
  sync("playback.pushBufferAsync", [](PluginSource& s, const json& a) {
    // Every element must be an integer from 0 to 255 and becomes one byte, e.g. [72, 105] pushes
    // "Hi". One bad element fails the call before anything is pushed. The answer is whatever push
    // returns.
    if (!a.is_array()) throw badArg("a list of bytes");
    if (!s.byteStream_) throw std::runtime_error("No byte stream is open for the track");
    std::string bytes;
    bytes.reserve(a.size());
    for (const auto& b : a) {
      if (!b.is_number_integer() || b.get<int>() < 0 || b.get<int>() > 255)
        throw badArg("a list of bytes");
      bytes.push_back(static_cast<char>(b.get<int>()));
    }
    return json(s.byteStream_->push(std::move(bytes)));
  });
  sync("playback.flushBuffersAsync", [](PluginSource& s, const json&) {
    if (s.byteStream_) s.byteStream_->flush();
    return json();
  });
  sync("playback.setPositionAsync", [](PluginSource& s, const json& a) {
    const json& ms = keyOf(a, "milliseconds");
    // Only an integer counts as milliseconds, so a value like 1.5 fails.
    if (!ms.is_number_integer()) throw badArg("a map with \"milliseconds\" (an int)");
    playbackOf(s).setPosition(ms.get<std::int64_t>());
    return json();
  });
  sync("playback.addEventListener_counterUpdate", [](PluginSource& s, const json&) {
    Playback& playback = playbackOf(s);
    std::weak_ptr<js::VeskJsProxy> proxy = s.proxy_;
    std::string id = s.sourceId();
    Playback* pb = &playback;
    // Each call adds one more callback and keeps its handle in counterCallbacks_, so calling this
    // twice runs the listener twice per update. The listener runs only while the current track
    // comes from this source.
    s.counterCallbacks_.push_back(
        playback.progressCounter().addUpdateCallback([proxy, id, pb](std::int64_t ms) {
          auto track = pb->getCurrentMusicItem();
          if (track && track->sourceId() == id)
            callListener(proxy, "playback.eventListeners.counterUpdate", json(ms));
        }));
    return json();
  });

  // ---- play queue ----
  sync("queue.insertAllAsync", [](PluginSource& s, const json& a) {
    const json& index = keyOf(a, "index");
    if (!index.is_number_integer()) throw badArg("a map with \"index\" (an int)");
    PlaybackQueue::Items tracks;
    // static_pointer_cast relies on makeItems with ListType::tracklist giving music items.
    for (auto& item : s.makeItems(Json(keyOf(a, "list")), ListType::tracklist))
      tracks.push_back(std::static_pointer_cast<MusicItem>(item));
    playbackOf(s).queue.insertAll(index.get<int>(), tracks);
    // A direct edit of playback.queue is followed by updatePlaybackState when the host provides
    // one.
    if (s.env().updatePlaybackState) s.env().updatePlaybackState();
    return json();
  });
  sync("queue.addAllAsync", [](PluginSource& s, const json& a) {
    PlaybackQueue::Items tracks;
    for (auto& item : s.makeItems(Json(a), ListType::tracklist))
      tracks.push_back(std::static_pointer_cast<MusicItem>(item));
    playbackOf(s).addAll_n(tracks);
    return json();
  });
  sync("queue.removeRange", [](PluginSource& s, const json& a) {
    const json& start = keyOf(a, "start");
    const json& end = keyOf(a, "end");
    if (!start.is_number_integer() || !end.is_number_integer())
      throw badArg("a map with \"start\" and \"end\" (ints)");
    playbackOf(s).queue.removeRange(start.get<int>(), end.get<int>());
    if (s.env().updatePlaybackState) s.env().updatePlaybackState();
    return json();
  });
  sync("queue.clearAsync", [](PluginSource& s, const json&) {
    playbackOf(s).clearQueue_n();
    return json();
  });
  sync("queue.getTrackAsync", [](PluginSource& s, const json& a) {
    int index = intArg(a);
    const auto& items = playbackOf(s).queue.items();
    // An index out of range fails and is named: index 3 on a two-track queue gives "No queue entry
    // 3".
    if (index < 0 || index >= static_cast<int>(items.size()))
      throw std::out_of_range("No queue entry " + std::to_string(index));
    return json::parse(items[index]->toJson().dump());
  });
  async("queue.setTrackAsync", [](PluginSource& s, json a) -> Task<json> {
    const json& index = keyOf(a, "index");
    if (!index.is_number_integer()) throw badArg("a map with \"index\" (an int)");
    auto track = MusicItem::fromJson(Json(keyOf(a, "mi")), s.sourceId());
    int at = index.get<int>();
    Playback& playback = playbackOf(s);
    // Checked before the picture is fetched, so a bad index fails without any network work.
    if (at < 0 || at >= playback.queue.length())
      throw std::out_of_range("No queue entry " + std::to_string(at));
    if (track->thumbnailUrl() && !track->thumbnailUrl()->empty()) {
      auto fetching = s.fetchPicture(*track->thumbnailUrl());
      auto picture = co_await fetching;
      if (picture) track->setPicture(PictureRef(*picture));
    }
    // Checked again after the await because the queue may have shrunk while the picture loaded,
    // and setAt must not get a stale index. The first check already ruled out a negative at.
    if (at >= playback.queue.length())
      throw std::out_of_range("No queue entry " + std::to_string(at));
    playback.queue.setAt(at, *track);
    if (s.env().updatePlaybackState) s.env().updatePlaybackState();
    co_return json();
  });
  sync("queue.currTrackIdx_getAsync",
       [](PluginSource& s, const json&) { return json(playbackOf(s).queue.currentIdx()); });
  sync("queue.currTrackIdx_setAsync", [](PluginSource& s, const json& a) {
    playbackOf(s).queue.setCurrIdx(intArg(a));
    if (s.env().updatePlaybackState) s.env().updatePlaybackState();
    return json();
  });
  sync("queue.lengthAsync",
       [](PluginSource& s, const json&) { return json(playbackOf(s).queue.length()); });
  sync("queue.canAutoplayAsync", [](PluginSource& s, const json&) {
    // True only when autoplay exists and its current source is this one.
    return json(s.env().autoplay && s.env().autoplay->currentSourceId() == s.sourceId());
  });
  sync("queue.setAutoplayAsync", [](PluginSource& s, const json& a) {
    if (!s.env().autoplay) throw std::runtime_error("There is no autoplay here");
    // true adds this source under its title; false removes it.
    if (boolArg(a))
      s.env().autoplay->add_n(s.sourceId(), s.title());
    else
      s.env().autoplay->remove_n(s.sourceId());
    return json();
  });
  sync("queue.addEventListener_musicItemChange", [](PluginSource& s, const json&) {
    if (!s.env().events) throw std::runtime_error("There are no page events here");
    std::weak_ptr<js::VeskJsProxy> proxy = s.proxy_;
    // Each call adds one more listener. The listener holds only a weak proxy, so it goes quiet
    // once the script engine is gone.
    s.env().events->addOnTrackChangeListener([proxy](const nlohmann::ordered_json& data) {
      callListener(proxy, "queue.eventListeners.musicItemChange", json::parse(data.dump()));
    });
    return json();
  });

  // ---- application ----
  async("updateThumbnailFromUrlAsync", [](PluginSource& s, json a) -> Task<json> {
    std::string id = textArg(keyOf(a, "id"));
    std::string url = textArg(keyOf(a, "url"));
    auto updating = s.updateThumbnailFromUrlAsync(id, url);
    co_return json(co_await updating);
  });
  sync("source.addEventListener_scrollEnd", [](PluginSource& s, const json&) {
    if (!s.env().events) throw std::runtime_error("There are no page events here");
    std::weak_ptr<js::VeskJsProxy> proxy = s.proxy_;
    LifetimeToken alive = s.lifetime_.token();
    PluginSource* self = &s;
    s.env().events->addOnScrollEndListener(
        [proxy, alive, self](const nlohmann::ordered_json& data) {
          // Scroll events are passed on only while the source lives and is the current one, so
          // another source's scrolling never reaches this script.
          if (!alive || !self->env().isCurrentSource ||
              !self->env().isCurrentSource(self->sourceId()))
            return;
          callListener(proxy, "source.eventListeners.scrollEnd", json::parse(data.dump()));
        });
    return json();
  });
  sync("propertyStorage.getAsync", [](PluginSource& s, const json& a) {
    auto value = s.settings_.getProperty(textArg(a));
    return value ? json::parse(value->dump()) : json();
  });
  sync("propertyStorage.setAsync", [](PluginSource& s, const json& a) {
    std::string name = textArg(keyOf(a, "name"));
    // A missing "value" saves null; the answer is whatever saveProperty returns.
    return json(s.settings_.saveProperty(name, Json(a.value("value", json()))));
  });
  sync("settings.setControlsAsync", [](PluginSource& s, const json& a) {
    if (!a.is_array()) throw badArg("a list of controls");
    // Only a list is accepted, and it is stored as it is.
    s.controls_ = Json(a);
    s.logger_.blue("controls=" + a.dump());
    return json();
  });
  sync("errorManager.getAsync", [](PluginSource& s, const json&) { return json(s.errorText_); });
  sync("errorManager.setAsync", [](PluginSource& s, const json& a) {
    s.errorText_ = textArg(a);
    return json();
  });
  sync("getLanguageAsync", [](PluginSource&, const json&) { return json(lang().langName); });
  async("showActionsDialogAsync", [](PluginSource& s, json a) -> Task<json> {
    if (!s.env().showActions) throw std::runtime_error("No action menu can be shown here");
    std::optional<std::pair<double, double>> pos;
    // A tap position is used only when tapPos is a list of exactly two numbers; otherwise the menu
    // opens without one and no error is raised.
    if (a.is_object() && a.contains("tapPos") && a["tapPos"].is_array() &&
        a["tapPos"].size() == 2 && a["tapPos"][0].is_number() && a["tapPos"][1].is_number())
      pos = std::make_pair(a["tapPos"][0].get<double>(), a["tapPos"][1].get<double>());
    // The actions come from actionsFromSnippet with an empty snippet.
    auto building = s.actionsFromSnippet("");
    auto actions = co_await building;
    std::weak_ptr<js::VeskJsProxy> proxy = s.proxy_;
    Logger* logger = &s.logger_;
    LifetimeToken alive = s.lifetime_.token();
    // On close, the log line is written only while the source lives, since logger points into it.
    // The script's 'actionsPool' is deleted whenever the engine still exists.
    s.env().showActions(std::move(actions), pos, [proxy, logger, alive] {
      if (alive) logger->green("free actions pool");
      if (auto p = proxy.lock())
        p->runCodeInAsyncFunc("marrowdeck._poolManager.deletePool('actionsPool');").detach();
    });
    co_return json();
  });
  sync("closeActionsDialogAsync", [](PluginSource& s, const json&) {
    if (s.env().closeActions) s.env().closeActions();
    return json();
  });
  async("toThisSourceAsync", [](PluginSource& s, json) -> Task<json> {
    if (!s.env().toSource) throw std::runtime_error("Sources cannot be switched here");
    auto switching = s.env().toSource(s.sourceId());
    co_await switching;
    co_return json();
  });
  sync("showSnackBarAsync", [](PluginSource& s, const json& a) {
    std::string message = textArg(keyOf(a, "message"));
    // Where there is no snack bar, the message only goes to the log.
    if (s.env().showSnackBar)
      s.env().showSnackBar(message);
    else
      s.logger_.log("Notification: " + message);
    return json();
  });
  async("reloadFsSourceAsync", [](PluginSource& s, json) -> Task<json> {
    if (!s.env().reloadFsSource) throw std::runtime_error("There is no local source here");
    auto reloading = s.env().reloadFsSource();
    co_await reloading;
    co_return json();
  });
  sync("updateAppStateAsync", [](PluginSource& s, const json&) {
    if (s.env().updateAppState) s.env().updateAppState();
    return json();
  });
  sync("readAssetAsync", [](PluginSource& s, const json& a) {
    // Fails without the "read" permission. The path is passed through confinedPath with the assets
    // directory before anything is read.
    if (!s.permissions().count(PluginPermissions::read))
      throw std::runtime_error("The plugin has no \"read\" permission");
    auto path = confinedPath(assetsDir(), textArg(keyOf(a, "path")));
    auto read = readWholeFile(path.string());
    if (!read.ok()) throw std::runtime_error("Cannot read the asset: " + read.error);
    return json(*read.text);
  });

  // ---- files and downloads ----
  for (auto& [name, fn] : DownloadHostFunctions::all()) async(name, std::move(fn));

  // ---- web views: none on this platform ----
  auto noWebView = [&](const std::string& name, std::function<json()> answer) {
    // Copies of name and answer go into each handler. Every call is logged. A handler with an
    // answer returns it; one without fails.
    sync("WebView." + name, [name, answer](PluginSource& s, const json&) {
      s.logger_.log("WebView." + name);
      if (answer) return answer();
      throw std::runtime_error("There is no web view in this player");
    });
  };
  // The script is told that web views are unsupported and that the view is null; the other
  // web-view channels fail when called.
  noWebView("isSupportedAsync", [] { return json(false); });
  noWebView("isNullAsync", [] { return json(true); });
  for (const char* name : {"runJavaScriptReturningResultAsync", "currentUrlAsync",
                           "cookieManager.clearCookiesAsync", "cookieManager.hasCookiesAsync",
                           "cookieManager.getCookiesAsync", "cookieManager.setCookiesAsync"})
    noWebView(name, nullptr);

  // All registrations are posted at once and answered in one pass of the
  // worker's inbox: one round trip instead of one per channel. The worker
  // reads its inbox in order, so they are in place before the script loads.
  std::vector<Task<void>> registrations;
  registrations.reserve(fns.size());
  for (auto& [name, fn] : fns)
    registrations.push_back(source.proxy_->onMessage(name, std::move(fn)));
  auto all = whenAll(std::move(registrations));
  co_await all;
}

}  // namespace tw
