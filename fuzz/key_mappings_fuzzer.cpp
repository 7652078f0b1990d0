// keyMappings.json as start-up finds it (edited by hand, or left by a crash):
// a usable table is taken as it is, anything else is kept as
// keyMappings.json.broken and replaced by the defaults. The table's
// combinations then drive the bindings of every action, and the table the
// player writes back is one the next start takes as it is.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/json_fast_parse.h"
#include "input/bindings_handler.h"
#include "input/key_binding.h"
#include "input/keyboard_handler.h"
#include "support/fuzz_support.h"

using namespace tw;
namespace fs = std::filesystem;
using Json = BindingsHandler::Json;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietLogs();
  return 0;
}

namespace {

// Every action in two focus states, as the focus manager sets them up.
std::vector<BindingsHandler::BindingPtr> everyAction(int& calls) {
  std::vector<BindingsHandler::BindingPtr> bindings;
  for (const char* state : {"body", "queue"}) {
    for (std::size_t a = 0; a < kKeyboardActionCount; ++a) {
      auto binding = std::make_shared<KeyBinding>(
          static_cast<KeyboardAction>(a),
          [&calls]() -> FocusState* {
            ++calls;
            return nullptr;
          },
          std::vector<KeyEventType>{KeyEventType::down, KeyEventType::repeat});
      binding->prefixName(state);
      bindings.push_back(binding);
    }
  }
  return bindings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string file = fuzz::scratchDir() + "/keyMappings.json";
  const std::string broken = file + ".broken";
  std::error_code ec;
  fs::remove(broken, ec);
  fuzz::putFile(file, text);

  std::optional<Json> usable;
  try {
    if (auto parsed = parseJsonBounded(text); parsed.is_object()) usable = std::move(parsed);
  } catch (const std::exception&) {
  }

  KeyboardHandler keyboard;
  int calls = 0;
  auto bindings = everyAction(calls);
  {
    BindingsHandler handler(file, keyboard);
    if (usable) {
      fuzz::check(handler.mappings() == *usable, "a usable table was not taken as it is");
    } else {
      fuzz::check(handler.mappings() == BindingsHandler::defaultMappings(),
                  "an unusable table did not give the defaults");
      if (!text.empty())
        fuzz::check(fs::exists(broken) && fuzz::readFile(broken) == text,
                    "an unusable table was not kept");
    }

    handler.addMappedBindingsByName(handler.mappings(), bindings);
    handler.activate("body");
    for (const auto& binding : bindings) {
      if (!binding->isActive()) continue;
      for (const auto& combination : binding->keyCodes)
        fuzz::check(keyboard.handleKeyCode("[down] " + combination),
                    "a mapped combination does nothing");
    }
    (void)handler.getUserMappings();
    handler.deactivate("body");

    // What the mapping dialog's save writes, the next start takes.
    if (!handler._saveMappings()) fuzz::fail("the table could not be written");
  }
  const std::string saved = fuzz::readFile(file);
  KeyboardHandler keyboard2;
  BindingsHandler reloaded(file, keyboard2);
  fuzz::check(!fs::exists(broken) || usable || !text.empty(), "a broken copy out of nowhere");
  const auto savedTable = parseJsonBounded(saved);
  fuzz::check(reloaded.mappings() == savedTable, "the saved table was not taken as it is");
  return 0;
}
