#pragma once
// Checks run before playlist records are written.

#include <algorithm>
#include <concepts>
#include <optional>
#include <ranges>
#include <string>
#include <type_traits>
#include <vector>

namespace tw {

namespace detail {

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

}  // namespace detail

// Elements that can be "nothing": optionals, raw pointers and smart pointers.
// Plain values such as bool are excluded so that their truth is never mistaken
// for presence.
template <class T>
concept Nullable = detail::kIsOptional<std::remove_cvref_t<T>> ||
    std::is_pointer_v<std::remove_cvref_t<T>> || requires(const T& v) {
  { v == nullptr } -> std::convertible_to<bool>;
};

// True when no element of `list` is empty or null.
template <std::ranges::input_range R>
requires Nullable<std::ranges::range_reference_t<R>>
bool checkEveryNotNull(const R& list) {
  return std::ranges::all_of(list, [](const auto& element) {
    using E = std::remove_cvref_t<decltype(element)>;
    if constexpr (detail::kIsOptional<E>) {
      return element.has_value();
    } else {
      return element != nullptr;
    }
  });
}

// True when some text contains a line break ("\n" or "\r"), which would split
// a one-line record.
inline bool checkAnyHasNewline(const std::vector<std::string>& texts) {
  return std::ranges::any_of(
      texts, [](const std::string& t) { return t.find_first_of("\n\r") != std::string::npos; });
}

}  // namespace tw
