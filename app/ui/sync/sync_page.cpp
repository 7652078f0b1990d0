/*
 * Builds the sync screen from the network state, the config and the application state. shapeNow
 * reduces them to a Shape, a comparable snapshot of which screen to show and the values its layout
 * depends on. refresh rebuilds the widgets only when that snapshot changes; otherwise it updates
 * the live values (sync text, counts, progress bar, error lines) through pointers that the build
 * functions store. Both subscriptions go through refresh, and rebuild clears those pointers before
 * discarding the old widgets, so updateLive only ever touches the current build. Buttons carry
 * names so that keyboard focus can be restored after a rebuild.
 */
#include "ui/sync/sync_page.h"

#include <gtkmm/button.h>
#include <gtkmm/label.h>
#include <gtkmm/progressbar.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/window.h>

#include <algorithm>
#include <functional>

#include "core/config/config.h"
#include "core/log/logger.h"
#include "core/texts/lang.h"
#include "state/app_state.h"
#include "sync/network_state.h"
#include "ui/actions/page_guards.h"
#include "ui/dialogs/dialogs.h"
#include "ui/inputs/select_input.h"
#include "ui/keyboard_bridge.h"
#include "ui/settings/settings_page.h"
#include "ui/sync/sync_dialogs.h"
#include "ui/theme/icons.h"
#include "ui/ui_context.h"
#include "ui/widget_utils.h"

namespace tw::ui {

namespace {

Logger& logger() {
  static Logger instance{"🔄 SyncPage: "};
  return instance;
}

// Accessible name of the progress bar; unlike the rest of the page, it does not come from the
// language table.
constexpr const char* kProgressName = "File transfer progress";

// WRAP_WORD_CHAR lets long unbroken strings, such as an address with a port, break inside a word.
Gtk::Label* text(const std::string& value, const char* styleClass = nullptr) {
  auto* label = Gtk::make_managed<Gtk::Label>(value);
  label->set_xalign(0);
  label->set_line_wrap(true);
  label->set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
  if (styleClass) label->get_style_context()->add_class(styleClass);
  return label;
}

// A button named `id` (the page finds it again after a rebuild to keep the
// keyboard focus on it).
Gtk::Button* button(const std::string& label, const std::string& id, std::function<void()> onTap) {
  auto* b = Gtk::make_managed<Gtk::Button>(label);
  b->set_name(id);
  b->set_halign(Gtk::ALIGN_START);
  b->signal_clicked().connect(std::move(onTap));
  return b;
}

// Depth-first search that returns the first widget whose name matches, the root included; null
// when nothing matches.
Gtk::Widget* findNamed(Gtk::Widget& root, const std::string& name) {
  if (root.get_name() == name) return &root;
  if (auto* container = dynamic_cast<Gtk::Container*>(&root))
    for (auto* child : container->get_children())
      if (auto* found = findNamed(*child, name)) return found;
  return nullptr;
}

// Walks up the parent chain, so a widget counts as inside when root is the widget itself or any of
// its ancestors.
bool isInside(Gtk::Widget* widget, Gtk::Widget& root) {
  for (; widget; widget = widget->get_parent())
    if (widget == &root) return true;
  return false;
}

// Runs detached: the question is awaited without blocking the page, and network must still be
// valid when the answer arrives.
Task<void> confirmCleanAsync(NetworkState* network) {
  const auto& l = lang();
  auto asking = showConfirmDialogAsync(l.Remove_extra_files_that_the_partner_does_not_have__q,
                                       l.See + " \"" + l.About_modes + "\"", l.Ok, l.Cancel);
  const auto answer = co_await asking;
  // An empty answer counts as a cancel, the same as false.
  if (answer.value_or(false)) {
    logger().log("Clean confirmed");
    network->clean();
  } else {
    logger().log("Clean canceled");
  }
}

}  // namespace

// Takes the raw int stored in Shape; none, and any value outside the listed enumerators, fall
// through to the generic unknown-error text.
std::string SyncPage::errorText(int networkError) {
  const auto& l = lang();
  // The retry hint starts on a new line and is added to every known error; no IP, for example,
  // gives the no-connection text, the reason in brackets, a full stop, then the hint.
  const std::string retry = "\n" + l.Connect_to_the_network_and_press_Retry;
  switch (NetworkError(networkError)) {
    case NetworkError::noIp:
      return l.No_network_connection + " (" + l.IP_address_not_found + ")." + retry;
    case NetworkError::networkUnreachable:
      return l.No_network_connection + " (" + l.Network_unreachable + ")." + retry;
    case NetworkError::badActivation:
      return l.phrase__bad_activation + "." + retry;
    case NetworkError::none:
      break;
  }
  return l.Unknown_error;
}

SyncPage::SyncPage(UiContext& context, NetworkState& network)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0), context_(context), network_(network) {
  set_name("sync-page");
  set_hexpand(true);
  set_vexpand(true);
  // Both sources funnel into refresh, which compares snapshots, so a notification that changes
  // nothing shown costs no rebuild.
  networkSub_ = Subscription(network_, [this] { refresh(); });
  appSub_ = Subscription(*context_.appState, [this] { refresh(); });
  // Builds the first screen immediately, because built_ is still false.
  refresh();
  // Its controls are reached with Tab.
  setControlsPage(this);
}

