/*
 * Builds, reads and writes the model's track and group items. FieldReader wraps one JSON object
 * and turns each missing required field or wrongly typed field into std::invalid_argument prefixed
 * with "<owner>.fromJson:". MusicItem::fromJson and GroupItem::fromJson read through it, and the
 * source id always comes from the caller. toJson writes each unset optional as null, and toString
 * logs that JSON with broken UTF-8 replaced. Durations arriving from JSON, from whole seconds or
 * through setDuration are checked against kMaxTrackDuration, and an implausible one becomes 0,
 * unknown.
 */
#include "core/model/item.h"

#include <cmath>
#include <stdexcept>

#include "core/texts/lang.h"
#include "core/utils/format.h"
#include "core/utils/filenames.h"

namespace tw {

namespace {

// Readers of the JSON forms. Plugins build these objects by hand, so every
// type mismatch names the field it was found in.
class FieldReader {
 public:
  // A non-object is rejected here, so every later lookup can assume an object. json_ is a
  // reference, so the reader must not outlive the Json it was given.
  FieldReader(const Json& json, std::string owner) : json_(json), owner_(std::move(owner)) {
    if (!json_.is_object()) fail("expected an object, got " + std::string(json_.type_name()));
  }

  // Absent and null are both "not set".
  const Json* find(const std::string& key) const {
    auto it = json_.find(key);
    if (it == json_.end() || it->is_null()) return nullptr;
    return &*it;
  }
  // `path` only prefixes the name in messages; the lookup still uses `key` in this object. For
  // example, path "artist." and key "id" report "artist.id".
  std::string requiredText(const std::string& key, const std::string& path = "") const {
    const Json* v = find(key);
    if (!v) fail("\"" + path + key + "\" is missing");
    return text(*v, path + key);
  }
  std::optional<std::string> optionalText(const std::string& key,
                                          const std::string& path = "") const {
    const Json* v = find(key);
    if (!v) return std::nullopt;
    return text(*v, path + key);
  }
  // Returns a copy of the object, not a reference into the parsed JSON.
  std::optional<Json> optionalObject(const std::string& key) const {
    const Json* v = find(key);
    if (!v) return std::nullopt;
    if (!v->is_object()) wrongType(key, "an object", *v);
    return *v;
  }

  // For example, owner "GroupItem" with no title gives: GroupItem.fromJson: "title" is missing.
  [[noreturn]] void fail(const std::string& what) const {
    throw std::invalid_argument(owner_ + ".fromJson: " + what);
  }
  [[noreturn]] void wrongType(const std::string& field, const std::string& expected,
                              const Json& got) const {
    fail("\"" + field + "\" must be " + expected + ", got " + got.type_name());
  }

 private:
  // A number or boolean is never converted to text; it is a type error that names the field.
  std::string text(const Json& v, const std::string& field) const {
    if (!v.is_string()) wrongType(field, "a string", v);
    return v.get<std::string>();
  }

