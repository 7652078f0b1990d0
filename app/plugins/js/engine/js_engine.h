#pragma once
// The JavaScript engine behind a small interface: only UTF-8 text, JSON text,
// bytes and integer ids cross it, so nothing outside engine/ sees the engine's
// own headers. One JsEngine lives on one worker thread and is used only there
// (requestInterrupt is the one call allowed from other threads).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tw::js {

// What the host knows about a thrown or rejected value.
struct JsError {
  std::string name;      // "TypeError", "MpAbortException", ... ("" for non-errors)
  std::string message;   // the error's message, or the value's text
  std::string stack;     // the script stack, "" when there is none
  std::string text;      // the text form: "TypeError: x is null", or the value's text
  std::string typeName;  // "Error" objects give their name; others "string", "number", ...
  bool isErrorObject = false;
  bool stopped = false;  // stopped by the host (time limit or shutdown): nothing was thrown
};

// A value the host hands to a script: JSON, bytes (a Uint8Array) or nothing.
// Host callables become functions that are members of a JSON object value.
struct HostValue {
  enum class Kind { undefined, json, bytes };
  Kind kind = Kind::undefined;
  std::string data;                                        // JSON text, or the raw bytes
  std::vector<std::pair<std::string, int64_t>> callables;  // member name -> callable id

  static HostValue undefined() { return {}; }
  static HostValue json(std::string text) { return {Kind::json, std::move(text), {}}; }
  static HostValue bytes(std::string raw) { return {Kind::bytes, std::move(raw), {}}; }
};

// A host function's answer to a script: a value, a failure thrown into the
// script, or a promise that the host settles later with JsEngine::settle.
struct HostReply {
  enum class Kind { value, error, promise, resolvedPromise, rejectedPromise };
  Kind kind = Kind::value;
  HostValue value;
  std::string errorName;
  std::string errorMessage;
  int64_t promiseId = 0;

  static HostReply of(HostValue v) { return {Kind::value, std::move(v), {}, {}, 0}; }
  static HostReply fail(std::string message, std::string name = "Error") {
    return {Kind::error, {}, std::move(name), std::move(message), 0};
  }
  static HostReply pending(int64_t id) { return {Kind::promise, {}, {}, {}, id}; }
  // Already-settled promises, for "asynchronous" host functions that finish at once.
  static HostReply resolved(HostValue v) {
    return {Kind::resolvedPromise, std::move(v), {}, {}, 0};
  }
  static HostReply rejected(std::string message, std::string name = "Error") {
    return {Kind::rejectedPromise, {}, std::move(name), std::move(message), 0};
  }
};

// Implemented by the runtime; called on the engine's thread from inside script.
class EngineHost {
 public:
  virtual ~EngineHost() = default;
  // __veskjs_sendMessage(channel, text)
  virtual HostReply sendMessage(const std::string& channel, const std::string& argJson) = 0;
  // A host callable called from script with its arguments as a JSON list.
  virtual HostReply callCallable(int64_t id, const std::string& argsJson) = 0;
  // No script can reach the callable any more.
  virtual void releaseCallable(int64_t id) = 0;
  // A rejection no script handled by the end of a job run.
  virtual void unhandledRejection(const JsError& error) = 0;
  // console.log and friends: one line of text.
  virtual void print(const std::string& text) = 0;
  // Asked while script runs after requestInterrupt: true stops the script.
  virtual bool shouldStop() = 0;
};

// The outcome of running script: a JSON value, a promise kept under a handle,
// or a failure.
struct JsOutcome {
  bool ok = false;
  std::optional<int64_t> promise;  // the value was a promise, kept under this handle
  std::string json = "null";       // the value as JSON ("null" for undefined and functions)
  bool isErrorObject = false;      // the value is an Error (its text is in error.text)
  JsError error;                   // the failure, or the error value's description
};

enum class PromiseState { pending, fulfilled, rejected };

struct EngineLimits {
  size_t nativeStackQuota = 1 << 20;  // deep recursion fails with "too much recursion"
  uint32_t maxHeapBytes = 1u << 30;   // the garbage-collected heap
};

class JsEngine {
 public:
  virtual ~JsEngine() = default;

  // Creates the engine on the calling thread, which must have a stack well
  // above the native stack quota. Throws std::runtime_error on failure.
  static std::unique_ptr<JsEngine> create(EngineHost& host, EngineLimits limits = {});

  // Evaluates a script with `sourceName` as its file name.
  virtual JsOutcome evaluate(std::string_view source, const std::string& sourceName) = 0;
  // As evaluate, for sources every worker runs (the support libraries): the
  // compiled form is kept for the process, so later workers skip the parse.
  virtual JsOutcome evaluateShared(const std::string& source, const std::string& sourceName) = 0;
  // Runs the pending promise jobs, then reports unhandled rejections.
  virtual void runJobs() = 0;

  virtual PromiseState promiseState(int64_t handle) = 0;
  // The outcome of a settled promise; the handle is released.
  virtual JsOutcome takePromise(int64_t handle) = 0;
  virtual void releasePromise(int64_t handle) = 0;

  // Settles a promise handed out as HostReply::pending(promiseId): a value
  // reply resolves it, an error reply rejects it. Unknown ids are ignored.
  virtual void settle(int64_t promiseId, HostReply reply) = 0;

  // From any thread: makes running script ask EngineHost::shouldStop soon.
  virtual void requestInterrupt() = 0;

  // Collects garbage when the heap has grown enough to be worth it.
  virtual void maybeCollect() = 0;

  // Bytes held by the garbage-collected heap.
  virtual size_t heapBytes() = 0;
};

// Starts the engine for the process (once; later calls do nothing). Called
// on the main thread before the first worker starts.
void startJsProcess();

}  // namespace tw::js
