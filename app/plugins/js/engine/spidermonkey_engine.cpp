// JsEngine on SpiderMonkey: one context per worker thread, all of them
// children of one root context made on the main thread, so the atoms and the
// built-in self-hosted code are shared. Every engine header stays in this file.

#include <dlfcn.h>
#include <glib.h>
#include <js/Array.h>
#include <js/BuildId.h>
#include <js/CompilationAndEvaluation.h>
#include <js/Context.h>
#include <js/Conversions.h>
#include <js/ErrorReport.h>
#include <js/Exception.h>
#include <js/GCAPI.h>
#include <js/GlobalObject.h>
#include <js/Initialization.h>
#include <js/Interrupt.h>
#include <js/JSON.h>
#include <js/Object.h>
#include <js/Promise.h>
#include <js/PropertyAndElement.h>
#include <js/SourceText.h>
#include <js/Stack.h>
#include <js/String.h>
#include <js/experimental/JSStencil.h>
#include <js/experimental/TypedData.h>
#include <jsapi.h>
#include <jsfriendapi.h>
#include <sys/stat.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "plugins/js/engine/js_engine.h"

namespace tw::js {

namespace {

// Created once by startJsProcess. Every SmEngine context is made on this context's runtime. It is
// null before start and after stopJsProcess.
JSContext* gRootContext = nullptr;
// Raised only at the end of a successful SmEngine constructor and lowered in its destructor.
// stopJsProcess will not shut down while it is non-zero.
std::atomic<int> gLiveEngines{0};

bool buildId(::JS::BuildIdCharVector* id) {
  static const char kId[] = "marrowdeck-plugins-1";
  // The terminating zero of the literal is left out of the id.
  return id->append(kId, sizeof kId - 1);
}

// A plain global with the engine's default class operations. The host functions are added by the
// constructor.
const JSClass kGlobalClass = {
    "global", JSCLASS_GLOBAL_FLAGS, &JS::DefaultGlobalClassOps, nullptr, nullptr, nullptr};

// Converts the UTF-16 text from JS_Stringify. Text that GLib cannot convert, such as a lone
// surrogate, gives an empty string.
std::string utf16ToUtf8(const std::u16string& s) {
  gchar* out = g_utf16_to_utf8(reinterpret_cast<const gunichar2*>(s.data()),
                               static_cast<glong>(s.size()), nullptr, nullptr, nullptr);
  if (!out) return {};
  std::string result(out);
  g_free(out);
  return result;
}

class SmEngine;

// A host callable is a real function whose reserved slot holds a small
// holder object; when script drops the function the holder is finalized and
// the host releases the callable.
void holderFinalize(JS::GCContext*, JSObject* obj);
// Only the finalize hook is set. JSCLASS_FOREGROUND_FINALIZE below makes it run on the engine's
// own thread, where the host may be called.
const JSClassOps kHolderOps = {nullptr, nullptr,        nullptr, nullptr, nullptr,
                               nullptr, holderFinalize, nullptr, nullptr, nullptr};
// Slot 0 holds the owning SmEngine as a private value. Slot 1 holds the callable id as a double.
const JSClass kHolderClass = {"HostCallableHolder",
                              JSCLASS_HAS_RESERVED_SLOTS(2) | JSCLASS_FOREGROUND_FINALIZE,
                              &kHolderOps,
                              nullptr,
                              nullptr,
                              nullptr};

// One context with one global, entered for the engine's whole life. promises_ holds script
// promises the host awaits, keyed by handles from nextHandle_. hostPromises_ holds promises the
// host settles later by its own id. candidates_ holds rejected promises that nothing has handled
// yet; runJobs reports them.
class SmEngine final : public JsEngine {
 public:
  // Each failing step undoes what was built before throwing, because the destructor does not run
  // for a constructor that throws. The context private is set first, so the natives and callbacks
  // can find the engine.
  SmEngine(EngineHost& host, EngineLimits limits) : host_(host) {
    cx_ = JS_NewContext(limits.maxHeapBytes, JS_GetRuntime(gRootContext));
    if (!cx_) throw std::runtime_error("cannot create a JavaScript context");
    JS_SetContextPrivate(cx_, this);
    JS_SetNativeStackQuota(cx_, limits.nativeStackQuota);
    // The internal job queue is what runJobs drains with RunJobs.
    if (!::js::UseInternalJobQueues(cx_) || !::JS::InitSelfHostedCode(cx_)) {
      JS_DestroyContext(cx_);
      throw std::runtime_error("cannot initialise the JavaScript context");
    }
    JS::RealmOptions options;
    // Some libraries look for SharedArrayBuffer; one thread per worker makes it harmless.
    options.creationOptions().setSharedMemoryAndAtomicsEnabled(true);
    global_ = std::make_unique<JS::PersistentRootedObject>(
        cx_, JS_NewGlobalObject(cx_, &kGlobalClass, nullptr, JS::FireOnNewGlobalHook, options));
    if (!*global_) {
      global_.reset();
      JS_DestroyContext(cx_);
      throw std::runtime_error("cannot create the JavaScript global object");
    }
    // The realm stays entered until teardown, so every later call works in this global. It is left
    // before the global is released.
    realm_.emplace(cx_, *global_);
    // Read-only and permanent, so scripts cannot replace or delete the host entry points.
    if (!JS_DefineFunction(cx_, *global_, "__veskjs_sendMessage", &sendMessageNative, 2,
                           JSPROP_READONLY | JSPROP_PERMANENT) ||
        !JS_DefineFunction(cx_, *global_, "__veskjs_print", &printNative, 1,
                           JSPROP_READONLY | JSPROP_PERMANENT)) {
      teardown();
      throw std::runtime_error("cannot set up the JavaScript global object");
    }
    JS_AddInterruptCallback(cx_, &interruptCallback);
    // `this` is passed as the callback data, so the tracker can reach the engine's maps.
    JS::SetPromiseRejectionTrackerCallback(cx_, &rejectionTracker, this);
    ++gLiveEngines;
  }

