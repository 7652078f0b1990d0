#pragma once
// The messages between the main side and a plugin worker. Everything that
// crosses is plain data. Main-side calls carry ids counting up from 0, worker
// requests ids counting down from -1, so the sign tells them apart.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

namespace tw::js {

// A failure that crossed from the other side: its text form and its stack.
struct RemoteError {
  std::string text;
  std::string stack;
};

// main -> worker: (id, (function name, argument list)), id >= 0
struct CallMessage {
  int64_t id = 0;
  std::string name;
  nlohmann::json args;
};

// main -> worker: (id, ("handledResponse", result)) answering a request
struct AnswerMessage {
  int64_t id = 0;
  nlohmann::json result;
  std::optional<RemoteError> error;  // the main-side host function failed
};

// main -> worker: the text "shutdown"
struct ShutdownMessage {};

using ToWorker = std::variant<CallMessage, AnswerMessage, ShutdownMessage>;

// worker -> main: (id, result) or (id, remote error)
struct CallResultMessage {
  int64_t id = 0;
  nlohmann::json result;
  std::optional<RemoteError> error;
};

// worker -> main: (id, (channel name, argument)), id < 0
struct RequestMessage {
  int64_t id = 0;
  std::string channel;
  nlohmann::json arg;
};

// worker -> main, on the error port: an error that escaped the worker.
struct WorkerErrorMessage {
  std::string error;
  std::string stack;
};

using FromWorker = std::variant<CallResultMessage, RequestMessage, WorkerErrorMessage>;

}  // namespace tw::js
