/*
 * Draws animated pictures of the sync modes and runs the sync page's dialogs. ModeAnimation
 * repaints on every frame, turning the frame clock into a phase from 0 to 1 that moves, fades or
 * dashes small file and playlist shapes between two drawn devices. showModesInfoDialog stacks
 * three titled animations in a modal dialog. PriorityDialog asks the playlist question and passes
 * the chosen answer to the network state. PriorityPrompt creates and removes that dialog by
 * watching whether the network state is asking.
 */
#include "ui/sync/sync_dialogs.h"

#include <gdkmm/frameclock.h>
#include <glibmm/main.h>
#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/label.h>
#include <gtkmm/window.h>

#include <cmath>

#include "core/log/logger.h"
#include "core/texts/lang.h"
#include "sync/network_state.h"
#include "ui/dialogs/dialogs.h"
#include "ui/theme/icons.h"
#include "ui/ui_context.h"

namespace tw::ui {

namespace {

Logger& logger() {
  static Logger instance{"🔄 SyncPage: "};
  return instance;
}

// Response ids start at 1. on_response maps the first three to answer strings and treats every
// other id, including kClose and the toolkit's own negative ids, as no answer.
enum Response { kMine = 1, kPartners, kAsIs, kClose };

// The size of the animation box; on_draw places the devices 60 pixels in from each side, which
// puts them at x 60 and 240 for this width.
constexpr int kAnimationWidth = 300;
constexpr int kAnimationHeight = 110;

void prepareDialog(Gtk::Dialog& dialog) {
  dialog.set_modal(true);
  // Outside a running context, or when it has no window, the dialog gets no parent window.
  if (hasCtx() && ctx().window) dialog.set_transient_for(*ctx().window);
  dialog.set_position(Gtk::WIN_POS_CENTER_ON_PARENT);
  dialog.set_resizable(false);
  dialog.get_style_context()->add_class("tw-popup");
  auto* area = dialog.get_content_area();
  area->set_spacing(14);
  area->set_border_width(18);
}

Gtk::Label* wrapped(const std::string& text, const char* styleClass) {
  auto* label = Gtk::make_managed<Gtk::Label>(text);
  label->set_xalign(0);
  label->set_line_wrap(true);
  // Wrapping at a natural width of 40 characters keeps long translations from widening the dialog.
  label->set_max_width_chars(40);
  if (styleClass) label->get_style_context()->add_class(styleClass);
  return label;
}

// A title in the primary colour, its description in the secondary one, and
// the picture.
Gtk::Widget* modeEntry(const std::string& title, const std::string& description,
                       ModeAnimation::Kind kind) {
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 6);
  box->pack_start(*wrapped(title, "tw-accent"), false, false);
  box->pack_start(*wrapped(description, "tw-dim"), false, false);
  auto* picture = Gtk::make_managed<ModeAnimation>(kind);
  picture->set_halign(Gtk::ALIGN_START);
  box->pack_start(*picture, false, false);
  return box;
}

Gtk::Button* infoButton() {
  auto* button = Gtk::make_managed<Gtk::Button>();
  button->set_image(*icons::makeIcon("dialog-information-symbolic", 18));
  button->get_style_context()->add_class("tw-flat");
  button->set_tooltip_text(lang().About_modes);
  button->get_accessible()->set_name(lang().About_modes);
  button->set_valign(Gtk::ALIGN_START);
  return button;
}

// Four quarter arcs, clockwise from the top-right corner; r must not exceed half of w or h, or the
// arcs overlap.
void roundedRect(const Cairo::RefPtr<Cairo::Context>& cr, double x, double y, double w, double h,
                 double r) {
  cr->begin_new_sub_path();
  cr->arc(x + w - r, y + r, r, -M_PI / 2, 0);
  cr->arc(x + w - r, y + h - r, r, 0, M_PI / 2);
  cr->arc(x + r, y + h - r, r, M_PI / 2, M_PI);
  cr->arc(x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cr->close_path();
}

// A device: a screen on a stand, `accent` for this one.
void drawDevice(const Cairo::RefPtr<Cairo::Context>& cr, double cx, bool self) {
  // The screen is 60 by 42 with its top at y 25, the stand runs from 67 to 78, and the base is 28
  // wide at 80, all centred on cx.
  cr->set_line_width(2);
  if (self)
    cr->set_source_rgb(0.16, 0.45, 0.86);
  else
    cr->set_source_rgb(0.35, 0.35, 0.38);
  roundedRect(cr, cx - 30, 25, 60, 42, 5);
  cr->stroke();
  cr->move_to(cx, 67);
  cr->line_to(cx, 78);
  cr->move_to(cx - 14, 80);
  cr->line_to(cx + 14, 80);
  cr->stroke();
}

// A file (a page with a folded corner) or a playlist (three lines).
void drawItem(const Cairo::RefPtr<Cairo::Context>& cr, double x, double y, bool playlist,
              double alpha) {
  // Items are always orange; only the fading file of the clean picture uses an alpha below 1.
  cr->set_source_rgba(0.95, 0.55, 0.1, alpha);
  if (playlist) {
    cr->set_line_width(3);
    for (int i = 0; i < 3; ++i) {
      cr->move_to(x - 9, y - 6 + 6 * i);
      cr->line_to(x + 9 - 4 * i, y - 6 + 6 * i);
    }
    cr->stroke();
    return;
  }
  // A 14 by 18 page whose top-right corner is cut by 4 to suggest a fold.
  cr->move_to(x - 7, y - 9);
  cr->line_to(x + 3, y - 9);
  cr->line_to(x + 7, y - 5);
  cr->line_to(x + 7, y + 9);
  cr->line_to(x - 7, y + 9);
  cr->close_path();
  cr->fill();
}

}  // namespace

ModeAnimation::ModeAnimation(Kind kind) : kind_(kind) {
  set_size_request(kAnimationWidth, kAnimationHeight);
  // Returning true keeps the callback registered, so a redraw is queued on every frame.
  add_tick_callback([this](const Glib::RefPtr<Gdk::FrameClock>& clock) {
    // Frame time is in microseconds, so dividing by 2e6 gives a two-second cycle; at 5,000,000 the
    // quotient is 2.5 and the phase is 0.5.
    phase_ = std::fmod(double(clock->get_frame_time()) / 2e6, 1.0);
    queue_draw();
    return true;
  });
}

bool ModeAnimation::on_draw(const Cairo::RefPtr<Cairo::Context>& cr) {
  cr->set_source_rgb(1, 1, 1);
  roundedRect(cr, 0, 0, kAnimationWidth, kAnimationHeight, 10);
  cr->fill();
  const double left = 60;
  const double right = kAnimationWidth - 60;
  drawDevice(cr, left, true);
  drawDevice(cr, right, false);
  const double y = 46;
  // An item's x moves linearly from the sending device to the other one by phase; at phase 0.5 it
  // sits at 150, midway between 60 and 240, and lane shifts it vertically.
  auto across = [&](bool toPartner, double lane, bool playlist) {
    const double from = toPartner ? left : right;
    const double to = toPartner ? right : left;
    drawItem(cr, from + (to - from) * phase_, y + lane, playlist, 1.0);
  };
  switch (kind_) {
    case Kind::sync:
      // Two items in lanes 16 apart, so the files travelling each way do not overlap.
      across(true, -8, false);
      across(false, 8, false);
      break;
    case Kind::download:
      across(false, 0, false);
      break;
    case Kind::clean:
      // A file only this device has fades away; the shared one stays.
      drawItem(cr, left - 10, y, false, 1.0 - phase_);
      drawItem(cr, left + 12, y, false, 1.0);
      drawItem(cr, right, y, false, 1.0);
      break;
    case Kind::mine:
      across(true, 0, true);
      break;
    case Kind::partners:
      across(false, 0, true);
      break;
    case Kind::asIs:
      drawItem(cr, left, y, true, 1.0);
      drawItem(cr, right, y, true, 1.0);
      cr->set_source_rgb(0.6, 0.6, 0.6);
      cr->set_line_width(2);
      // Moving the dash offset through one 8-unit period per cycle makes the 4-on, 4-off line
      // appear to crawl.
      cr->set_dash(std::vector<double>{4, 4}, phase_ * 8);
      cr->move_to(left + 40, y);
      cr->line_to(right - 40, y);
      cr->stroke();
      break;
  }
  return true;
}

void showModesInfoDialog(bool playlists) {
  const auto& l = lang();
  // Allocated with new and handed to awaitDialogResponse; the callback given there does nothing
  // with the response.
  auto* dialog = new Gtk::Dialog();
  prepareDialog(*dialog);
  auto* area = dialog->get_content_area();
  using K = ModeAnimation::Kind;
  if (playlists) {
    area->pack_start(*modeEntry(l.Mine, l.phrase__mine, K::mine), false, false);
    area->pack_start(*modeEntry(l.Partners, l.phrase__partner, K::partners), false, false);
    area->pack_start(*modeEntry(l.Leave_as_is, l.phrase__as_is, K::asIs), false, false);
  } else {
    area->pack_start(*modeEntry(l.Synchronize, l.File_sharing_with_a_partner, K::sync), false,
                     false);
    area->pack_start(*modeEntry(l.Download, l.Downloading_file_from_partner, K::download), false,
                     false);
    area->pack_start(
        *modeEntry(l.Clean, l.Removing_extra_files_that_the_partner_does_not_have, K::clean), false,
        false);
  }
  auto* ok = Gtk::make_managed<Gtk::Button>(l.Ok);
  ok->set_halign(Gtk::ALIGN_END);
  ok->signal_clicked().connect([dialog] { dialog->response(kClose); });
  area->pack_start(*ok, false, false);
  awaitDialogResponse(dialog, [](int) {});
  ok->grab_focus();
}

PriorityDialog::PriorityDialog(NetworkState& network) : network_(network) {
  prepareDialog(*this);
  set_deletable(false);
  const auto& l = lang();
  auto* titleRow = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  auto* title = wrapped(l.phrase__Playlist_conflict, "tw-headline");
  titleRow->pack_start(*title, true, true);
  auto* info = infoButton();
  info->signal_clicked().connect([] {
    logger().log("More about modes btn");
    showModesInfoDialog(true);
  });
  titleRow->pack_start(*info, false, false);
  get_content_area()->pack_start(*titleRow, false, false);
  auto* buttons = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  buttons->set_halign(Gtk::ALIGN_END);
  auto add = [&](const std::string& text, int response) {
    auto* button = Gtk::make_managed<Gtk::Button>(text);
    // Each button emits its id through the dialog's response signal, so all three answers pass
    // through on_response.
    button->signal_clicked().connect([this, response] { this->response(response); });
    buttons->pack_start(*button, false, false);
    return button;
  };
  auto* mine = add(l.Mine, kMine);
  add(l.Partners, kPartners);
  add(l.Leave_as_is, kAsIs);
  get_content_area()->pack_start(*buttons, false, false);
  show_all();
  // Focus starts on "Mine", the first of the three answers.
  mine->grab_focus();
}

void PriorityDialog::on_response(int response) {
  const char* answer = response == kMine       ? "self"
                       : response == kPartners ? "partner"
                       : response == kAsIs     ? "asIs"
                                               : nullptr;
  // Only the three buttons answer.
  if (!answer) return;
  logger().log(std::string("PriorityDialog: ") + answer);
  // Hidden before answering, so the dialog is already off screen when the network state reacts;
  // PriorityPrompt owns the object and frees it.
  hide();
  network_.answerPriority(answer);
}

bool PriorityDialog::on_delete_event(GdkEventAny*) {
  // Returning true stops the default handler, so the window stays open.
  return true;
}

bool PriorityDialog::on_key_press_event(GdkEventKey* event) {
  // Escape would close the dialog without an answer.
  if (event->keyval == GDK_KEY_Escape) return true;
  return Gtk::Dialog::on_key_press_event(event);
}

PriorityPrompt::PriorityPrompt(NetworkState& network) : network_(network) {
  // Notifications that arrive while the question is still open find the dialog in place, so no
  // second dialog is created.
  sub_ = Subscription(network_, [this] { refresh(); });
  refresh();
}

PriorityPrompt::~PriorityPrompt() {
  // The subscription goes first, so no notification can run refresh while the dialog is being
  // destroyed.
  sub_.reset();
  dialog_.reset();
}

void PriorityPrompt::refresh() {
  if (network_.isAskingPriority() && !dialog_) {
    // The dialog appears at once, because its constructor calls show_all.
    dialog_ = std::make_unique<PriorityDialog>(network_);
  } else if (!network_.isAskingPriority() && dialog_) {
    // Answered, or the partner left: a hidden dialog goes once its signal is over.
    auto* done = dialog_.release();
    done->hide();
    Glib::signal_idle().connect_once([done] { delete done; });
  }
}

}  // namespace tw::ui
