/*
 * Presents one music folder as a source with four browse tabs and a search, each kept as its own
 * page stack in pageStacks_ keyed by tab name. Loading lists the folder in the background, or uses
 * a list given to setFileList, and reads the tracks through loader_. Then loadCurrPage fills the
 * current stack's top page from musicItems(): the sorted track list, a sorted group list, a group
 * page or search results. The sort choice and the group identity live as strings in each page's
 * props, so a page can be rebuilt from its props and the current tracks alone. Changes reach the
 * view through notify_, either from updateCurrPage, which also bumps reloadCount, or from
 * setShowPreloader_n.
 */
#include "library/fs_source/fs_source.h"

#include <glib.h>

#include <filesystem>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <unordered_map>

#include "core/async/main_loop.h"
#include "core/config/config.h"
#include "core/texts/lang.h"
#include "library/cache/track_info_cache.h"
#include "library/fs/files.h"

namespace tw {

namespace {

// Keys in page props. groupId marks a group page and names its group ("albums__Blue"); sortBy
// holds the chosen order; sortItems holds the menu offered.
constexpr const char* kGroupIdProp = "groupId";
constexpr const char* kSortByProp = "sortBy";
constexpr const char* kSortItemsProp = "sortItems";

// Stored as JSON so buildSortItems can read the menu back from the page; entries with an unknown
// sortBy are dropped there.
Json sortItemsJson(const FsSource::SortItems& items) {
  Json list = Json::array();
  for (const auto& [by, text] : items)
    list.push_back(Json{{"sortBy", std::string(toString(by))}, {"title", text}});
  return list;
}

// True when no byte has its high bit set, so an empty string counts as ASCII.
bool isAscii(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; });
}

// Upper-cased for ordering by character codes. Most titles are ASCII: those
// skip the Unicode tables.
std::string upperText(const std::string& text) {
  // The key is compared in std::string byte order, so "apple" and "Banana" become "APPLE" <
  // "BANANA". Text that is not valid UTF-8 is returned as it is and sorts by its raw bytes.
  if (isAscii(text)) {
    std::string out = text;
    for (char& c : out) c = g_ascii_toupper(c);
    return out;
  }
  if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return text;
  gchar* upper = g_utf8_strup(text.data(), static_cast<gssize>(text.size()));
  std::string out(upper);
  g_free(upper);
  return out;
}

// Case-folded for case-insensitive matching.
std::string foldText(const std::string& text) {
  // Built like upperText: ASCII is lower-cased byte by byte, invalid UTF-8 is left unchanged,
  // anything else gets GLib case folding. So "Rock" and "ROCK" both give "rock".
  if (isAscii(text)) {
    std::string out = text;
    for (char& c : out) c = g_ascii_tolower(c);
    return out;
  }
  if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return text;
  gchar* folded = g_utf8_casefold(text.data(), static_cast<gssize>(text.size()));
  std::string out(folded);
  g_free(folded);
  return out;
}

FsSource::SortItems titleSortItems() {
  // Both entries show the same Title text and differ only in direction.
  return {{SortBy::titleAsc, lang().Title}, {SortBy::titleDesc, lang().Title}};
}

}  // namespace

// fetchFiles_ starts as a scan of the folder for .mp3 and .m4a files; setFileList can swap it for
// a fixed list.
FsSource::FsSource(std::string sourceId, Folders folders, QueueCommands& queue, Config& config,
                   std::function<Task<void>()> reloadFsSource, std::function<Task<void>()> toSource,
                   std::function<void()> notify)
    : sourceId_(std::move(sourceId)),
      folders_(std::move(folders)),
      queue_(queue),
      config_(config),
      reloadFsSource_(std::move(reloadFsSource)),
      toSource_(std::move(toSource)),
      notify_(std::move(notify)),
      fetchFiles_([](const std::string& dir) { return fetchMusicFiles(dir); }),
      loader_(config.cachedInfoFilepath()),
      tabKeys_{kAll, kPlaylists, kArtists, kAlbums},
      searchTabKeys_{kAll, kPlaylists, kArtists, kAlbums},
      logger_("📂 " + sourceId_ + ": ") {
  // Built in the body because the playlists root page's button captures this.
  pageStacks_ = makeEmptyPageStacks();
  // When the loader reports durations, the current page is rebuilt with them and redrawn.
  loader_.setOnDurationsFound([this] {
    loadCurrPage();
    updateCurrPage();
  });
}

FsSource::~FsSource() {
  // The callback is cleared first, so a late duration report can't rebuild pages of a destroyed
  // source. The stacks hold pages whose buttons capture this.
  loader_.setOnDurationsFound({});
  for (auto& [key, stack] : pageStacks_) stack.clear();
}

