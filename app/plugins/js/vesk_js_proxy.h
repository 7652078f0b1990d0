#pragma once
// The main side of one plugin: starts the plugin's worker, loads the plugin
// script, runs snippets in it and answers the worker's requests with the
// host functions registered under channel names (onMessage). Everything runs
// on the main loop; the worker runs in parallel and shares nothing with it.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/async/task.h"
#include "plugins/js/worker_options.h"

namespace tw::js {

class IsolateMessager;
class MainPort;
class MpJsRuntime;
class WorkerThread;

// A support library: its name (the source name scripts see) and its source.
using JsLib = std::pair<std::string, std::string>;

// A main-side host function: one JSON-like argument, a JSON-like result.
using HostFunction = std::function<Task<nlohmann::json>(nlohmann::json arg)>;

class VeskJsProxy {
 public:
  explicit VeskJsProxy(std::string pluginId, WorkerOptions options = {});
  // Sends "shutdown": script still running is stopped, waiting calls fail.
  ~VeskJsProxy();
  VeskJsProxy(const VeskJsProxy&) = delete;
  VeskJsProxy& operator=(const VeskJsProxy&) = delete;

  // Starts the worker, evaluates the libraries in order and installs the
  // worker's own channels. `permissions`: "net", "read", "write".
  Task<void> initAsync(std::vector<JsLib> libs, std::vector<std::string> permissions);
  // Evaluates the script file; false when it failed (the error is logged).
  Task<bool> loadPlugin(std::string path);
  // Runs `code` as the body of an async function; its returned value as JSON.
  Task<nlohmann::json> runCodeInAsyncFunc(std::string code);
  // Makes the channel `name` call `fn` on the main side.
  Task<void> onMessage(std::string name, HostFunction fn);
  // Calls any worker function by name (the four above are the ones there are).
  Task<nlohmann::json> callWorkerAsync(std::string name, nlohmann::json args);
  // Answers one worker request.
  Task<nlohmann::json> handleIsolateRequest(std::string name, nlohmann::json arg);

  // Stops the worker now; later calls fail.
  void shutdown();

  const std::string& pluginId() const { return pluginId_; }

 private:
  using Handlers = std::map<std::string, HostFunction>;
  static Task<nlohmann::json> handleRequest(std::shared_ptr<Handlers> handlers, std::string name,
                                            nlohmann::json arg);

  std::string pluginId_;
  WorkerOptions options_;
  std::unique_ptr<MpJsRuntime> runtime_;  // handed to the worker when it starts
  std::shared_ptr<Handlers> handlers_;
  std::shared_ptr<MainPort> port_;
  std::shared_ptr<WorkerThread> worker_;
  std::unique_ptr<IsolateMessager> messager_;
};

}  // namespace tw::js
