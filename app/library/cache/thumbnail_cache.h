#pragma once
// Decoded, scaled pictures for lists and headers. A library of thousands of
// covers must not sit in memory decoded: this keeps the most recently used
// thumbnails within a byte budget and decodes the rest again when shown.

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstddef>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "core/model/tags.h"

namespace tw {

// A decoded picture; screens wrap it for their widgets.
using Pixbuf = std::shared_ptr<GdkPixbuf>;

class ThumbnailCache {
 public:
  explicit ThumbnailCache(std::size_t maxBytes = 48u << 20) : maxBytes_(maxBytes) {}

  // The picture scaled to fit `size` × `size` pixels (aspect kept), from the
  // cache or decoded now; nothing when there is no picture or it cannot be
  // decoded. `key` names the picture (a file path, a picture address).
  Pixbuf get(const std::string& key, const PictureRef& picture, int size);

  // What the cache holds for the picture: the pixbuf, null for a picture
  // known not to decode, nothing when it was not decoded yet.
  std::optional<Pixbuf> peek(const std::string& key, int size);
  // Stores a decoded picture (null records that it does not decode).
  void put(const std::string& key, int size, Pixbuf pixbuf);
  // Reads and decodes a picture; safe on any thread.
  static Pixbuf load(const PictureRef& picture, int size);

  std::size_t bytes() const { return bytes_; }
  std::size_t count() const { return entries_.size(); }
  void clear();

  // Decodes and scales image bytes; null when they are not an image.
  static Pixbuf decode(const PictureTag& picture, int size);

 private:
  struct Entry {
    std::string key;
    Pixbuf pixbuf;
    std::size_t bytes;
  };
  void evict();

  std::size_t maxBytes_;
  std::size_t bytes_ = 0;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace tw
