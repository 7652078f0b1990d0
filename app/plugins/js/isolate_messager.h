#pragma once
// The main side's channel to one plugin worker: calls with ids counting up
// from 0, each waiting for its result; requests from the worker answered by
// the request handler and sent back under the request's id.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/async/main_loop.h"
#include "core/async/task.h"
#include "core/log/logger.h"
#include "plugins/js/worker_protocol.h"

namespace tw::js {

class WorkerThread;

class IsolateMessager {
 public:
  using RequestHandler =
      std::function<Task<nlohmann::json>(std::string channel, nlohmann::json arg)>;

  IsolateMessager(std::shared_ptr<WorkerThread> worker, RequestHandler requestHandler);
  ~IsolateMessager();

  // Calls the worker function `name`; fails with RemoteJsError when it does.
  Task<nlohmann::json> call(std::string name, nlohmann::json args);
  // Main loop: one message from the worker.
  void receive(FromWorker message);
  // Fails every waiting call and refuses later ones with `reason`.
  void close(const std::string& reason);

 private:
  struct State {
    std::shared_ptr<WorkerThread> worker;
    RequestHandler requestHandler;
    std::map<int64_t, Completer<nlohmann::json>> pendingCalls;
    int64_t callIdCounter = 0;
    std::string closedReason;  // "" while open
    Logger logger{"IsolateMessager: "};
  };
  static Task<void> answerAsync(std::shared_ptr<State> state, RequestMessage request);
  std::shared_ptr<State> s_;
};

}  // namespace tw::js
