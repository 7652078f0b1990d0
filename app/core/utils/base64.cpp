/*
 * Converts between text, raw bytes and standard padded Base64. base64Encode packs three bytes into
 * four alphabet characters. base64DecodeBytes strips whitespace and trailing padding, then gathers
 * six bits per character and emits a byte whenever eight are held. btoa maps each UTF-8 character
 * up to U+00FF to one byte before encoding. atob decodes, then writes each byte out as a one- or
 * two-byte UTF-8 character.
 */
#include "core/utils/base64.h"

#include <cstdint>
#include <cstdio>
#include <stdexcept>

#include <glib.h>

namespace tw {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Position of the character in kAlphabet, or -1 for anything else, '=' included.
int sextet(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

bool isAsciiWhitespace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

}  // namespace

std::string base64Encode(std::string_view bytes) {
  std::string out;
  // Every started group of three bytes yields four characters: 4 bytes reserve (4 + 2) / 3 * 4 =
  // 8.
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t v = (uint32_t(uint8_t(bytes[i])) << 16) |
                       (uint32_t(uint8_t(bytes[i + 1])) << 8) | uint32_t(uint8_t(bytes[i + 2]));
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  const size_t rest = bytes.size() - i;
  // A single trailing byte such as 0x4D yields 'T' and 'Q', then "==".
  if (rest == 1) {
    const uint32_t v = uint32_t(uint8_t(bytes[i])) << 16;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += "==";
  } else if (rest == 2) {
    const uint32_t v = (uint32_t(uint8_t(bytes[i])) << 16) | (uint32_t(uint8_t(bytes[i + 1])) << 8);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += '=';
  }
  return out;
}

std::string base64DecodeBytes(std::string_view text) {
  // Same leniency as the browser's atob: whitespace anywhere, padding optional.
  std::string data;
  data.reserve(text.size());
  for (char c : text) {
    if (!isAsciiWhitespace(c)) data += c;
  }
  // Padding is dropped only when the length is a multiple of four, so "TQ==" becomes "TQ". In
  // "TQ=" the '=' stays and is rejected below as misplaced padding.
  if (data.size() % 4 == 0 && data.ends_with('=')) {
    data.pop_back();
    if (data.ends_with('=')) data.pop_back();
  }
  // A lone leftover character holds only six bits, too few for a byte; leftovers of two or three
  // characters give one or two bytes.
  if (data.size() % 4 == 1) {
    throw std::invalid_argument("base64: the text has an impossible length of " +
                                std::to_string(data.size()) + " Base64 characters");
  }

  std::string out;
  out.reserve(data.size() / 4 * 3 + 2);
  uint32_t buffer = 0;
  int bits = 0;
  for (size_t i = 0; i < data.size(); ++i) {
    const int v = sextet(data[i]);
    if (v < 0) {
      throw std::invalid_argument(data[i] == '=' ? std::string("base64: misplaced padding \"=\"")
                                                 : "base64: invalid character '" +
                                                       std::string(1, data[i]) + "' in the text");
    }
    buffer = (buffer << 6) | uint32_t(v);
    bits += 6;
    // Older bits shift past bit 31 and are lost, which is harmless because the 0xFF mask keeps
    // only the eight bits just completed.
    if (bits >= 8) {
      bits -= 8;
      out += char((buffer >> bits) & 0xFF);
    }
  }
  return out;
}

std::string btoa(std::string_view utf8Text) {
  std::string bytes;
  bytes.reserve(utf8Text.size());
  const char* p = utf8Text.data();
  const char* const end = p + utf8Text.size();
  while (p < end) {
    // GLib refuses U+0000 inside a string, but it is an ordinary Latin-1 character here.
    if (*p == '\0') {
      bytes += '\0';
      ++p;
      continue;
    }
    const gunichar c = g_utf8_get_char_validated(p, end - p);
    if (c == gunichar(-1) || c == gunichar(-2)) {
      throw std::invalid_argument("btoa: the text is not valid UTF-8 (at byte " +
                                  std::to_string(p - utf8Text.data()) + ")");
    }
    if (c > 0xFF) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", c);
      throw std::invalid_argument(std::string("btoa: character ") + code +
                                  " is outside the Latin-1 range");
    }
    bytes += char(c);
    p = g_utf8_next_char(p);
  }
  return base64Encode(bytes);
}

std::string atob(std::string_view text) {
  const std::string bytes = base64DecodeBytes(text);
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char b : bytes) {
    const auto c = uint8_t(b);
    // Bytes 0x80 to 0xFF become two UTF-8 bytes: 0xE9 gives 0xC3 0xA9.
    if (c < 0x80) {
      out += char(c);
    } else {
      out += char(0xC0 | (c >> 6));
      out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

}  // namespace tw