SyncPage::~SyncPage() {
  // Cleared only while this page is still the registered one, so a newer page's registration is
  // left in place.
  if (controlsPage() == this) setControlsPage(nullptr);
}

// Checks run in priority order, each returning early: a missing or invalid music folder, a network
// error, no chosen partner (the device list), pairing not yet shown (connecting), then progress
// while syncing, or else the mode buttons.
SyncPage::Shape SyncPage::shapeNow() const {
  Shape s;
  const auto& app = *context_.appState;
  s.wide = app.isWide;
  // The table's address is part of the snapshot, so switching language changes the shape and
  // forces a rebuild with the new texts.
  s.language = &lang();
  // Whatever source is open: sync works on the music folder.
  if (!context_.config || !context_.config->isMusicSourceDirValid()) {
    s.screen = Screen::chooseMusicDir;
    return s;
  }
  if (network_.networkError() != NetworkError::none) {
    s.screen = Screen::error;
    s.networkError = int(network_.networkError());
    return s;
  }
  const auto& chosen = network_.chosenCandidate();
  if (!chosen) {
    s.screen = Screen::candidates;
    s.activated = network_.isNetworkActivated();
    if (!s.activated) {
      s.ips = network_.ips();
      s.ip = network_.ip();
    } else {
      // Each candidate becomes its display text plus whether it awaits acceptance; the same text
      // is used later to find the device again on tap.
      for (const auto& c : network_.candidates())
        s.candidates.emplace_back(c.name + " " + c.ip + ":" + std::to_string(c.wsPort),
                                  c.isAcceptState());
    }
    return s;
  }
  s.partner = chosen->name;
  if (!network_.isShowSyncPage()) {
    s.screen = Screen::connecting;
    return s;
  }
  s.screen = network_.isSyncing() ? Screen::progress : Screen::modes;
  s.hasErrors = !network_.syncErrors().empty();
  // The counts and bar appear only while syncing with a total of at least one, so a total that
  // appears mid-sync triggers a rebuild.
  s.hasTotal = s.screen == Screen::progress && network_.syncTotal() >= 1;
  return s;
}

void SyncPage::refresh() {
  // At once, so that no step of a running mode goes undrawn; the controls a
  // rebuild removes are freed only once their signals are over.
  const Shape now = shapeNow();
  // The first call always builds; later calls build only when some field of the shape differs.
  if (!built_ || !(now == shape_)) {
    shape_ = now;
    rebuild();
  }
  // Runs after every refresh, including right after a rebuild, which is what first fills the
  // counts and the bar.
  updateLive();
}

