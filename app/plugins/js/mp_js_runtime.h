#pragma once
// The runtime of one plugin worker: it owns the worker's engine, answers the
// main side's calls ("initAsync", "loadPlugin", "runCodeInAsyncFunc",
// "onMessage"), serves the worker-local channels ("atob", "btoa", "MP.*",
// timers), forwards the channels registered with "onMessage" to the main side
// as requests, and reports script errors. Made on the main side with the
// proxy, then used only on the worker thread.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/log/logger.h"
#include "plugins/http/bytes_fetcher.h"
#include "plugins/http/proxy_config.h"
#include "plugins/js/engine/js_engine.h"
#include "plugins/js/worker_options.h"
#include "plugins/js/worker_protocol.h"

namespace tw::http {
class TransferLoop;
}

namespace tw::js {

class WatchEntry;

// What the worker thread offers its runtime.
class WorkerServices {
 public:
  virtual ~WorkerServices() = default;
  virtual http::TransferLoop& transfers() = 0;
  virtual void sendToMain(FromWorker message) = 0;
  virtual void addTimer(std::chrono::milliseconds delay, std::function<void()> fire) = 0;
  virtual WatchEntry& watchEntry() = 0;
};

class MpJsRuntime final : public EngineHost {
 public:
  MpJsRuntime(std::string pluginId, WorkerOptions options);
  ~MpJsRuntime() override;

  // ---- worker thread ----
  void attach(WorkerServices& services) { services_ = &services; }
  void handleCall(CallMessage call);
  void handleAnswer(AnswerMessage answer);
  // Runs the engine's jobs and finishes the snippets that settled or ran out
  // of time. True while some promise is still awaited.
  bool settleStep();
  // Fails every call in progress and frees the engine.
  void shutdown(const std::string& reason);

  // EngineHost
  HostReply sendMessage(const std::string& channel, const std::string& argJson) override;
  HostReply callCallable(int64_t id, const std::string& argsJson) override;
  void releaseCallable(int64_t id) override;
  void unhandledRejection(const JsError& error) override;
  void print(const std::string& text) override;
  bool shouldStop() override;

  const std::string& pluginId() const { return pluginId_; }

 private:
  using Channel = std::function<HostReply(const nlohmann::json& arg)>;
  using Reply = std::function<void(nlohmann::json result, std::optional<RemoteError> error)>;
  using Settled = std::function<void(JsOutcome outcome, bool timedOut)>;
  struct Watch {
    int64_t handle;
    std::optional<std::chrono::steady_clock::time_point> deadline;
    Settled done;
  };

  // worker functions
  void initAsync(const nlohmann::json& args, Reply reply);
  void loadPlugin(const nlohmann::json& args, Reply reply);
  // Evaluates a support library; its failure is logged.
  void loadLib(const std::string& source, const std::string& name);
  void runCodeInAsyncFunc(const nlohmann::json& args, Reply reply);
  void onMessage(const nlohmann::json& args, Reply reply);

  // engine access, marked for the watchdog
  JsEngine& engine();
  JsOutcome evaluate(const std::string& source, const std::string& sourceName);
  JsOutcome evaluateShared(const std::string& source, const std::string& sourceName);
  void runJobs();
  // Settles `outcome` (a promise is awaited, within `limit` when given).
  void settle(JsOutcome outcome, std::optional<std::chrono::milliseconds> limit, Settled done);
  void finishLoad(JsOutcome outcome, Reply reply);
  std::string stoppedMessage() const;

  // channels (worker_channels.cpp)
  void registerWorkerChannels();
  void registerTimerChannels();
  void requirePermission(const std::string& permission, const std::string& channel) const;
  // The file a plugin names: below filesRoot_ once a plugin is loaded.
  std::string filePath(const nlohmann::json& arg) const;
  HostReply fetchChannel(const nlohmann::json& arg);
  HostReply fetcherFetch(const std::shared_ptr<http::BytesFetcher>& fetcher, const std::string& url,
                         const nlohmann::json& options);
  HostValue responseValue(const std::shared_ptr<http::BytesFetcher>& fetcher,
                          const http::ResponseHead& head);
  std::shared_ptr<http::BytesFetcher> fetcherById(const nlohmann::json& arg);
  std::shared_ptr<http::BytesFetcher> newFetcher();
  int64_t addCallable(std::function<HostReply(const nlohmann::json& args)> fn);
  int64_t newPromiseId() { return nextPromiseId_++; }
  void settleHost(int64_t promiseId, std::exception_ptr error, HostValue value);
  void setTimeoutChannel(const nlohmann::json& arg);
  void clearTimeoutChannel(const nlohmann::json& arg);
  void fireTimer(const std::string& index);

  std::string pluginId_;
  WorkerOptions options_;
  Logger logger_;
  WorkerServices* services_ = nullptr;
  std::unique_ptr<JsEngine> engine_;
  bool stopping_ = false;

  std::optional<http::ProxyMap> proxyConfig_;
  bool isTls1_3_ = false;
  std::map<int64_t, std::shared_ptr<http::BytesFetcher>> fetchers_;
  int64_t fetcherIdCounter_ = 0;
  std::set<std::string> permissions_;
  // Once a plugin script is loaded, its folder: the file channels take only
  // paths inside it.
  std::string filesRoot_;

  std::map<std::string, Channel> channels_;
  // Support libraries evaluated on first use of their globals: name -> source.
  std::map<std::string, std::string> lazyLibs_;
  std::map<int64_t, std::function<HostReply(const nlohmann::json&)>> callables_;
  int64_t nextCallableId_ = 1;
  int64_t nextPromiseId_ = 1;

  // Requests waiting for the main side: request id -> host promise id.
  std::map<int64_t, int64_t> activeResponses_;
  int64_t isolateIdCounter_ = -1;

  std::vector<Watch> watches_;
  // Calls in progress, failed at shutdown: call id -> reply.
  std::map<int64_t, Reply> inProgress_;
};

}  // namespace tw::js