// ---- state ---------------------------------------------------------------

FsSource::PageStacks FsSource::makeEmptyPageStacks() const {
  // One root page per key, each pushed as the only page of its stack.
  PageStacks stacks;
  auto make = [&](const std::string& key, const std::string& title) {
    auto page = newMusicPage(title);
    stacks[key].push(page);
    return page;
  };
  auto all = make(kAll, lang().Tracks);
  // The All tab gets a shuffle button and title ascending as its default order, and offers both
  // title and duration orders.
  all->actionBtnDescr = shuffleButton();
  all->props[kSortByProp] = std::string(toString(SortBy::titleAsc));
  all->props[kSortItemsProp] = sortItemsJson({{SortBy::titleAsc, lang().Title},
                                              {SortBy::titleDesc, lang().Title},
                                              {SortBy::durationAsc, lang().Duration},
                                              {SortBy::durationDesc, lang().Duration}});
  auto playlists = make(kPlaylists, lang().Playlists);
  playlists->actionBtnDescr = ActionBtnDescr{std::nullopt, IconName::plus,
                                             [this] {
                                               // The dialog opener may be unset; the button then
                                               // does nothing.
                                               if (openCreatePlaylistDialog_)
                                                 openCreatePlaylistDialog_();
                                             },
                                             lang().New_playlist};
  playlists->props[kSortByProp] = std::string(toString(SortBy::titleAsc));
  playlists->props[kSortItemsProp] = sortItemsJson(titleSortItems());
  for (const auto& [key, title] :
       {std::pair<const char*, std::string>{kArtists, lang().Artists}, {kAlbums, lang().Albums}}) {
    auto page = make(key, title);
    page->props[kSortByProp] = std::string(toString(SortBy::titleAsc));
    page->props[kSortItemsProp] = sortItemsJson(titleSortItems());
  }
  // The search root has no sort props, so sortedItemList leaves results in match order.
  make(kSearch, lang().Search);
  return stacks;
}

ActionBtnDescr FsSource::shuffleButton() const {
  return ActionBtnDescr{std::nullopt, IconName::shuffle,
                        [this] {
                          auto shuffling = queue_.shuffleQueue();
                          // The shuffle task is detached; nothing waits for it or sees its result.
                          shuffling.detach();
                        },
                        lang().kb__shuffle};
}

void FsSource::onLangSwitched() {
  // The pages keep the texts they were made with: take the new ones from
  // fresh pages, then load the current page again (its header and tabs).
  auto fresh = makeEmptyPageStacks();
  // Only root pages take the new title, sort menu and button name. Pages above the root keep their
  // old titles, except modify-playlist pages, which are retitled in place.
  for (auto& [key, stack] : pageStacks_) {
    if (stack.empty()) continue;
    auto root = std::static_pointer_cast<MusicPageDescr>(stack.pages().front());
    auto made = std::static_pointer_cast<MusicPageDescr>(fresh.at(key).top());
    root->title = made->title;
    if (made->props.contains(kSortItemsProp))
      root->props[kSortItemsProp] = made->props[kSortItemsProp];
    if (root->actionBtnDescr && made->actionBtnDescr)
      root->actionBtnDescr->name = made->actionBtnDescr->name;
    for (const auto& page : stack.pages()) {
      auto music = std::static_pointer_cast<MusicPageDescr>(page);
      if (music->isModifyPlaylist) music->title = lang().Modify_playlist;
    }
  }
  // The fresh stacks served only as a source of texts.
  for (auto& [key, stack] : fresh) stack.clear();
  // A modify-playlist page is not reloaded, only redrawn.
  if (!currMusicPage()->isModifyPlaylist) loadCurrPage();
  updateCurrPage();
}

void FsSource::resetPageStacks() {
  // The old pages are cleared before the new stacks replace them.
  for (auto& [key, stack] : pageStacks_) stack.clear();
  pageStacks_ = makeEmptyPageStacks();
}

std::shared_ptr<MusicPageDescr> FsSource::newMusicPage(std::string title) const {
  return std::make_shared<MusicPageDescr>(std::move(title),
                                          std::vector<SectionDescr>{SectionDescr{}});
}

PageStack& FsSource::currStack() {
  auto it = pageStacks_.find(currKey_);
  // Every key is set up by makeEmptyPageStacks, so a miss means currKey_ holds a key that no stack
  // was made for.
  if (it == pageStacks_.end()) throw std::logic_error("Unexpected page key: " + currKey_);
  return it->second;
}

const PageStack& FsSource::currStack() const {
  auto it = pageStacks_.find(currKey_);
  if (it == pageStacks_.end()) throw std::logic_error("Unexpected page key: " + currKey_);
  return it->second;
}

