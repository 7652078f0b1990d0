/*
 * Makes a picture usable by the tag writers. JPEG and PNG bytes pass as they are. Anything else is
 * decoded by a GdkPixbuf loader and flattened onto white if it has alpha, then encoded as JPEG at
 * quality 90. Each failure returns nothing and puts the reason in `why` when a pointer is given.
 */
#include "plugins/downloads/cover_for_tags.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include "library/tags/cover_image.h"
#include "library/tags/tag_write_error.h"

namespace tw {

std::optional<PictureTag> coverForTags(const PictureTag& picture, std::string* why) {
  auto fail = [&](std::string reason) -> std::optional<PictureTag> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  if (!picture.bytes || picture.bytes->empty()) return fail("the picture is empty");
  try {
    // coverMimeType throws TagWriteError for bytes it does not recognise, which sends them on to
    // the conversion below.
    return PictureTag{coverMimeType(*picture.bytes), picture.bytes};
  } catch (const TagWriteError&) {
    // Neither JPEG nor PNG: convert below.
  }

  GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
  GError* error = nullptr;
  const auto* data = reinterpret_cast<const guchar*>(picture.bytes->data());
  bool read = gdk_pixbuf_loader_write(loader, data, picture.bytes->size(), &error);
  // close() must run even after a failed write, or the loader complains when freed.
  bool closed = gdk_pixbuf_loader_close(loader, read ? &error : nullptr);
  GdkPixbuf* pixbuf = read && closed ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
  if (!pixbuf) {
    std::string reason = error ? error->message : "the image loader gave no picture";
    if (error) g_error_free(error);
    g_object_unref(loader);
    return fail("the picture (" + picture.mimeType + ") cannot be read: " + reason);
  }
  // JPEG has no transparency: flatten onto white first.
  GdkPixbuf* flat = nullptr;
  if (gdk_pixbuf_get_has_alpha(pixbuf)) {
    int w = gdk_pixbuf_get_width(pixbuf), h = gdk_pixbuf_get_height(pixbuf);
    // Both check colours are white and the overall alpha is 255, which gives a plain white
    // background. Nearest interpolation does because the size stays the same.
    flat = gdk_pixbuf_composite_color_simple(pixbuf, w, h, GDK_INTERP_NEAREST, 255, 8, 0xffffff,
                                             0xffffff);
  }
  gchar* buffer = nullptr;
  gsize size = 0;
  bool saved = gdk_pixbuf_save_to_buffer(flat ? flat : pixbuf, &buffer, &size, "jpeg", &error,
                                         "quality", "90", nullptr);
  if (flat) g_object_unref(flat);
  g_object_unref(loader);
  if (!saved) {
    std::string reason = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    return fail("the picture cannot be converted to JPEG: " + reason);
  }
  std::string jpeg(buffer, size);
  g_free(buffer);
  return PictureTag::fromBytes(std::move(jpeg), "image/jpeg");
}

}  // namespace tw
