#pragma once
// The messages the sync subsystem sends to the screen.

#include <optional>
#include <string>
#include <string_view>

namespace tw {

enum class SyncNotify { start, finish, setText, setProgress, addError };

// "SyncNotify.start", "SyncNotify.finish", ...
std::string_view toString(SyncNotify type);

struct UiNotification {
  SyncNotify type;
  std::optional<std::string> body;

  // "{\n\ttype: SyncNotify.x,\n\tbody: <body or null>\n}"
  std::string toString() const;
};

}  // namespace tw