void SyncPage::rebuild() {
  built_ = true;
  // The keyboard focus stays on the same control when it is still there.
  std::string focused;
  auto* window = dynamic_cast<Gtk::Window*>(get_toplevel());
  Gtk::Widget* focus = window ? window->get_focus() : nullptr;
  // Focus held outside this page is not remembered, so a rebuild never pulls the focus in from
  // elsewhere.
  if (focus && isInside(focus, *this)) focused = focus->get_name();
  // The live pointers are cleared before the old content is discarded, and errorsShown_ restarts
  // at zero so the new error list is filled from the first error.
  syncText_ = nullptr;
  progressLeft_ = progressRight_ = nullptr;
  bar_ = nullptr;
  errorLines_ = nullptr;
  errorsShown_ = 0;
  if (content_) discard(*this, content_);
  content_ = nullptr;

  Gtk::Widget* screen = nullptr;
  switch (shape_.screen) {
    case Screen::chooseMusicDir:
      screen = musicDirChooser();
      break;
    case Screen::error:
      screen = buildError();
      break;
    case Screen::candidates:
      screen = buildCandidates();
      break;
    case Screen::connecting:
      screen = buildConnecting();
      break;
    case Screen::modes:
      screen = buildModes();
      break;
    case Screen::progress:
      screen = buildProgress();
      break;
  }
  // The wide layout centres a column; the narrow one uses the whole width.
  content_ = shape_.screen == Screen::chooseMusicDir
                 ? screen
                 : centredScroller(*screen, shape_.wide ? 700 : 420);
  // Packed to expand, so the screen fills the page.
  pack_start(*content_, true, true);
  show_all();
  // A control with the remembered name gets the focus back if it can take it; otherwise the focus
  // goes to the screen's sync-first button, such as Retry, Activate or Unpair. Nothing is grabbed
  // when the page did not hold the focus.
  if (!focused.empty()) {
    if (auto* again = findNamed(*content_, focused); again && again->get_can_focus())
      again->grab_focus();
    else if (auto* first = findNamed(*content_, "sync-first"))
      first->grab_focus();
  }
}

void SyncPage::updateLive() {
  if (syncText_ && syncText_->get_text() != network_.syncText())
    syncText_->set_text(network_.syncText());
  const int total = network_.syncTotal();
  // done is clamped into 0..total for the bar only. Progress 12 of 10 fills the bar to 1.0 and a
  // total of 0 leaves it empty, while the left label still shows the raw 12.
  const int done = std::clamp(network_.syncProgress(), 0, std::max(total, 0));
  if (progressLeft_) progressLeft_->set_text(std::to_string(network_.syncProgress()));
  if (progressRight_) progressRight_->set_text(std::to_string(total));
  if (bar_) bar_->set_fraction(total > 0 ? double(done) / total : 0.0);
  if (errorLines_) {
    const auto& errors = network_.syncErrors();
    // Only errors past errorsShown_ are appended, so each is added once; show() is needed because
    // show_all has already run on this build.
    for (; errorsShown_ < errors.size(); ++errorsShown_) {
      auto* line = text(errors[errorsShown_], "tw-error");
      line->set_selectable(true);
      errorLines_->pack_start(*line, false, false);
      line->show();
    }
  }
}

Gtk::Widget* SyncPage::buildError() {
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 14);
  box->pack_start(*text(errorText(shape_.networkError)), false, false);
  box->pack_start(*button(lang().Retry, "sync-first",
                          [this] {
                            logger().log("Retry");
                            network_.retry();
                          }),
                  false, false);
  return box;
}