std::shared_ptr<MusicPageDescr> FsSource::currMusicPage() const {
  // Each page this file pushes comes from newMusicPage or search, so the cast is to the type those
  // make.
  return std::static_pointer_cast<MusicPageDescr>(currStack().top());
}

std::shared_ptr<PageDescr> FsSource::currPage() const {
  return currStack().top();
}

const std::vector<std::shared_ptr<PageDescr>>& FsSource::currPageStack() const {
  return currStack().pages();
}

void FsSource::setShowPreloader_n(bool value) {
  // Each call notifies, so a true/false pair around synchronous work notifies twice.
  isShowPreloader_ = value;
  if (notify_) notify_();
}

void FsSource::makePlaylistHandler() {
  // A new handler on every call. Its callbacks rebuild and redraw the current page, and with no
  // playlists folder it gets an empty path.
  playlistHandler_ = std::make_unique<PlaylistHandler>(
      config_, folders_.playlists.value_or(""), [this] { loadCurrPage(); },
      [this] { updateCurrPage(); },
      [this](const std::string& text) {
        if (showNotice_) showNotice_(text);
      });
}

PlaylistHandler& FsSource::playlistHandler() {
  // Made on first use if no load has made one yet.
  if (!playlistHandler_) makePlaylistHandler();
  return *playlistHandler_;
}

void FsSource::setDurationProbe(MusicFolderLoader::DurationProbe probe) {
  loader_.setDurationProbe(std::move(probe));
}

void FsSource::setFileList(std::vector<std::string> files) {
  // Ignores the folder asked for and returns a copy of the same list on each listing.
  fetchFiles_ = [files = std::move(files)](const std::string&) { return files; };
}

void FsSource::useOnlyTracksTab() {
  tabKeys_ = {kAll};
  searchTabKeys_ = {kAll};
  currTabIdx_ = 0;
  currSearchTabIdx_ = 0;
  // A search in progress stays open; any other view jumps to the tracks tab.
  if (currKey_ != kSearch) currKey_ = kAll;
}

bool FsSource::hasTab(const std::string& key) const {
  return std::find(tabKeys_.begin(), tabKeys_.end(), key) != tabKeys_.end();
}

bool FsSource::deleteCachedFilesInfoConfig() {
  // A new cache object on the configured path. A failure is logged here as well as inside
  // deleteCachedInfoFile.
  if (TrackInfoCache(config_.cachedInfoFilepath()).deleteCachedInfoFile()) return true;
  logger_.error("Error deleting cached info files config");
  return false;
}

// ---- loading -------------------------------------------------------------

std::optional<std::string> FsSource::scannableDir() const {
  std::error_code ec;
  // nullopt when no music folder is set or it is not a directory; a status error counts as not
  // one.
  if (!folders_.music || !std::filesystem::is_directory(*folders_.music, ec)) return std::nullopt;
  return folders_.music;
}

Task<std::vector<std::string>> FsSource::fetchFileListAsync(std::string dir) const {
  // Listing a large folder takes a while: never on the UI thread.
  auto listing =
      runInBackground([fetch = fetchFiles_, dir = std::move(dir)] { return fetch(dir); });
  co_return co_await listing;
}

Task<void> FsSource::loadMusicItemsAsync(std::string dir, std::vector<std::string> files) {
  auto loading = loader_.loadMusicItemsAsync(std::move(dir), std::move(files));
  co_await loading;
  // The reader marks every local file as the main source's; the temporary
  // source must get its own tracks back from playback.
  for (auto& item : loader_.items())
    if (item->sourceId() != sourceId_) item->setSourceId(sourceId_);
}

void FsSource::checkEmpty(const std::string& dir) {
  // Only sets the text; callers clear errorText_ before loading.
  if (!musicItems().empty()) return;
  errorText_ = fillPlaceholder(lang().phrase__no_music_in_folder, dir);
  logger_.warn(errorText_);
}

Task<void> FsSource::chooseSourceAsync() {
  logger_.log("chooseSourceAsync");
  auto dir = scannableDir();
  if (!dir) co_return;
  errorText_.clear();
  makePlaylistHandler();
  LifetimeToken alive = lifetime_.token();
  auto listing = fetchFileListAsync(*dir);
  auto files = co_await listing;
  // Checked after the listing: if this source was destroyed during the await, nothing of it is
  // touched.
  if (!alive) co_return;
  // An unchanged listing skips loading. Choosing the same unchanged folder again only rebuilds the
  // page from the tracks already loaded.
  if (files != fileList_) {
    fileList_ = files;
    auto loading = loadMusicItemsAsync(*dir, std::move(files));
    co_await loading;
  }
  // While the loader is still working, an empty list may only mean not loaded yet, so no
  // empty-folder message is set then.
  if (!loader_.isLoading()) checkEmpty(*dir);
  loadCurrPage();
}

