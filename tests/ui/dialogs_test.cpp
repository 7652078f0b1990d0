// The shared dialogs, opened over the shown window and answered through their
// own buttons and keys.
#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/dialog.h>
#include <gtkmm/entry.h>
#include <gtkmm/label.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/async/main_loop.h"
#include "state/app_state.h"
#include "core/texts/lang.h"
#include "input/selection_state.h"
#include "library/cache/thumbnail_cache.h"
#include "state/playback_state.h"
#include "ui/dialogs/dialogs.h"
#include "ui/inputs/input_focus.h"
#include "ui/theme/theme_css.h"
#include "ui/ui_fixture.h"

namespace tw::ui {
namespace {

using test::UiFixture;

// Finds every widget of type W in the dialog's content area.
template <class W>
std::vector<W*> widgetsOf(Gtk::Dialog& dialog) {
  return test::widgetsIn<W>(*dialog.get_content_area());
}

// Only visible labels count, so a hidden empty line does not show up. The button captions are
// included, as the title-only test shows.
std::vector<std::string> textsOf(Gtk::Dialog& dialog) {
  std::vector<std::string> texts;
  for (auto* label : widgetsOf<Gtk::Label>(dialog))
    if (label->get_visible()) texts.push_back(label->get_text());
  return texts;
}

bool contains(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The rename dialog has two "Ok" buttons, so this returns every match instead of the first.
std::vector<Gtk::Button*> buttonsLabelled(Gtk::Dialog& dialog, const std::string& label) {
  std::vector<Gtk::Button*> found;
  for (auto* button : widgetsOf<Gtk::Button>(dialog))
    if (button->get_label() == label) found.push_back(button);
  return found;
}

// The open dialog of ours, if one is shown.
Gtk::Dialog* shownDialog() {
  // The tw-popup class tells the shared dialogs apart from other toplevels, and only a visible one
  // counts.
  for (auto* window : Gtk::Window::list_toplevels())
    if (auto* dialog = dynamic_cast<Gtk::Dialog*>(window))
      if (dialog->get_visible() && dialog->get_style_context()->has_class("tw-popup"))
        return dialog;
  return nullptr;
}

// The first three values also serve as indices 0 to 2 into the buttons passed to answer(), so
// their order matters.
enum class Answer { firstButton, secondButton, thirdButton, escape, closeButton };

class DialogsTest : public UiFixture {
 protected:
  // An empty box is shown so that a window exists for the dialogs to be transient for.
  void SetUp() override {
    UiFixture::SetUp();
    show(*Gtk::make_managed<Gtk::Box>(), 800, 500);
  }
  void TearDown() override {
    // The focus test installs a listener that captures a local vector, so it is cleared before
    // that vector is gone.
    setInputFocusListener(nullptr);
    setGlobalLang(enLang());
    UiFixture::TearDown();
  }

  // Waits until the dialog is mapped, not just created, so its focus and size are settled. It
  // throws if none appears, which stops the test instead of using a null dialog.
  Gtk::Dialog& waitForDialog() {
    Gtk::Dialog* dialog = nullptr;
    EXPECT_TRUE(pumpUntil([&] {
      dialog = shownDialog();
      return dialog && dialog->get_mapped();
    }));
    if (!dialog) throw std::runtime_error("no dialog opened");
    return *dialog;
  }

  // Answers the shown dialog as the user would.
  void answer(Gtk::Dialog& dialog, Answer how, const std::vector<Gtk::Button*>& buttons) {
    switch (how) {
      case Answer::firstButton:
      case Answer::secondButton:
      case Answer::thirdButton:
        // size_t(how) maps firstButton to 0, secondButton to 1 and thirdButton to 2. at() throws
        // when fewer buttons are passed, for example the empty list used by the text-dialog test.
        buttons.at(size_t(how))->clicked();
        break;
      case Answer::escape: {
        // The key goes to the widget with keyboard focus, as typed.
        Gtk::Widget* focus = dialog.get_focus();
        // With nothing focused, the Escape key goes to the first button instead.
        if (!focus) focus = widgetsOf<Gtk::Button>(dialog).at(0);
        ASSERT_TRUE(gtk_test_widget_send_key(focus->gobj(), GDK_KEY_Escape, GdkModifierType(0)));
        break;
      }
      case Answer::closeButton:
        // The same path the window manager's close button takes.
        dialog.close();
        break;
    }
  }

  template <class T>
  T finish(Task<T>& task) {
    T result = runUntilDone(task);
    // The dialog goes away with its answer.
    EXPECT_TRUE(pumpUntil([] { return shownDialog() == nullptr; }));
    return result;
  }
};

TEST_F(DialogsTest, ConfirmDialogAnswersWithTheButtonPressed) {
  struct Case {
    Answer how;
    std::optional<bool> expected;
  };
  // The first button gives true, the second gives false, and Escape or closing the window gives no
  // answer at all.
  for (const Case& c :
       {Case{Answer::firstButton, true}, Case{Answer::secondButton, false},
        Case{Answer::escape, std::nullopt}, Case{Answer::closeButton, std::nullopt}}) {
    SCOPED_TRACE(int(c.how));
    auto task = showConfirmDialogAsync("Delete this song?", "It goes to the trash", "Ok", "Cancel");
    auto& dialog = waitForDialog();
    EXPECT_TRUE(dialog.get_modal());
    EXPECT_EQ(dialog.get_transient_for(), window.get());
    auto texts = textsOf(dialog);
    EXPECT_TRUE(contains(texts, "Delete this song?"));
    EXPECT_TRUE(contains(texts, "It goes to the trash"));
    auto ok = buttonsLabelled(dialog, "Ok");
    auto cancel = buttonsLabelled(dialog, "Cancel");
    ASSERT_EQ(ok.size(), 1u);
    ASSERT_EQ(cancel.size(), 1u);
    answer(dialog, c.how, {ok[0], cancel[0]});
    EXPECT_EQ(finish(task), c.expected);
  }
}

TEST_F(DialogsTest, ConfirmDialogWithoutContentShowsOnlyTheTitleAndButtons) {
  auto task = showConfirmDialogAsync("Clear queue", "", "Yes", "No");
  auto& dialog = waitForDialog();
  // An empty content string adds no visible line, so the texts are the title and then the buttons
  // with "No" before "Yes".
  EXPECT_EQ(textsOf(dialog), (std::vector<std::string>{"Clear queue", "No", "Yes"}));
  buttonsLabelled(dialog, "Yes").at(0)->clicked();
  EXPECT_EQ(finish(task), std::optional<bool>(true));
}

TEST_F(DialogsTest, TextDialogSubmitsTheFieldsText) {
  struct Case {
    std::string typed;
    bool byEnter;
  };
  for (const Case& c :
       {Case{"Road trip", false}, Case{"Road trip", true}, Case{"", true}, Case{"", false}}) {
    SCOPED_TRACE(c.typed + (c.byEnter ? " by Enter" : " by Submit"));
    auto task = showTextDialogAsync("New playlist", "Name");
    auto& dialog = waitForDialog();
    EXPECT_TRUE(contains(textsOf(dialog), "New playlist"));
    auto entries = widgetsOf<Gtk::Entry>(dialog);
    ASSERT_EQ(entries.size(), 1u);
    Gtk::Entry& entry = *entries[0];
    EXPECT_TRUE(entry.is_focus());
    EXPECT_EQ(entry.get_placeholder_text(), "Name");
    entry.set_text(c.typed);
    if (c.byEnter)
      entry.activate();
    else
      buttonsLabelled(dialog, "Submit").at(0)->clicked();
    EXPECT_EQ(finish(task), std::optional<std::string>(c.typed));
  }
}

TEST_F(DialogsTest, TextDialogDismissedGivesNothing) {
  for (Answer how : {Answer::escape, Answer::closeButton}) {
    auto task = showTextDialogAsync("New playlist", "Name");
    auto& dialog = waitForDialog();
    // Text typed before the dialog is dismissed is discarded: the result is nullopt.
    widgetsOf<Gtk::Entry>(dialog).at(0)->set_text("half typed");
    answer(dialog, how, {});
    EXPECT_EQ(finish(task), std::nullopt);
  }
}

TEST_F(DialogsTest, TextDialogFieldReportsItsFocusToTheKeyboardLayer) {
  std::vector<bool> reports;
  setInputFocusListener([&](bool hasFocus) { reports.push_back(hasFocus); });
  auto task = showTextDialogAsync("New playlist", "Name");
  auto& dialog = waitForDialog();
  Gtk::Entry& entry = *widgetsOf<Gtk::Entry>(dialog).at(0);
  // A synthetic focus-in event. The window gets its own reference because freeing the event
  // releases one.
  GdkEvent* event = gdk_event_new(GDK_FOCUS_CHANGE);
  event->focus_change.in = TRUE;
  event->focus_change.window = GDK_WINDOW(g_object_ref(entry.get_window()->gobj()));
  gtk_widget_send_focus_change(GTK_WIDGET(entry.gobj()), event);
  gdk_event_free(event);
  ASSERT_FALSE(reports.empty());
  EXPECT_TRUE(reports.back());
  dialog.close();
  EXPECT_EQ(finish(task), std::nullopt);
}

TEST_F(DialogsTest, RenameFileDialogOffersOverwriteRenameAndCancel) {
  const std::string path = "/home/me/Music/Artist - Song (1).mp3";
  struct Case {
    Answer how;
    std::string expected;
  };
  // The first "Ok" means overwrite, the second means rename, and Cancel means "cancel". Escape or
  // closing gives an empty string.
  for (const Case& c : {Case{Answer::firstButton, "overwrite"},
                        Case{Answer::secondButton, "rename"}, Case{Answer::thirdButton, "cancel"},
                        Case{Answer::escape, ""}, Case{Answer::closeButton, ""}}) {
    SCOPED_TRACE(c.expected);
    auto task = showRenameFileDialogAsync(path);
    auto& dialog = waitForDialog();
    auto texts = textsOf(dialog);
    EXPECT_TRUE(contains(texts, "The file already exists"));
    EXPECT_TRUE(contains(texts, "Overwrite it?"));
    EXPECT_TRUE(contains(texts, "Create a new file named\n\"" + path + "\"?"));
    auto ok = buttonsLabelled(dialog, "Ok");
    auto cancel = buttonsLabelled(dialog, "Cancel");
    ASSERT_EQ(ok.size(), 2u);
    ASSERT_EQ(cancel.size(), 1u);
    answer(dialog, c.how, {ok[0], ok[1], cancel[0]});
    EXPECT_EQ(finish(task), c.expected);
  }
}

TEST_F(DialogsTest, RenameFileDialogStaysNarrowForLongPaths) {
  // A name of over 300 characters must wrap inside the width limit instead of widening the dialog.
  const std::string path = "/home/me/Music/" + std::string(300, 'x') + " (1).mp3";
  auto task = showRenameFileDialogAsync(path);
  auto& dialog = waitForDialog();
  EXPECT_LE(dialog.get_allocated_width(), kRenameDialogMaxWidth);
  dialog.close();
  EXPECT_EQ(finish(task), "");
}

TEST_F(DialogsTest, FileExistsTitleDropsTheNameInEveryLanguage) {
  // The title leaves out the file name, so it is the same fixed text in each language, checked
  // here in English and Russian.
  EXPECT_EQ(fileExistsTitle(), "The file already exists");
  setGlobalLang(ruLang());
  EXPECT_EQ(fileExistsTitle(), "Файл уже существует");
}

}  // namespace
}  // namespace tw::ui
