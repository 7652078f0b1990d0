#pragma once
// What a source lists: playable tracks (MusicItem) and groups (GroupItem:
// albums, artists, playlists, a plugin's folders). Items are shared between
// pages, the queue and selections, and are compared by object identity, so
// they always live in shared_ptrs.

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/model/tags.h"

namespace tw {

using Json = nlohmann::ordered_json;

class Item {
 public:
  virtual ~Item() = default;

  // Unique within the item's source.
  virtual const std::string& id() const = 0;
  virtual std::string title() const = 0;
  virtual std::optional<std::string> subtitle() const = 0;
  virtual const std::string& sourceId() const = 0;
  virtual const std::optional<PictureRef>& picture() const = 0;
  virtual void setPicture(std::optional<PictureRef> picture) = 0;
  virtual Json toJson() const = 0;
  // The line written to logs.
  virtual std::string toString() const = 0;

  // A picture in memory or known to exist at its source.
  bool hasPicture() const;

 protected:
  Item() = default;
  Item(const Item&) = default;
  Item& operator=(const Item&) = default;
};

std::ostream& operator<<(std::ostream& out, const Item& item);

// No recording lasts a year: a longer duration is a damaged value (a crafted
// header, a broken cache entry) and is treated as unknown, which also keeps
// every sum and conversion of durations in range.
inline constexpr std::chrono::seconds kMaxTrackDuration{365LL * 24 * 3600};

// Whole seconds as a duration; 0 (unknown) when negative or beyond
// kMaxTrackDuration.
std::chrono::microseconds durationFromSeconds(long long seconds);

class MusicItem : public Item {
 public:
  struct Fields {
    std::string id = {};
    // With its dot (".mp3"); empty when not known.
    std::string extension = {};
    // Replaces the computed subtitle when set.
    std::optional<std::string> subtitle = {};
    std::optional<std::string> filepath = {};
    std::optional<std::string> url = {};
    std::optional<std::string> thumbnailUrl = {};
    // A JSON object the owning source attaches and gets back untouched.
    std::optional<Json> props = {};
    std::chrono::microseconds duration{0};
    Tags tags = {};
    std::string sourceId = {};
    std::optional<std::string> artistId = {};
    std::optional<std::string> albumId = {};
  };

  MusicItem() = default;
  explicit MusicItem(Fields fields) : f_(std::move(fields)) {}

  // A local file: id and filepath are the path, source "FsSource", artist and
  // album ids are the tag texts.
  static std::shared_ptr<MusicItem> fromFile(const std::string& path, Tags tags);
  // Stands in where a track is required and there is none.
  static std::shared_ptr<MusicItem> dummy();
  // The source id is always the caller's. Throws std::invalid_argument naming
  // the field when "id" is missing or a field has the wrong type.
  static std::shared_ptr<MusicItem> fromJson(const Json& json, const std::string& sourceId);

  const std::string& id() const override { return f_.id; }
  std::string title() const override;
  // The explicit subtitle, else "M:SS · artist" (just the artist for 0:00).
  std::optional<std::string> subtitle() const override;
  const std::string& sourceId() const override { return f_.sourceId; }
  const std::optional<PictureRef>& picture() const override { return f_.tags.picture; }
  void setPicture(std::optional<PictureRef> picture) override {
    f_.tags.picture = std::move(picture);
  }
  Json toJson() const override;
  std::string toString() const override;

  const Fields& fields() const { return f_; }
  const std::string& extension() const { return f_.extension; }
  const std::optional<std::string>& filepath() const { return f_.filepath; }
  const std::optional<std::string>& url() const { return f_.url; }
  const std::optional<std::string>& thumbnailUrl() const { return f_.thumbnailUrl; }
  const std::optional<Json>& props() const { return f_.props; }
  std::chrono::microseconds duration() const { return f_.duration; }
  const Tags& tags() const { return f_.tags; }
  Tags& tags() { return f_.tags; }
  const std::optional<std::string>& artistId() const { return f_.artistId; }
  const std::optional<std::string>& albumId() const { return f_.albumId; }

