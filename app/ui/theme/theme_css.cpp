/*
 * Builds the application's CSS from a palette, a font family and decoration settings, then
 * installs it for the default screen. buildThemeCss copies the template sheet and computes one CSS
 * value per @name@ placeholder from the palette and its derived colours. It substitutes each with
 * replaceAll, with @wallpaper@ substituted last. wallpaperCss turns an optional picture URI into
 * background declarations for the window. ThemeSheet::apply keeps a single style provider and
 * reloads its data, so each call replaces the previous sheet instead of adding another.
 */
#include "ui/theme/theme_css.h"

#include <gdkmm/screen.h>
#include <gtkmm/stylecontext.h>

#include "ui/theme/css_colour.h"

namespace tw::theme {

namespace {

// Each search resumes just past the text inserted, so a value that contains the key is not
// replaced again; replaceAll("@a@ @a@", "@a@", "x") gives "x x". The text is taken by value and
// returned changed.
std::string replaceAll(std::string text, const std::string& key, const std::string& value) {
  for (auto pos = text.find(key); pos != std::string::npos;
       pos = text.find(key, pos + value.size()))
    text.replace(pos, key.size(), value);
  return text;
}

// @bg@ and friends are replaced by the palette's colours. Selectors are scoped
// to our classes: a bare `button` would also restyle list column headers.
constexpr const char* kSheet = R"css(
.tw-root { background-color: @pane@; color: @text@; font-family: @font@; }
window.tw-root { background-color: @bg@; @wallpaper@ }
.tw-root label { color: @text@; }
.tw-root .tw-subtitle, .tw-root label.tw-subtitle { color: @subtitle@; }
.tw-root .tw-primary, .tw-root label.tw-primary { color: @primary@; }
.tw-root .tw-accent { color: @accent@; }
.tw-root .tw-error, .tw-root label.tw-error { color: @error@; }
.tw-root .tw-dim { opacity: 0.45; }
.tw-root .tw-italic { font-style: italic; }
.tw-root progressbar.tw-install-progress trough { min-width: 48px; }
.tw-root .tw-headline { font-size: 16px; font-weight: bold; }
.tw-root .tw-page-title { font-size: 25px; font-weight: bold; }
.tw-root .tw-page-subtitle { font-size: 16px; }
.tw-root .tw-section-title { font-size: 20px; font-weight: bold; }
.tw-root .tw-wide .tw-section-title { font-size: 28px; }
.tw-root .tw-section-subtitle { font-size: 15px; }
.tw-root .tw-tab-label { font-size: 10.5px; }
.tw-root .tw-small { font-size: 12px; }
.tw-root .tw-pane { background-color: @pane@; }
.tw-root .tw-card, .tw-card { background-color: @card@; border-radius: 8px; }
.tw-root .tw-separator { background-color: @separator@; min-height: 1px; min-width: 1px; }
.tw-root .tw-drag-separator { background-color: transparent; min-width: 9px; }
.tw-root .tw-drag-separator:hover { background-color: @separator@; }
.tw-root button.tw-flat, .tw-popup button.tw-flat {
  background: none; border: none; box-shadow: none; color: @text@; padding: 4px 8px;
  border-radius: 6px; min-height: 0; min-width: 0; }
.tw-root button.tw-flat:hover, .tw-popup button.tw-flat:hover { background-color: @hover@; }
.tw-root button.tw-flat:disabled, .tw-popup button.tw-flat:disabled { opacity: 0.35; }
.tw-root button.tw-flat.tw-chosen, .tw-root button.tw-flat.tw-chosen label { color: @primary@; }
.tw-root .tw-focused, .tw-popup .tw-focused, .tw-root button.tw-flat.tw-focused {
  background-color: @focus@; }
.tw-root .tw-row { border-radius: 6px; }
.tw-root .tw-row:hover { background-color: @hover@; }
.tw-root .tw-sidebar-button { min-height: 58px; padding: 0 14px; }
.tw-root .tw-sidebar-button label { font-size: 15px; }
.tw-root .tw-sidebar-button.tw-chosen label, .tw-root .tw-sidebar-button.tw-chosen image {
  color: @primary@; }
.tw-root button.tw-top-tab { border-radius: 0; transition: box-shadow 100ms ease-out; }
.tw-root button.tw-top-tab.tw-chosen { box-shadow: inset 0 -2px @primary@; }
.tw-root button.tw-fab { background-image: none; background-color: @primary@; color: @bg@;
  border: none; border-radius: 28px; min-width: 56px; min-height: 56px; padding: 0;
  box-shadow: 0 2px 6px rgba(0,0,0,0.4); }
.tw-root button.tw-fab image { color: @bg@; }
.tw-root .tw-sort-row.tw-chosen label { color: @primary@; }
.tw-root .tw-tab-indicator { background-color: @primary@; min-height: 2px; }
.tw-root entry.tw-search { background-color: @search@; color: @text@; border: none;
  border-radius: 8px; box-shadow: none; min-height: 36px; caret-color: @primary@; }
.tw-root treeview.tw-list, .tw-root treeview.tw-list.view {
  background-color: @pane@; color: @text@; }
.tw-root treeview.tw-list:hover { background-color: @hover@; }
.tw-root treeview.tw-list:selected { background-color: @hover@; color: @text@; }
.tw-root scrollbar slider { background-color: @separator@; min-width: 6px; min-height: 6px; }
.tw-root scale trough { background-color: @separator@; min-height: 4px; }
.tw-root scale highlight { background-color: @primary@; }
.tw-root scale slider { background-color: @primary@; border: none; min-width: 12px;
  min-height: 12px; }
.tw-root .tw-thin-scale trough { min-height: 2px; }
.tw-root .tw-thin-scale slider { min-width: 8px; min-height: 8px; }
.tw-root .tw-thick-scale trough { min-height: 6px; }
.tw-root .tw-progress-line { background-color: @primary@; min-height: 1px; }
.tw-root .tw-bottom-bar, .tw-root .tw-tabs { background-color: @card@; }
.tw-root .tw-scrim { background-color: rgba(0,0,0,0.26); }
.tw-root .tw-overlay-dark { background-color: rgba(0,0,0,0.196); }
.tw-snackbar { background-color: @popup@; color: @text@; border: 1px solid @primary@;
  border-radius: 6px; }
.tw-snackbar label { color: @text@; }
.tw-popup, .tw-popup.background, .tw-root .tw-popup, .tw-root .tw-card.tw-popup {
  background-color: @popup@; color: @text@; }
.tw-popup label { color: @text@; }
.tw-popup .tw-subtitle { color: @subtitle@; }
.tw-popup .tw-menu-row { min-height: 35px; padding: 0 10px; border-radius: 4px; }
.tw-popup button.tw-chosen label { color: @primary@; }
.tw-popup .tw-menu-row:hover { background-color: @hover@; }
.tw-popup .tw-suggestion-row { min-height: 52px; padding: 0 10px; }
.tw-popup .tw-suggestion-row:hover { background-color: @hover@; }
.tw-popup .tw-suggestion-row.tw-focused { background-color: @focus@; }
.tw-root .tw-bottom-sheet { background-color: @popup@; border-radius: 15px 15px 0 0; }
.tw-root button.text-button, .tw-root button.tw-select, .tw-popup button.text-button {
  background-image: none; background-color: @button@; color: @text@; text-shadow: none;
  border: 1px solid @separator@; box-shadow: none; -gtk-icon-shadow: none; }
.tw-root button.text-button:hover, .tw-root button.tw-select:hover,
.tw-popup button.text-button:hover { background-color: @buttonHover@; }
.tw-root button.tw-select:checked { background-color: @buttonHover@; }
.tw-root button.tw-select arrow, .tw-root button.tw-select image { color: @text@; }
.tw-root entry:not(.tw-search), .tw-popup entry { background-image: none;
  background-color: @button@; color: @text@; border: 1px solid @separator@; box-shadow: none; }
.tw-root button:focus, .tw-root scale:focus, .tw-root checkbutton:focus,
.tw-root radiobutton:focus, .tw-root switch:focus, .tw-popup button:focus {
  outline: 2px solid @primary@; outline-offset: -2px; }
)css";

// The window's background picture, scaled to cover it, under the background
// colour at the wallpaper opacity.
std::string wallpaperCss(const Palette& p, const Decor& decor) {
  // With no wallpaper the placeholder becomes empty, leaving the window with only its background
  // colour.
  if (!decor.wallpaperUri) return "";
  std::string uri;
  // Escaping example: a URI containing a"b is written as a\"b inside url("…"), so the quoted
  // string in the sheet is not ended early.
  for (char c : *decor.wallpaperUri) {
    // The URI is quoted in the sheet: quotes and backslashes must not end it.
    if (c == '"' || c == '\\') uri += '\\';
    uri += c;
  }
  // A gradient from the tint to the same tint is a flat colour layer; listed first in
  // background-image it is drawn above the picture, so a bgAlpha of 255 hides the picture and
  // lower values let more of it through.
  const std::string tint = cssColour(withAlpha(p.bg, decor.bgAlpha));
  return "background-image: linear-gradient(" + tint + ", " + tint + "), url(\"" + uri +
         "\"); background-size: cover; background-position: center; "
         "background-repeat: no-repeat;";
}

}  // namespace

