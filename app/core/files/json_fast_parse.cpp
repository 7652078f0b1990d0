/*
 * Turns JSON text into an insertion-ordered document in one of two ways: a SAX builder that
 * appends object members without looking them up, or the library parser with a depth callback.
 * Both refuse nesting deeper than kMaxJsonDepth. The builder does so by failing the parse, and the
 * bounded parser by throwing JsonTooDeepError. OrderedBuilder keeps a stack of open containers and
 * a stack of pending keys, and attaches each finished value to the innermost open container.
 */
#include "core/files/json_fast_parse.h"

#include <vector>

namespace tw {

namespace {

using Json = nlohmann::ordered_json;

// Builds the document bottom-up; object members are appended, not looked up.
class OrderedBuilder : public nlohmann::json_sax<Json> {
 public:
  Json root;

  bool null() override { return put(nullptr); }
  bool boolean(bool v) override { return put(v); }
  bool number_integer(number_integer_t v) override { return put(v); }
  bool number_unsigned(number_unsigned_t v) override { return put(v); }
  bool number_float(number_float_t v, const string_t&) override { return put(v); }
  bool string(string_t& v) override { return put(std::move(v)); }
  // Returning false stops the parse, so sax_parse reports failure and parseOrderedJsonFast gives
  // nothing.
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return open(Json::object()); }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(Json::array()); }
  bool end_array() override { return close(); }
  bool key(string_t& k) override {
    keys_.push_back(std::move(k));
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  // With no container open, the value becomes root. In an object, the value takes the newest
  // pending key, which is then popped so that the keys of enclosing objects stay beneath it.
  bool put(Json value) {
    if (stack_.empty()) {
      root = std::move(value);
      return true;
    }
    Json& parent = stack_.back();
    if (parent.is_array()) {
      parent.get_ref<Json::array_t&>().push_back(std::move(value));
    } else {
      parent.get_ref<Json::object_t&>().emplace_back(std::move(keys_.back()), std::move(value));
      keys_.pop_back();
    }
    return true;
  }
  bool open(Json container) {
    // With 256 containers already open, the 257th is refused and the whole parse fails.
    if (stack_.size() >= static_cast<std::size_t>(kMaxJsonDepth)) return false;
    stack_.push_back(std::move(container));
    return true;
  }
  // A closed container is attached like any scalar, either to its parent or as root.
  bool close() {
    Json done = std::move(stack_.back());
    stack_.pop_back();
    return put(std::move(done));
  }

  std::vector<Json> stack_;
  std::vector<std::string> keys_;
};

}  // namespace

std::optional<nlohmann::ordered_json> parseOrderedJsonFast(std::string_view text) {
  OrderedBuilder builder;
  // Strict parsing makes any text after the first complete value an error.
  bool ok = Json::sax_parse(text.begin(), text.end(), &builder, Json::input_format_t::json,
                            /*strict=*/true);
  if (!ok) return std::nullopt;
  return std::move(builder.root);
}

JsonTooDeepError::JsonTooDeepError()
    : std::runtime_error("JSON nested deeper than " + std::to_string(kMaxJsonDepth) + " levels") {}

nlohmann::ordered_json parseJsonBounded(std::string_view text) {
  // The callback sees the depth of every value as it opens; throwing ends
  // the parse there, before anything deeper is built.
  return Json::parse(text, [](int depth, Json::parse_event_t event, Json&) {
    // An exception thrown from the callback propagates out of parse, so nothing deeper is built.
    if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
        depth >= kMaxJsonDepth)
      throw JsonTooDeepError();
    return true;
  });
}

}  // namespace tw
