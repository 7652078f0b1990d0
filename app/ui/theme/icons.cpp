/*
 * Draws theme symbolic icons into Gtk::Image widgets from the theme's raster pictures rather than
 * its vector files. setIcon attaches an ImageIcon record to each image through GObject qdata and
 * hooks style and scale-factor changes. render then redraws only when the text colour or scale
 * differs from what was last drawn. render and loadSymbolic both go through lookupPicture, which
 * picks the first listed size at or above the wanted pixels, and through fitted, which scales the
 * result to exactly that size. forIconName maps the model's IconName values to theme icon names.
 */
#include "ui/theme/icons.h"

#include <cairomm/surface.h>
#include <gdk/gdk.h>
#include <gtkmm/icontheme.h>
#include <gtkmm/stylecontext.h>

#include <algorithm>
#include <string>

namespace tw::icons {

namespace {

// The sizes the icon theme has pictures for.
constexpr int kPictureSizes[] = {16, 24, 32, 48, 64, 96};

// The icon's picture at the next size up from `pixels` (or the vector form
// when the theme has no picture of it).
Gtk::IconInfo lookupPicture(const char* name, int pixels) {
  auto theme = Gtk::IconTheme::get_default();
  // Starts at the largest size, 96, so a request above every listed size still gets the biggest
  // picture, scaled up by fitted.
  int size = kPictureSizes[std::size(kPictureSizes) - 1];
  for (int candidate : kPictureSizes)
    if (candidate >= pixels) {
      size = candidate;
      break;
    }
  // The first lookup refuses SVG, so only a picture at the chosen size is found; the second asks
  // for the exact pixel size and may fall back to the vector form.
  if (auto info = theme->lookup_icon(name, size, Gtk::ICON_LOOKUP_NO_SVG)) return info;
  return theme->lookup_icon(name, pixels, Gtk::ICON_LOOKUP_FORCE_SIZE);
}

Glib::RefPtr<Gdk::Pixbuf> fitted(const Glib::RefPtr<Gdk::Pixbuf>& pixbuf, int pixels) {
  // Null stays null and a picture already pixels×pixels is returned as is; anything else is
  // bilinearly scaled to a square of that size, so a non-square picture is stretched.
  if (!pixbuf || (pixbuf->get_width() == pixels && pixbuf->get_height() == pixels)) return pixbuf;
  return pixbuf->scale_simple(pixels, pixels, Gdk::INTERP_BILINEAR);
}

// What an image set by setIcon shows, kept on the image.
struct ImageIcon {
  std::string name;
  int size = 0;
  // The text colour the icon was last drawn in, compared in render to skip redraws.
  Gdk::RGBA drawnIn;
  // The widget scale factor of the last drawing; 0 until the first render.
  int drawnScale = 0;
  bool drawn = false;
};

// The key under which each image's ImageIcon is stored as qdata.
const GQuark kIconQuark = g_quark_from_static_string("tw-image-icon");

void render(Gtk::Image& image, ImageIcon& icon, bool force) {
  auto style = image.get_style_context();
  const Gdk::RGBA colour = style->get_color(image.get_state_flags());
  const int scale = std::max(1, image.get_scale_factor());
  // Style updates fire often (hover, focus); unless forced, nothing is reloaded when the colour
  // and scale match the last drawing.
  if (!force && icon.drawn && colour == icon.drawnIn && scale == icon.drawnScale) return;
  icon.drawn = true;
  icon.drawnIn = colour;
  icon.drawnScale = scale;
  // Device pixels: an 18-pixel icon at scale 2 needs 36, so lookupPicture picks the 48 picture and
  // fitted shrinks it to 36.
  const int pixels = icon.size * scale;
  Glib::RefPtr<Gdk::Pixbuf> pixbuf;
  if (auto info = lookupPicture(icon.name.c_str(), pixels)) {
    try {
      bool symbolic = false;
      pixbuf = fitted(info.load_symbolic(style, symbolic), pixels);
    } catch (const Glib::Error&) {
      pixbuf.reset();
    }
  }
  if (!pixbuf) {
    image.clear();
    // With no picture the image is emptied but still asks for the icon's logical size, so the
    // layout around it keeps its shape.
    image.set_size_request(icon.size, icon.size);
    return;
  }
  if (scale == 1) {
    image.set(pixbuf);
    return;
  }
  // Passing the scale to the surface makes GTK draw the 36-device-pixel picture in an 18-pixel
  // logical area, sharp on high-density screens; true lets the Cairo::Surface wrapper take over
  // the new surface's reference.
  cairo_surface_t* surface = gdk_cairo_surface_create_from_pixbuf(pixbuf->gobj(), scale, nullptr);
  image.set(Cairo::RefPtr<Cairo::Surface>(new Cairo::Surface(surface, true)));
}

}  // namespace

const char* forIconName(IconName name) {
  switch (name) {
    case IconName::plus:
      return "list-add-symbolic";
    case IconName::chevron_right:
      return "go-next-symbolic";
    case IconName::clear:
      return "edit-clear-all-symbolic";
    case IconName::playlist:
      return "view-list-symbolic";
    case IconName::trash_can:
      return "user-trash-symbolic";
    case IconName::artist:
      return "avatar-default-symbolic";
    case IconName::minus:
      return "list-remove-symbolic";
    case IconName::remove:
      return "window-close-symbolic";
    case IconName::download:
      return "folder-download-symbolic";
    case IconName::shuffle:
      return "media-playlist-shuffle-symbolic";
    case IconName::house:
      return "go-home-symbolic";
    case IconName::vinyl_record:
      return "media-optical-symbolic";
    case IconName::pencil:
      return "document-edit-symbolic";
    case IconName::music_note:
      return "audio-x-generic-symbolic";
    case IconName::music_notes:
      return "folder-music-symbolic";
    case IconName::heart:
      return "emblem-favorite-symbolic";
    case IconName::thumbs_up:
      return "starred-symbolic";
    case IconName::thumbs_down:
      return "non-starred-symbolic";
    case IconName::dots_three_vertical:
      return "view-more-symbolic";
    case IconName::dots_three_horizontal:
      return "view-more-horizontal-symbolic";
  }
  // Reached for any IconName value the switch does not list.
  return "image-missing-symbolic";
}

Gtk::Image* makeIcon(const char* name, int pixelSize) {
  auto* image = Gtk::make_managed<Gtk::Image>();
  setIcon(*image, name, pixelSize);
  return image;
}

void setIcon(Gtk::Image& image, const char* name, int pixelSize) {
  // The first call on an image creates its ImageIcon and ties its deletion to the image's
  // destruction through the qdata destroy notifier.
  auto* icon = static_cast<ImageIcon*>(g_object_get_qdata(G_OBJECT(image.gobj()), kIconQuark));
  if (!icon) {
    icon = new ImageIcon;
    g_object_set_qdata_full(G_OBJECT(image.gobj()), kIconQuark, icon,
                            [](gpointer data) { delete static_cast<ImageIcon*>(data); });
    // The image outlives neither connection: both die with it.
    image.signal_style_updated().connect([&image] {
      if (auto* shown =
              static_cast<ImageIcon*>(g_object_get_qdata(G_OBJECT(image.gobj()), kIconQuark)))
        render(image, *shown, false);
    });
    image.property_scale_factor().signal_changed().connect([&image] {
      if (auto* shown =
              static_cast<ImageIcon*>(g_object_get_qdata(G_OBJECT(image.gobj()), kIconQuark)))
        render(image, *shown, false);
    });
  }
  // Same name and size as already drawn: nothing to do; colour and scale changes are handled by
  // the signal handlers.
  if (icon->drawn && icon->name == name && icon->size == pixelSize) return;
  icon->name = name;
  icon->size = pixelSize;
  // Forced, because a new name or size must be drawn even when the colour and scale are unchanged.
  render(image, *icon, true);
}

std::string iconNameOf(const Gtk::Image& image) {
  auto* icon = static_cast<ImageIcon*>(
      g_object_get_qdata(G_OBJECT(const_cast<GtkImage*>(image.gobj())), kIconQuark));
  // An image setIcon never touched has no record and yields an empty string.
  return icon ? icon->name : std::string();
}

Glib::RefPtr<Gdk::Pixbuf> loadSymbolic(const char* name, int pixelSize, const Gdk::RGBA& colour) {
  auto info = lookupPicture(name, pixelSize);
  if (!info) return {};
  try {
    bool symbolic = false;
    // All four colours are the same, so foreground, success, warning and error parts of the icon
    // are drawn alike in the caller's colour.
    return fitted(info.load_symbolic(colour, colour, colour, colour, symbolic), pixelSize);
  } catch (const Glib::Error&) {
    return {};
  }
}

}  // namespace tw::icons
