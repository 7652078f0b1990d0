/*
 * Checks that parseOrderedJsonFast gives the same document as nlohmann::ordered_json::parse for
 * objects, arrays, bare strings, numbers and non-ASCII text, with keys kept in insertion order. It
 * gives nothing for empty or malformed input.
 */
#include <gtest/gtest.h>

#include "core/files/json_fast_parse.h"

namespace tw {
namespace {

TEST(JsonFastParse, SameDocumentAsTheOrderedParserInInsertionOrder) {
  for (std::string text : {R"({"z":1,"a":{"y":[1,2.5,"x",null,true],"b":{}},"m":[]})",
                           R"([{"k":"v"},[],-3,1e3,"é"])", R"("just text")", "42"}) {
    auto fast = parseOrderedJsonFast(text);
    ASSERT_TRUE(fast) << text;
    EXPECT_EQ(fast->dump(), nlohmann::ordered_json::parse(text).dump()) << text;
  }
}

TEST(JsonFastParse, InvalidTextGivesNothing) {
  for (std::string text : {"{", "", "[1,]", "{\"a\" 1}", "nul"})
    EXPECT_FALSE(parseOrderedJsonFast(text)) << text;
}

}  // namespace
}  // namespace tw
