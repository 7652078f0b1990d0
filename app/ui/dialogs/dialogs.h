#pragma once
// Modal dialogs over the main window. Each one lives from its opening to its
// result; closing it without an answer (Escape, the window's close button)
// gives no result.

#include <gtkmm/dialog.h>

#include <functional>
#include <optional>
#include <string>

#include "core/async/main_loop.h"
#include "core/async/task.h"

namespace tw::ui {

// A field with the hint, focused at once, and "Submit"; Enter submits too.
// The text as typed, possibly empty.
Task<std::optional<std::string>> showTextDialogAsync(std::string title, std::string hintText);

// `content` is left out when empty. True for the confirm button, false for
// the cancel one.
Task<std::optional<bool>> showConfirmDialogAsync(std::string title, std::string content,
                                                 std::string confirmText, std::string cancelText);

// Asked when a file to save exists already: "overwrite", "rename" (to
// `alternativePath`), "cancel", or "" when dismissed.
Task<std::string> showRenameFileDialogAsync(std::string alternativePath);

inline constexpr int kRenameDialogMaxWidth = 450;

// Shows `dialog` (taking it over: it is freed after its first response) and
// calls `onResponse` once, with the response. Any response the dialog does
// not define itself (Escape, the close button) is a dismissal.
void awaitDialogResponse(Gtk::Dialog* dialog, std::function<void(int response)> onResponse);

// The same as a task: completes with `resultOf(response)`.
template <class T>
Task<T> awaitDialogResultAsync(Gtk::Dialog* dialog, std::function<T(int response)> resultOf) {
  Completer<T> done;
  awaitDialogResponse(
      dialog, [done, resultOf](int response) mutable { done.complete(resultOf(response)); });
  auto waiting = done.wait();
  co_return co_await waiting;
}

// "The file {} already exists" without the name: the title of the rename
// dialog.
std::string fileExistsTitle();

}  // namespace tw::ui