  ~SmEngine() override {
    teardown();
    --gLiveEngines;
  }

  // The source is borrowed, not copied, and only needs to live through this call. A promise result
  // is kept under a handle, not stringified.
  JsOutcome evaluate(std::string_view source, const std::string& sourceName) override {
    JS::CompileOptions options(cx_);
    options.setFileAndLine(sourceName.c_str(), 1);
    JS::SourceText<mozilla::Utf8Unit> text;
    if (!text.init(cx_, source.data(), source.size(), JS::SourceOwnership::Borrowed))
      return failure();
    JS::RootedValue result(cx_);
    if (!JS::Evaluate(cx_, options, text, &result)) return failure();
    return outcomeOf(result, true);
  }

  JsOutcome evaluateShared(const std::string& source, const std::string& sourceName) override {
    JS::CompileOptions options(cx_);
    options.setFileAndLine(sourceName.c_str(), 1);
    // Shared sources are compiled in full once: with lazy functions every
    // worker would parse each function again on its first call.
    options.setForceFullParse();
    // A null stencil means compiling failed. failure() then reports this worker's pending
    // exception.
    RefPtr<JS::Stencil> stencil = sharedStencil(source, sourceName, options);
    if (!stencil) return failure();
    JS::InstantiateOptions instantiate(options);
    JS::RootedScript script(cx_, JS::InstantiateGlobalStencil(cx_, instantiate, stencil));
    JS::RootedValue result(cx_);
    if (!script || !JS_ExecuteScript(cx_, script, &result)) return failure();
    return outcomeOf(result, true);
  }

  // Jobs queued by the jobs that run are run in the same call. Rejections are reported only after
  // the queue is empty, so a handler attached by a later job still counts.
  void runJobs() override {
    ::js::RunJobs(cx_);
    // A job stopped by the host leaves its exception state behind.
    if (JS_IsExceptionPending(cx_)) JS_ClearPendingException(cx_);
    reportRejections();
  }

  PromiseState promiseState(int64_t handle) override {
    auto it = promises_.find(handle);
    // An unknown or released handle reads as rejected. takePromise on it then gives "unknown
    // promise".
    if (it == promises_.end()) return PromiseState::rejected;
    switch (JS::GetPromiseState(*it->second)) {
      case JS::PromiseState::Pending:
        return PromiseState::pending;
      case JS::PromiseState::Fulfilled:
        return PromiseState::fulfilled;
      case JS::PromiseState::Rejected:
        return PromiseState::rejected;
    }
    return PromiseState::pending;
  }

