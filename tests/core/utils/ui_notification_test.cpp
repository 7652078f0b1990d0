/*
 * Tests the string forms of SyncNotify values and of UiNotification, which prints a braced,
 * tab-indented type and body.
 */
#include "core/utils/ui_notification.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(UiNotification, NamesEveryKind) {
  EXPECT_EQ(toString(SyncNotify::start), "SyncNotify.start");
  EXPECT_EQ(toString(SyncNotify::finish), "SyncNotify.finish");
  EXPECT_EQ(toString(SyncNotify::setText), "SyncNotify.setText");
  EXPECT_EQ(toString(SyncNotify::setProgress), "SyncNotify.setProgress");
  EXPECT_EQ(toString(SyncNotify::addError), "SyncNotify.addError");
}

TEST(UiNotification, TextForm) {
  EXPECT_EQ((UiNotification{SyncNotify::setProgress, "0.5"}).toString(),
            "{\n\ttype: SyncNotify.setProgress,\n\tbody: 0.5\n}");
  // A missing body prints as null, while an empty body leaves nothing after "body: ".
  EXPECT_EQ((UiNotification{SyncNotify::finish, std::nullopt}).toString(),
            "{\n\ttype: SyncNotify.finish,\n\tbody: null\n}");
  EXPECT_EQ((UiNotification{SyncNotify::addError, ""}).toString(),
            "{\n\ttype: SyncNotify.addError,\n\tbody: \n}");
}

}  // namespace
}  // namespace tw