Task<void> FsSource::reloadAsync() {
  auto dir = scannableDir();
  if (!dir) co_return;
  errorText_.clear();
  makePlaylistHandler();
  LifetimeToken alive = lifetime_.token();
  auto listing = fetchFileListAsync(*dir);
  auto files = co_await listing;
  if (!alive) co_return;
  fileList_ = std::move(files);
  // Passed by value, so fileList_ keeps the listing for chooseSourceAsync to compare against.
  auto loading = loadMusicItemsAsync(*dir, fileList_);
  co_await loading;
  checkEmpty(*dir);
  currMusicPage()->reloadCount++;
  // The preloader is shown for the rebuild, which notifies once before it and once after.
  setShowPreloader_n(true);
  loadCurrPage();
  setShowPreloader_n(false);
}

Task<void> FsSource::reinitAsync() {
  currTabIdx_ = 0;
  // Back to the first tab with fresh stacks, so group pages and sort choices made earlier are
  // dropped.
  currKey_ = tabKeys_.front();
  resetPageStacks();
  auto reloading = reloadAsync();
  co_await reloading;
}

// ---- pages ---------------------------------------------------------------

void FsSource::updateCurrPage() {
  currMusicPage()->reloadCount++;
  if (notify_) notify_();
}

void FsSource::loadCurrPage() {
  auto page = currMusicPage();
  // Modify-playlist pages are never rebuilt here.
  if (page->isModifyPlaylist) return;
  if (currKey_ == kAll) {
    page->title = lang().Tracks;
    // The All tab ignores stack depth: its top page is always the whole track list.
    std::vector<std::shared_ptr<Item>> items(musicItems().begin(), musicItems().end());
    page->setFirstItemlist(sortedItemList(*page, std::move(items)));
    return;
  }
  auto& stack = currStack();
  // At the root, search reruns the last query on the current search tab and replaces the page; the
  // other tabs list their groups.
  if (stack.size() == 1) {
    if (currKey_ == kSearch) {
      stack.replaceTop(search(lastSearched_, searchTabKeys_.at(currSearchTabIdx_)));
      return;
    }
    page->title = currKey_ == kPlaylists ? lang().Playlists
                  : currKey_ == kAlbums  ? lang().Albums
                                         : lang().Artists;
    auto groups = getGroupList(currKey_);
    page->setFirstItemlist(sortedItemList(*page, {groups.begin(), groups.end()}));
    return;
  }
  // Deeper pages are group pages. If the group is gone, the page is popped and loading repeats,
  // which ends because a root always loads: a page for a deleted playlist "x" falls back to the
  // playlists list.
  if (!loadGroupPage(*page)) {
    // The group went away (deleted or renamed elsewhere): show what was below.
    logger_.warn("Group page without its group, going back: " +
                 page->props.value(kGroupIdProp, std::string()));
    stack.pop();
    loadCurrPage();
  }
}

bool FsSource::loadGroupPage(MusicPageDescr& page) {
  auto found = page.props.find(kGroupIdProp);
  // A page without a string groupId is treated like a missing group, so loadCurrPage pops it.
  if (found == page.props.end() || !found->is_string()) return false;
  const std::string id = found->get<std::string>();
  // splitGroupId splits at the first "__", so "artists__A__B" gives category "artists" and name
  // "A__B".
  auto [category, name] = splitGroupId(id);
  auto groups = getGroupList(category);
  auto group =
      std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g->id() == id; });
  // The id must still be in the current group list; a renamed or deleted group fails here.
  if (group == groups.end()) return false;

  auto tracks = tracklistFromGroup(name, category);
  page.setFirstItemlist(sortedItemList(page, {tracks.begin(), tracks.end()}));
  PageHeaderDescr header;
  header.title = (*group)->title();
  header.subtitle =
      lang().countOf(tracks.size(), lang().songs__one, lang().songs__few, lang().songs);
  header.picture = (*group)->picture();
  header.actionBtnDescr = ActionBtnDescr{std::nullopt, IconName::dots_three_vertical,
                                         [this, g = *group] {
                                           if (openItemDialog_)
                                             openItemDialog_(IndexedItem{-1, g}, 0);
                                         },
                                         lang().More_actions};
  page.wrapper = std::move(header);
  page.actionBtnDescr = shuffleButton();
  if (currKey_ == kPlaylists) {
    // Playlist pages also load the playlist into the handler. The file is read, and the entries
    // that getNotFoundMisFilesInPlaylist reports against the loaded tracks go to
    // dropMissingEntries.
    auto& handler = playlistHandler();
    handler.loadPlaylist(name, tracks);
    const M3uRead read = handler.fsPlaylist().readPlaylist(name);
    handler.dropMissingEntries(
        name, read, handler.fsPlaylist().getNotFoundMisFilesInPlaylist(read.entries, musicItems()),
        tracks);
  }
  return true;
}