  // The handle is erased before the state is checked, so a pending promise is also released, with
  // an error outcome.
  JsOutcome takePromise(int64_t handle) override {
    auto it = promises_.find(handle);
    JsOutcome out;
    if (it == promises_.end()) {
      out.error.message = out.error.text = "unknown promise";
      return out;
    }
    JS::RootedObject promise(cx_, *it->second);
    promises_.erase(it);
    JS::RootedValue value(cx_, JS::GetPromiseResult(promise));
    switch (JS::GetPromiseState(promise)) {
      case JS::PromiseState::Fulfilled:
        return outcomeOf(value, false);
      case JS::PromiseState::Rejected:
        // The caller takes over the rejection: it is not "unhandled".
        JS::SetPromiseUserInputEventHandlingState(promise,
                                                  JS::PromiseUserInputEventHandlingState::DontCare);
        // Removing the candidate keeps reportRejections from reporting this rejection as well.
        forgetCandidate(promise);
        out.error = describe(value);
        return out;
      case JS::PromiseState::Pending:
        out.error.message = out.error.text = "the promise has not settled";
        return out;
    }
    return out;
  }

  void releasePromise(int64_t handle) override { promises_.erase(handle); }

  // The entry is erased before settling, so a second settle for the same id is ignored. A value
  // that fails to convert rejects the promise with that conversion's exception.
  void settle(int64_t promiseId, HostReply reply) override {
    auto it = hostPromises_.find(promiseId);
    if (it == hostPromises_.end()) return;
    JS::RootedObject promise(cx_, *it->second);
    hostPromises_.erase(it);
    if (reply.kind == HostReply::Kind::error || reply.kind == HostReply::Kind::rejectedPromise) {
      JS::RootedValue error(cx_);
      makeError(reply.errorName, reply.errorMessage, &error);
      JS::RejectPromise(cx_, promise, error);
    } else {
      JS::RootedValue value(cx_);
      if (toJs(reply.value, &value)) {
        JS::ResolvePromise(cx_, promise, value);
      } else {
        JS::RootedValue error(cx_);
        takeException(&error);
        JS::RejectPromise(cx_, promise, error);
      }
    }
    // Leftover exception state is cleared so it does not reach the next script call.
    if (JS_IsExceptionPending(cx_)) JS_ClearPendingException(cx_);
  }

  // The one call allowed from another thread. The interrupt callback then runs on the engine's
  // thread.
  void requestInterrupt() override { JS_RequestInterruptCallback(cx_); }

  size_t heapBytes() override { return JS_GetGCParameter(cx_, JSGC_BYTES); }

  void maybeCollect() override { JS_MaybeGC(cx_); }

 private:
  // Compiled sources are immutable and shared by every worker of the process.
  // Workers starting together wait for the one compiling a source rather
  // than each compiling it again.
  RefPtr<JS::Stencil> sharedStencil(const std::string& source, const std::string& name,
                                    const JS::CompileOptions& options) {
    // One Entry per key, with its own mutex, so compiling one source does not block lookups of
    // others. source is kept to tell apart different texts under one key.
    struct Entry {
      std::mutex compiling;
      std::string source;
      RefPtr<JS::Stencil> stencil;
    };
    static std::mutex mutex;
    // Entries are never removed, so every stencil lives for the process.
    static std::map<std::pair<std::string, size_t>, std::shared_ptr<Entry>> cache;
    std::shared_ptr<Entry> entry;
    {
      std::lock_guard lock(mutex);
      // The key is the name plus a hash of the text. If another text reaches the same key, the
      // comparison below fails, and that text's stencil replaces the stored one.
      auto& slot = cache[std::make_pair(name, std::hash<std::string>{}(source))];
      if (!slot) slot = std::make_shared<Entry>();
      entry = slot;
    }
    // The entry lock is held through compiling, so concurrent workers with the same source wait
    // and then reuse the result.
    std::lock_guard lock(entry->compiling);
    if (entry->stencil && entry->source == source) return entry->stencil;
    JS::SourceText<mozilla::Utf8Unit> text;
    if (!text.init(cx_, source.data(), source.size(), JS::SourceOwnership::Borrowed))
      return nullptr;
    // A source that does not compile is compiled again by each worker, for its own error.
    RefPtr<JS::Stencil> stencil = JS::CompileGlobalScriptToStencil(cx_, options, text);
    if (!stencil) return nullptr;
    entry->source = source;
    entry->stencil = stencil;
    return stencil;
  }

  // ---- natives -----------------------------------------------------------

  static SmEngine* self(JSContext* cx) { return static_cast<SmEngine*>(JS_GetContextPrivate(cx)); }

  static bool sendMessageNative(JSContext* cx, unsigned argc, JS::Value* vp) {
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    SmEngine* e = self(cx);
    // Both arguments go through ToString, not JSON. A missing second argument sends the text
    // "null", while a missing first sends "undefined" as the channel.
    std::string channel, text = "null";
    if (!e->toUtf8(args.get(0), channel)) return false;
    if (!args.get(1).isUndefined() && !e->toUtf8(args.get(1), text)) return false;
    return e->answer(e->host_.sendMessage(channel, text), args.rval());
  }