Gtk::Widget* SyncPage::buildCandidates() {
  const auto& l = lang();
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 14);
  // Before activation, only the address choice and the Activate button are shown.
  if (!shape_.activated) {
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 10);
    auto* caption = text("IP :");
    row->pack_start(*caption, false, false);
    // A single address is shown as selectable text; any other count, zero included, gets a
    // drop-down.
    if (shape_.ips.size() == 1) {
      auto* address = text(shape_.ips.front());
      address->set_selectable(true);
      row->pack_start(*address, false, false);
    } else {
      SelectInputOptions options;
      for (const auto& ip : shape_.ips) options.elements.push_back({InputValue(ip), ip});
      options.initial = InputValue(shape_.ip);
      options.isDense = true;
      options.onSelect = [this](const InputValue& value) {
        logger().log("selected");
        // The chosen address is passed on as text; the resulting change in the network state comes
        // back through refresh.
        network_.changeIp(inputValueText(value));
      };
      auto* select = Gtk::make_managed<SelectInput>(std::move(options));
      select->set_name("sync-ip");
      select->get_accessible()->set_name("IP");
      row->pack_start(*select, false, false);
    }
    box->pack_start(*row, false, false);
  }
  if (shape_.activated) {
    // Activate and Deactivate share the name sync-first, so when activation rebuilds the screen,
    // focus on one moves to the other.
    box->pack_start(*button(l.Deactivate, "sync-first",
                            [this] {
                              logger().log("Deactivate btn clicked");
                              network_.deactivateNetwork();
                            }),
                    false, false);
  } else {
    box->pack_start(*button(l.Activate, "sync-first",
                            [this] {
                              logger().log("Activate btn clicked");
                              network_.activateNetwork();
                            }),
                    false, false);
  }
  if (!shape_.activated) return box;
  // Activated but no devices heard: a dimmed hint appears instead of the list.
  if (shape_.candidates.empty()) {
    box->pack_start(*text(l.phrase__no_active_devices_to_pair_with, "tw-dim"), false, false);
    return box;
  }
  auto* list = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
  for (std::size_t i = 0; i < shape_.candidates.size(); ++i) {
    const auto& [cardText, accept] = shape_.candidates[i];
    // Narrow: the action under the device; wide: beside it.
    auto* card = Gtk::make_managed<Gtk::Box>(
        shape_.wide ? Gtk::ORIENTATION_HORIZONTAL : Gtk::ORIENTATION_VERTICAL, 8);
    card->get_style_context()->add_class("tw-card");
    auto* label = text(cardText);
    card->pack_start(*label, true, true);
    const std::string action = accept ? l.Accept : l.Pair;
    // The list may change between drawing and the tap: act on the device the
    // row showed, if it is still heard.
    auto* link = button(action, "sync-candidate-" + std::to_string(i), [this, cardText, accept] {
      for (const auto& c : network_.candidates()) {
        // If no heard device matches the text any more, the tap does nothing.
        if (c.name + " " + c.ip + ":" + std::to_string(c.wsPort) != cardText) continue;
        if (accept)
          network_.accept(c);
        else
          network_.pair(c);
        return;
      }
    });
    link->get_style_context()->add_class("tw-flat");
    link->get_style_context()->add_class("tw-accent");
    // The accessible name joins the action and the device text, so screen readers can tell the
    // rows apart.
    link->get_accessible()->set_name(action + " " + cardText);
    card->pack_start(*link, false, false);
    list->pack_start(*card, false, false);
  }
  box->pack_start(*list, false, false);
  return box;
}

Gtk::Widget* SyncPage::buildConnecting() {
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 14);
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 12);
  row->pack_start(*text(shape_.partner, "tw-headline"), false, false);
  // Cancel is this screen's sync-first control, so it takes the focus when this screen replaces
  // the device list.
  auto* cancel = button(lang().Cancel, "sync-first", [this] { network_.cancelPairing(); });
  cancel->get_style_context()->add_class("tw-flat");
  cancel->get_style_context()->add_class("tw-accent");
  row->pack_start(*cancel, false, false);
  box->pack_start(*row, false, false);
  box->pack_start(*text(lang().Connecting, "tw-dim"), false, false);
  return box;
}

Gtk::Widget* SyncPage::partnerRow() {
  auto* row = Gtk::make_managed<Gtk::Box>(
      shape_.wide ? Gtk::ORIENTATION_HORIZONTAL : Gtk::ORIENTATION_VERTICAL, 12);
  row->pack_start(*text(lang().Partner + ": " + shape_.partner, "tw-headline"), true, true);
  // Unpair is the sync-first control on both the modes and the progress screens.
  row->pack_start(*button(lang().Unpair, "sync-first",
                          [this] {
                            logger().log("Unpair");
                            network_.unpair();
                          }),
                  false, false);
  return row;
}

