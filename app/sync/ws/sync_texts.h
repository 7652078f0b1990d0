#pragma once
// The error lines a sync shows, built from the text table in use.

#include <optional>
#include <string>
#include <string_view>

namespace tw {

// The text of an error name ("PathNotFoundException" -> "Path not found"); an
// unknown name stands for itself.
std::string exceptionToText(std::string_view errorName);

// "(Error from partner) <text>", with ": <message>" for the errors that name
// a path or an extension.
std::string partnerErrorLine(std::string_view errorName, const std::optional<std::string>& message);

// Text from a partner made fit for one line: control characters replaced,
// at most 300 bytes.
std::string displayText(std::string_view text);

}  // namespace tw