  static bool printNative(JSContext* cx, unsigned argc, JS::Value* vp) {
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    SmEngine* e = self(cx);
    std::string text;
    if (!e->toUtf8(args.get(0), text)) return false;
    e->host_.print(text);
    args.rval().setUndefined();
    return true;
  }

  // Slot 1 of the function holds the id. Slot 0 holds the holder, which keeps it alive exactly as
  // long as the function.
  static bool callableNative(JSContext* cx, unsigned argc, JS::Value* vp) {
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    SmEngine* e = self(cx);
    const JS::Value& idValue = ::js::GetFunctionNativeReserved(&args.callee(), 1);
    auto id = static_cast<int64_t>(idValue.toNumber());
    // The arguments are gathered into an array and stringified, so a function among them becomes
    // null in the JSON list.
    JS::RootedObject list(cx, JS::NewArrayObject(cx, args));
    if (!list) return false;
    JS::RootedValue listValue(cx, JS::ObjectValue(*list));
    std::string argsJson;
    if (!e->stringify(&listValue, argsJson)) return false;
    return e->answer(e->host_.callCallable(id, argsJson), args.rval());
  }

  // Returning false stops the script without an exception. failure() recognises that case and
  // reports "script stopped".
  static bool interruptCallback(JSContext* cx) {
    SmEngine* e = self(cx);
    return !e->host_.shouldStop();
  }

  // Promises the host keeps in promises_ are skipped, because the host handles them. An Unhandled
  // event adds a candidate and a Handled event removes it. For example, Promise.reject(x).catch(f)
  // in one job produces both events and nets no report.
  static void rejectionTracker(JSContext* cx, bool, JS::HandleObject promise,
                               JS::PromiseRejectionHandlingState state, void* data) {
    auto* e = static_cast<SmEngine*>(data);
    // Set during teardown, so destroying the context records nothing.
    if (e->destroying_) return;
    for (auto& [handle, kept] : e->promises_)
      if (kept->get() == promise.get()) return;
    if (state == JS::PromiseRejectionHandlingState::Unhandled)
      e->candidates_.push_back(std::make_unique<JS::PersistentRootedObject>(cx, promise));
    else
      e->forgetCandidate(promise);
  }

  friend void holderFinalize(JS::GCContext*, JSObject* obj);

  // ---- conversions -------------------------------------------------------

  bool answer(HostReply reply, JS::MutableHandleValue rval) {
    // An error reply throws into the script: the pending exception plus false. The three promise
    // kinds each return a new promise. Only `promise` is stored for settle(); the other two are
    // settled before the script sees them.
    switch (reply.kind) {
      case HostReply::Kind::value:
        return toJs(reply.value, rval);
      case HostReply::Kind::error: {
        JS::RootedValue error(cx_);
        makeError(reply.errorName, reply.errorMessage, &error);
        JS_SetPendingException(cx_, error);
        return false;
      }
      case HostReply::Kind::promise:
      case HostReply::Kind::resolvedPromise:
      case HostReply::Kind::rejectedPromise: {
        JS::RootedObject promise(cx_, JS::NewPromiseObject(cx_, nullptr));
        if (!promise) return false;
        rval.setObject(*promise);
        if (reply.kind == HostReply::Kind::promise) {
          hostPromises_[reply.promiseId] =
              std::make_unique<JS::PersistentRootedObject>(cx_, promise);
          return true;
        }
        if (reply.kind == HostReply::Kind::rejectedPromise) {
          JS::RootedValue error(cx_);
          makeError(reply.errorName, reply.errorMessage, &error);
          return JS::RejectPromise(cx_, promise, error);
        }
        JS::RootedValue value(cx_);
        if (!toJs(reply.value, &value)) return false;
        return JS::ResolvePromise(cx_, promise, value);
      }
    }
    // Reached only for a kind outside the enum. It reports failure with no exception set.
    return false;
  }

