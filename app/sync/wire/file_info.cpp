/*
 * Writes and reads the wire form of a file list, a JSON array of {filename, size, hash} objects,
 * and compares lists. Writing builds the string directly. Reading feeds the parser's events into a
 * state machine that builds entries as they arrive and stops at the first misplaced token,
 * recording why in problem. Both difference methods index the other list by name with string_views
 * that point into its entries.
 */
#include "sync/wire/file_info.h"

#include <unordered_map>
#include <unordered_set>

#include "sync/wire/limits.h"

namespace tw {

Json FileInfo::toJson() const {
  Json j = Json::object();
  j["filename"] = filename;
  j["size"] = size;
  j["hash"] = Json::array();
  for (auto b : hash) j["hash"].push_back(b);
  return j;
}

std::string FileInfoList::toBytes() const {
  // Written by hand: a list of many thousand entries costs no JSON tree.
  std::string out = "[";
  bool first = true;
  for (const auto& f : files) {
    if (!first) out += ',';
    first = false;
    out += "{\"filename\":";
    // Only the name goes through the JSON library, which quotes and escapes it and replaces
    // invalid UTF-8 instead of throwing.
    out += Json(f.filename).dump(-1, ' ', false, Json::error_handler_t::replace);
    out += ",\"size\":" + std::to_string(f.size) + ",\"hash\":[";
    for (std::size_t i = 0; i < f.hash.size(); ++i) {
      if (i) out += ',';
      out += std::to_string(f.hash[i]);
    }
    out += "]}";
  }
  out += ']';
  return out;
}

namespace {
// Builds the list straight from the parser's events; the first thing out of
// place stops the parse.
class FileListSax : public nlohmann::json_sax<Json> {
 public:
  std::vector<FileInfo> files;
  std::string problem;

  bool null() override { return fail("null"); }
  bool boolean(bool) override { return fail("boolean"); }
  bool number_integer(number_integer_t v) override { return integer(v); }
  bool number_unsigned(number_unsigned_t v) override {
    // An unsigned value above INT64_MAX would wrap when narrowed to a signed integer, so it fails
    // here instead.
    if (v > static_cast<number_unsigned_t>(INT64_MAX)) return fail("number out of range");
    return integer(static_cast<std::int64_t>(v));
  }
  bool number_float(number_float_t, const string_t&) override { return fail("fraction"); }
  bool string(string_t& v) override {
    // A string is accepted only as a filename value, and a repeated filename key overwrites the
    // earlier name.
    if (state_ != State::filenameValue) return fail("unexpected string");
    files.back().filename = std::move(v);
    seenName_ = true;
    state_ = State::entryKey;
    return true;
  }
  bool binary(binary_t&) override { return fail("binary"); }
  bool start_object(std::size_t) override {
    if (state_ != State::entries) return fail("unexpected object");
    // The cap is checked before an entry is added, so the parse stops at entry kMaxFileListEntries
    // + 1 and holds at most the cap.
    if (files.size() >= kMaxFileListEntries)
      return fail("more than " + std::to_string(kMaxFileListEntries) + " entries");
    files.emplace_back();
    seenName_ = false;
    state_ = State::entryKey;
    return true;
  }
  bool key(string_t& k) override {
    if (state_ != State::entryKey) return fail("unexpected key");
    if (k == "filename")
      state_ = State::filenameValue;
    else if (k == "size")
      state_ = State::sizeValue;
    else if (k == "hash")
      state_ = State::hashValue;
    else
      return fail("unknown member " + k);
    return true;
  }
  bool end_object() override {
    // An object that closes while a value is still awaited, or that has no filename, fails. Size
    // stays -1 and hash stays empty when they are absent.
    if (state_ != State::entryKey || !seenName_) return fail("entry without a file name");
    state_ = State::entries;
    return true;
  }
  bool start_array(std::size_t) override {
    // The outer array is accepted only at the start, and a nested array is accepted only as a hash
    // value.
    if (state_ == State::start) {
      state_ = State::entries;
      return true;
    }
    if (state_ == State::hashValue) {
      // Clearing makes a repeated hash key replace the earlier digest rather than add to it.
      files.back().hash.clear();
      state_ = State::hashBytes;
      return true;
    }
    return fail("unexpected array");
  }
  bool end_array() override {
    if (state_ == State::hashBytes) {
      state_ = State::entryKey;
      return true;
    }
    if (state_ == State::entries) {
      // In State::done every handler fails, so nothing may follow the outer array.
      state_ = State::done;
      return true;
    }
    return fail("unexpected end of array");
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    return fail(e.what());
  }

 private:
  enum class State {
    start,
    entries,
    entryKey,
    filenameValue,
    sizeValue,
    hashValue,
    hashBytes,
    done
  };

  bool integer(std::int64_t v) {
    if (state_ == State::sizeValue) {
      files.back().size = v;
      state_ = State::entryKey;
      return true;
    }
    if (state_ == State::hashBytes) {
      // Example: a hash byte of 256 fails, and a 65th byte in one digest fails.
      if (v < 0 || v > 255) return fail("digest byte out of range");
      if (files.back().hash.size() >= 64) return fail("digest too long");
      files.back().hash.push_back(static_cast<std::uint8_t>(v));
      return true;
    }
    return fail("unexpected number");
  }
  bool fail(const std::string& why) {
    // Keeps only the first reason given.
    if (problem.empty()) problem = why;
    return false;
  }

  State state_ = State::start;
  bool seenName_ = false;
};
}  // namespace

FileInfoList FileInfoList::fromBytes(std::string_view bytes) {
  FileListSax sax;
  // With strict set, text after the array is an error. A false from any handler ends the parse
  // with ok false.
  const bool ok = Json::sax_parse(bytes, &sax, nlohmann::detail::input_format_t::json, true);
  if (!ok) throw InvalidMessageError("bad file list: " + sax.problem);
  return FileInfoList{std::move(sax.files)};
}

FileInfoList FileInfoList::fullDifference(const FileInfoList& other) const {
  // A multimap keeps every entry of a name, because names may repeat. An entry counts as present
  // when any one of them equals it in name, size and hash.
  std::unordered_multimap<std::string_view, const FileInfo*> byName;
  byName.reserve(other.files.size());
  for (const auto& o : other.files) byName.emplace(o.filename, &o);
  FileInfoList out;
  for (const auto& f : files) {
    auto [from, to] = byName.equal_range(f.filename);
    bool same = false;
    for (auto it = from; it != to && !same; ++it) same = *it->second == f;
    if (!same) out.files.push_back(f);
  }
  return out;
}

FileInfoList FileInfoList::filenameDifference(const FileInfoList& other) const {
  std::unordered_set<std::string_view> names;
  names.reserve(other.files.size());
  for (const auto& o : other.files) names.insert(o.filename);
  FileInfoList out;
  for (const auto& f : files)
    if (!names.contains(f.filename)) out.files.push_back(f);
  return out;
}

std::string FileInfoList::toString() const {
  std::string out = "[";
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (i) out += ", ";
    // Each entry goes through toJson, so it prints the same members as toBytes, with ", " between
    // entries.
    out += files[i].toJson().dump(-1, ' ', false, Json::error_handler_t::replace);
  }
  return out + "]";
}

}  // namespace tw
