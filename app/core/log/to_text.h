#pragma once
// Turns the values components log into text: strings as they are, numbers in
// their shortest form, lists as "[a, b]", JSON compactly, errors by message.

#include <concepts>
#include <exception>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace tw {

inline std::string toText(std::string_view s) {
  return std::string(s);
}
inline std::string toText(const std::string& s) {
  return s;
}
inline std::string toText(const char* s) {
  return s ? std::string(s) : std::string("null");
}
inline std::string toText(bool b) {
  return b ? "true" : "false";
}
inline std::string toText(const std::exception& e) {
  return e.what();
}
inline std::string toText(const nlohmann::ordered_json& j) {
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
inline std::string toText(const nlohmann::json& j) {
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
std::string toText(std::exception_ptr e);

template <class T>
requires std::is_arithmetic_v<T> &&(!std::same_as<T, bool>)std::string toText(T v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

template <class T>
std::string toText(const std::optional<T>& v) {
  return v ? toText(*v) : std::string("null");
}

template <class T>
std::string toText(const std::vector<T>& items) {
  std::string out = "[";
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) out += ", ";
    out += toText(items[i]);
  }
  return out + "]";
}

// Anything else that knows how to print itself.
template <class T>
requires requires(std::ostream& o, const T& v) {
  o << v;
} &&(!std::is_arithmetic_v<T>)&&(!std::convertible_to<T, std::string_view>)std::string
    toText(const T& v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

}  // namespace tw
