#include "ui/theme/icons.h"

namespace tw::icons {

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
  return "image-missing-symbolic";
}

Gtk::Image* makeIcon(const char* name, int pixelSize) {
  auto* image = Gtk::make_managed<Gtk::Image>();
  image->set_from_icon_name(name, Gtk::ICON_SIZE_BUTTON);
  image->set_pixel_size(pixelSize);
  return image;
}

}  // namespace tw::icons