std::vector<std::shared_ptr<Item>> FsSource::sortedItemList(
    const MusicPageDescr& page, std::vector<std::shared_ptr<Item>> items) const {
  auto found = page.props.find(kSortByProp);
  // A missing, non-string or unknown sortBy leaves the items in the order given.
  if (found == page.props.end() || !found->is_string()) return items;
  auto sortBy = parseSortBy(found->get<std::string>());
  if (!sortBy) return items;
  if (*sortBy == SortBy::titleAsc || *sortBy == SortBy::titleDesc) {
    // The favourites stay on top in either direction.
    const std::string favourites = std::string(kPlaylists) + "__" + FsPlaylist::kFavourites;
    // The favourites playlist moves to the front in either direction. Only the items from rest
    // onward are sorted and written back there.
    auto rest = std::stable_partition(items.begin(), items.end(), [&](const auto& item) {
      return dynamic_cast<const GroupItem*>(item.get()) && item->id() == favourites;
    });
    std::vector<std::pair<std::string, std::shared_ptr<Item>>> keyed;
    keyed.reserve(static_cast<size_t>(items.end() - rest));
    for (auto it = rest; it != items.end(); ++it)
      keyed.emplace_back(upperText((*it)->title()), std::move(*it));
    const bool asc = *sortBy == SortBy::titleAsc;
    auto before = [asc](const auto& a, const auto& b) {
      return asc ? a.first < b.first : b.first < a.first;
    };
    // Tracks arrive sorted by title from every load: nothing to do then.
    if (!std::is_sorted(keyed.begin(), keyed.end(), before))
      std::stable_sort(keyed.begin(), keyed.end(), before);
    for (auto& [key, item] : keyed) *rest++ = std::move(item);
    return items;
  }
  auto duration = [](const std::shared_ptr<Item>& item) {
    auto* track = dynamic_cast<const MusicItem*>(item.get());
    // Items that are not tracks count as zero length, so groups go first ascending and last
    // descending.
    return track ? track->duration() : std::chrono::microseconds{0};
  };
  const bool asc = *sortBy == SortBy::durationAsc;
  // Stable, so equal durations keep the order they came in.
  std::stable_sort(items.begin(), items.end(), [&](const auto& a, const auto& b) {
    return asc ? duration(a) < duration(b) : duration(b) < duration(a);
  });
  return items;
}

std::optional<SortBy> FsSource::getSortBy() const {
  const auto& props = currPage()->props;
  auto found = props.find(kSortByProp);
  if (found == props.end() || !found->is_string()) return std::nullopt;
  return parseSortBy(found->get<std::string>());
}

FsSource::SortItems FsSource::buildSortItems() const {
  SortItems items;
  const auto& props = currPage()->props;
  auto found = props.find(kSortItemsProp);
  if (found == props.end() || !found->is_array()) return items;
  for (const auto& entry : *found) {
    auto by = parseSortBy(entry.value("sortBy", std::string()));
    if (by) items.emplace_back(*by, entry.value("title", std::string()));
  }
  return items;
}

void FsSource::setSortItem(SortBy value) {
  // Choosing the order already set does nothing; otherwise the page is rebuilt and redrawn.
  if (getSortBy() == value) return;
  currPage()->props[kSortByProp] = std::string(toString(value));
  loadCurrPage();
  updateCurrPage();
}

// ---- groups --------------------------------------------------------------

std::pair<std::string, std::string> FsSource::splitGroupId(const std::string& id) {
  auto pos = id.find("__");
  // Ids without "__" are rejected with invalid_argument.
  if (pos == std::string::npos) throw std::invalid_argument("Wrong group id: \"" + id + "\"");
  return {id.substr(0, pos), id.substr(pos + 2)};
}