  // Bytes become a fresh Uint8Array holding a copy. JSON is parsed, and each callable is added to
  // the parsed object as an enumerable function. For example, {"a":1} with callables [("close",7)]
  // gives {a:1, close: function}.
  bool toJs(const HostValue& v, JS::MutableHandleValue out) {
    switch (v.kind) {
      case HostValue::Kind::undefined:
        out.setUndefined();
        return true;
      case HostValue::Kind::bytes: {
        JS::RootedObject array(cx_, JS_NewUint8Array(cx_, v.data.size()));
        if (!array) return false;
        if (!v.data.empty()) {
          // No garbage collection may run while the raw data pointer is held, or the buffer could
          // move.
          JS::AutoCheckCannotGC nogc;
          bool shared = false;
          std::memcpy(JS_GetUint8ArrayData(array, &shared, nogc), v.data.data(), v.data.size());
        }
        out.setObject(*array);
        return true;
      }
      case HostValue::Kind::json:
        break;
    }
    JS::RootedString text(cx_,
                          JS_NewStringCopyUTF8N(cx_, JS::UTF8Chars(v.data.data(), v.data.size())));
    if (!text || !JS_ParseJSON(cx_, text, out)) return false;
    if (v.callables.empty()) return true;
    if (!out.isObject()) {
      // With nothing to attach them to, the callables are released at once so the host does not
      // keep them.
      for (auto& [name, id] : v.callables) host_.releaseCallable(id);
      return true;
    }
    JS::RootedObject target(cx_, &out.toObject());
    for (auto& [name, id] : v.callables) {
      JS::RootedObject fn(cx_, makeCallable(name, id));
      if (!fn || !JS_DefineProperty(cx_, target, name.c_str(), fn, JSPROP_ENUMERATE)) return false;
    }
    return true;
  }

  // The function's reserved slot holds the holder. When the function is collected, the holder is
  // finalized and its finalizer releases the id.
  JSObject* makeCallable(const std::string& name, int64_t id) {
    JS::RootedObject holder(cx_, JS_NewObject(cx_, &kHolderClass));
    if (!holder) {
      host_.releaseCallable(id);
      return nullptr;
    }
    JS::SetReservedSlot(holder, 0, JS::PrivateValue(this));
    JS::SetReservedSlot(holder, 1, JS::DoubleValue(static_cast<double>(id)));
    JSFunction* fn = ::js::NewFunctionWithReserved(cx_, &callableNative, 0, 0, name.c_str());
    if (!fn) return nullptr;
    JS::RootedObject fnObj(cx_, JS_GetFunctionObject(fn));
    ::js::SetFunctionNativeReserved(fnObj, 0, JS::ObjectValue(*holder));
    ::js::SetFunctionNativeReserved(fnObj, 1, JS::DoubleValue(static_cast<double>(id)));
    return fnObj;
  }

  // An Error object (with the current script stack) carrying `message`.
  void makeError(const std::string& name, const std::string& message, JS::MutableHandleValue out) {
    // The "%s" format keeps a '%' in the message from acting as a directive. The report leaves an
    // Error with the current stack as the pending exception, which takeException then moves into
    // `out`.
    JS_ReportErrorUTF8(cx_, "%s", message.c_str());
    takeException(out);
    // Other names are set as an own "name" property. Name "MpAbortException" with message
    // "aborted" then gives the text "MpAbortException: aborted".
    if (!name.empty() && name != "Error" && out.isObject()) {
      JS::RootedObject obj(cx_, &out.toObject());
      JS::RootedString nameString(
          cx_, JS_NewStringCopyUTF8N(cx_, JS::UTF8Chars(name.data(), name.size())));
      if (nameString) JS_DefineProperty(cx_, obj, "name", nameString, JSPROP_ENUMERATE);
    }
  }

  void takeException(JS::MutableHandleValue out) {
    // Nothing pending gives undefined. Either way, the exception state ends up clear.
    if (!JS_GetPendingException(cx_, out)) out.setUndefined();
    JS_ClearPendingException(cx_);
  }

  bool toUtf8(JS::HandleValue v, std::string& out) {
    // ToString may run script, for example an object's toString. It can fail and leave an
    // exception pending.
    JS::RootedString s(cx_, JS::ToString(cx_, v));
    if (!s) return false;
    JS::UniqueChars chars = JS_EncodeStringToUTF8(cx_, s);
    if (!chars) return false;
    out = chars.get();
    return true;
  }

  // JSON text of a value; undefined, functions and symbols give "null".
  bool stringify(JS::MutableHandleValue v, std::string& out) {
    // JS_Stringify writes nothing for these values, so they are answered before the call.
    if (v.isUndefined() || v.isSymbol() || (v.isObject() && JS::IsCallable(&v.toObject()))) {
      out = "null";
      return true;
    }
    std::u16string buffer;
    auto append = [](const char16_t* chars, uint32_t length, void* data) {
      static_cast<std::u16string*>(data)->append(chars, length);
      return true;
    };
    if (!JS_Stringify(cx_, v, nullptr, JS::NullHandleValue, append, &buffer)) return false;
    out = buffer.empty() ? "null" : utf16ToUtf8(buffer);
    return true;
  }