Gtk::Widget* SyncPage::buildModes() {
  const auto& l = lang();
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 18);
  box->pack_start(*partnerRow(), false, false);
  // Wide: the three modes side by side; narrow: one under the other.
  auto* modes = Gtk::make_managed<Gtk::Box>(
      shape_.wide ? Gtk::ORIENTATION_HORIZONTAL : Gtk::ORIENTATION_VERTICAL, 16);
  // Equal widths only when the modes sit side by side.
  modes->set_homogeneous(shape_.wide);
  auto addMode = [&](const std::string& title, const std::string& description,
                     const std::string& id, std::function<void()> onTap) {
    auto* mode = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 6);
    auto* b = button(title, id, std::move(onTap));
    // The description serves both as the button's accessible description and as the dimmed text
    // beneath it.
    b->get_accessible()->set_description(description);
    mode->pack_start(*b, false, false);
    mode->pack_start(*text(description, "tw-dim"), false, false);
    modes->pack_start(*mode, true, true);
  };
  addMode(l.Synchronize, l.File_sharing_with_a_partner, "sync-sync", [this] {
    logger().log("Synchronize btn");
    network_.sync();
  });
  addMode(l.Download, l.Downloading_file_from_partner, "sync-download", [this] {
    logger().log("Download btn");
    network_.download();
  });
  addMode(l.Clean, l.Removing_extra_files_that_the_partner_does_not_have, "sync-clean",
          [this] { askClean(); });
  box->pack_start(*modes, false, false);

  auto* about = Gtk::make_managed<Gtk::Button>();
  about->set_name("sync-about");
  auto* aboutRow = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  aboutRow->pack_start(*icons::makeIcon("dialog-information-symbolic", 18), false, false);
  aboutRow->pack_start(*Gtk::make_managed<Gtk::Label>(l.About_modes), false, false);
  about->add(*aboutRow);
  about->get_accessible()->set_name(l.About_modes);
  about->get_style_context()->add_class("tw-flat");
  about->set_halign(Gtk::ALIGN_START);
  about->signal_clicked().connect([] {
    logger().log("More about modes btn");
    showModesInfoDialog(false);
  });
  box->pack_start(*about, false, false);
  // The error list also shows on the modes screen whenever the network state still holds errors.
  if (shape_.hasErrors) box->pack_start(*buildErrors(), false, false);
  return box;
}

void SyncPage::askClean() {
  // The coroutine is detached, so askClean returns at once and the page stays responsive while the
  // confirmation is open.
  confirmCleanAsync(&network_).detach();
}

Gtk::Widget* SyncPage::buildProgress() {
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 14);
  box->pack_start(*partnerRow(), false, false);
  syncText_ = text(network_.syncText());
  Pango::AttrList attributes;
  // 16 * PANGO_SCALE is a 16-point font size.
  auto size = Pango::Attribute::create_attr_size(16 * PANGO_SCALE);
  attributes.insert(size);
  syncText_->set_attributes(attributes);
  box->pack_start(*syncText_, false, false);
  // The count labels start empty; updateLive fills them right after this build.
  if (shape_.hasTotal) {
    auto* counts = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
    progressLeft_ = text("");
    progressRight_ = text("");
    progressRight_->set_xalign(1);
    counts->pack_start(*progressLeft_, true, true);
    counts->pack_start(*progressRight_, true, true);
    box->pack_start(*counts, false, false);
    bar_ = Gtk::make_managed<Gtk::ProgressBar>();
    bar_->set_name("sync-progress");
    bar_->get_accessible()->set_name(kProgressName);
    box->pack_start(*bar_, false, false);
  }
  if (shape_.hasErrors) box->pack_start(*buildErrors(), false, false);
  return box;
}

Gtk::Widget* SyncPage::buildErrors() {
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 6);
  auto* heading = text(lang().Errors, "tw-section-title");
  box->pack_start(*heading, false, false);
  errorLines_ = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  auto* scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
  scroller->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  // The list area is fixed at 55 percent of the window height at build time, for example 396
  // pixels for the 720 used when there is no window; resizing the window later does not change it.
  const int windowHeight = context_.window ? context_.window->get_height() : 720;
  scroller->set_min_content_height(int(windowHeight * 0.55));
  scroller->set_max_content_height(int(windowHeight * 0.55));
  // errorLines_ starts empty; updateLive fills it from errorsShown_, which rebuild has reset to
  // zero.
  scroller->add(*errorLines_);
  box->pack_start(*scroller, false, false);
  return box;
}

}  // namespace tw::ui
