#include "core/utils/base64.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(Btoa, EncodesLatin1Text) {
  const struct {
    std::string text;
    const char* encoded;
  } cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foobar", "Zm9vYmFy"},
      {"é", "6Q=="},   // U+00E9 is the single byte 0xE9, not its UTF-8 form
      {"ÿþ", "//4="},  // U+00FF U+00FE
      {std::string("\0a", 2), "AGE="},
      {"\x7f\xc2\x80", "f4A="},  // U+007F U+0080
  };
  for (const auto& c : cases) EXPECT_EQ(btoa(c.text), c.encoded) << c.text;
}

TEST(Btoa, RejectsCharactersAbove255AndBrokenText) {
  try {
    btoa("price: 5€");
    FAIL() << "expected an error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "btoa: character U+20AC is outside the Latin-1 range");
  }
  EXPECT_THROW(btoa("Ā"), std::invalid_argument);      // U+0100, the first one too high
  EXPECT_THROW(btoa("😀"), std::invalid_argument);      // outside the basic plane
  EXPECT_THROW(btoa("a\xe9"), std::invalid_argument);  // a raw Latin-1 byte is not UTF-8
  EXPECT_THROW(btoa("\xc3"), std::invalid_argument);
}

TEST(Atob, DecodesToLatin1Characters) {
  EXPECT_EQ(atob(""), "");
  EXPECT_EQ(atob("Zm9vYmFy"), "foobar");
  EXPECT_EQ(atob("6Q=="), "é");
  EXPECT_EQ(atob("//4="), "ÿþ");
  EXPECT_EQ(atob("AGE="), std::string("\0a", 2));
}

TEST(Atob, IsLenientAboutWhitespaceAndPadding) {
  EXPECT_EQ(atob(" Zm9v\nYmFy\t"), "foobar");
  EXPECT_EQ(atob("Zg"), "f");
  EXPECT_EQ(atob("Zm8"), "fo");
  EXPECT_EQ(atob("Zg =\r\n="), "f");
}

TEST(Atob, RejectsInvalidText) {
  const char* invalid[] = {
      "Z",      // one character cannot carry a byte
      "Zm9vY",  // same after a full group
      "Zg===",  // too much padding
      "Z===",
      "Zg=a",  // padding in the middle
      "=Zg=",
      "Zm-v",  // URL-safe alphabet is not accepted
      "Zm_v",
      "Zm9v\x01",  // control character
      "6Q==é",
  };
  for (const char* text : invalid) EXPECT_THROW(atob(text), std::invalid_argument) << text;
}

TEST(Base64, RoundTripsEveryByteValue) {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += char(i);
  for (size_t len : {size_t(0), size_t(1), size_t(2), size_t(3), size_t(254), size_t(256)}) {
    const std::string part = bytes.substr(bytes.size() - len);
    EXPECT_EQ(base64DecodeBytes(base64Encode(part)), part) << len;
  }
  // Text made of all 256 characters survives btoa and atob.
  std::string text = atob(base64Encode(bytes));
  EXPECT_EQ(text.size(), 128u + 2 * 128u);
  EXPECT_EQ(btoa(text), base64Encode(bytes));
}

}  // namespace
}  // namespace tw