  std::string getText(JS::HandleObject obj, const char* name) {
    JS::RootedValue v(cx_);
    std::string out;
    // A missing property or a failed conversion gives "", with no exception left behind.
    if (!JS_GetProperty(cx_, obj, name, &v) || v.isUndefined() || !toUtf8(v, out)) {
      if (JS_IsExceptionPending(cx_)) JS_ClearPendingException(cx_);
      return {};
    }
    return out;
  }

  JsError describe(JS::HandleValue v) {
    JsError e;
    if (v.isObject()) {
      JS::RootedObject obj(cx_, &v.toObject());
      ::js::ESClass cls = ::js::ESClass::Other;
      // Objects whose built-in class is Error, which includes the standard subclasses.
      if (JS::GetBuiltinClass(cx_, obj, &cls) && cls == ::js::ESClass::Error) {
        e.isErrorObject = true;
        e.name = getText(obj, "name");
        e.typeName = e.name.empty() ? "Error" : e.name;
        e.message = getText(obj, "message");
        e.stack = getText(obj, "stack");
        if (e.stack.empty()) {
          // Syntax errors carry their place instead of a stack.
          std::string file = getText(obj, "fileName"), line = getText(obj, "lineNumber");
          if (!file.empty()) e.stack = "@" + file + ":" + line;
        }
        JS::RootedValue copy(cx_, v);
        // The text comes from the value's own toString, e.g. "TypeError: x is null". If that
        // throws, it is rebuilt from name and message.
        if (!toUtf8(copy, e.text)) {
          if (JS_IsExceptionPending(cx_)) JS_ClearPendingException(cx_);
          e.text = e.name.empty() ? e.message : e.name + ": " + e.message;
        }
        return e;
      }
      // Other objects are described by their JSON. If stringify throws, the text falls back to
      // "[object]".
      e.typeName = JS::IsCallable(obj) ? "function" : "object";
      JS::RootedValue copy(cx_, v);
      if (!stringify(&copy, e.text)) {
        if (JS_IsExceptionPending(cx_)) JS_ClearPendingException(cx_);
        e.text = "[object]";
      }
    } else {
      e.typeName = v.isString()    ? "string"
                   : v.isNumber()  ? "number"
                   : v.isBoolean() ? "boolean"
                   : v.isNull()    ? "null"
                   : v.isBigInt()  ? "bigint"
                   : v.isSymbol()  ? "symbol"
                                   : "undefined";
      // ToString throws on a symbol, so symbols get a fixed text.
      if (v.isSymbol()) {
        e.text = "Symbol()";
      } else if (!toUtf8(v, e.text)) {
        if (JS_IsExceptionPending(cx_)) JS_ClearPendingException(cx_);
      }
    }
    // For non-errors, message and text are the same.
    e.message = e.text;
    return e;
  }

  JsOutcome failure() {
    JsOutcome out;
    // A false return with no exception means the script was stopped without anything thrown, as
    // the interrupt callback does.
    if (!JS_IsExceptionPending(cx_)) {
      out.error.stopped = true;
      out.error.message = out.error.text = "script stopped";
      return out;
    }
    JS::ExceptionStack stack(cx_);
    if (!JS::StealPendingExceptionStack(cx_, &stack)) {
      JS_ClearPendingException(cx_);
      out.error.message = out.error.text = "unknown script failure";
      return out;
    }
    out.error = describe(stack.exception());
    // Used when the value itself carried no stack, as with a thrown string. The stack is built
    // from the frames saved at the throw.
    if (out.error.stack.empty() && stack.stack()) {
      JS::RootedString s(cx_);
      JS::RootedObject savedFrames(cx_, stack.stack());
      if (JS::BuildStackString(cx_, nullptr, savedFrames, &s) && s) {
        JS::RootedValue sv(cx_, JS::StringValue(s));
        toUtf8(sv, out.error.stack);
      }
    }
    if (JS_IsExceptionPending(cx_)) JS_ClearPendingException(cx_);
    return out;
  }

