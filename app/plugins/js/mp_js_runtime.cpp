/*
 * Runs the worker side of the plugin protocol. handleCall dispatches each main-side call by name
 * and keeps its reply in inProgress_ until it has been sent once; a handler either replies at once
 * or passes a promise to settle, which parks it in watches_ until settleStep finds it settled or
 * past its deadline. Script calls come back through the EngineHost methods: sendMessage looks up
 * channels_, and the channels added by onMessage become requests whose answers handleAnswer turns
 * into settled host promises. All engine work goes through evaluate, evaluateShared and runJobs,
 * which bracket it with the watch entry's enter and leave. shutdown fails the calls in progress
 * and frees the engine.
 */
#include "plugins/js/mp_js_runtime.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include "plugins/js/glue_scripts.h"
#include "plugins/js/host_argument.h"
#include "plugins/js/support_libs.h"
#include "plugins/js/watchdog.h"

namespace tw::js {

namespace {

// Reads the whole file as bytes. The second check catches a read that fails after the open
// succeeded.
std::string readUtf8File(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("Cannot read \"" + path + "\"");
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw std::runtime_error("Cannot read \"" + path + "\"");
  return text.str();
}

// Prefers the error's text and falls back to its message when the text is empty.
RemoteError remoteOf(const JsError& e) {
  return RemoteError{e.text.empty() ? e.message : e.text, e.stack};
}

}  // namespace

MpJsRuntime::MpJsRuntime(std::string pluginId, WorkerOptions options)
    : pluginId_(std::move(pluginId)),
      options_(options),
      logger_("📘 MpJsRuntime [" + pluginId_ + "]: ") {}

MpJsRuntime::~MpJsRuntime() {
  shutdown("The plugin worker was shut down");
}

// ---- calls from the main side ---------------------------------------------

void MpJsRuntime::handleCall(CallMessage call) {
  int64_t id = call.id;
  // Each reply goes through send, which sends only while the id is still in inProgress_, so a call
  // is answered at most once, whether by its handler, by the catch below or by shutdown.
  auto send = [this, id](nlohmann::json result, std::optional<RemoteError> error) {
    if (inProgress_.erase(id) == 0) return;  // already failed by a shutdown
    if (error) logger_.error("Error in isolate. Sending RemoteError");
    services_->sendToMain(CallResultMessage{id, std::move(result), std::move(error)});
  };
  // The call is registered before dispatch, so shutdown can fail it even while its promise is
  // still awaited.
  inProgress_[id] = send;
  try {
    // Every worker function takes its arguments as a JSON array; anything else fails the call.
    if (!call.args.is_array()) throw std::runtime_error("Pattern matching error");
    if (call.name == "runCodeInAsyncFunc")
      runCodeInAsyncFunc(call.args, send);
    else if (call.name == "onMessage")
      onMessage(call.args, send);
    else if (call.name == "initAsync")
      initAsync(call.args, send);
    else if (call.name == "loadPlugin")
      loadPlugin(call.args, send);
    else
      throw std::runtime_error("Unknown function name: \"" + call.name + "\"");
  } catch (const std::exception& e) {
    // Exceptions thrown before a handler replies become the call's error reply; if the handler had
    // already replied, send ignores this second reply.
    send(nullptr, RemoteError{e.what(), ""});
  }
}

void MpJsRuntime::handleAnswer(AnswerMessage answer) {
  // Maps the request id back to the host promise created in onMessage's channel; an unknown id, or
  // an engine already freed, means there is nothing to settle.
  auto it = activeResponses_.find(answer.id);
  if (it == activeResponses_.end()) return;
  int64_t promiseId = it->second;
  activeResponses_.erase(it);
  if (!engine_) return;
  if (answer.error)
    engine_->settle(promiseId, HostReply::fail(answer.error->text));
  else
    engine_->settle(promiseId, HostReply::of(HostValue::json(answer.result.dump())));
}

// Expects [libs, permissions], where each lib is [name, source]. For example, with [[["URL.js",
// src1], ["Headers.js", src2]], ["x"]] the permissions become {"x"}, URL.js is stored in lazyLibs_
// because deferredNamesOf lists globals for it, and only Headers.js is evaluated now. Replies null
// once the timer glue and the first jobs have run.
void MpJsRuntime::initAsync(const nlohmann::json& args, Reply reply) {
  if (args.size() < 2 || !args[0].is_array() || !args[1].is_array())
    throw std::runtime_error("Pattern matching error");
  permissions_.clear();
  for (auto& p : args[1])
    if (p.is_string()) permissions_.insert(p.get<std::string>());
  // Console glue comes first, so the libraries evaluated below already have a console.
  evaluate(glue::console(), glue::kConsoleSource);
  // The deferred libraries' names come first: the libraries evaluated now
  // may look for them.
  nlohmann::json lazyGlobals = nlohmann::json::object();
  for (auto& lib : args[0]) {
    // A malformed entry is skipped here; the loading loop below logs it.
    if (lib.size() < 2 || !lib[0].is_string() || !lib[1].is_string()) continue;
    const auto& globals = deferredNamesOf(lib[0].get<std::string>());
    if (globals.empty()) continue;
    lazyLibs_[lib[0].get<std::string>()] = lib[1].get<std::string>();
    lazyGlobals[lib[0].get<std::string>()] = globals;
  }
  if (!lazyGlobals.empty()) {
    // The channel moves the source out and erases the entry before loading, so each deferred
    // library is evaluated at most once; an unknown or already loaded name just returns undefined.
    channels_[glue::kLoadLibChannel] = [this](const nlohmann::json& arg) {
      auto it = arg.is_string() ? lazyLibs_.find(arg.get<std::string>()) : lazyLibs_.end();
      if (it != lazyLibs_.end()) {
        std::string source = std::move(it->second);
        // The name is copied before the erase, which invalidates the iterator.
        std::string name = it->first;
        lazyLibs_.erase(it);
        logger_.debug("Loading " + name + " on first use");
        loadLib(source, name);
      }
      return HostReply::of(HostValue::undefined());
    };
    // The glue receives an object mapping each deferred library to its global names, for example
    // {"URL.js": ["URL", "URLSearchParams"]}.
    JsOutcome out = evaluate(glue::deferredNames(lazyGlobals.dump()), glue::kDeferredNamesSource);
    if (!out.ok) logger_.error("Deferred names glue error: " + out.error.text);
  }
  for (auto& lib : args[0]) {
    std::string name = lib.size() > 0 && lib[0].is_string() ? lib[0].get<std::string>() : "";
    try {
      if (lib.size() < 2 || !lib[1].is_string())
        throw std::runtime_error("the library has no source text");
      // Libraries load in list order, and one that fails is logged without stopping the others.
      if (!lazyGlobals.contains(name)) loadLib(lib[1].get<std::string>(), name);
    } catch (const std::exception& e) {
      logger_.error("ERROR while loading [" + name + "]: " + e.what());
    }
  }
  // The worker channels are registered before the timer glue is evaluated, and the timer channels
  // after it.
  registerWorkerChannels();
  JsOutcome glue = evaluate(glue::timers(), glue::kTimerGlueSource);
  if (!glue.ok) logger_.error("Timer glue error: " + glue.error.text);
  registerTimerChannels();
  runJobs();
  reply(nullptr, std::nullopt);
}

void MpJsRuntime::loadLib(const std::string& source, const std::string& name) {
  JsOutcome out = evaluateShared(source, name);
  if (!out.ok) {
    std::string message = out.error.stopped ? stoppedMessage() : out.error.text;
    logger_.error("Load lib [" + name + "] error: " + message);
  } else if (out.promise) {
    // A library that evaluates to a promise is not awaited, so its handle is released.
    engine().releasePromise(*out.promise);
  }
}

void MpJsRuntime::loadPlugin(const nlohmann::json& args, Reply reply) {
  if (args.empty() || !args[0].is_string()) throw std::runtime_error("Pattern matching error");
  std::string path = args[0].get<std::string>();
  // This throw happens outside the try below, so handleCall turns it into an error reply instead
  // of a false result.
  std::string source = readUtf8File(path);  // an unreadable file fails the call
  // filesRoot_ is set before the script runs, so file channels called from its top-level code are
  // already limited to its folder.
  filesRoot_ = std::filesystem::path(path).parent_path().string();
  try {
    JsOutcome out = evaluate(source, path);
    runJobs();
    if (out.ok && out.promise) {
      // A top-level promise is awaited with no time limit; only the error-logging step in
      // finishLoad has a deadline.
      settle(std::move(out), std::nullopt, [this, reply](JsOutcome settled, bool) {
        runJobs();
        finishLoad(std::move(settled), reply);
      });
      return;
    }
    finishLoad(std::move(out), reply);
  } catch (const std::exception& e) {
    logger_.error(std::string("ERROR while loading js lib: ") + e.what());
    // An exception while evaluating replies false rather than failing the call.
    reply(false, std::nullopt);
  }
}

void MpJsRuntime::finishLoad(JsOutcome outcome, Reply reply) {
  if (outcome.ok) {
    reply(true, std::nullopt);
    return;
  }
  std::string text = outcome.error.stopped ? stoppedMessage() : outcome.error.text;
  if (!outcome.error.stack.empty()) text += "\n" + outcome.error.stack;
  // The load error is logged through glue inside the engine, with the stack appended to the text.
  JsOutcome logged = evaluate(glue::logLoadError(text), glue::kMapErrorSource);
  settle(std::move(logged), options_.callTimeLimit, [this, reply, text](JsOutcome done, bool) {
    // If the glue step fails or times out, the host logs the error instead; either way the reply
    // is false.
    if (!done.ok) logger_.error("Error in plugin code: " + text);
    reply(false, std::nullopt);
  });
}

void MpJsRuntime::runCodeInAsyncFunc(const nlohmann::json& args, Reply reply) {
  if (args.empty() || !args[0].is_string()) throw std::runtime_error("Pattern matching error");
  // The snippet is wrapped in an async function by glue, and its promise is awaited within
  // callTimeLimit.
  JsOutcome out = evaluate(glue::asyncFunction(args[0].get<std::string>()), glue::kEvalAsyncSource);
  settle(std::move(out), options_.callTimeLimit, [this, reply](JsOutcome done, bool timedOut) {
    if (done.ok) {
      // A snippet that resolves to an Error object still counts as success; the error is only
      // logged.
      if (done.isErrorObject) logger_.log("JSError: " + done.error.text);
      nlohmann::json value;
      try {
        value = parseHostArgument(done.json);
      } catch (const std::exception&) {
        // Result text that is not JSON, or is nested too deeply, is returned as null rather than
        // failing the call.
        value = nullptr;
      }
      reply(std::move(value), std::nullopt);
      return;
    }
    if (!timedOut && !done.error.stopped)
      logger_.error("Platform exception [runJsCodeAsync]: " + done.error.message);
    else
      logger_.error("Exception [runJsCodeAsync]: rethrow");
    logger_.error("runJs Exception rethrow");
    // Timeouts, stops and script errors all reach the main side as a RemoteError built from the
    // outcome.
    reply(nullptr, remoteOf(done.error));
  });
}

void MpJsRuntime::onMessage(const nlohmann::json& args, Reply reply) {
  if (args.empty() || !args[0].is_string()) throw std::runtime_error("Pattern matching error");
  std::string name = args[0].get<std::string>();
  // Registering a name again replaces its channel.
  channels_[name] = [this, name](const nlohmann::json& arg) {
    // Request ids count down from -1 (-1, -2, ...).
    int64_t id = isolateIdCounter_--;
    int64_t promiseId = newPromiseId();
    // The channel returns a pending promise at once; handleAnswer settles it when the main side
    // answers the request with this id.
    activeResponses_[id] = promiseId;
    services_->sendToMain(RequestMessage{id, name, arg});
    return HostReply::pending(promiseId);
  };
  reply(nullptr, std::nullopt);
}

// ---- the engine and settling ------------------------------------------------

JsEngine& MpJsRuntime::engine() {
  // The engine is created on first use. After shutdown has begun, creation throws instead of
  // starting a new engine.
  if (!engine_) {
    if (stopping_) throw std::runtime_error("The plugin worker is shutting down");
    engine_ = JsEngine::create(*this, EngineLimits{options_.nativeStackQuota, 1u << 30});
    // The watch entry is given the engine, and shutdown clears it again before the engine is
    // freed.
    services_->watchEntry().setEngine(engine_.get());
  }
  return *engine_;
}

JsOutcome MpJsRuntime::evaluate(const std::string& source, const std::string& sourceName) {
  JsEngine& e = engine();
  WatchEntry& watch = services_->watchEntry();
  // enter and leave mark the span in which the engine runs script, so the watch entry can see that
  // script is running.
  watch.enter();
  JsOutcome out = e.evaluate(source, sourceName);
  watch.leave();
  return out;
}

JsOutcome MpJsRuntime::evaluateShared(const std::string& source, const std::string& sourceName) {
  JsEngine& e = engine();
  WatchEntry& watch = services_->watchEntry();
  watch.enter();
  JsOutcome out = e.evaluateShared(source, sourceName);
  watch.leave();
  return out;
}

void MpJsRuntime::runJobs() {
  if (!engine_) return;
  WatchEntry& watch = services_->watchEntry();
  watch.enter();
  engine_->runJobs();
  watch.leave();
}

std::string MpJsRuntime::stoppedMessage() const {
  // A stop requested through the watch entry means shutdown; any other stop is taken to be the
  // time limit.
  if (services_ && services_->watchEntry().stopRequested())
    return "Script stopped: the plugin worker is shutting down";
  return "Script stopped: it ran for more than " +
         std::to_string(options_.callTimeLimit.count() / 1000.0).substr(0, 5) +
         " s without yielding";
}

void MpJsRuntime::settle(JsOutcome outcome, std::optional<std::chrono::milliseconds> limit,
                         Settled done) {
  // A failure or a plain value settles at once with timedOut false; a stopped error's text is
  // replaced by the stop message.
  if (!outcome.ok || !outcome.promise) {
    if (!outcome.ok && outcome.error.stopped)
      outcome.error.message = outcome.error.text = stoppedMessage();
    done(std::move(outcome), false);
    return;
  }
  std::optional<std::chrono::steady_clock::time_point> deadline;
  // With no limit the watch has no deadline and waits until its promise settles.
  if (limit) deadline = std::chrono::steady_clock::now() + *limit;
  watches_.push_back(Watch{*outcome.promise, deadline, std::move(done)});
}

bool MpJsRuntime::settleStep() {
  if (!engine_) return false;
  // Finishing one snippet may start another that settles at once.
  for (int round = 0; round < 16; ++round) {
    runJobs();
    auto now = std::chrono::steady_clock::now();
    std::vector<std::pair<Watch, std::optional<JsOutcome>>> finished;
    for (size_t i = 0; i < watches_.size();) {
      Watch& w = watches_[i];
      // A settled promise is taken along with its outcome; an expired one is released so the
      // engine can free it.
      if (engine_->promiseState(w.handle) != PromiseState::pending) {
        JsOutcome out = engine_->takePromise(w.handle);
        finished.emplace_back(std::move(w), std::move(out));
      } else if (w.deadline && now >= *w.deadline) {
        engine_->releasePromise(w.handle);
        finished.emplace_back(std::move(w), std::nullopt);
      } else {
        ++i;
        continue;
      }
      watches_.erase(watches_.begin() + static_cast<long>(i));
    }
    // A round that finishes nothing ends the loop early.
    if (finished.empty()) break;
    // Callbacks run only after the scan, because they may call settle and push onto watches_ while
    // it is being walked.
    for (auto& [watch, out] : finished) {
      if (out) {
        if (!out->ok && out->error.stopped) out->error.message = out->error.text = stoppedMessage();
        watch.done(std::move(*out), false);
      } else {
        JsOutcome timeout;
        // The message gives callTimeLimit in milliseconds, for example "within 5000 ms" for 5000,
        // whatever limit the watch was given.
        timeout.error.message = timeout.error.text =
            "TimeoutException: the script did not finish within " +
            std::to_string(options_.callTimeLimit.count()) + " ms";
        watch.done(std::move(timeout), true);
      }
    }
  }
  engine_->maybeCollect();
  // True while some watch still waits, whether or not its promise can still settle.
  return !watches_.empty();
}

void MpJsRuntime::shutdown(const std::string& reason) {
  // Set first, so nothing run during teardown can create a new engine through engine().
  stopping_ = true;
  // Each pending call is answered directly with the reason. inProgress_ is left empty, so replies
  // that come later from callbacks do nothing.
  auto pending = std::move(inProgress_);
  inProgress_.clear();
  for (auto& [id, reply] : pending) {
    if (services_) services_->sendToMain(CallResultMessage{id, nullptr, RemoteError{reason, ""}});
  }
  // Watches are dropped before the engine, since their handles belong to it.
  watches_.clear();
  fetchers_.clear();
  if (engine_) {
    // The watch entry is detached before the engine is destroyed.
    if (services_) services_->watchEntry().setEngine(nullptr);
    engine_.reset();
  }
  callables_.clear();
  channels_.clear();
}

// ---- EngineHost ---------------------------------------------------------------

HostReply MpJsRuntime::sendMessage(const std::string& channel, const std::string& argJson) {
  auto it = channels_.find(channel);
  // An unregistered channel is only logged, and the script receives undefined rather than an
  // error.
  if (it == channels_.end()) {
    logger_.warn("No handler registered for channel \"" + channel + "\"");
    return HostReply::of(HostValue::undefined());
  }
  nlohmann::json arg;
  try {
    // The same depth limit as for host arguments applies; text that cannot be parsed rejects the
    // script's call instead of throwing into the engine.
    arg = parseHostArgument(argJson);
  } catch (const std::exception& e) {
    return HostReply::fail("The argument of \"" + channel + "\" is not JSON: " + e.what());
  }
  try {
    // Exceptions from a channel become a failed reply.
    return it->second(arg);
  } catch (const std::exception& e) {
    return HostReply::fail(e.what());
  }
}

HostReply MpJsRuntime::callCallable(int64_t id, const std::string& argsJson) {
  auto it = callables_.find(id);
  // An id that was released, or never handed out, fails the script's call.
  if (it == callables_.end()) return HostReply::fail("The host function is no longer available");
  try {
    return it->second(parseHostArgument(argsJson));
  } catch (const std::exception& e) {
    return HostReply::fail(e.what());
  }
}

void MpJsRuntime::releaseCallable(int64_t id) {
  callables_.erase(id);
}

void MpJsRuntime::unhandledRejection(const JsError& error) {
  logger_.error("Unhandled promise rejection");
  // A rejection with a value that is not an Error object is logged here with its type name; Error
  // objects go through the logging glue.
  if (!error.isErrorObject) {
    logger_.error("Unhandled promise rejection: [" + error.typeName + "] " + error.text);
    return;
  }
  JsOutcome out =
      evaluate(glue::logUnhandledError(error.message, error.stack), glue::kEvalAsyncSource);
  settle(std::move(out), options_.callTimeLimit, [this, error](JsOutcome done, bool) {
    // If the glue fails or times out, the host logs the text and stack itself.
    if (!done.ok) logger_.error(error.text + "\n" + error.stack);
  });
}

void MpJsRuntime::print(const std::string& text) {
  // The mutex is static, so output from every runtime in the process is serialized, one line per
  // text, flushed at once.
  static std::mutex stdoutMutex;
  std::lock_guard lock(stdoutMutex);
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

bool MpJsRuntime::shouldStop() {
  // Before attach there is no watch entry, so the engine is never asked to stop.
  return services_ && services_->watchEntry().shouldStop();
}

}  // namespace tw::js
