/*
 * Builds the playlist editor. It has a header with either a fixed favourites label or a name
 * entry, a Save button, an error line for invalid names, and a TrackRowsView. The view's hooks
 * read and write a Playlist copied from the page's first item list. Each move or removal edits
 * playlist_ first, then syncPage() writes the order back into the page and reloads the rows.
 * saveAsync() revalidates the name, serializes title and tracks as JSON and triggers the current
 * source's ModifyPlaylistEnd event.
 */
#include "ui/queue/modify_playlist.h"

#include <glib.h>
#include <glibmm/markup.h>
#include <gtkmm/button.h>
#include <gtkmm/entry.h>
#include <gtkmm/label.h>

#include "core/log/logger.h"
#include "state/app_state.h"
#include "core/texts/lang.h"
#include "library/source.h"
#include "ui/inputs/text_input.h"
#include "ui/library/tile.h"
#include "ui/queue/track_rows_view.h"
#include "ui/theme/theme_css.h"
#include "ui/ui_context.h"

namespace tw::ui {

namespace {

Logger& logger() {
  static Logger instance{"📝 ModifyPlaylist: "};
  return instance;
}

std::string headerTitle(const MusicPageDescr& page) {
  // A wrapped page takes its title from the wrapper, which onNameChanged() also renames.
  return page.wrapper ? page.wrapper->title : page.title;
}

std::vector<std::shared_ptr<MusicItem>> tracksOf(const MusicPageDescr& page) {
  std::vector<std::shared_ptr<MusicItem>> tracks;
  // Items that are not MusicItem are dropped, so syncPage() later writes back a list without them.
  for (const auto& item : page.firstItemlistOrEmpty())
    if (auto track = std::dynamic_pointer_cast<MusicItem>(item)) tracks.push_back(track);
  return tracks;
}

}  // namespace

bool isValidPlaylistName(std::string_view name) {
  // Invalid UTF-8 is rejected before g_utf8_get_char reads it unchecked.
  if (name.empty() || !g_utf8_validate(name.data(), gssize(name.size()), nullptr)) return false;
  const char* p = name.data();
  const char* end = p + name.size();
  while (p < end) {
    const gunichar c = g_utf8_get_char(p);
    // Example: "Road trip-2" passes; "Mix!" fails at "!", and a non-ASCII digit fails as neither a
    // letter nor ASCII.
    const bool ascii = c < 0x80;
    // Letters of any script; digits only as ASCII, as a word character.
    const bool ok = g_unichar_isalpha(c) ||
                    (ascii && (g_ascii_isdigit(char(c)) || c == '_' || c == '-' || c == ' '));
    if (!ok) return false;
    p = g_utf8_next_char(p);
  }
  return true;
}

ModifyPlaylist::ModifyPlaylist(UiContext& context, std::shared_ptr<MusicPageDescr> page)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 6),
      context_(context),
      page_(std::move(page)),
      playlist_(headerTitle(*page_), tracksOf(*page_)) {
  set_hexpand(true);
  set_vexpand(true);
  set_margin_start(10);
  set_margin_end(10);
  set_margin_top(6);

  auto* top = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 10);
  // The favourites get a plain label and no nameInput_, so their name cannot change.
  if (isFavourites()) {
    auto* name = Gtk::make_managed<Gtk::Label>(lang().Favourites);
    name->get_style_context()->add_class("tw-headline");
    name->set_xalign(0);
    top->pack_start(*name, true, true);
  } else {
    nameInput_ = Gtk::make_managed<TextInput>(TextInputOptions{.initial = playlist_.title});
    nameInput_->entry().signal_changed().connect(
        [this] { onNameChanged(nameInput_->entry().get_text()); });
    top->pack_start(*nameInput_, true, true);
  }
  save_ = Gtk::make_managed<Gtk::Button>(lang().Save);
  // Detached: the click does not wait for the save.
  save_->signal_clicked().connect([this] { saveAsync().detach(); });
  top->pack_start(*save_, false, false);
  pack_start(*top, false, false);

  error_ = Gtk::make_managed<Gtk::Label>(lang().phrase__only_allowed);
  error_->get_style_context()->add_class("tw-error");
  error_->get_style_context()->add_class("tw-small");
  error_->set_xalign(0);
  // Keeps show_all_children() below from revealing the error; onNameChanged() alone shows it.
  error_->set_no_show_all(true);
  pack_start(*error_, false, false);

  TrackRowsView::Hooks hooks;
  hooks.count = [this] { return int(playlist_.items.size()); };
  hooks.itemAt = [this](int row) -> std::shared_ptr<MusicItem> {
    // Out-of-range rows give null instead of indexing past the vector.
    return row >= 0 && row < int(playlist_.items.size()) ? playlist_.items[row] : nullptr;
  };
  hooks.markup = [this](int, const MusicItem& track) {
    const auto palette = context_.theme ? context_.theme->palette() : theme::Palette{};
    std::string markup = "<span size='11000' foreground='" + markupColour(palette.text) + "'>" +
                         Glib::Markup::escape_text(displayTitle(track)) + "</span>";
    // The second line appears only for a non-empty subtitle; both texts are escaped because they
    // go into Pango markup.
    if (auto subtitle = track.subtitle(); subtitle && !subtitle->empty())
      markup += "\n<span size='9500' foreground='" + markupColour(palette.subtitle) + "'>" +
                Glib::Markup::escape_text(*subtitle) + "</span>";
    return markup;
  };
  hooks.onRemove = [this](int row) { removeTrack(row); };
  hooks.onMove = [this](int from, int to) { moveTrack(from, to); };
  rows_ = Gtk::make_managed<TrackRowsView>(context_, std::move(hooks), 68, 50);
  pack_start(*rows_, true, true);
  show_all_children();
}

