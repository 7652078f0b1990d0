/*
 * Builds the application's modal dialogs from a few shared helpers and turns each one's button
 * response into a task result. Each show function creates a heap dialog with `newDialog`, packs
 * its widgets and maps response codes to a value. It then hands the dialog to
 * `awaitDialogResultAsync`, which relies on `awaitDialogResponse` to report the first response
 * once, hide the dialog and delete it from an idle callback.
 */
#include "ui/dialogs/dialogs.h"

#include <glibmm/main.h>
#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/dialog.h>
#include <gtkmm/entry.h>
#include <gtkmm/label.h>
#include <gtkmm/window.h>

#include <functional>
#include <memory>

#include "core/async/main_loop.h"
#include "core/texts/lang.h"
#include "ui/inputs/input_focus.h"
#include "ui/ui_context.h"

namespace tw::ui {

namespace {

// Codes start at 1, so none collides with GTK's own negative response codes, such as the one a
// close request produces.
enum Response { kSubmit = 1, kConfirm, kCancel, kOverwrite, kRename };

// The caller owns the returned dialog; every caller here passes it to `awaitDialogResponse`, which
// deletes it. A transient parent is set only when a context with a window exists.
Gtk::Dialog* newDialog() {
  auto* dialog = new Gtk::Dialog();
  dialog->set_modal(true);
  if (hasCtx() && ctx().window) dialog->set_transient_for(*ctx().window);
  dialog->set_position(Gtk::WIN_POS_CENTER_ON_PARENT);
  dialog->set_resizable(false);
  dialog->get_style_context()->add_class("tw-popup");
  auto* area = dialog->get_content_area();
  area->set_spacing(14);
  area->set_border_width(18);
  return dialog;
}

// `maxChars` bounds the natural width in characters; with 1, as the rename choices use, the label
// asks for almost no width and wraps to whatever its row gives it.
Gtk::Label* wrappedLabel(const std::string& text, int maxChars = 40) {
  auto* label = Gtk::make_managed<Gtk::Label>(text);
  label->set_xalign(0);
  label->set_line_wrap(true);
  label->set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
  label->set_max_width_chars(maxChars);
  return label;
}

void addTitle(Gtk::Dialog& dialog, const std::string& title) {
  auto* label = wrappedLabel(title);
  label->get_style_context()->add_class("tw-headline");
  dialog.get_content_area()->pack_start(*label, false, false);
}

Gtk::Button* responseButton(Gtk::Dialog& dialog, const std::string& text, int response) {
  auto* button = Gtk::make_managed<Gtk::Button>(text);
  // The button captures the dialog by reference and relies on being packed inside it, so it goes
  // away with the dialog.
  button->signal_clicked().connect([&dialog, response] { dialog.response(response); });
  return button;
}

}  // namespace

void awaitDialogResponse(Gtk::Dialog* dialog, std::function<void(int response)> onResponse) {
  // The shared flag ignores any response after the first, so `onResponse` runs at most once.
  auto closed = std::make_shared<bool>(false);
  dialog->signal_response().connect([dialog, closed, onResponse](int response) {
    if (*closed) return;
    *closed = true;
    onResponse(response);
    // The dialog is hidden only after the callback, so the callback can still read its widgets,
    // such as the entry's text.
    dialog->hide();
    // Not inside its own signal.
    Glib::signal_idle().connect_once([dialog] { delete dialog; });
  });
  // GTK turns a close request into a dismissal response first; the dialog
  // must stay alive until the idle above deletes it.
  dialog->signal_delete_event().connect([](GdkEventAny*) { return true; });
  // `show_all` is needed because the packed children are created hidden.
  dialog->show_all();
}

// Example: "The file {} already exists" becomes "The file  already exists" after the erase, and
// the loop collapses the doubled space to one; leading and trailing spaces are dropped too. Only
// the first "{}" is removed.
std::string fileExistsTitle() {
  std::string text = lang().phrase__file_exists;
  if (auto at = text.find("{}"); at != std::string::npos) text.erase(at, 2);
  // Removing the name leaves a double space (or one at an end).
  std::string out;
  for (char c : text)
    if (!(c == ' ' && (out.empty() || out.back() == ' '))) out += c;
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// `resultOf` holds the entry as a raw pointer; it is still alive when the response comes, because
// the dialog is deleted only after the callback.
Task<std::optional<std::string>> showTextDialogAsync(std::string title, std::string hintText) {
  auto* dialog = newDialog();
  addTitle(*dialog, title);
  auto* entry = Gtk::make_managed<Gtk::Entry>();
  entry->set_placeholder_text(hintText);
  entry->set_width_chars(30);
  registerInputFocus(*entry);
  entry->signal_activate().connect([dialog] { dialog->response(kSubmit); });
  dialog->get_content_area()->pack_start(*entry, false, false);
  auto* submit = responseButton(*dialog, lang().Submit, kSubmit);
  submit->set_halign(Gtk::ALIGN_END);
  dialog->get_content_area()->pack_start(*submit, false, false);
  entry->grab_focus();
  std::function<std::optional<std::string>(int)> resultOf =
      [entry](int response) -> std::optional<std::string> {
    if (response != kSubmit) return std::nullopt;
    return std::string(entry->get_text());
  };
  auto closing = awaitDialogResultAsync(dialog, std::move(resultOf));
  co_return co_await closing;
}

Task<std::optional<bool>> showConfirmDialogAsync(std::string title, std::string content,
                                                 std::string confirmText, std::string cancelText) {
  auto* dialog = newDialog();
  addTitle(*dialog, title);
  if (!content.empty())
    dialog->get_content_area()->pack_start(*wrappedLabel(content), false, false);
  auto* buttons = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  buttons->set_halign(Gtk::ALIGN_END);
  buttons->pack_start(*responseButton(*dialog, cancelText, kCancel), false, false);
  buttons->pack_start(*responseButton(*dialog, confirmText, kConfirm), false, false);
  dialog->get_content_area()->pack_start(*buttons, false, false);
  // Any other code, such as a close request, gives no result.
  std::function<std::optional<bool>(int)> resultOf = [](int response) -> std::optional<bool> {
    if (response == kConfirm) return true;
    if (response == kCancel) return false;
    return std::nullopt;
  };
  auto closing = awaitDialogResultAsync(dialog, std::move(resultOf));
  co_return co_await closing;
}

Task<std::string> showRenameFileDialogAsync(std::string alternativePath) {
  auto* dialog = newDialog();
  // Labels wrap inside this width; the dialog is never wider.
  const int innerWidth =
      kRenameDialogMaxWidth - 2 * int(dialog->get_content_area()->get_border_width());
  dialog->get_content_area()->set_size_request(innerWidth, -1);
  addTitle(*dialog, fileExistsTitle());

  // Each choice is a row: a label that expands and wraps, and an OK button on the right that
  // carries that choice's response.
  auto addChoice = [&](const std::string& question, int response) {
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 12);
    auto* label = wrappedLabel(question, 1);
    row->pack_start(*label, true, true);
    auto* ok = responseButton(*dialog, lang().Ok, response);
    ok->set_valign(Gtk::ALIGN_CENTER);
    row->pack_end(*ok, false, false);
    dialog->get_content_area()->pack_start(*row, false, false);
  };
  addChoice(lang().Overwrite_it + "?", kOverwrite);
  addChoice(lang().Create_a_new_file_named + "\n\"" + alternativePath + "\"?", kRename);
  auto* cancel = responseButton(*dialog, lang().Cancel, kCancel);
  cancel->set_halign(Gtk::ALIGN_END);
  dialog->get_content_area()->pack_start(*cancel, false, false);

  // A dismissal maps to the empty string.
  std::function<std::string(int)> resultOf = [](int response) -> std::string {
    switch (response) {
      case kOverwrite:
        return "overwrite";
      case kRename:
        return "rename";
      case kCancel:
        return "cancel";
      default:
        return "";
    }
  };
  auto closing = awaitDialogResultAsync(dialog, std::move(resultOf));
  co_return co_await closing;
}

}  // namespace tw::ui