  void setSubtitle(std::optional<std::string> subtitle) { f_.subtitle = std::move(subtitle); }
  void setUrl(std::optional<std::string> url) { f_.url = std::move(url); }
  void setThumbnailUrl(std::optional<std::string> url) { f_.thumbnailUrl = std::move(url); }
  // A negative or implausibly long duration (see kMaxTrackDuration) is stored
  // as 0, unknown.
  void setDuration(std::chrono::microseconds duration);
  void setTags(Tags tags) { f_.tags = std::move(tags); }
  void setSourceId(std::string sourceId) { f_.sourceId = std::move(sourceId); }

  // Takes over every field of `other`; this object stays the one others hold.
  void set(const MusicItem& other) { f_ = other.f_; }

  // Derived values; the fallbacks come from the current text table.
  std::string artistName() const;
  std::string album() const;
  // "M:SS", "0:00" when not known.
  std::string time() const;
  long long durationInSeconds() const;

  // The file cache's entry of a local track: {<file name>: {title, artist,
  // album, year, track, genre, duration, hasPicture, extension}}. Throws
  // std::logic_error when there is no filepath.
  Json toFilepathKeyMap() const;

 private:
  Fields f_;
};

class GroupItem : public Item {
 public:
  struct Fields {
    std::string id = {};
    std::string title = {};
    std::optional<std::string> subtitle = {};
    std::optional<std::string> thumbnailUrl = {};
    std::optional<Json> props = {};
    std::optional<PictureRef> picture = {};
    std::string sourceId = {};
  };

  GroupItem() = default;
  explicit GroupItem(Fields fields) : f_(std::move(fields)) {}

  // Throws std::invalid_argument naming the field when "id" or "title" is
  // missing or a field has the wrong type.
  static std::shared_ptr<GroupItem> fromJson(const Json& json, const std::string& sourceId);

  const std::string& id() const override { return f_.id; }
  std::string title() const override { return f_.title; }
  std::optional<std::string> subtitle() const override { return f_.subtitle; }
  const std::string& sourceId() const override { return f_.sourceId; }
  const std::optional<PictureRef>& picture() const override { return f_.picture; }
  void setPicture(std::optional<PictureRef> picture) override { f_.picture = std::move(picture); }
  Json toJson() const override;
  // "GroupItem: " + JSON.
  std::string toString() const override;

  const Fields& fields() const { return f_; }
  const std::optional<std::string>& thumbnailUrl() const { return f_.thumbnailUrl; }
  const std::optional<Json>& props() const { return f_.props; }

  void setTitle(std::string title) { f_.title = std::move(title); }
  void setSubtitle(std::optional<std::string> subtitle) { f_.subtitle = std::move(subtitle); }
  void setThumbnailUrl(std::optional<std::string> url) { f_.thumbnailUrl = std::move(url); }
  void setSourceId(std::string sourceId) { f_.sourceId = std::move(sourceId); }

 private:
  Fields f_;
};

// An item with its position in the list that shows it. Equal only when the
// index matches and both hold the very same item object.
struct IndexedItem {
  int index = 0;
  std::shared_ptr<Item> item = {};

  bool operator==(const IndexedItem& other) const {
    return index == other.index && item == other.item;
  }
  // {"index", "item"}.
  Json toJson() const;
};

// A multiple selection: for each selectable list, by its key (the decimal
// section index, "-1" for the play queue), the selected items. Kept in the
// order the lists were first selected in.
using SelectionMap = std::vector<std::pair<std::string, std::vector<IndexedItem>>>;

}  // namespace tw

template <>
struct std::hash<tw::IndexedItem> {
  std::size_t operator()(const tw::IndexedItem& v) const noexcept {
    const std::size_t a = std::hash<int>{}(v.index);
    const std::size_t b = std::hash<const tw::Item*>{}(v.item.get());
    return a ^ (b + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
  }
};
