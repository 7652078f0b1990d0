/*
 * Keeps what the autoplay row of the queue shows (whether it shows, its label and its icon), all
 * read from the app state's autoplay sources, and the popup menu that lists those sources. A
 * subscription on the app state calls check(), which compares the shown flag and label with the
 * last seen pair. Only on a difference does it close an open menu and run the changed callback.
 * The icon is cached per icon name. The menu lives on an overlay layer, and layer_ and rows_ are
 * filled while it is open and cleared by closeMenu().
 */
#include "ui/queue/autoplay_tile.h"

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/eventbox.h>

#include "core/log/logger.h"
#include "state/app_state.h"
#include "core/texts/lang.h"
#include "playback/autoplay_sources.h"
#include "ui/actions/item_actions.h"
#include "ui/theme/css_colour.h"
#include "ui/theme/icons.h"
#include "ui/theme/theme_css.h"
#include "ui/ui_context.h"

namespace tw::ui {

namespace {
constexpr int kIconSize = 24;
constexpr int kMenuWidth = 260;
}  // namespace

bool AutoplayTile::isOffered(const AutoplaySources& sources) {
  // Two or more entries offer the row; a registry of one entry does not.
  return sources.entries().size() > 1;
}

std::string AutoplayTile::labelFor(const AutoplaySources& sources) {
  // A current id that is no longer registered gives an empty result, so the label reads e.g.
  // "Autoplay: Off" instead of naming a gone source.
  auto entry = sources.get(sources.currentSourceId());
  // A chosen source that unregistered counts as off.
  const std::string name = entry ? entry->second : lang().Off;
  return lang().Autoplay + ": " + name;
}

AutoplayTile::AutoplayTile(UiContext& context, int iconBoxSize, std::function<void()> changed)
    : context_(context), iconBoxSize_(iconBoxSize), changed_(std::move(changed)) {
  // The seen pair starts from the present state, so the first notification runs changed_ only on a
  // real difference; the text is blank while hidden, as in check().
  seenShown_ = shown();
  seenText_ = shown() ? text() : std::string();
  if (context_.appState) appSub_ = Subscription(*context_.appState, [this] { check(); });
}

AutoplayTile::~AutoplayTile() {
  // The subscription is dropped before the menu closes, so no notification reaches check() during
  // teardown.
  appSub_.reset();
  closeMenu();
}

bool AutoplayTile::shown() const {
  return context_.appState && isOffered(context_.appState->autoplaySources());
}

std::string AutoplayTile::text() const {
  return context_.appState ? labelFor(context_.appState->autoplaySources()) : std::string();
}

const char* AutoplayTile::iconName() const {
  // Off when there is no app state, when the current id is unregistered, or when it is the Off
  // entry itself.
  const bool off = !context_.appState ||
                   !context_.appState->autoplaySources().get(
                       context_.appState->autoplaySources().currentSourceId()) ||
                   context_.appState->autoplaySources().currentSourceId() == AutoplaySources::kOff;
  return off ? kIconOff : kIconOn;
}

GdkPixbuf* AutoplayTile::icon() {
  const char* name = iconName();
  // Compares pointers: iconName() only returns kIconOff or kIconOn, so the same constant hits the
  // cache. After a failed load the cache holds null for that name and is not retried.
  if (name == iconFor_) return icon_ ? icon_->gobj() : nullptr;
  iconFor_ = name;
  icon_.reset();
  const auto palette = context_.theme ? context_.theme->palette() : theme::Palette{};
  auto glyph = icons::loadSymbolic(name, kIconSize, Gdk::RGBA(theme::cssColour(palette.text)));
  if (!glyph) {
    gLogger.warn(std::string("autoplay icon missing: ") + name);
    return nullptr;
  }
  // The row scales its picture to fill the square: pad the glyph to keep it small.
  const int box = std::max(iconBoxSize_, glyph->get_width());
  icon_ = Gdk::Pixbuf::create(Gdk::COLORSPACE_RGB, true, 8, box, box);
  // Clears the new pixbuf to transparent, since its pixels start undefined.
  icon_->fill(0);
  glyph->copy_area(0, 0, glyph->get_width(), glyph->get_height(), icon_,
                   (box - glyph->get_width()) / 2, (box - glyph->get_height()) / 2);
  return icon_->gobj();
}

void AutoplayTile::check() {
  const bool nowShown = shown();
  const std::string nowText = nowShown ? text() : std::string();
  if (nowShown == seenShown_ && nowText == seenText_) return;
  seenShown_ = nowShown;
  seenText_ = nowText;
  // The menu lists entries that may have changed.
  if (isMenuOpen()) closeMenu();
  if (changed_) changed_();
}

void AutoplayTile::openMenu() {
  // Closing first replaces an open menu instead of stacking a second layer.
  closeMenu();
  if (!shown() || !context_.overlay) return;
  auto& sources = context_.appState->autoplaySources();
  auto* card = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
  card->get_style_context()->add_class("tw-popup");
  card->get_style_context()->add_class("tw-card");
  card->set_halign(Gtk::ALIGN_CENTER);
  card->set_valign(Gtk::ALIGN_CENTER);
  card->set_size_request(kMenuWidth, -1);
  for (const auto& [id, name] : sources.entries()) {
    const bool off = id == AutoplaySources::kOff;
    auto* row = makeActionRow(name, off ? kIconOff : kIconOn);
    if (id == sources.currentSourceId()) row->get_style_context()->add_class("tw-chosen");
    // The id is captured by value, not as the binding into the entries being iterated.
    row->signal_clicked().connect([this, id = id] {
      closeMenu();
      gLogger.view("autoplay: " + id);
      context_.appState->autoplaySources().setCurrent_n(id);
    });
    card->pack_start(*row, false, false);
    rows_.push_back(row);
  }
  // Whatever dismisses the layer goes through closeMenu(), so layer_ and rows_ are cleared with
  // it.
  layer_ = addOverlayLayer(*card, true, [this] { closeMenu(); });
}

void AutoplayTile::closeMenu() {
  // With no menu open this returns at once, so calls from the destructor, check() and openMenu()
  // do nothing extra.
  if (!layer_) return;
  removeOverlayLayer(layer_);
  layer_ = nullptr;
  rows_.clear();
}

}  // namespace tw::ui