std::vector<std::shared_ptr<GroupItem>> FsSource::getGroupList(const std::string& category) const {
  std::vector<std::string> names;
  std::unordered_map<std::string, std::optional<PictureRef>> pictures;
  if (category == kPlaylists) {
    // Playlists are read from the folder on every call, with each picture looked up among the
    // loaded tracks.
    FsPlaylist fsPlaylist(folders_.playlists.value_or(""));
    names = fsPlaylist.getPlaylists();
    for (const auto& name : names)
      pictures[name] = fsPlaylist.getPlaylistPicture(name, musicItems());
  } else if (category == kAlbums || category == kArtists) {
    const bool albums = category == kAlbums;
    pictures.reserve(1024);
    for (const auto& track : musicItems()) {
      std::string name = albums ? track->album() : track->artistName();
      // The first track with a name fixes that name's place and picture. A later track of the same
      // album with a picture gives none if the first track had none.
      auto [it, added] = pictures.try_emplace(std::move(name), std::nullopt);
      if (!added) continue;
      names.push_back(it->first);
      if (track->hasPicture()) it->second = track->picture();
    }
  } else if (category == kSearch) {
    // For search, names stays empty, so the result is an empty list.
    logger_.error("not implemented");
  }

  bool hasFavourites = false;
  std::vector<std::pair<std::string, std::string>> keyed;
  for (auto& name : names) {
    // The favourites playlist is kept out of the sort and put first.
    if (name == FsPlaylist::kFavourites) {
      hasFavourites = true;
      continue;
    }
    keyed.emplace_back(upperText(name), name);
  }
  // Sorted by upper-cased name, and stable, so names that differ only in case keep their
  // first-seen order.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> sorted;
  if (hasFavourites) sorted.push_back(FsPlaylist::kFavourites);
  for (auto& [key, name] : keyed) sorted.push_back(name);

  std::vector<std::shared_ptr<GroupItem>> groups;
  for (const auto& name : sorted) {
    GroupItem::Fields f;
    f.id = category + "__" + name;
    f.title = name;
    f.sourceId = sourceId_;
    f.picture = pictures[name];
    groups.push_back(std::make_shared<GroupItem>(std::move(f)));
  }
  return groups;
}

FsSource::Tracks FsSource::tracklistFromGroup(const std::string& name,
                                              const std::string& category) const {
  Tracks tracks;
  if (category == kPlaylists) {
    FsPlaylist fsPlaylist(folders_.playlists.value_or(""));
    // A path held by two tracks maps to the first. Playlist order is kept, paths with no loaded
    // track are skipped, and a repeated path gives repeated rows.
    std::map<std::string, std::shared_ptr<MusicItem>> byPath;
    for (const auto& track : musicItems())
      if (track->filepath()) byPath.emplace(*track->filepath(), track);  // keeps the first
    for (const auto& path : fsPlaylist.getPlaylistFilepaths(name)) {
      auto found = byPath.find(path);
      if (found != byPath.end()) tracks.push_back(found->second);
    }
  } else if (category == kArtists) {
    for (const auto& track : musicItems())
      if (track->artistName() == name) tracks.push_back(track);
  } else if (category == kAlbums) {
    for (const auto& track : musicItems())
      if (track->album() == name) tracks.push_back(track);
  } else {
    // Search and any other category throw.
    throw std::invalid_argument("Unexpected branch: \"" + category + "\"");
  }
  return tracks;
}

FsSource::Tracks FsSource::getTracklistFromGroup(const GroupItem& group) const {
  // The group's title is its name, as getGroupList sets it.
  return tracklistFromGroup(group.title(), splitGroupId(group.id()).first);
}

// ---- navigation ------------------------------------------------------------

std::vector<SourceTab> FsSource::getTabs() const {
  std::vector<SourceTab> tabs;
  // One tab per key, in tabKeys_ order.
  for (const auto& key : tabKeys_) {
    if (key == kAll) tabs.push_back({lang().Tracks, IconName::house});
    if (key == kPlaylists) tabs.push_back({lang().Playlists, IconName::playlist});
    if (key == kArtists) tabs.push_back({lang().Artists, IconName::artist});
    if (key == kAlbums) tabs.push_back({lang().Albums, IconName::vinyl_record});
  }
  return tabs;
}

std::vector<std::string> FsSource::getSearchTabs() const {
  std::vector<std::string> tabs;
  for (const auto& key : searchTabKeys_) {
    if (key == kAll) tabs.push_back(lang().Tracks);
    if (key == kPlaylists) tabs.push_back(lang().Playlists);
    if (key == kArtists) tabs.push_back(lang().Artists);
    if (key == kAlbums) tabs.push_back(lang().Albums);
  }
  return tabs;
}

void FsSource::chooseTab(int index) {
  // An index out of range throws before any state changes.
  if (index < 0 || index >= static_cast<int>(tabKeys_.size()))
    throw std::out_of_range("No tab at index " + std::to_string(index));
  setShowPreloader_n(true);
  currTabIdx_ = index;
  currKey_ = tabKeys_[index];
  loadCurrPage();
  setShowPreloader_n(false);
}

Task<void> FsSource::chooseTabAsync(int index) {
  chooseTab(index);
  co_return;
}

