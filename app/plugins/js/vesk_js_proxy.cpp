/*
 * Drives one plugin worker from the main side. The constructor builds the runtime here; initAsync
 * moves it into a new WorkerThread, sets up the MainPort and an IsolateMessager, and sends
 * "initAsync". loadPlugin, runCodeInAsyncFunc, onMessage and callWorkerAsync then send calls
 * through that messager and need initAsync to have run first. Requests from the worker are
 * answered from handlers_, the map filled by onMessage.
 */
#include "plugins/js/vesk_js_proxy.h"

#include <stdexcept>

#include "plugins/js/engine/js_engine.h"
#include "plugins/js/isolate_messager.h"
#include "plugins/js/mp_js_runtime.h"
#include "plugins/js/remote_js_error.h"
#include "plugins/js/worker_thread.h"

namespace tw::js {

VeskJsProxy::VeskJsProxy(std::string pluginId, WorkerOptions options)
    : pluginId_(std::move(pluginId)),
      options_(options),
      runtime_(std::make_unique<MpJsRuntime>(pluginId_, options)),
      handlers_(std::make_shared<Handlers>()) {}

VeskJsProxy::~VeskJsProxy() {
  shutdown();
}

void VeskJsProxy::shutdown() {
  // The messager is closed first, so waiting calls fail with a clear reason before the port and
  // the worker stop.
  if (messager_) messager_->close("The plugin worker was shut down");
  if (port_) port_->close();
  if (worker_) worker_->stop();
}

Task<void> VeskJsProxy::initAsync(std::vector<JsLib> libs, std::vector<std::string> permissions) {
  // runtime_ is moved into the worker below, so a second initAsync throws here.
  if (!runtime_) throw std::runtime_error("The plugin worker was already started");
  startJsProcess();
  // The port exists before the worker, so nothing it sends is lost.
  port_ = std::make_shared<MainPort>(nullptr);
  worker_ = WorkerThread::start(std::move(runtime_), options_, port_);
  messager_ = std::make_unique<IsolateMessager>(
      worker_, [handlers = handlers_](std::string name, nlohmann::json arg) {
        return handleRequest(handlers, std::move(name), std::move(arg));
      });
  IsolateMessager* messager = messager_.get();
  *port_ = MainPort([messager](FromWorker message) { messager->receive(std::move(message)); });

  nlohmann::json libList = nlohmann::json::array();
  // Libraries travel as [[name, source], ...], and the call arguments as [libs, permissions], the
  // form the worker's initAsync expects.
  for (auto& [name, source] : libs) libList.push_back({std::move(name), std::move(source)});
  auto call =
      messager_->call("initAsync", nlohmann::json::array({std::move(libList), permissions}));
  co_await call;
}

Task<bool> VeskJsProxy::loadPlugin(std::string path) {
  if (!messager_) throw std::runtime_error("The plugin worker is not started");
  auto call = messager_->call("loadPlugin", nlohmann::json::array({path}));
  nlohmann::json result = co_await call;
  // Any result other than a JSON true, including null, counts as a failed load.
  co_return result.is_boolean() && result.get<bool>();
}

Task<nlohmann::json> VeskJsProxy::runCodeInAsyncFunc(std::string code) {
  if (!messager_) throw std::runtime_error("The plugin worker is not started");
  auto call = messager_->call("runCodeInAsyncFunc", nlohmann::json::array({std::move(code)}));
  co_return co_await call;
}

Task<void> VeskJsProxy::onMessage(std::string name, HostFunction fn) {
  if (!messager_) throw std::runtime_error("The plugin worker is not started");
  (*handlers_)[name] = std::move(fn);
  auto call = messager_->call("onMessage", nlohmann::json::array({name}));
  co_await call;
}

Task<nlohmann::json> VeskJsProxy::callWorkerAsync(std::string name, nlohmann::json args) {
  if (!messager_) throw std::runtime_error("The plugin worker is not started");
  auto call = messager_->call(std::move(name), std::move(args));
  co_return co_await call;
}

// Answers a request directly, through the same lookup the messager uses.
Task<nlohmann::json> VeskJsProxy::handleIsolateRequest(std::string name, nlohmann::json arg) {
  auto handled = handleRequest(handlers_, std::move(name), std::move(arg));
  co_return co_await handled;
}

Task<nlohmann::json> VeskJsProxy::handleRequest(std::shared_ptr<Handlers> handlers,
                                                std::string name, nlohmann::json arg) {
  auto it = handlers->find(name);
  // A request for a name that has no handler fails, and the messager sends that failure back to
  // the worker.
  if (it == handlers->end()) throw std::runtime_error("No host function for \"" + name + "\"");
  HostFunction fn = it->second;  // the handler may replace itself while running
  auto result = fn(std::move(arg));
  co_return co_await result;
}

}  // namespace tw::js