std::string buildThemeCss(const Palette& p, const std::string& fontFamily, const Decor& decor) {
  // d supplies the card, search tint, hover, focus and separator colours that the palette does not
  // hold itself.
  auto d = derive(p);
  // Works on a copy; the template sheet stays unchanged for later calls.
  std::string css = kSheet;
  // With a see-through wallpaper the panes let it show and the cards are
  // translucent.
  const bool showsWallpaper = decor.wallpaperUri && decor.bgAlpha != 255;
  // Every key is closed by an @, so "@button@" never matches inside "@buttonHover@" and the order
  // of these pairs does not change the result.
  const std::pair<const char*, std::string> values[] = {
      {"@pane@", showsWallpaper ? std::string("transparent") : cssColour(p.bg)},
      {"@bg@", cssColour(p.bg)},
      {"@primary@", cssColour(p.primary)},
      {"@text@", cssColour(p.text)},
      {"@subtitle@", cssColour(p.subtitle)},
      {"@accent@", cssColour(p.accent)},
      {"@error@", cssColour(kErrorColour)},
      {"@card@", cssColour(withAlpha(d.card, decor.cardAlpha))},
      // Menus, drop-down lists and notifications cover other controls: never
      // see-through, whatever the cards are.
      {"@popup@", cssColour(withAlpha(d.card, 255))},
      {"@button@", cssColour(withAlpha(d.searchTint, 255))},
      {"@buttonHover@", cssColour(blend(p.bg, p.text, 0.18))},
      {"@hover@", cssColour(d.hover)},
      {"@focus@", cssColour(withAlpha(d.focus, decor.cardAlpha))},
      {"@separator@", cssColour(d.separator)},
      {"@search@", cssColour(d.searchTint)},
      {"@font@", "\"" + fontFamily + "\", \"Roboto\", \"Lato\", \"Arial\", sans-serif"},
  };
  // Each placeholder is replaced wherever it appears in the sheet, in the order listed above.
  for (const auto& [key, value] : values) css = replaceAll(css, key, value);
  // Last: a file name must not be taken for a placeholder.
  css = replaceAll(css, "@wallpaper@", wallpaperCss(p, decor));
  return css;
}

// Keeps the palette most recently applied in palette_.
void ThemeSheet::apply(const Palette& palette, const std::string& fontFamily, const Decor& decor) {
  palette_ = palette;
  // The provider is created and registered at application priority only on the first call; later
  // calls reuse it, so rules from an earlier palette are replaced rather than piled up.
  if (!provider_) {
    provider_ = Gtk::CssProvider::create();
    Gtk::StyleContext::add_provider_for_screen(Gdk::Screen::get_default(), provider_,
                                               GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  }
  // Loading new data into the registered provider restyles every widget on the screen with the
  // rebuilt sheet.
  provider_->load_from_data(buildThemeCss(palette, fontFamily, decor));
}

}  // namespace tw::theme