  JsOutcome outcomeOf(JS::HandleValue value, bool keepPromise) {
    JsOutcome out;
    // Only evaluate results keep promises. takePromise passes false and gets the fulfilled value
    // as JSON.
    if (keepPromise && value.isObject()) {
      JS::RootedObject obj(cx_, &value.toObject());
      if (JS::IsPromiseObject(obj)) {
        // The host awaits this promise: its rejection is handled by the host.
        forgetCandidate(obj);
        int64_t handle = nextHandle_++;
        promises_[handle] = std::make_unique<JS::PersistentRootedObject>(cx_, obj);
        out.ok = true;
        out.promise = handle;
        return out;
      }
    }
    if (value.isObject()) {
      JS::RootedObject obj(cx_, &value.toObject());
      ::js::ESClass cls = ::js::ESClass::Other;
      // An Error result is both described and stringified. ok stays true.
      if (JS::GetBuiltinClass(cx_, obj, &cls) && cls == ::js::ESClass::Error) {
        out.isErrorObject = true;
        out.error = describe(value);
      }
    }
    JS::RootedValue copy(cx_, value);
    if (!stringify(&copy, out.json)) return failure();
    out.ok = true;
    return out;
  }

  // Only the first entry for the promise is removed.
  void forgetCandidate(JS::HandleObject promise) {
    for (auto it = candidates_.begin(); it != candidates_.end(); ++it) {
      if (it->get()->get() == promise.get()) {
        candidates_.erase(it);
        return;
      }
    }
  }

  void reportRejections() {
    // Reporting can run script, through describe's toString or through the host, and that script
    // can reject more promises. The vector is swapped out so that new candidates land in a fresh
    // one, and the loop repeats until none are left.
    while (!candidates_.empty()) {
      auto pending = std::move(candidates_);
      candidates_.clear();
      for (auto& p : pending) {
        JS::RootedObject promise(cx_, *p);
        JS::RootedValue value(cx_, JS::GetPromiseResult(promise));
        host_.unhandledRejection(describe(value));
      }
    }
  }

  void teardown() {
    if (!cx_) return;
    // Set first, so that finalizers and the rejection tracker leave the host alone while the
    // context is destroyed.
    destroying_ = true;
    candidates_.clear();
    // Persistent roots are dropped before the context that owns them is destroyed.
    promises_.clear();
    hostPromises_.clear();
    realm_.reset();
    global_.reset();
    JS_DestroyContext(cx_);
    // A second call returns at once, so both a constructor failure and the destructor may call it.
    cx_ = nullptr;
  }

