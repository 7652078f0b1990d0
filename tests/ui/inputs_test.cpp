// The shared input controls over real widgets in a shown window.
#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/clipboard.h>
#include <gtkmm/entry.h>
#include <gtkmm/label.h>
#include <gtkmm/switch.h>

#include <vector>

#include "core/log/logger.h"
#include "state/app_state.h"
#include "input/selection_state.h"
#include "library/cache/thumbnail_cache.h"
#include "state/playback_state.h"
#include "support/temp_dir.h"
#include "ui/inputs/checkbox_input.h"
#include "ui/inputs/input_focus.h"
#include "ui/inputs/radio_group_input.h"
#include "ui/inputs/select_input.h"
#include "ui/inputs/text_input.h"
#include "ui/theme/theme_css.h"
#include "ui/ui_fixture.h"

namespace tw::ui {
namespace {

using test::UiFixture;

// What the window system sends when keyboard focus enters or leaves.
void sendFocusChange(Gtk::Widget& widget, bool in) {
  // The event holds its own reference on the window, which gdk_event_free drops, hence the
  // g_object_ref. The widget must already be realized, so get_window is non-null; callers show the
  // page first.
  GdkEvent* event = gdk_event_new(GDK_FOCUS_CHANGE);
  event->focus_change.in = in;
  event->focus_change.window = GDK_WINDOW(g_object_ref(widget.get_window()->gobj()));
  gtk_widget_send_focus_change(widget.gobj(), event);
  gdk_event_free(event);
}

// A press and release of the primary button at (x, y) of `widget`, through
// the window system.
void clickAt(Gtk::Widget& widget, int x, int y) {
  // gdk_test_simulate_button takes coordinates in the toplevel's GdkWindow, so the point is
  // translated from the widget first. A failed ASSERT returns from this helper before any button
  // is sent.
  auto* toplevel = widget.get_toplevel();
  int tx = 0, ty = 0;
  ASSERT_TRUE(widget.translate_coordinates(*toplevel, x, y, tx, ty));
  GdkWindow* window = toplevel->get_window()->gobj();
  ASSERT_TRUE(gdk_test_simulate_button(window, tx, ty, 1, GdkModifierType(0), GDK_BUTTON_PRESS));
  ASSERT_TRUE(gdk_test_simulate_button(window, tx, ty, 1, GdkModifierType(0), GDK_BUTTON_RELEASE));
}

class InputsTest : public UiFixture {
 protected:
  void TearDown() override {
    // Clears the process-wide focus listener and log path so no later test reports into this
    // test's captured locals or writes to its temporary log file.
    setInputFocusListener(nullptr);
    Logger::setLogFilePath(std::nullopt);
    UiFixture::TearDown();
  }

  // The widgets side by side in the window.
  Gtk::Box& page() {
    // Built on first use. ALIGN_START keeps the children at their natural height at the top
    // instead of spreading them over the window.
    if (!page_) {
      page_ = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 6);
      page_->set_valign(Gtk::ALIGN_START);
    }
    return *page_;
  }
  void showPage() { show(page()); }

