#pragma once
// Draws a list row's picture: the decoded thumbnail with rounded corners, or
// a placeholder symbol. The list sets what to draw just before each row is
// drawn, so only rows on screen are ever decoded.

#include <gdkmm/pixbuf.h>
#include <gtkmm/cellrenderer.h>

#include <cstdint>

#include "ui/theme/corners.h"

namespace tw::ui {

class PictureCellRenderer : public Gtk::CellRenderer {
 public:
  PictureCellRenderer(int size, Corners radius);

  void setPicture(GdkPixbuf* pixbuf) { pixbuf_ = pixbuf; }
  void setLoading(bool loading) { loading_ = loading; }

 protected:
  void get_preferred_width_vfunc(Gtk::Widget& widget, int& minimum, int& natural) const override;
  void get_preferred_height_vfunc(Gtk::Widget& widget, int& minimum, int& natural) const override;
  void render_vfunc(const Cairo::RefPtr<Cairo::Context>& cr, Gtk::Widget& widget,
                    const Gdk::Rectangle& background, const Gdk::Rectangle& cell,
                    Gtk::CellRendererState flags) override;

 private:
  int size_;
  Corners radius_;
  GdkPixbuf* pixbuf_ = nullptr;
  bool loading_ = false;
  std::uint32_t placeholder_ = 0xFF6272A4;
};

// Draws a square picture at (x, y), scaled to cover it and clipped to
// rounded corners; without a pixbuf a placeholder note in `placeholderArgb`;
// a dark layer over it while loading.
void drawPicture(const Cairo::RefPtr<Cairo::Context>& cr, double x, double y, int size,
                 double radius, GdkPixbuf* pixbuf, std::uint32_t placeholderArgb, bool loading);

// Adds a rounded rectangle path.
void roundedRectangle(const Cairo::RefPtr<Cairo::Context>& cr, double x, double y, double w,
                      double h, double radius);

}  // namespace tw::ui