  EngineHost& host_;
  JSContext* cx_ = nullptr;
  std::unique_ptr<JS::PersistentRootedObject> global_;
  std::optional<JSAutoRealm> realm_;
  std::map<int64_t, std::unique_ptr<JS::PersistentRootedObject>> promises_;
  std::map<int64_t, std::unique_ptr<JS::PersistentRootedObject>> hostPromises_;
  std::vector<std::unique_ptr<JS::PersistentRootedObject>> candidates_;
  int64_t nextHandle_ = 1;
  bool destroying_ = false;
};

void holderFinalize(JS::GCContext*, JSObject* obj) {
  const JS::Value& owner = JS::GetReservedSlot(obj, 0);
  // A holder whose owner slot was never set is skipped.
  if (owner.isUndefined()) return;
  auto* engine = static_cast<SmEngine*>(owner.toPrivate());
  if (engine->destroying_) return;
  engine->host_.releaseCallable(static_cast<int64_t>(JS::GetReservedSlot(obj, 1).toNumber()));
}

}  // namespace

// Registered with atexit by startJsProcess. Returning early skips shutdown entirely while any
// engine remains.
void stopJsProcess() {
  // The engine's helper threads must stop before the process's static
  // objects go; a worker still running at exit keeps the engine up instead.
  if (!gRootContext || gLiveEngines > 0) return;
  JS_DestroyContext(gRootContext);
  gRootContext = nullptr;
  JS_ShutDown();
}

namespace {

// The engine's own built-in library is compiled at every start unless a
// compiled copy is handed in; the copy is kept in the user's cache, named by
// the engine library file it came from (path, size, time), with a digest in
// front so that a damaged file is never used.
constexpr size_t kDigestBytes = 32;

// The key joins the engine library's path, size, modification time and implementation version. Its
// hash names the file, so a changed library gets a new file. If the library cannot be located, ""
// is returned and the cache is off.
std::string selfHostedCachePath() {
  Dl_info info{};
  struct stat st {};
  if (!dladdr(reinterpret_cast<void*>(&JS_Init), &info) || !info.dli_fname ||
      stat(info.dli_fname, &st) != 0)
    return {};
  std::string key = std::string(info.dli_fname) + ":" + std::to_string(st.st_size) + ":" +
                    std::to_string(st.st_mtime) + ":" + JS_GetImplementationVersion();
  gchar* digest = g_compute_checksum_for_string(G_CHECKSUM_SHA256, key.c_str(), -1);
  std::string name = std::string("js-builtins-") + std::string(digest).substr(0, 16) + ".bin";
  g_free(digest);
  return std::string(g_get_user_cache_dir()) + "/org.tunewright/" + name;
}

// The raw 32-byte SHA-256 digest, not hex text.
std::string digestOf(const uint8_t* data, size_t size) {
  GChecksum* sum = g_checksum_new(G_CHECKSUM_SHA256);
  g_checksum_update(sum, data, size);
  std::string out(kDigestBytes, '\0');
  gsize length = kDigestBytes;
  g_checksum_get_digest(sum, reinterpret_cast<guint8*>(out.data()), &length);
  g_checksum_free(sum);
  return out;
}

// Kept until the engine shuts down, as the engine asks.
std::vector<uint8_t>& selfHostedCache() {
  static std::vector<uint8_t> bytes;
  return bytes;
}
std::string& selfHostedPath() {
  static std::string path;
  return path;
}

// File layout: the 32-byte digest of the data, then the data. A file of 32 bytes or fewer, or one
// whose digest differs, leaves the cache empty, so the code is compiled afresh.
void readSelfHostedCache() {
  gchar* contents = nullptr;
  gsize length = 0;
  if (selfHostedPath().empty() ||
      !g_file_get_contents(selfHostedPath().c_str(), &contents, &length, nullptr))
    return;
  if (length > kDigestBytes) {
    auto* data = reinterpret_cast<const uint8_t*>(contents);
    if (digestOf(data + kDigestBytes, length - kDigestBytes) == std::string(contents, kDigestBytes))
      selfHostedCache().assign(data + kDigestBytes, data + length);
  }
  g_free(contents);
}

// Always reports success, and write failures are ignored. The directory is created readable only
// by the user.
bool writeSelfHostedCache(JSContext*, JS::SelfHostedCache data) {
  // A cache that cannot be written only costs the next start its time.
  const std::string& path = selfHostedPath();
  if (path.empty()) return true;
  gchar* dir = g_path_get_dirname(path.c_str());
  g_mkdir_with_parents(dir, 0700);
  g_free(dir);
  std::string bytes = digestOf(data.data(), data.size());
  bytes.append(reinterpret_cast<const char*>(data.data()), data.size());
  g_file_set_contents(path.c_str(), bytes.data(), static_cast<gssize>(bytes.size()), nullptr);
  return true;
}

}  // namespace

// The steps run in a set order. The build id operation is set before JS_Init. The cache is read
// before the root context exists, and a cached copy the engine refuses is dropped together with
// its context. A fresh compile hands its result to writeSelfHostedCache. If the lambda throws,
// call_once leaves the flag unset, so a later call tries again.
void startJsProcess() {
  static std::once_flag once;
  std::call_once(once, [] {
    ::JS::SetProcessBuildIdOp(&buildId);
    if (!JS_Init()) throw std::runtime_error("cannot start the JavaScript engine");
    selfHostedPath() = selfHostedCachePath();
    readSelfHostedCache();
    // The root context lives until the process ends; worker contexts share its runtime.
    gRootContext = JS_NewContext(JS::DefaultHeapMaxBytes);
    if (!gRootContext) throw std::runtime_error("cannot create the JavaScript root context");
    bool ready = false;
    if (!selfHostedCache().empty()) {
      ready = JS::InitSelfHostedCode(gRootContext, JS::SelfHostedCache(selfHostedCache()));
      if (!ready) {
        // Not from this engine after all: start over without it.
        JS_DestroyContext(gRootContext);
        gRootContext = JS_NewContext(JS::DefaultHeapMaxBytes);
        if (!gRootContext) throw std::runtime_error("cannot create the JavaScript root context");
      }
    }
    if (!ready && !JS::InitSelfHostedCode(gRootContext, nullptr, &writeSelfHostedCache))
      throw std::runtime_error("cannot create the JavaScript root context");
    std::atexit(&stopJsProcess);
  });
}

// startJsProcess must have run first. Otherwise gRootContext is null and creation fails.
std::unique_ptr<JsEngine> JsEngine::create(EngineHost& host, EngineLimits limits) {
  if (!gRootContext) throw std::runtime_error("the JavaScript engine was not started");
  return std::make_unique<SmEngine>(host, limits);
}

}  // namespace tw::js
