/*
 * Turns sync notification kinds and notifications into readable text.
 */
#include "core/utils/ui_notification.h"

namespace tw {

std::string_view toString(SyncNotify type) {
  switch (type) {
    case SyncNotify::start:
      return "SyncNotify.start";
    case SyncNotify::finish:
      return "SyncNotify.finish";
    case SyncNotify::setText:
      return "SyncNotify.setText";
    case SyncNotify::setProgress:
      return "SyncNotify.setProgress";
    case SyncNotify::addError:
      return "SyncNotify.addError";
  }
  // Reached only by a value cast into the enum that is none of its five enumerators.
  return "SyncNotify.unknown";
}

std::string UiNotification::toString() const {
  std::string out = "{\n\ttype: ";
  out += tw::toString(type);
  out += ",\n\tbody: ";
  // The body is inserted unquoted, so a body of "null" reads the same as no body.
  out += body ? *body : std::string("null");
  out += "\n}";
  return out;
}

}  // namespace tw