void FsSource::chooseGroupItem(const std::string& id) {
  // The new page starts with the current page's title until loadGroupPage sets its header. A
  // missing group makes loadCurrPage pop it again at once.
  auto page = newMusicPage(currPage()->title);
  page->props[kGroupIdProp] = id;
  currStack().push(page);
  loadCurrPage();
}

Task<void> FsSource::chooseGroupAsync(std::shared_ptr<GroupItem> group) {
  setShowPreloader_n(true);
  chooseGroupItem(group->id());
  setShowPreloader_n(false);
  co_return;
}

NavType FsSource::navType() const {
  if (currKey_ != kSearch) return NavType::tabs;
  // The search root shows the search tabs; a page opened from the results shows none.
  return pageStacks_.at(kSearch).size() == 1 ? NavType::searchTabs : NavType::none;
}

bool FsSource::canBack() const {
  // Search always allows back, since back leaves search from its root.
  return currStack().size() >= 2 || currKey_ == kSearch;
}

bool FsSource::back() {
  auto& stack = currStack();
  // Leaving search returns to the tab last chosen; the search stack keeps its pages.
  if (currKey_ == kSearch && stack.size() == 1) {
    currKey_ = tabKeys_.at(currTabIdx_);
    loadCurrPage();
    return false;
  }
  // true means there is nothing here to go back to.
  if (stack.size() <= 1) return true;
  stack.pop();
  loadCurrPage();
  return false;
}

// ---- search --------------------------------------------------------------

std::shared_ptr<MusicPageDescr> FsSource::search(const std::string& text,
                                                 const std::string& category) const {
  // An empty needle is found in every title, so empty text matches every track.
  const std::string needle = foldText(text);
  auto matches = [&](const std::string& title) {
    return foldText(title).find(needle) != std::string::npos;
  };
  Tracks tracks;
  const auto& index = searchIndex();
  for (size_t i = 0; i < index.foldedTitles.size(); ++i)
    if (index.foldedTitles[i].find(needle) != std::string::npos) tracks.push_back(musicItems()[i]);

  std::vector<std::shared_ptr<Item>> items;
  if (category.empty() || category == kAll) {
    items.assign(tracks.begin(), tracks.end());
  } else if (category == kPlaylists) {
    std::set<std::string> titles;
    for (const auto& track : tracks) titles.insert(track->title());
    for (auto& group : getGroupList(kPlaylists)) {
      bool hit = matches(group->title());
      if (!hit)
        for (const auto& track : tracklistFromGroup(group->title(), kPlaylists))
          if (titles.count(track->title())) {
            hit = true;
            break;
          }
      if (hit) items.push_back(group);
    }
  } else if (category == kArtists || category == kAlbums) {
    // An artist or album matches by its name or by being the artist or album of a matching track.
    const bool albums = category == kAlbums;
    std::set<std::string> names;
    for (const auto& track : tracks) names.insert(albums ? track->album() : track->artistName());
    for (auto& group : getGroupList(category))
      if (matches(group->title()) || names.count(group->title())) items.push_back(group);
  } else {
    throw std::invalid_argument("Wrong search branch: " + category);
  }
  auto page = newMusicPage(lang().Search);
  page->setFirstItemlist(std::move(items));
  return page;
}

Task<void> FsSource::searchAsync(std::string text) {
  setShowPreloader_n(true);
  currKey_ = kSearch;
  // A new query always starts on the first search tab and replaces the search stack's top.
  pageStacks_.at(kSearch).replaceTop(search(text, kAll));
  lastSearched_ = text;
  currSearchTabIdx_ = 0;
  setShowPreloader_n(false);
  co_return;
}

Task<void> FsSource::chooseSearchTabAsync(int index) {
  if (index < 0 || index >= static_cast<int>(searchTabKeys_.size()))
    throw std::out_of_range("No search tab at index " + std::to_string(index));
  setShowPreloader_n(true);
  // Replaces the current stack's top with results of the last query in the chosen category.
  currStack().replaceTop(search(lastSearched_, searchTabKeys_[index]));
  currSearchTabIdx_ = index;
  setShowPreloader_n(false);
  co_return;
}

const FsSource::SearchIndex& FsSource::searchIndex() const {
  const auto& items = musicItems();
  // Rebuilt after every load (the list is replaced as a whole).
  if (index_.generation != loader_.loadGeneration() || index_.items != items.data() ||
      index_.foldedTitles.size() != items.size()) {
    index_.generation = loader_.loadGeneration();
    index_.items = items.data();
    index_.foldedTitles.clear();
    index_.foldedTitles.reserve(items.size());
    for (const auto& track : items) index_.foldedTitles.push_back(foldText(track->title()));
    auto titles = [this](const char* category, std::vector<std::string>& raw,
                         std::vector<std::string>& folded) {
      raw.clear();
      folded.clear();
      for (const auto& group : getGroupList(category)) {
        raw.push_back(group->title());
        folded.push_back(foldText(group->title()));
      }
    };
    titles(kArtists, index_.artistTitles, index_.artistFolded);
    titles(kAlbums, index_.albumTitles, index_.albumFolded);
  }
  return index_;
}