bool ModifyPlaylist::isFavourites() const {
  return playlist_.title == FsPlaylist::kFavourites;
}

void ModifyPlaylist::onNameChanged(const std::string& name) {
  // The flag gates saveAsync(), which sends nothing while it is false.
  nameValid_ = isValidPlaylistName(name);
  error_->set_visible(!nameValid_);
  if (!nameValid_) return;
  playlist_.title = name;
  // Keeps headerTitle() in step with the edited name.
  if (page_->wrapper) page_->wrapper->title = name;
}

void ModifyPlaylist::syncPage() {
  // The page's item list follows playlist_, then the rows reload, reading playlist_ through the
  // hooks.
  page_->setFirstItemlist({playlist_.items.begin(), playlist_.items.end()});
  rows_->reload();
}

void ModifyPlaylist::moveTrack(int from, int to) {
  const int count = int(playlist_.items.size());
  // to may equal count, meaning after the last row. Example: moving row 1 to position 3 passes 2
  // to moveItem, since taking row 1 out shifts the later rows up.
  if (from < 0 || from >= count || to < 0 || to > count) return;
  // `to` is a position before the move; the playlist wants one after it.
  playlist_.moveItem(std::size_t(from), std::size_t(to > from ? to - 1 : to));
  syncPage();
}

void ModifyPlaylist::removeTrack(int index) {
  if (index < 0 || index >= int(playlist_.items.size())) return;
  playlist_.deleteItem(std::size_t(index));
  syncPage();
}

Task<void> ModifyPlaylist::saveAsync() {
  // Rechecks the text on screen, so a save right after typing uses it.
  if (nameInput_) onNameChanged(nameInput_->entry().get_text());
  if (!nameValid_) co_return;
  // Tracks are serialized in their edited order.
  nlohmann::ordered_json itemlist = nlohmann::ordered_json::array();
  for (const auto& track : playlist_.items) itemlist.push_back(track->toJson());
  nlohmann::ordered_json data{{"title", playlist_.title}, {"itemlist", std::move(itemlist)}};
  const std::string sourceId = context_.appState->currentSource().sourceId();
  logger().log("save \"" + playlist_.title + "\", " + std::to_string(playlist_.items.size()) +
               " tracks");
  // The source goes back a page: this editor may be gone once it returns.
  auto triggering =
      context_.appState->triggerSourceEvent(sourceId, "ModifyPlaylistEnd", std::move(data));
  // Nothing after the await touches the editor.
  co_await triggering;
}

}  // namespace tw::ui
