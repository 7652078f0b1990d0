/*
 * Runs the main side of the worker protocol over a State shared by the messager and its running
 * coroutines. call registers a Completer under a new id and posts a CallMessage. receive completes
 * or fails that Completer when the CallResultMessage arrives, starts a detached answerAsync for
 * each RequestMessage, and closes on a WorkerErrorMessage. Once close has set closedReason, every
 * waiting call fails and later calls are refused.
 */
#include "plugins/js/isolate_messager.h"

#include "plugins/js/remote_js_error.h"
#include "plugins/js/worker_thread.h"

namespace tw::js {

IsolateMessager::IsolateMessager(std::shared_ptr<WorkerThread> worker,
                                 RequestHandler requestHandler)
    : s_(std::make_shared<State>()) {
  s_->worker = std::move(worker);
  s_->requestHandler = std::move(requestHandler);
}

IsolateMessager::~IsolateMessager() {
  close("The plugin worker was shut down");
}

Task<nlohmann::json> IsolateMessager::call(std::string name, nlohmann::json args) {
  // The coroutine keeps its own reference, so the State outlives the messager while the call is
  // suspended.
  auto s = s_;
  // The id is taken before the closed check, so a refused call still uses up a number.
  int64_t id = s->callIdCounter++;
  try {
    if (!s->closedReason.empty()) throw RemoteJsError(s->closedReason);
    Completer<nlohmann::json> done;
    s->pendingCalls.emplace(id, done);
    s->worker->post(CallMessage{id, name, std::move(args)});
    // The Completer sits in pendingCalls before the post, so a result that arrives at once still
    // finds it.
    auto result = done.wait();
    co_return co_await result;
  } catch (...) {
    s->logger.exception("call (" + std::to_string(s->callIdCounter) + "): fnName=\"" + name + "\"",
                        toText(std::current_exception()));
    throw;
  }
}

void IsolateMessager::receive(FromWorker message) {
  if (auto* result = std::get_if<CallResultMessage>(&message)) {
    auto it = s_->pendingCalls.find(result->id);
    // A result for an id no longer pending, one already failed by close, is dropped.
    if (it == s_->pendingCalls.end()) return;
    auto done = it->second;
    s_->pendingCalls.erase(it);
    if (result->error)
      done.fail(std::make_exception_ptr(RemoteJsError(result->error->text, result->error->stack)));
    else
      done.complete(std::move(result->result));
  } else if (auto* request = std::get_if<RequestMessage>(&message)) {
    // answerAsync owns a shared_ptr to the State, so the detached task can finish after the
    // messager is gone.
    answerAsync(s_, std::move(*request)).detach();
  } else if (auto* error = std::get_if<WorkerErrorMessage>(&message)) {
    s_->logger.exception("errorPort.handleError (propagte up)", error->error, error->stack);
    close(error->error + ", stackTrace: " + error->stack);
  }
}

void IsolateMessager::close(const std::string& reason) {
  // Only the first reason counts; later closes, including the destructor's, do nothing.
  if (!s_->closedReason.empty()) return;
  s_->closedReason = reason;
  // The map is moved out before any Completer is failed, so a caller resumed by fail sees an empty
  // pendingCalls and cannot fail the same call twice.
  auto pending = std::move(s_->pendingCalls);
  s_->pendingCalls.clear();
  for (auto& [id, done] : pending) done.fail(std::make_exception_ptr(RemoteJsError(reason)));
}

Task<void> IsolateMessager::answerAsync(std::shared_ptr<State> state, RequestMessage request) {
  AnswerMessage answer;
  answer.id = request.id;
  try {
    // Any exception from the handler, thrown at once or while awaiting, becomes a RemoteError with
    // an empty stack instead of leaving the worker waiting.
    auto handled = state->requestHandler(request.channel, std::move(request.arg));
    answer.result = co_await handled;
  } catch (...) {
    std::string text = toText(std::current_exception());
    state->logger.error("Request \"" + request.channel + "\" failed: " + text);
    answer.error = RemoteError{text, ""};
  }
  // After close the answer is dropped rather than posted to a worker that has been shut down.
  if (state->closedReason.empty()) state->worker->post(std::move(answer));
}

}  // namespace tw::js
