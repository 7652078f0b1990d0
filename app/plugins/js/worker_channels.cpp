// The channels a plugin worker answers itself: Base64, fetching, file
// reading, the fetch settings, byte decoding, logging and timers.

#include <glib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/files/confined_path.h"
#include "core/utils/base64.h"
#include "core/utils/js_escape.h"
#include "plugins/http/mp_abort_exception.h"
#include "plugins/http/transfer_loop.h"
#include "plugins/js/glue_scripts.h"
#include "plugins/js/mp_js_runtime.h"

namespace tw::js {

namespace {

using nlohmann::json;

// Produces compact text with non-ASCII characters kept as they are. Invalid UTF-8 is replaced
// instead of throwing.
HostValue jsonValue(const json& value) {
  return HostValue::json(value.dump(-1, ' ', false, json::error_handler_t::replace));
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("Cannot read \"" + path + "\"");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Strings pass raw and anything else as its JSON text: "abc" gives abc, 42 gives 42, and {"a":1}
// gives {"a":1}.
std::string textOf(const json& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

std::string pathArg(const json& arg) {
  if (!arg.is_object() || !arg.contains("path") || !arg["path"].is_string())
    throw std::runtime_error("A \"path\" text is required");
  return arg["path"].get<std::string>();
}

// Abort failures keep their type name so script can tell a cancelled transfer from other errors;
// any other exception gives only its message.
HostReply failureReply(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const http::MpAbortException& e) {
    return HostReply::fail(e.message(), "MpAbortException");
  } catch (const std::exception& e) {
    return HostReply::fail(e.what());
  } catch (...) {
    return HostReply::fail("unknown failure");
  }
}

// Null clears the configuration. Otherwise every value becomes text: {"http":null,"port":8080}
// gives http → "" and port → "8080".
std::optional<http::ProxyMap> proxyMapOf(const json& value) {
  if (value.is_null()) return std::nullopt;
  if (!value.is_object()) throw std::runtime_error("The proxy configuration must be a map or null");
  http::ProxyMap map;
  for (auto& [key, v] : value.items()) map[key] = v.is_null() ? "" : textOf(v);
  return map;
}

}  // namespace

std::string MpJsRuntime::filePath(const json& arg) const {
  std::string path = pathArg(arg);
  // With no root, the script's path is used as given.
  if (filesRoot_.empty()) return path;
  return confinedPath(filesRoot_, path).string();
}

void MpJsRuntime::requirePermission(const std::string& permission,
                                    const std::string& channel) const {
  // Throws rather than returning a reply. In the readFile channel this happens before its try, so
  // a missing permission is not turned into a rejection.
  if (!permissions_.count(permission))
    throw std::runtime_error("The plugin has no \"" + permission + "\" permission (" + channel +
                             ")");
}

int64_t MpJsRuntime::addCallable(std::function<HostReply(const json&)> fn) {
  // Ids only grow, so a callable registered for one response never shares an id with another's.
  int64_t id = nextCallableId_++;
  callables_[id] = std::move(fn);
  return id;
}

void MpJsRuntime::settleHost(int64_t promiseId, std::exception_ptr error, HostValue value) {
  // Once the engine is gone, a late transfer result is dropped.
  if (!engine_) return;
  engine_->settle(promiseId, error ? failureReply(error) : HostReply::of(std::move(value)));
}

std::shared_ptr<http::BytesFetcher> MpJsRuntime::newFetcher() {
  auto fetcher =
      std::make_shared<http::BytesFetcher>(services_->transfers(), proxyConfig_, isTls1_3_);
  fetcher->setMaxWholeBody(options_.maxWholeBody);
  return fetcher;
}

HostValue MpJsRuntime::responseValue(const std::shared_ptr<http::BytesFetcher>& fetcher,
                                     const http::ResponseHead& head) {
  // The response head as JSON, plus three callables bound to the same fetcher, so script reads the
  // body of exactly this response.
  HostValue value = jsonValue(head.toJson());
  value.callables.emplace_back(
      "getBytes", addCallable([this, fetcher](const json&) {
        int64_t promiseId = newPromiseId();
        fetcher->getBytes([this, promiseId](std::exception_ptr error,
                                            std::optional<std::string> bytes) {
          // A missing body settles as empty bytes rather than failing.
          settleHost(promiseId, error, HostValue::bytes(bytes ? std::move(*bytes) : std::string()));
        });
        return HostReply::pending(promiseId);
      }));
  value.callables.emplace_back(
      "getChunk", addCallable([this, fetcher](const json&) {
        int64_t promiseId = newPromiseId();
        fetcher->getChunk(
            [this, promiseId](std::exception_ptr error, std::optional<std::string> chunk) {
              // No chunk means the body is finished: the promise resolves with null, which ends
              // the stream for script.
              settleHost(promiseId, error,
                         chunk ? HostValue::bytes(std::move(*chunk)) : HostValue::json("null"));
            });
        return HostReply::pending(promiseId);
      }));
  value.callables.emplace_back("abort", addCallable([fetcher](const json&) {
                                 fetcher->abort();
                                 return HostReply::of(HostValue::undefined());
                               }));
  return value;
}

HostReply MpJsRuntime::fetcherFetch(const std::shared_ptr<http::BytesFetcher>& fetcher,
                                    const std::string& url, const json& options) {
  // The promise id is returned at once; the transfer's callback settles it later through
  // settleHost.
  int64_t promiseId = newPromiseId();
  fetcher->fetch(url, options,
                 [this, fetcher, promiseId](std::exception_ptr error, http::ResponseHead head) {
                   // On failure the head is ignored and the promise rejects with failureReply's
                   // text.
                   if (error)
                     settleHost(promiseId, error, {});
                   else
                     settleHost(promiseId, nullptr, responseValue(fetcher, head));
                 });
  return HostReply::pending(promiseId);
}

HostReply MpJsRuntime::fetchChannel(const json& arg) {
  requirePermission("net", "MP.fetch");
  if (!arg.is_object() || !arg.contains("url"))
    throw std::runtime_error("MP.fetch needs a \"url\"");
  const json& url = arg["url"];
  json options =
      arg.contains("options") && arg["options"].is_object() ? arg["options"] : json::object();
  std::string address;
  if (url.is_string()) {
    address = url.get<std::string>();
  } else if (url.is_object()) {
    // A request object of the support libraries.
    if (!url.contains("url") || !url["url"].is_string())
      throw std::runtime_error("The request has no url");
    address = url["url"].get<std::string>();
    // A non-null method from the request object overrides options.method.
    if (url.contains("method") && !url["method"].is_null()) options["method"] = url["method"];
    if (url.contains("headers") && url["headers"].is_object() && url["headers"].contains("map")) {
      if (!options.contains("headers") || !options["headers"].is_object())
        options["headers"] = json::object();
      const json& map = url["headers"]["map"];
      if (map.is_object()) {
        for (auto& [name, value] : map.items()) {
          std::string key = name;
          // Header names are lowercased before merging, so "Content-Type" from the map replaces an
          // options header "content-type".
          for (auto& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
          options["headers"][key] = value;
        }
      }
      // The referrer is copied only when the request carried a headers map.
      if (url.contains("referrer") && !url["referrer"].is_null())
        options["headers"]["referrer"] = url["referrer"];
    }
  } else {
    throw std::runtime_error("MP.fetch needs a url text or a request object");
  }
  // A fresh fetcher is made for each call. Unlike MP.BytesFetcher.new it is not kept in fetchers_,
  // so only the callbacks and the response's callables hold it.
  return fetcherFetch(newFetcher(), address, options);
}

std::shared_ptr<http::BytesFetcher> MpJsRuntime::fetcherById(const json& arg) {
  // Ids must be JSON integers; a text id such as "1" is refused.
  if (!arg.is_object() || !arg.contains("id") || !arg["id"].is_number_integer())
    throw std::runtime_error("A fetcher \"id\" is required");
  auto it = fetchers_.find(arg["id"].get<int64_t>());
  if (it == fetchers_.end())
    throw std::runtime_error("No BytesFetcher with id " + std::to_string(arg["id"].get<int64_t>()));
  return it->second;
}

void MpJsRuntime::registerWorkerChannels() {
  channels_["atob"] = [](const json& arg) {
    return HostReply::of(jsonValue(tw::atob(textOf(arg))));
  };
  channels_["btoa"] = [](const json& arg) {
    return HostReply::of(jsonValue(tw::btoa(textOf(arg))));
  };
  channels_["MP.fetch"] = [this](const json& arg) { return fetchChannel(arg); };
  channels_["MP.runtime.fs.readFile"] = [this](const json& arg) {
    // The permission check sits outside the try, so a missing permission throws. A bad path
    // argument or an unreadable file becomes a rejected promise instead.
    requirePermission("read", "MP.runtime.fs.readFile");
    try {
      return HostReply::resolved(jsonValue(readFile(filePath(arg))));
    } catch (const std::exception& e) {
      return HostReply::rejected(e.what());
    }
  };
  channels_["MP.runtime.fs.existsSync"] = [this](const json& arg) {
    requirePermission("read", "MP.runtime.fs.existsSync");
    std::error_code ec;
    // The error_code form reports a failing check as false instead of throwing; a malformed
    // argument still throws in pathArg.
    return HostReply::of(jsonValue(std::filesystem::exists(filePath(arg), ec)));
  };
  channels_["MP.runtime.fs.readFileSync"] = [this](const json& arg) {
    requirePermission("read", "MP.runtime.fs.readFileSync");
    // Does the same read as readFile but answers directly, so its failures throw instead of
    // rejecting.
    return HostReply::of(jsonValue(readFile(filePath(arg))));
  };
  channels_["MP.getProxyConfig"] = [this](const json&) {
    return HostReply::of(proxyConfig_ ? jsonValue(*proxyConfig_) : HostValue::json("null"));
  };
  channels_["MP.setProxyConfig"] = [this](const json& arg) {
    // Takes a map or null. Anything else throws before the assignment and keeps the old setting.
    proxyConfig_ = proxyMapOf(arg);
    logger_.blue("setProxyConfig: " + arg.dump());
    return HostReply::of(HostValue::undefined());
  };
  channels_["MP.isTls1_3_set"] = [this](const json& arg) {
    // Anything but a boolean true turns the flag off: "true" or 1 both give false.
    isTls1_3_ = arg.is_boolean() && arg.get<bool>();
    logger_.blue(std::string("isTls1_3: ") + (isTls1_3_ ? "true" : "false"));
    return HostReply::of(HostValue::undefined());
  };
  channels_["MP.isTls1_3_get"] = [this](const json&) {
    return HostReply::of(jsonValue(isTls1_3_));
  };
  channels_["MP.uint8ListToString"] = [](const json& arg) {
    if (!arg.is_array()) return HostReply::rejected("A list of byte values is required");
    std::string bytes;
    bytes.reserve(arg.size());
    for (auto& b : arg) {
      if (!b.is_number_integer()) return HostReply::rejected("A list of byte values is required");
      // Only the low eight bits are kept: 256 becomes 0 and -1 becomes 255.
      bytes.push_back(static_cast<char>(b.get<int>() & 0xff));
    }
    // Invalid UTF-8 sequences become U+FFFD, so the result is valid text. GLib returns a new
    // buffer that must be freed with g_free.
    gchar* valid = g_utf8_make_valid(bytes.data(), static_cast<gssize>(bytes.size()));
    std::string text(valid);
    g_free(valid);
    return HostReply::resolved(jsonValue(text));
  };
  channels_["MP.BytesFetcher.new"] = [this](const json&) {
    requirePermission("net", "MP.BytesFetcher.new");
    // Ids count up per runtime and are never reused, even after delete.
    int64_t id = fetcherIdCounter_++;
    fetchers_[id] = newFetcher();
    return HostReply::of(jsonValue(id));
  };
  channels_["MP.BytesFetcher.delete"] = [this](const json& arg) {
    requirePermission("net", "MP.BytesFetcher.delete");
    // An absent, non-integer or unknown id is ignored.
    if (arg.is_object() && arg.contains("id") && arg["id"].is_number_integer())
      fetchers_.erase(arg["id"].get<int64_t>());
    return HostReply::of(HostValue::undefined());
  };
  channels_["MP.BytesFetcher.fetch"] = [this](const json& arg) {
    requirePermission("net", "MP.BytesFetcher.fetch");
    // The id is looked up before the url is checked, so an unknown id is reported first.
    auto fetcher = fetcherById(arg);
    if (!arg.contains("url") || !arg["url"].is_string())
      throw std::runtime_error("A \"url\" text is required");
    json options =
        arg.contains("options") && arg["options"].is_object() ? arg["options"] : json::object();
    return fetcherFetch(fetcher, arg["url"].get<std::string>(), options);
  };
  channels_["MP.BytesFetcher.abort"] = [this](const json& arg) {
    requirePermission("net", "MP.BytesFetcher.abort");
    fetcherById(arg)->abort();
    return HostReply::of(HostValue::undefined());
  };
  channels_["MP.logger.logGeneral"] = [](const json& arg) {
    // Accepts either {s, color} or a bare value; a bare value is logged with no colour.
    json s = arg.is_object() && arg.contains("s") ? arg["s"] : arg;
    std::string colour = arg.is_object() && arg.contains("color") && arg["color"].is_string()
                             ? arg["color"].get<std::string>()
                             : "";
    gLogger.log(textOf(s), colour);
    return HostReply::of(HostValue::undefined());
  };
}

void MpJsRuntime::registerTimerChannels() {
  channels_["mySetTimeout"] = [this](const json& arg) {
    // The channel answers undefined even when the argument was bad; bad arguments are only logged.
    setTimeoutChannel(arg);
    return HostReply::of(HostValue::undefined());
  };
  channels_["clearTimeout"] = [this](const json& arg) {
    clearTimeoutChannel(arg);
    return HostReply::of(HostValue::undefined());
  };
}

void MpJsRuntime::setTimeoutChannel(const json& arg) {
  std::string index;
  long long delay = 0;
  try {
    if (!arg.is_object() || !arg.contains("timeoutIndex"))
      throw std::runtime_error("no timeoutIndex");
    index = textOf(arg["timeoutIndex"]);
    const json& timeout = arg.contains("timeout") ? arg["timeout"] : json(nullptr);
    // Fractions truncate and negatives clamp to zero: 12.7 gives 12 ms and -5 gives 0. A missing
    // or null timeout also gives 0.
    if (timeout.is_number())
      delay = std::max<long long>(0, static_cast<long long>(timeout.get<double>()));
    else if (!timeout.is_null())
      throw std::runtime_error("the timeout must be a number of milliseconds");
  } catch (const std::exception& e) {
    // No timer is added when the argument is bad.
    logger_.error(std::string("Exception no setTimeout: ") + e.what());
    return;
  }
  // The index is held as text until the timer fires.
  services_->addTimer(std::chrono::milliseconds(delay), [this, index] { fireTimer(index); });
}

void MpJsRuntime::fireTimer(const std::string& index) {
  // A timer that comes due after shutdown began, or after the engine is gone, does nothing.
  if (stopping_ || !engine_) return;
  JsOutcome out = evaluate(glue::fireTimer(index), glue::kEvalAsyncSource);
  // The fired callback may return a promise, so it is settled under the per-call time limit; only
  // a failure is logged.
  settle(std::move(out), options_.callTimeLimit, [this](JsOutcome done, bool) {
    if (!done.ok) logger_.exception("during setTimeout", done.error.text);
  });
}

void MpJsRuntime::clearTimeoutChannel(const json& arg) {
  try {
    if (!arg.is_object() || !arg.contains("timeoutIndex"))
      throw std::runtime_error("no timeoutIndex");
    logger_.blue("clearTimeout");
    // Only the glue's record for the index is deleted. The entry already queued by addTimer stays,
    // and it will still call fireTimer for that index.
    JsOutcome out =
        evaluate(glue::deleteTimer(textOf(arg["timeoutIndex"])), glue::kEvalAsyncSource);
    // A script failure is rethrown so the catch below logs it like the other errors.
    if (!out.ok) throw std::runtime_error(out.error.text);
  } catch (const std::exception& e) {
    logger_.error(std::string("Exception no clearTimeout: ") + e.what());
  }
}

}  // namespace tw::js