  Gtk::Box* page_ = nullptr;
};

TEST_F(InputsTest, RegisteredEntriesReportFocusToTheCurrentListener) {
  auto* first = Gtk::make_managed<Gtk::Entry>();
  auto* second = Gtk::make_managed<Gtk::Entry>();
  registerInputFocus(*first);
  registerInputFocus(*second);
  page().pack_start(*first);
  page().pack_start(*second);
  showPage();

  // No listener yet: focus changes go nowhere and break nothing.
  sendFocusChange(*first, true);
  sendFocusChange(*first, false);

  std::vector<bool> reports;
  setInputFocusListener([&](bool hasFocus) { reports.push_back(hasFocus); });
  sendFocusChange(*first, true);
  sendFocusChange(*first, false);
  sendFocusChange(*second, true);
  // One report per focus change, in order, from either registered entry.
  EXPECT_EQ(reports, (std::vector<bool>{true, false, true}));

  std::vector<bool> later;
  // Replacing the listener cuts off the old one: the next focus loss reaches only `later`.
  setInputFocusListener([&](bool hasFocus) { later.push_back(hasFocus); });
  sendFocusChange(*second, false);
  EXPECT_EQ(reports.size(), 3u);
  EXPECT_EQ(later, std::vector<bool>{false});
}

TEST_F(InputsTest, TextInputReportsItsTextOnceEachTimeItLosesFocus) {
  std::vector<std::string> reported;
  std::vector<bool> focusReports;
  setInputFocusListener([&](bool hasFocus) { focusReports.push_back(hasFocus); });
  auto* input = Gtk::make_managed<TextInput>(
      TextInputOptions{.initial = "old",
                       .hintText = "Name",
                       .label = "Playlist",
                       .onChanged = [&](const std::string& text) { reported.push_back(text); }});
  page().pack_start(*input, false, false);
  showPage();
  auto& entry = input->entry();
  EXPECT_EQ(entry.get_placeholder_text(), "Name");
  // Whatever the window did when it appeared (it may have given the field
  // the focus and taken it back).
  focusReports.clear();
  reported.clear();

  // Typing reports nothing; clicking elsewhere reports the text once.
  sendFocusChange(entry, true);
  // A programmatic edit while focused must not report; the text is reported only when focus
  // leaves.
  entry.set_text("typed");
  EXPECT_TRUE(reported.empty());
  sendFocusChange(entry, false);
  EXPECT_EQ(reported, std::vector<std::string>{"typed"});
  // The field registered itself for the keyboard layer.
  EXPECT_EQ(focusReports, (std::vector<bool>{true, false}));

  // Enter reports, and the focus loss it causes does not report again.
  sendFocusChange(entry, true);
  entry.set_text("entered");
  entry.activate();
  // Activation may or may not move the focus, so focus-out is sent only if the entry still has it.
  // Either way exactly one report for "entered" is expected.
  if (entry.has_focus()) sendFocusChange(entry, false);
  EXPECT_EQ(reported, (std::vector<std::string>{"typed", "entered"}));

  // The owner's value is shown without a report.
  input->setText("from owner");
  EXPECT_EQ(input->text(), "from owner");
  EXPECT_EQ(reported.size(), 2u);
  // Focus lost without an edit still reports the (unchanged) text.
  sendFocusChange(entry, true);
  sendFocusChange(entry, false);
  EXPECT_EQ(reported.back(), "from owner");
}

TEST_F(InputsTest, TextInputStaysWithinItsMaximumWidthAndCopiesItsText) {
  auto* bounded = Gtk::make_managed<TextInput>(
      TextInputOptions{.initial = "/music/a song.mp3", .maxWidth = 200, .isWithCopy = true});
  auto* unbounded = Gtk::make_managed<TextInput>(TextInputOptions{.initial = "x"});
  page().pack_start(*bounded, false, false);
  page().pack_start(*unbounded, false, false);
  show(page(), 800, 300);

  // The window is 800 wide, yet the bounded input stays within its 200-pixel maximum, while the
  // unbounded one fills nearly all of it.
  EXPECT_LE(bounded->get_allocated_width(), 200);
  EXPECT_GT(unbounded->get_allocated_width(), 700);
  EXPECT_LE(bounded->entry().get_allocated_height(), TextInput::kMaxHeight);
  // A copy button exists only when isWithCopy is set.
  EXPECT_EQ(unbounded->copyButton(), nullptr);

  ASSERT_NE(bounded->copyButton(), nullptr);
  bounded->copyButton()->clicked();
  // wait_for_text runs the main loop until the clipboard answers, so the copied text is readable
  // at once.
  EXPECT_EQ(Gtk::Clipboard::get()->wait_for_text(), "/music/a song.mp3");
}

// One checkbox scenario: which style is used, the starting value, and whether the owner's
// onChanged accepts the new value.
struct CheckboxCase {
  const char* name;
  bool isSwitch;
  bool initial;
  bool accept;
};

class CheckboxInputTest : public InputsTest, public ::testing::WithParamInterface<CheckboxCase> {};

TEST_P(CheckboxInputTest, AClickShowsTheNewValueOnlyWhenTheOwnerAcceptsIt) {
  const auto& c = GetParam();
  std::vector<bool> asked;
  auto* input = Gtk::make_managed<CheckboxInput>(CheckboxInputOptions{.text = "Shuffle",
                                                                      .initial = c.initial,
                                                                      .onChanged =
                                                                          [&](bool value) {
                                                                            asked.push_back(value);
                                                                            return c.accept;
                                                                          },
                                                                      .isSwitch = c.isSwitch,
                                                                      .colour = "#ff8800"});
  page().pack_start(*input, false, false);
  showPage();
  // The state shown by whichever underlying widget this style uses, to compare with
  // input->value().
  auto shownByWidget = [&] {
    return c.isSwitch ? input->switchWidget()->get_active() : input->checkButton()->get_active();
  };
  // Exactly one of the two widgets exists, chosen by isSwitch.
  ASSERT_EQ(c.isSwitch, input->switchWidget() != nullptr);
  ASSERT_EQ(!c.isSwitch, input->checkButton() != nullptr);

  // A click on the control itself.
  if (c.isSwitch)
    input->switchWidget()->activate();
  else
    input->checkButton()->clicked();
  // A switch may finish its slide on a later frame.
  ASSERT_TRUE(pumpUntil([&] { return !asked.empty(); }));
  // Refused clicks leave the value as it was. For checkboxRefused (initial true, accept false),
  // the click asks for false and value() stays true.
  const bool expected = c.accept ? !c.initial : c.initial;
  EXPECT_EQ(asked, std::vector<bool>{!c.initial});
  EXPECT_EQ(input->value(), expected);
  EXPECT_EQ(shownByWidget(), expected);

  // A click on the text beside it does the same.
  Gtk::Widget* text = nullptr;
  if (c.isSwitch) {
    auto* row = dynamic_cast<Gtk::Box*>(input->get_child());
    ASSERT_NE(row, nullptr);
    // For a switch, the label is the last child of the input's row box; for a check button, it is
    // the button's own child.
    text = row->get_children().back();
  } else {
    text = input->checkButton()->get_child();
  }
  ASSERT_TRUE(dynamic_cast<Gtk::Label*>(text));
  // A real pointer click at the label's centre, through GTK's event handling rather than a signal
  // call.
  clickAt(*text, text->get_allocated_width() / 2, text->get_allocated_height() / 2);
  ASSERT_TRUE(pumpUntil([&] { return asked.size() == 2; }));
  // The second ask is for the opposite of the current value. For switchAccepted, initial true
  // becomes false after the first click, so this asks for true and the value returns to initial.
  // For refused cases the value never moved, so it is also initial.
  EXPECT_EQ(asked[1], !expected);
  EXPECT_EQ(input->value(), c.initial);
  EXPECT_EQ(shownByWidget(), input->value());

  // The owner's new value is followed, without asking.
  input->setInitial(!c.initial);
  EXPECT_EQ(input->value(), !c.initial);
  EXPECT_EQ(shownByWidget(), !c.initial);
  EXPECT_EQ(asked.size(), 2u);
}

// The four cases cover both styles, accepting and refusing owners, and both starting values. The
// case name becomes the test name.
INSTANTIATE_TEST_SUITE_P(Styles, CheckboxInputTest,
                         ::testing::Values(CheckboxCase{"checkboxAccepted", false, false, true},
                                           CheckboxCase{"checkboxRefused", false, true, false},
                                           CheckboxCase{"switchAccepted", true, true, true},
                                           CheckboxCase{"switchRefused", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Values mix strings and an integer, so InputValue compares against both kinds.
TEST_F(InputsTest, RadioGroupSelectsTheClickedRowAndReportsItsValue) {
  std::vector<InputValue> reported;
  auto* group = Gtk::make_managed<RadioGroupInput>(RadioGroupInputOptions{
      .elements = {{"send", "Send"}, {"receive", "Receive"}, {3, "Clean"}},
      .initial = "receive",
      .onChanged = [&](const InputValue& value) { reported.push_back(value); }});
  page().pack_start(*group, false, false);
  showPage();
  ASSERT_EQ(group->size(), 3u);
  EXPECT_EQ(group->value(), "receive");
  // Index 1 is the "receive" element given as initial.
  EXPECT_TRUE(group->button(1).get_active());

  group->button(2).clicked();
  EXPECT_EQ(reported, std::vector<InputValue>{3});
  EXPECT_EQ(group->value(), 3);
  EXPECT_FALSE(group->button(1).get_active());

  // Clicking on a row's label selects it as well.
  auto* label = group->button(0).get_child();
  // Two pixels in from the label's left edge, on its vertical middle.
  clickAt(*label, 2, label->get_allocated_height() / 2);
  ASSERT_TRUE(pumpUntil([&] { return reported.size() == 2; }));
  EXPECT_EQ(reported.back(), "send");

  // The owner's value: shown, not reported; an unknown one clears the choice.
  group->setValue("receive");
  EXPECT_TRUE(group->button(1).get_active());
  // A value matching no element leaves value() null and every button inactive, still without a
  // report.
  group->setValue("nothing like it");
  EXPECT_TRUE(group->value().is_null());
  for (size_t i = 0; i < group->size(); ++i) EXPECT_FALSE(group->button(i).get_active());
  EXPECT_EQ(reported.size(), 2u);
}

TEST_F(InputsTest, SelectInputShowsTheChosenEntryAndReportsAChoice) {
  // The log goes to the test directory so the selection line ("sel=7") can be found in it below.
  Logger::setLogFilePath((dir / "log.txt").string());
  std::vector<InputValue> selected;
  auto* select = Gtk::make_managed<SelectInput>(
      SelectInputOptions{.elements = {{"custom", "Custom"}, {"rock", "Rock"}, {7, "Seven"}},
                         .initial = "rock",
                         .width = 220,
                         .onSelect = [&](const InputValue& value) { selected.push_back(value); }});
  page().pack_start(*select, false, false);
  showPage();
  EXPECT_EQ(select->text(), "Rock");
  auto chosen = [&](size_t i) {
    return select->entryButton(i).get_style_context()->has_class("tw-chosen");
  };
  EXPECT_TRUE(chosen(1));
  EXPECT_FALSE(chosen(0));

  select->openList();
  // The entry buttons are clicked only once mapped, after the list has really opened.
  ASSERT_TRUE(pumpUntil([&] { return select->entryButton(2).get_mapped(); }));
  select->entryButton(2).clicked();
  EXPECT_EQ(selected, std::vector<InputValue>{7});
  EXPECT_EQ(select->value(), 7);
  EXPECT_EQ(select->text(), "Seven");
  EXPECT_TRUE(chosen(2));
  EXPECT_FALSE(chosen(1));
  // The list closes after a choice, possibly on a later main-loop pass.
  EXPECT_TRUE(pumpUntil([&] { return !select->isListOpen(); }));
  EXPECT_NE(test::readFile(dir / "log.txt").find("sel=7"), std::string::npos);

  // The owner's value is shown without a report.
  select->setValue("custom");
  EXPECT_EQ(select->text(), "Custom");
  EXPECT_EQ(selected.size(), 1u);
}

TEST_F(InputsTest, SelectInputHeightFollowsDensity) {
  // Built on the stack and never shown: the size request is available without a window. A width of
  // -1 means none was requested.
  SelectInput dense(SelectInputOptions{.elements = {{1, "One"}}, .initial = 1, .isDense = true});
  SelectInput normal(SelectInputOptions{.elements = {{1, "One"}}, .initial = 1});
  int width = 0, height = 0;
  dense.get_size_request(width, height);
  EXPECT_EQ(height, SelectInput::kDenseHeight);
  EXPECT_EQ(width, -1);
  normal.get_size_request(width, height);
  EXPECT_EQ(height, SelectInput::kNormalHeight);
}

// Only the integer 0 lacks the icon. The string "0" and the double 0.0 still get one, so the
// comparison depends on the value's type, not just on it being zero.
TEST_F(InputsTest, SelectInputTrailingIconIsOnEveryEntryButTheIntegerZero) {
  std::vector<InputValue> tapped;
  const std::vector<InputElement> elements = {
      {0, "Official server"}, {"0", "Text zero"}, {0.0, "Fraction zero"}, {2, "Another server"}};
  SelectInput select(SelectInputOptions{
      .elements = elements,
      .initial = 0,
      .trailingIcon = "list-remove-symbolic",
      .onTrailingIcon = [&](const InputValue& value) { tapped.push_back(value); }});
  const bool expectIcon[] = {false, true, true, true};
  for (size_t i = 0; i < elements.size(); ++i)
    EXPECT_EQ(select.trailingButton(i) != nullptr, expectIcon[i]) << elements[i].label;

  // Index 3 holds value 2. Tapping its icon reports 2 but leaves the chosen value at 0.
  select.trailingButton(3)->clicked();
  EXPECT_EQ(tapped, std::vector<InputValue>{2});
  // The icon acts on its entry without choosing it.
  EXPECT_EQ(select.value(), 0);

  // Without trailingIcon, no entry gets a trailing button.
  SelectInput plain(SelectInputOptions{.elements = elements, .initial = 0});
  for (size_t i = 0; i < elements.size(); ++i) EXPECT_EQ(plain.trailingButton(i), nullptr);
}

}  // namespace
}  // namespace tw::ui
