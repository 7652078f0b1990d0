/*
 * Builds the appearance settings page as a centred, width-capped column of cards. It empties and
 * rebuilds that column whenever the appearance state notifies or the app switches between wide and
 * narrow layouts. build() clears the column and the kept widget pointers, then fills the colour,
 * wallpaper (wide only), font and corner cards in that order. Each control writes straight to
 * AppearanceState, whose notification triggers the next rebuild, so widget pointers handed out by
 * the accessors are replaced each time. Colours travel as packed ARGB integers, converted to Cairo
 * and Gdk doubles by the helpers here.
 */
#include "ui/appearance/appearance_page.h"

#include <atkmm/object.h>
#include <glibmm/main.h>
#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/drawingarea.h>
#include <gtkmm/filefilter.h>
#include <gtkmm/label.h>
#include <gtkmm/separator.h>
#include <gtkmm/window.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/texts/lang.h"
#include "state/app_state.h"
#include "ui/capped_column.h"
#include "ui/inputs/select_input.h"
#include "ui/playback/double_slider.h"
#include "ui/ui_context.h"
#include "ui/widget_utils.h"

namespace tw::ui {

namespace {

// "DraculaLikeThemeColors" → "Dracula".
std::string paletteDisplayName(std::string_view name) {
  // Strips "ThemeColors" and then "Like" from the end, in that order, as the example above shows.
  // A suffix is removed only when the name is longer than it, so a name that is exactly "Like"
  // stays as it is.
  std::string out(name);
  for (const char* suffix : {"ThemeColors", "Like"})
    if (const std::string_view s(suffix); out.size() > s.size() && out.ends_with(s))
      out.erase(out.size() - s.size());
  return out;
}

constexpr int kContentWidth = 700;
constexpr int kSwatchSize = 60;
// The order of the colour rows; indexOf maps a role to its slot in colorButtons_.
constexpr std::array<ColorType, 5> kRoleRows{ColorType::text, ColorType::bg, ColorType::subtitle,
                                             ColorType::primary, ColorType::accent};

// Unpacks ARGB with alpha in the top byte: 0x80FF0000 gives red 1.0, green 0, blue 0 and alpha
// 128/255 ≈ 0.50.
void setSource(const Cairo::RefPtr<Cairo::Context>& cr, std::uint32_t argb) {
  cr->set_source_rgba(((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0,
                      (argb & 0xFF) / 255.0, (argb >> 24) / 255.0);
}

// Left-aligned and wrapping, with an optional CSS class.
Gtk::Label* makeLabel(const std::string& text, const char* cls = nullptr) {
  auto* label = Gtk::make_managed<Gtk::Label>(text);
  label->set_xalign(0);
  label->set_line_wrap(true);
  if (cls) label->get_style_context()->add_class(cls);
  return label;
}

// Packs the card into content itself and returns it for filling.
Gtk::Box* makeCard(Gtk::Box& content) {
  auto* card = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 10);
  card->get_style_context()->add_class("tw-card");
  card->set_border_width(14);
  content.pack_start(*card, Gtk::PACK_SHRINK);
  return card;
}

Gtk::Button* makeFlatButton(const std::string& text) {
  auto* button = Gtk::make_managed<Gtk::Button>(text);
  button->get_style_context()->add_class("tw-flat");
  button->get_style_context()->add_class("tw-primary");
  return button;
}

const std::string& roleLabel(ColorType role) {
  const Lang& l = lang();
  switch (role) {
    case ColorType::text:
      return l.Text;
    case ColorType::bg:
      return l.Background;
    case ColorType::subtitle:
      return l.Subtitle;
    case ColorType::primary:
      return l.Primary;
    case ColorType::accent:
      return l.Accent;
  }
  // Reached only for a value outside the five listed roles.
  return l.Text;
}

std::uint32_t argbOf(const Gdk::RGBA& rgba) {
  auto byte = [](double v) {
    // Each channel is clamped to 0..1 and rounded half away from zero: 0.5 → lround(127.5) = 128.
    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
  };
  return (byte(rgba.get_alpha()) << 24) | (byte(rgba.get_red()) << 16) |
         (byte(rgba.get_green()) << 8) | byte(rgba.get_blue());
}

Gdk::RGBA rgbaOf(std::uint32_t argb) {
  Gdk::RGBA rgba;
  // Inverse of argbOf up to rounding, with the same byte layout as setSource.
  rgba.set_rgba(((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0,
                (argb >> 24) / 255.0);
  return rgba;
}

}  // namespace

double opacityPercent(int bgAlpha) {
  // 255 → 100 %, 128 → about 50.2 %.
  return bgAlpha / 255.0 * 100;
}

int bgAlphaFromPercent(double percent) {
  // Rounds, then clamps: 50 % → lround(127.5) = 128, and 120 % → 306 → 255. Converting 128 to
  // percent and back gives 128 again.
  return std::clamp(static_cast<int>(std::lround(percent / 100 * 255)), 0, 255);
}

AppearancePage::AppearancePage(UiContext& context, AppearanceState& state)
    : context_(context), state_(state) {
  // Vertical scrolling only; the column caps its own width.
  set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  // Rebuilt on every change: the page shows the saved custom palette, the
  // chosen paths and the colours, all of which a change may move.
  stateSub_ = Subscription(state_, [this] { build(); });
  // The layout flag is remembered so app-state changes cause a rebuild only when wide/narrow
  // flips. Without an app state the page stays narrow and shows no wallpaper card.
  if (context_.appState) {
    wasWide_ = context_.appState->isWide;
    appSub_ = Subscription(*context_.appState, [this] {
      if (context_.appState->isWide != wasWide_) build();
    });
  }
  build();
}

AppearancePage::~AppearancePage() {
  // Hides a file picker still showing, since its response handler points at this page.
  if (picker_) picker_->hide();
}

std::size_t AppearancePage::indexOf(ColorType role) {
  // Position of role in kRoleRows; a role not listed yields kRoleRows.size(), 5.
  return static_cast<std::size_t>(std::find(kRoleRows.begin(), kRoleRows.end(), role) -
                                  kRoleRows.begin());
}

void AppearancePage::build() {
  // Refreshed first so the wallpaper decision below and the app subscription's comparison use the
  // same value.
  if (context_.appState) wasWide_ = context_.appState->isWide;
  // The column is made once; later builds only empty it.
  if (!content_) {
    content_ = Gtk::make_managed<CappedColumn>(kContentWidth, 12);
    content_->set_halign(Gtk::ALIGN_CENTER);
    content_->set_border_width(16);
    add(*content_);
  } else {
    discardChildren(*content_);
  }
  // makeSwatch appends, so the list starts empty each build. opacity_ stays null when the narrow
  // layout skips the wallpaper card.
  swatches_.clear();
  opacity_ = nullptr;
  buildColors(*content_);
  if (wasWide_) buildWallpaper(*content_);
  buildFont(*content_);
  buildCorners(*content_);
  show_all();
}

Gtk::Button* AppearancePage::makeSwatch(const ThemeColors& colors, const std::string& name) {
  auto* area = Gtk::make_managed<Gtk::DrawingArea>();
  area->set_size_request(kSwatchSize - 12, kSwatchSize - 12);
  // colors is copied into the handler, so the drawing does not depend on the caller's object.
  area->signal_draw().connect([colors](const Cairo::RefPtr<Cairo::Context>& cr) {
    // Outer to inner: text, bg, subtitle, primary, accent.
    const std::uint32_t rings[] = {colors.text, colors.bg, colors.subtitle, colors.primary,
                                   colors.accent};
    // Five nested squares, each inset one step. With size 48 the step is 4.8, so the sides run 48,
    // 38.4, 28.8, 19.2 and 9.6.
    const double size = kSwatchSize - 12, step = size / 10;
    for (int i = 0; i < 5; ++i) {
      setSource(cr, rings[i]);
      cr->rectangle(i * step, i * step, size - 2 * i * step, size - 2 * i * step);
      cr->fill();
    }
    return true;
  });
  auto* button = Gtk::make_managed<Gtk::Button>();
  button->get_style_context()->add_class("tw-flat");
  button->add(*area);
  button->get_accessible()->set_name(name);
  // A click applies the whole palette at once.
  button->signal_clicked().connect([this, colors] { state_.changeTheme(colors); });
  swatches_.push_back(button);
  return button;
}

void AppearancePage::buildColors(Gtk::Box& content) {
  const Lang& l = lang();
  content.pack_start(*makeLabel(l.Colors, "tw-headline"), Gtk::PACK_SHRINK);
  auto* card = makeCard(content);

  card->pack_start(*makeLabel(l.Color_Palettes), Gtk::PACK_SHRINK);
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
  row->set_size_request(-1, kSwatchSize);
  // Reset every build and set only when a saved custom palette exists. That palette then comes
  // first, with a separator after it.
  hasCustomSwatch_ = false;
  if (auto custom = state_.getCustomTheme()) {
    hasCustomSwatch_ = true;
    row->pack_start(*makeSwatch(*custom, l.eq__Custom), Gtk::PACK_SHRINK);
    auto* separator = Gtk::make_managed<Gtk::Separator>(Gtk::ORIENTATION_VERTICAL);
    separator->get_style_context()->add_class("tw-separator");
    row->pack_start(*separator, Gtk::PACK_SHRINK, 6);
  }
  for (const auto& palette : builtInPalettes())
    row->pack_start(*makeSwatch(palette.colors, paletteDisplayName(palette.name)),
                    Gtk::PACK_SHRINK);
  card->pack_start(*row, Gtk::PACK_SHRINK);

  card->pack_start(*makeLabel(l.Colors), Gtk::PACK_SHRINK);
  for (auto role : kRoleRows) {
    auto* line = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
    auto* sample = Gtk::make_managed<Gtk::DrawingArea>();
    sample->set_size_request(24, 24);
    sample->set_valign(Gtk::ALIGN_CENTER);
    // The colour is read now and copied into the handler, so a sample changes only through the
    // next rebuild.
    const std::uint32_t colour = colorOf(state_.colors(), role);
    sample->signal_draw().connect([colour](const Cairo::RefPtr<Cairo::Context>& cr) {
      setSource(cr, colour);
      cr->paint();
      return true;
    });
    auto* button = makeFlatButton(roleLabel(role));
    button->signal_clicked().connect([this, role] { openColorDialog(role); });
    // Kept for colorButton() and replaced on every build.
    colorButtons_[indexOf(role)] = button;
    line->pack_start(*sample, Gtk::PACK_SHRINK);
    line->pack_start(*button, Gtk::PACK_SHRINK);
    card->pack_start(*line, Gtk::PACK_SHRINK);
  }

  savePalette_ = makeFlatButton(l.Save_palette);
  savePalette_->set_halign(Gtk::ALIGN_START);
  savePalette_->signal_clicked().connect([this] {
    state_.saveCustomPalette();
    build();  // saving does not notify, but the custom swatch changes
  });
  card->pack_start(*savePalette_, Gtk::PACK_SHRINK);

  auto* ambientRow = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  ambientRow->pack_start(*makeLabel(l.Dynamic_theme), Gtk::PACK_EXPAND_WIDGET);
  SelectInputOptions options;
  // Option keys are AmbientMode names from toString. onSelect parses the chosen key back and
  // ignores text that does not parse.
  options.elements = {{std::string(toString(AmbientMode::off)), l.Off},
                      {std::string(toString(AmbientMode::playback)), l.Only_on_the_playback_page},
                      {std::string(toString(AmbientMode::all)), l.Everywhere}};
  options.initial = std::string(toString(state_.ambientMode()));
  options.width = 150;
  options.onSelect = [this](const InputValue& value) {
    if (auto mode = parseAmbientMode(inputValueText(value))) state_.onAmbientModeChange(*mode);
  };
  ambient_ = Gtk::make_managed<SelectInput>(std::move(options));
  ambientRow->pack_start(*ambient_, Gtk::PACK_SHRINK);
  card->pack_start(*ambientRow, Gtk::PACK_SHRINK);
}

void AppearancePage::buildWallpaper(Gtk::Box& content) {
  const Lang& l = lang();
  content.pack_start(
      *makeLabel(l.Wallpaper + ". (" + l.Experimental + ", " + l.Only_for_wide_displays + ")",
                 "tw-headline"),
      Gtk::PACK_SHRINK);
  auto* card = makeCard(content);
  std::string title = l.Wallpaper;
  // The chosen path, when one is set, follows the title.
  if (state_.bgImagePath()) title += ": " + *state_.bgImagePath();
  card->pack_start(*makeLabel(title), Gtk::PACK_SHRINK);
  card->pack_start(*makeLabel(l.Supported_formats + ": png, jpg, jpeg.", "tw-subtitle"),
                   Gtk::PACK_SHRINK);
  auto* buttons = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  auto* reset = makeFlatButton(l.Reset);
  reset->signal_clicked().connect([this] { state_.resetBgImagePath(); });
  auto* choose = makeFlatButton(l.Choose);
  choose->signal_clicked().connect([this] { chooseWallpaper(); });
  buttons->pack_start(*reset, Gtk::PACK_SHRINK);
  buttons->pack_start(*choose, Gtk::PACK_SHRINK);
  card->pack_start(*buttons, Gtk::PACK_SHRINK);
  card->pack_start(*makeLabel(l.Opacity), Gtk::PACK_SHRINK);
  // The slider works in percent; opacityPercent and bgAlphaFromPercent convert to and from the
  // state's 0..255 alpha.
  opacity_ = Gtk::make_managed<DoubleSlider>(
      100, opacityPercent(state_.bgAlpha()),
      [this](double percent) { state_.changeBgAlpha(bgAlphaFromPercent(percent)); });
  card->pack_start(*opacity_, Gtk::PACK_SHRINK);
}

void AppearancePage::buildFont(Gtk::Box& content) {
  const Lang& l = lang();
  content.pack_start(*makeLabel(l.Custom_Font, "tw-headline"), Gtk::PACK_SHRINK);
  auto* card = makeCard(content);
  card->pack_start(*makeLabel(l.Font + ": " + state_.fontFamily()), Gtk::PACK_SHRINK);
  card->pack_start(*makeLabel(l.Supported_formats + ": ttf, otf.", "tw-subtitle"),
                   Gtk::PACK_SHRINK);
  auto* buttons = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  auto* choose = makeFlatButton(l.Choose);
  choose->signal_clicked().connect([this] { chooseFont(); });
  auto* reset = makeFlatButton(l.Reset);
  reset->signal_clicked().connect([this] { state_.resetFont(); });
  buttons->pack_start(*choose, Gtk::PACK_SHRINK);
  buttons->pack_start(*reset, Gtk::PACK_SHRINK);
  card->pack_start(*buttons, Gtk::PACK_SHRINK);
}

void AppearancePage::buildCorners(Gtk::Box& content) {
  const Lang& l = lang();
  content.pack_start(*makeLabel(l.Corners, "tw-headline"), Gtk::PACK_SHRINK);
  auto* card = makeCard(content);
  card->pack_start(*makeLabel(l.Thumbnail_corners), Gtk::PACK_SHRINK);
  thumbnailRadius_ = Gtk::make_managed<DoubleSlider>(
      18, state_.thumbnailRadius(), [this](double v) { state_.changeThumbnailRadius(v); });
  card->pack_start(*thumbnailRadius_, Gtk::PACK_SHRINK);
  card->pack_start(*makeLabel(l.Cover_corners), Gtk::PACK_SHRINK);
  coverRadius_ = Gtk::make_managed<DoubleSlider>(30, state_.coverRadius(),
                                                 [this](double v) { state_.changeCoverRadius(v); });
  card->pack_start(*coverRadius_, Gtk::PACK_SHRINK);
}

void AppearancePage::openColorDialog(ColorType role) {
  // Only one colour dialog at a time: any open one is hidden and freed first.
  closeColorDialog();
  colorDialog_ = std::make_unique<Gtk::ColorChooserDialog>(lang().Pick_color);
  auto& dialog = *colorDialog_;
  dialog.get_style_context()->add_class("tw-popup");
  if (context_.window) dialog.set_transient_for(*context_.window);
  dialog.set_use_alpha(false);
  // The dialog opens on the role's current colour.
  dialog.set_rgba(rgbaOf(colorOf(state_.colors(), role)));
  dialog.property_show_editor() = true;  // the hue/saturation/value editor
  // The OK button's label is replaced only when that response widget is a Gtk::Button.
  if (auto* save = dialog.get_widget_for_response(Gtk::RESPONSE_OK))
    if (auto* button = dynamic_cast<Gtk::Button*>(save)) button->set_label(lang().Save);
  dialog.signal_response().connect([this, role](int response) {
    // On OK the colour is set and then saved; the colorDialog_ check covers a dialog already
    // freed.
    if (response == Gtk::RESPONSE_OK && colorDialog_) {
      state_.changeColor_n(role, argbOf(colorDialog_->get_rgba()));
      state_.saveColors();
    }
    // Not from inside its own signal: delete when idle.
    Glib::signal_idle().connect_once(sigc::mem_fun(*this, &AppearancePage::closeColorDialog));
  });
  dialog.show();
}

void AppearancePage::closeColorDialog() {
  // Does nothing when no dialog is open, so it can be called unconditionally.
  if (!colorDialog_) return;
  colorDialog_->hide();
  colorDialog_.reset();
}

void AppearancePage::chooseFont() {
  // Without a window to attach to, no picker opens.
  if (!context_.window) return;
  // Replacing picker_ drops any earlier picker. The handler reads the file name from whichever
  // picker picker_ holds at that moment.
  picker_ = Gtk::FileChooserNative::create(
      lang().Font, *context_.window, Gtk::FILE_CHOOSER_ACTION_OPEN, lang().Choose, lang().Cancel);
  auto filter = Gtk::FileFilter::create();
  filter->set_name(lang().Font_files + " (TTF, OTF)");
  filter->add_pattern("*.ttf");
  filter->add_pattern("*.otf");
  picker_->add_filter(filter);
  picker_->signal_response().connect([this](int response) {
    std::optional<std::string> path;
    // Any response other than accept hands over no path, which onFontChosen treats as cancelled.
    if (response == Gtk::RESPONSE_ACCEPT) path = picker_->get_filename();
    onFontChosen(path);
  });
  picker_->show();
}

void AppearancePage::chooseWallpaper() {
  if (!context_.window) return;
  picker_ =
      Gtk::FileChooserNative::create(lang().Wallpaper, *context_.window,
                                     Gtk::FILE_CHOOSER_ACTION_OPEN, lang().Choose, lang().Cancel);
  auto filter = Gtk::FileFilter::create();
  filter->set_name(lang().Image_files);
  // Accepts every image format the pixbuf loaders know.
  filter->add_pixbuf_formats();
  picker_->add_filter(filter);
  picker_->signal_response().connect([this](int response) {
    std::optional<std::string> path;
    if (response == Gtk::RESPONSE_ACCEPT) path = picker_->get_filename();
    onWallpaperChosen(path);
  });
  picker_->show();
}

void AppearancePage::onFontChosen(const std::optional<std::string>& path) {
  // A missing or empty path counts as cancelled and changes nothing.
  if (!path || path->empty()) {
    logger_.log("Canceled choosing font");
    return;
  }
  // changeFont returns a message only on failure; it is shown when a snack-bar service is set.
  if (auto error = state_.changeFont(*path))
    if (context_.showSnackBar) context_.showSnackBar(*error);
}

void AppearancePage::onWallpaperChosen(const std::optional<std::string>& path) {
  if (!path || path->empty()) {
    logger_.log("Canceled choosing bg image");
    return;
  }
  // changeBgImagePath likewise returns a message to show, if any.
  if (auto message = state_.changeBgImagePath(*path))
    if (context_.showSnackBar) context_.showSnackBar(*message);
}

}  // namespace tw::ui
