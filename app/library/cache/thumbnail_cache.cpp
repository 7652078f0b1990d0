/*
 * Keeps decoded thumbnails in a most-recently-used list keyed by picture key plus size, with a map
 * from key to list position for lookups. peek moves a hit to the front. put inserts at the front
 * and evicts from the back until the byte total fits the budget. get combines the two with
 * decoding on a miss, and decoding feeds the raw bytes to a GdkPixbufLoader that scales while it
 * decodes.
 */
#include "library/cache/thumbnail_cache.h"

#include <algorithm>

#include "core/log/logger.h"

namespace tw {

namespace {
void onSizePrepared(GdkPixbufLoader* loader, int w, int h, gpointer data) {
  int size = GPOINTER_TO_INT(data);
  // Pictures that already fit keep their size, so small images are never scaled up. For size 300,
  // a 3000×2000 cover gets scale 0.1 and becomes 300×200.
  if (w <= size && h <= size) return;
  double scale = std::min(double(size) / w, double(size) / h);
  // max(1, …) keeps thin images visible: a 3000×2 picture at size 300 would otherwise become
  // 300×0.
  gdk_pixbuf_loader_set_size(loader, std::max(1, int(w * scale)), std::max(1, int(h * scale)));
}
}  // namespace

Pixbuf ThumbnailCache::decode(const PictureTag& picture, int size) {
  if (!picture.bytes || picture.bytes->empty() || size <= 0) return {};
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
  // Decode straight to the wanted size: a 3000 px cover never exists in full.
  g_signal_connect(loader, "size-prepared", G_CALLBACK(onSizePrepared), GINT_TO_POINTER(size));
  GError* error = nullptr;
  bool ok = gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(picture.bytes->data()),
                                    picture.bytes->size(), &error);
  // close runs even after a failed write. It gets no error pointer then, so the write error
  // already stored is not overwritten.
  ok = gdk_pixbuf_loader_close(loader, ok ? &error : nullptr) && ok;
  Pixbuf result;
  // The loader owns its pixbuf, so an extra reference is taken before the loader is released
  // below.
  if (GdkPixbuf* pixbuf = ok ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr)
    result = Pixbuf(GDK_PIXBUF(g_object_ref(pixbuf)), [](GdkPixbuf* p) { g_object_unref(p); });
  else
    gLogger.warn("Cannot decode a picture: " +
                 std::string(error ? error->message : "not an image"));
  g_clear_error(&error);
  g_object_unref(loader);
  return result;
}

namespace {
// The same picture at two sizes is cached twice, e.g. "cover.jpg#64" and "cover.jpg#256".
std::string sizedKey(const std::string& key, int size) { return key + "#" + std::to_string(size); }
}  // namespace

std::optional<Pixbuf> ThumbnailCache::peek(const std::string& key, int size) {
  auto it = index_.find(sizedKey(key, size));
  if (it == index_.end()) return std::nullopt;
  // splice moves the hit to the front without invalidating the iterator stored in index_.
  entries_.splice(entries_.begin(), entries_, it->second);
  // A stored null comes back as a present but empty value, meaning the picture is known not to
  // decode.
  return it->second->pixbuf;
}

void ThumbnailCache::put(const std::string& key, int size, Pixbuf pixbuf) {
  auto k = sizedKey(key, size);
  // The old entry is removed first, so bytes_ counts the key only once.
  if (auto it = index_.find(k); it != index_.end()) {
    bytes_ -= it->second->bytes;
    entries_.erase(it->second);
    index_.erase(it);
  }
  // A failure costs its key only; remembering it saves reading the file again.
  std::size_t bytes = pixbuf ? std::size_t(gdk_pixbuf_get_rowstride(pixbuf.get())) *
                                   gdk_pixbuf_get_height(pixbuf.get())
                             : k.size();
  entries_.push_front(Entry{k, std::move(pixbuf), bytes});
  index_[k] = entries_.begin();
  bytes_ += bytes;
  evict();
}

Pixbuf ThumbnailCache::load(const PictureRef& picture, int size) {
  auto tag = picture.get();
  return tag ? decode(*tag, size) : Pixbuf{};
}

Pixbuf ThumbnailCache::get(const std::string& key, const PictureRef& picture, int size) {
  if (auto cached = peek(key, size)) return *cached;
  auto pixbuf = load(picture, size);
  // Failures are stored too, so a bad picture is decoded only once until it is evicted.
  put(key, size, pixbuf);
  return pixbuf;
}

void ThumbnailCache::evict() {
  // The newest entry always stays, even if it alone exceeds the budget.
  while (bytes_ > maxBytes_ && entries_.size() > 1) {
    auto& last = entries_.back();
    bytes_ -= last.bytes;
    index_.erase(last.key);
    entries_.pop_back();
  }
}

void ThumbnailCache::clear() {
  entries_.clear();
  index_.clear();
  bytes_ = 0;
}

}  // namespace tw
