/*
 * Draws square pictures with rounded corners, both for the list's cell renderer and for other
 * callers of drawPicture(). The renderer reports a fixed size of picture plus padding, and each
 * time it renders it centres the square in the cell and draws whatever pixbuf and loading flag
 * were last set.
 */
#include "ui/library/picture_cell.h"

#include <gdkmm/general.h>

#include <algorithm>
#include <cmath>

namespace tw::ui {

void roundedRectangle(const Cairo::RefPtr<Cairo::Context>& cr, double x, double y, double w,
                      double h, double radius) {
  // The radius is capped at half the shorter side so the corner arcs never overlap; for example, a
  // 40 by 20 box with radius 15 uses 10.
  radius = std::min({radius, w / 2, h / 2});
  cr->begin_new_sub_path();
  cr->arc(x + w - radius, y + radius, radius, -M_PI / 2, 0);
  cr->arc(x + w - radius, y + h - radius, radius, 0, M_PI / 2);
  cr->arc(x + radius, y + h - radius, radius, M_PI / 2, M_PI);
  cr->arc(x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
  cr->close_path();
}

PictureCellRenderer::PictureCellRenderer(int size, Corners radius)
    : Glib::ObjectBase(typeid(PictureCellRenderer)), size_(size), radius_(radius) {
  property_xpad() = 8;
  // The vertical padding fills out the cell to 68 px high; for example, size 50 gives padding 9 on
  // each side.
  property_ypad() = (68 - size) / 2;
}

void PictureCellRenderer::get_preferred_width_vfunc(Gtk::Widget&, int& minimum,
                                                    int& natural) const {
  minimum = natural = size_ + 2 * property_xpad();
}

void PictureCellRenderer::get_preferred_height_vfunc(Gtk::Widget&, int& minimum,
                                                     int& natural) const {
  minimum = natural = size_ + 2 * property_ypad();
}

void PictureCellRenderer::render_vfunc(const Cairo::RefPtr<Cairo::Context>& cr, Gtk::Widget&,
                                       const Gdk::Rectangle&, const Gdk::Rectangle& cell,
                                       Gtk::CellRendererState) {
  drawPicture(cr, cell.get_x() + (cell.get_width() - size_) / 2.0,
              cell.get_y() + (cell.get_height() - size_) / 2.0, size_, radius_.radius(), pixbuf_,
              placeholder_, loading_);
}

void drawPicture(const Cairo::RefPtr<Cairo::Context>& cr, double x, double y, int size,
                 double radius, GdkPixbuf* pixbuf, std::uint32_t placeholder, bool loading) {
  cr->save();
  roundedRectangle(cr, x, y, size, size, radius);
  cr->clip();
  if (pixbuf) {
    const int w = gdk_pixbuf_get_width(pixbuf), h = gdk_pixbuf_get_height(pixbuf);
    // The scale is taken from the shorter side so the picture covers the square and the excess is
    // cropped. For example, a 200×100 pixbuf at size 50 scales by 0.5 to 100×50 and is shifted 25
    // px left. The max(1, …) guards against a zero-sized pixbuf.
    const double scale = double(size) / std::max(1, std::min(w, h));
    cr->save();
    cr->translate(x + (size - w * scale) / 2, y + (size - h * scale) / 2);
    cr->scale(scale, scale);
    gdk_cairo_set_source_pixbuf(cr->cobj(), pixbuf, 0, 0);
    cr->paint();
    cr->restore();
  } else {
    // Only the low three bytes give the colour; the alpha byte is ignored and the fill always uses
    // 0.35.
    cr->set_source_rgba(((placeholder >> 16) & 0xFF) / 255.0, ((placeholder >> 8) & 0xFF) / 255.0,
                        (placeholder & 0xFF) / 255.0, 0.35);
    cr->paint();
    // A note drawn as two heads and a beam keeps it free of fonts and icons.
    cr->set_source_rgba(1, 1, 1, 0.7);
    // The note's coordinates are in tenths of the picture's size, so it scales with any size.
    const double u = size / 10.0;
    cr->arc(x + 3.5 * u, y + 7 * u, 1.2 * u, 0, 2 * M_PI);
    cr->fill();
    cr->arc(x + 7 * u, y + 6.2 * u, 1.2 * u, 0, 2 * M_PI);
    cr->fill();
    cr->set_line_width(0.6 * u);
    cr->move_to(x + 4.6 * u, y + 7 * u);
    cr->line_to(x + 4.6 * u, y + 2.6 * u);
    cr->line_to(x + 8.1 * u, y + 1.8 * u);
    cr->line_to(x + 8.1 * u, y + 6.2 * u);
    cr->stroke();
  }
  if (loading) {
    // While loading, a translucent dark layer and a three-quarter white arc are drawn over
    // whatever is shown.
    cr->set_source_rgba(0, 0, 0, 0x32 / 255.0);
    cr->paint();
    cr->set_source_rgba(1, 1, 1, 0.8);
    cr->set_line_width(2);
    cr->arc(x + size / 2.0, y + size / 2.0, size / 5.0, 0, 1.5 * M_PI);
    cr->stroke();
  }
  cr->restore();
}

}  // namespace tw::ui