Task<std::optional<std::vector<std::string>>> FsSource::getSuggestionsAsync(std::string text) {
  // Fewer than two characters give no suggestions. Characters are counted as code points for valid
  // UTF-8 and as bytes otherwise, so "é" (two bytes, one character) gives nullopt.
  if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)
          ? g_utf8_strlen(text.data(), static_cast<gssize>(text.size())) < 2
          : text.size() < 2)
    co_return std::nullopt;
  const std::string needle = foldText(text);
  std::vector<std::string> found;
  const auto& index = searchIndex();
  for (size_t i = 0; i < index.foldedTitles.size(); ++i)
    if (index.foldedTitles[i].find(needle) != std::string::npos)
      found.push_back(musicItems()[i]->title());
  for (const auto& group : getGroupList(kPlaylists))  // read from disk: they change by themselves
    if (foldText(group->title()).find(needle) != std::string::npos) found.push_back(group->title());
  // Track titles, playlist names, artist names and album names are appended in that order with no
  // deduplication, so a name shared by a track and an album appears twice.
  for (auto [raw, folded] : {std::pair{&index.artistTitles, &index.artistFolded},
                             std::pair{&index.albumTitles, &index.albumFolded}})
    for (size_t i = 0; i < folded->size(); ++i)
      if ((*folded)[i].find(needle) != std::string::npos) found.push_back((*raw)[i]);
  // Every keystroke asks: the full list only in debug logs.
  logger_.log("Suggestions: " + std::to_string(found.size()));
  if (Logger::isLogDebug) {
    std::string line = "Suggestions:";
    for (const auto& s : found) line += " \"" + s + "\"";
    logger_.debug(line);
  }
  co_return found;
}

// ---- to artist -----------------------------------------------------------

void FsSource::toArtist(const MusicItem& track) {
  const std::string id = std::string(kArtists) + "__" + track.artistName();
  // From search, the artist page goes straight above the results; a page already at depth two is
  // replaced rather than stacked.
  if (currKey_ == kSearch) {
    auto page = newMusicPage(currPage()->title);
    page->props[kGroupIdProp] = id;
    auto& stack = currStack();
    if (stack.size() == 2)
      stack.replaceTop(page);
    else
      stack.push(page);
    loadCurrPage();
    return;
  }
  auto tab = std::find(tabKeys_.begin(), tabKeys_.end(), kArtists);
  if (tab == tabKeys_.end()) {
    logger_.warn("No artists tab for " + id);
    return;
  }
  // Otherwise the view switches to the artists tab, drops one page above its root if there is one,
  // and opens the artist. Without an artists tab, only the warning happens.
  chooseTab(static_cast<int>(tab - tabKeys_.begin()));
  auto& stack = currStack();
  if (stack.size() > 1) stack.pop();
  chooseGroupItem(id);
}

Task<void> FsSource::toArtistAfterToSourceAsync(std::shared_ptr<MusicItem> track) {
  if (toSource_) {
    // Switches to this source first when a switcher was given, then navigates and notifies.
    auto switching = toSource_();
    co_await switching;
  }
  toArtist(*track);
  if (notify_) notify_();
}

// ---- playback --------------------------------------------------------------

Task<PlaybackInput> FsSource::playbackInputAsync(std::shared_ptr<MusicItem> track) {
  // A track without a file makes the task fail instead of yielding an input.
  if (!track->filepath()) throw std::runtime_error("The track has no file: " + track->id());
  co_return PlaybackInput::file(*track->filepath());
}

void FsSource::onDurationLearnt(std::shared_ptr<MusicItem> track) {
  auto dir = folders_.music;
  if (!dir || !track->filepath()) return;
  // Rewriting the cache file is the workers' part.
  runInBackground([cachePath = config_.cachedInfoFilepath(), path = *track->filepath(),
                   seconds = track->durationInSeconds(), dir = *dir,
                   prefix = "📂 " + sourceId_ + ": "] {
    bool updated = TrackInfoCache(cachePath).updateCachedDuration(path, seconds, dir);
    Logger(prefix).log("Is cached info updated: " + std::string(updated ? "true" : "false"));
  }).detach();
}

Task<bool> FsSource::seekAsync(std::int64_t) {
  // Always answers false, for any position.
  co_return false;
}

}  // namespace tw
