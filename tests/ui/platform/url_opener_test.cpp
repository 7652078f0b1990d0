#include <gtest/gtest.h>

#include "ui/platform/url_opener.h"

namespace tw::platform {
namespace {

// Addresses can come from plugins and servers: only web and mail links open.
TEST(UrlOpener, OpensOnlyWebAndMailLinks) {
  struct Case {
    const char* url;
    bool openable;
  };
  for (auto c : std::vector<Case>{{"https://example.org/terms", true},
                                  {"HTTP://EXAMPLE.ORG", true},
                                  {"mailto:someone@example.org", true},
                                  {"file:///etc/passwd", false},
                                  {"javascript:alert(1)", false},
                                  {"vscode://open?x", false},
                                  {"no scheme", false},
                                  {"", false}})
    EXPECT_EQ(UrlOpener::isOpenableUrl(c.url), c.openable) << c.url;
}

}  // namespace
}  // namespace tw::platform
