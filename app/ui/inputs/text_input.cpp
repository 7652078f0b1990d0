/*
 * Builds the field as a vertical box: an optional subtitle label above a row that holds the entry
 * and, with isWithCopy, a flat copy button. The pending_ flag ties the entry's signals together:
 * focus-in and every edit set it, report clears it, and focus-out calls onChanged only while it is
 * set. So each visit to the field reports once, even without an edit. setText restores the flag,
 * so a value set by the owner never counts as an edit.
 */
#include "ui/inputs/text_input.h"

#include <gtkmm/button.h>
#include <gtkmm/clipboard.h>
#include <gtkmm/entry.h>
#include <gtkmm/label.h>
#include <gtkmm/window.h>

#include <algorithm>
#include <exception>

#include "core/log/logger.h"
#include "core/texts/lang.h"
#include "ui/inputs/input_focus.h"
#include "ui/theme/icons.h"

namespace tw::ui {

TextInput::TextInput(TextInputOptions options)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 4), options_(std::move(options)) {
  if (!options_.label.empty()) {
    auto* label = Gtk::make_managed<Gtk::Label>(options_.label);
    label->set_xalign(0);
    label->get_style_context()->add_class("tw-subtitle");
    pack_start(*label, false, false);
  }
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
  entry_ = Gtk::make_managed<Gtk::Entry>();
  entry_->set_text(options_.initial);
  entry_->set_placeholder_text(options_.hintText);
  entry_->set_hexpand(true);
  entry_->set_valign(Gtk::ALIGN_CENTER);
  row->pack_start(*entry_, true, true);
  if (options_.isWithCopy) {
    copy_ = Gtk::make_managed<Gtk::Button>();
    copy_->set_image(*icons::makeIcon(icons::kCopy));
    copy_->set_relief(Gtk::RELIEF_NONE);
    copy_->get_style_context()->add_class("tw-flat");
    copy_->set_tooltip_text(lang().Copy);
    copy_->set_valign(Gtk::ALIGN_CENTER);
    copy_->signal_clicked().connect([this] { copyToClipboard(); });
    row->pack_start(*copy_, false, false);
  }
  pack_start(*row, false, false);

  registerInputFocus(*entry_);
  // Connected before the default handlers and returning false, so the entry still handles its own
  // focus; gaining focus alone marks a report as due.
  entry_->signal_focus_in_event().connect(
      [this](GdkEventFocus*) {
        pending_ = true;
        return false;
      },
      false);
  entry_->signal_focus_out_event().connect(
      [this](GdkEventFocus*) {
        if (pending_) report();
        return false;
      },
      false);
  entry_->signal_changed().connect([this] { pending_ = true; });
  entry_->signal_activate().connect([this] {
    report();
    // Enter leaves the field; the focus-out that follows has nothing left to report.
    if (auto* window = dynamic_cast<Gtk::Window*>(entry_->get_toplevel()))
      if (entry_->has_focus()) window->unset_focus();
  });
}

std::string TextInput::text() const {
  return entry_->get_text();
}

void TextInput::setText(const std::string& text) {
  // Equal text returns early, so no changed signal fires.
  if (entry_->get_text() == text) return;
  // set_text fires the changed signal, which sets pending_; saving and restoring the flag keeps an
  // edit already pending without creating a new one.
  const bool wasPending = pending_;
  entry_->set_text(text);
  pending_ = wasPending;  // the owner's value is no edit
}

void TextInput::copyToClipboard() {
  // Standard and Glib exceptions are both caught and logged, so neither kind of clipboard failure
  // escapes the click handler.
  try {
    Gtk::Clipboard::get()->set_text(entry_->get_text());
  } catch (const std::exception& e) {
    gLogger.error(std::string("Exception copying TextInput to clipboard: ") + e.what());
  } catch (const Glib::Exception& e) {
    gLogger.error("Exception copying TextInput to clipboard: " + std::string(e.what()));
  }
}

void TextInput::on_size_allocate(Gtk::Allocation& allocation) {
  // For example, maxWidth 300 with 500 offered gives 300; a maxWidth of 0 or less becomes 1.
  if (options_.maxWidth && allocation.get_width() > *options_.maxWidth)
    allocation.set_width(std::max(*options_.maxWidth, 1));
  Gtk::Box::on_size_allocate(allocation);
}

void TextInput::report() {
  // Cleared before onChanged runs, so a focus change made inside the callback finds nothing left
  // to report.
  pending_ = false;
  if (options_.onChanged) options_.onChanged(entry_->get_text());
}

}  // namespace tw::ui