  const Json& json_;
  std::string owner_;
};

// An unset value becomes JSON null, so toJson writes every key whether it is set or not.
Json orNull(const std::optional<std::string>& v) {
  return v ? Json(*v) : Json(nullptr);
}
Json orNull(const std::optional<Json>& v) {
  return v ? *v : Json(nullptr);
}

// Tag texts come from files and may hold broken UTF-8; a log line must not throw.
std::string dumpForLog(const Json& j) {
  // Indent -1 gives one compact line. error_handler_t::replace puts U+FFFD in place of invalid
  // UTF-8 instead of letting dump throw.
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

// A PictureRef that is neither loaded nor tied to a source counts as no picture.
bool Item::hasPicture() const {
  const auto& p = picture();
  return p && (p->isLoaded() || p->source().has_value());
}

std::ostream& operator<<(std::ostream& out, const Item& item) {
  return out << item.toString();
}

// ---- MusicItem ----

std::shared_ptr<MusicItem> MusicItem::fromFile(const std::string& path, Tags tags) {
  Fields f;
  f.id = path;
  f.extension = getExtension(path);
  f.filepath = path;
  // The ids are copied from the tags before the tags are moved into the fields; reversing these
  // steps would read moved-from strings.
  f.artistId = tags.artist;
  f.albumId = tags.album;
  f.tags = std::move(tags);
  f.sourceId = "FsSource";
  return std::make_shared<MusicItem>(std::move(f));
}

std::shared_ptr<MusicItem> MusicItem::dummy() {
  Fields f;
  f.id = "dummy.mp3";
  f.sourceId = "null";
  return std::make_shared<MusicItem>(std::move(f));
}

std::shared_ptr<MusicItem> MusicItem::fromJson(const Json& json, const std::string& sourceId) {
  // An input such as "artist": {"id": "a1", "title": "X"} sets artistId to "a1" and the artist tag
  // to "X". A missing or null artist leaves both unset.
  FieldReader r(json, "MusicItem");
  Fields f;
  f.id = r.requiredText("id");
  f.tags.title = r.optionalText("title");
  // The artist and album arrive as {"id", "title"} objects.
  auto readRef = [&](const std::string& key, std::optional<std::string>& id,
                     std::optional<std::string>& title) {
    const Json* v = r.find(key);
    if (!v) return;
    if (!v->is_object()) r.wrongType(key, "an object", *v);
    FieldReader inner(*v, "MusicItem");
    id = inner.optionalText("id", key + ".");
    title = inner.optionalText("title", key + ".");
  };
  readRef("artist", f.artistId, f.tags.artist);
  readRef("album", f.albumId, f.tags.album);
  // Older plugins send no extension; their tracks are mp3 streams.
  f.extension = r.find("extension") ? r.requiredText("extension") : ".mp3";
  f.subtitle = r.optionalText("subtitle");
  f.thumbnailUrl = r.optionalText("thumbnailUrl");
  f.filepath = r.optionalText("filepath");
  f.url = r.optionalText("url");
  if (const Json* d = r.find("duration")) {
    if (!d->is_number()) r.wrongType("duration", "a number of seconds", *d);
    // For example, 215.4 seconds gives llround(215400000.0) = 215400000 µs. Anything over
    // 31,536,000 seconds is left at 0 without an error.
    const double seconds = d->get<double>();
    // NaN fails the >= test because every comparison with NaN is false, so it is rejected together
    // with negatives; infinities fail isfinite.
    if (!(seconds >= 0) || !std::isfinite(seconds))
      r.fail("\"duration\" must not be negative, got " + d->dump());
    // Beyond the plausible it is unknown (and would not fit in microseconds).
    if (seconds <= static_cast<double>(kMaxTrackDuration.count()))
      f.duration = std::chrono::microseconds(std::llround(seconds * 1e6));
  }
  // Must be an object: an array or a string here is a type error, not an ignored field.
  f.props = r.optionalObject("props");
  f.sourceId = sourceId;
  return std::make_shared<MusicItem>(std::move(f));
}

std::string MusicItem::title() const {
  // The fallback is read from lang() on each call, while the stored tag stays unset.
  return f_.tags.title.value_or(lang().Unknown_Title);
}

std::string MusicItem::artistName() const {
  return f_.tags.artist.value_or(lang().Unknown_artist);
}

std::string MusicItem::album() const {
  return f_.tags.album.value_or(lang().Unknown_Album);
}

std::string MusicItem::time() const {
  return formatDuration(f_.duration);
}

std::optional<std::string> MusicItem::subtitle() const {
  // A set subtitle wins, even an empty one. Otherwise the line is built from time() and
  // artistName(), which falls back to the unknown-artist text.
  if (f_.subtitle) return f_.subtitle;
  return formatBottomLine(time(), artistName());
}

std::chrono::microseconds durationFromSeconds(long long seconds) {
  // Exactly 31,536,000 seconds, one year, passes; 31,536,001 or -1 gives 0.
  if (seconds < 0 || seconds > kMaxTrackDuration.count()) return std::chrono::microseconds(0);
  return std::chrono::seconds(seconds);
}

void MusicItem::setDuration(std::chrono::microseconds duration) {
  // For example, -1 µs or two years is stored as 0, so a duration of 0 always reads as unknown.
  const bool plausible = duration.count() >= 0 && duration <= kMaxTrackDuration;
  f_.duration = plausible ? duration : std::chrono::microseconds(0);
}

long long MusicItem::durationInSeconds() const {
  // duration_cast truncates, so 215.9 s gives 215.
  return std::chrono::duration_cast<std::chrono::seconds>(f_.duration).count();
}

Json MusicItem::toJson() const {
  const Tags& t = f_.tags;
  // Artist and album are nested in the {"id", "title"} shape fromJson reads. Duration is written
  // in whole seconds, so a round trip drops the fraction, and fromJson does not read year, track,
  // genre or hasPicture back.
  return Json{
      {"id", f_.id},
      {"sourceId", f_.sourceId},
      {"title", orNull(t.title)},
      {"subtitle", orNull(f_.subtitle)},
      {"artist", Json{{"id", orNull(f_.artistId)}, {"title", orNull(t.artist)}}},
      {"album", Json{{"id", orNull(f_.albumId)}, {"title", orNull(t.album)}}},
      {"year", orNull(t.year)},
      {"track", orNull(t.track)},
      {"genre", orNull(t.genre)},
      {"duration", durationInSeconds()},
      {"hasPicture", hasPicture()},
      {"filepath", orNull(f_.filepath)},
      {"url", orNull(f_.url)},
      {"thumbnailUrl", orNull(f_.thumbnailUrl)},
      {"extension", f_.extension},
      {"props", orNull(f_.props)},
  };
}

std::string MusicItem::toString() const {
  return "MusicItem: " + dumpForLog(toJson());
}

Json MusicItem::toFilepathKeyMap() const {
  // Only the file-name part of the path, passed through fileNameKey, keys the entry; neither id
  // nor filepath is inside it.
  if (!f_.filepath)
    throw std::logic_error("MusicItem.toFilepathKeyMap: \"" + f_.id + "\" has no filepath");
  const Tags& t = f_.tags;
  Json entry{
      {"title", orNull(t.title)},        {"artist", orNull(t.artist)}, {"album", orNull(t.album)},
      {"year", orNull(t.year)},          {"track", orNull(t.track)},   {"genre", orNull(t.genre)},
      {"duration", durationInSeconds()}, {"hasPicture", hasPicture()}, {"extension", f_.extension},
  };
  Json out = Json::object();
  out[fileNameKey(lastSegment(*f_.filepath))] = std::move(entry);
  return out;
}

// ---- GroupItem ----

std::shared_ptr<GroupItem> GroupItem::fromJson(const Json& json, const std::string& sourceId) {
  // Unlike MusicItem, a group requires a title, and no picture is read from the JSON.
  FieldReader r(json, "GroupItem");
  Fields f;
  f.id = r.requiredText("id");
  f.title = r.requiredText("title");
  f.subtitle = r.optionalText("subtitle");
  f.thumbnailUrl = r.optionalText("thumbnailUrl");
  f.props = r.optionalObject("props");
  f.sourceId = sourceId;
  return std::make_shared<GroupItem>(std::move(f));
}

Json GroupItem::toJson() const {
  return Json{
      {"id", f_.id},
      {"title", f_.title},
      {"subtitle", orNull(f_.subtitle)},
      {"thumbnailUrl", orNull(f_.thumbnailUrl)},
      {"hasPicture", hasPicture()},
      {"props", orNull(f_.props)},
  };
}

std::string GroupItem::toString() const {
  return "GroupItem: " + dumpForLog(toJson());
}

// ---- IndexedItem ----

Json IndexedItem::toJson() const {
  // A null item is written as JSON null next to its index.
  return Json{{"index", index}, {"item", item ? item->toJson() : Json(nullptr)}};
}

}  // namespace tw
