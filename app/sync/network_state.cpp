/*
 * Owns the sync machinery and the state the sync page shows, reacting to its callbacks on the main
 * loop. tryInit builds a UdpHandler and a WsHandler whose callbacks reach this object only through
 * a weak pointer to self_, so callbacks arriving after destruction do nothing. activateNetwork
 * starts both and a periodic timer that ages the candidates; pair repeats pair requests until a
 * connection opens or the choice is dropped. Each change the screen can see ends with
 * notifyListeners.
 */
#include "sync/network_state.h"

#include <algorithm>
#include <charconv>

#include <glib.h>

#include "core/texts/lang.h"

namespace tw {

std::string_view toString(NetworkError error) {
  switch (error) {
    case NetworkError::none:
      return "NetworkError.none";
    case NetworkError::noIp:
      return "NetworkError.noIp";
    case NetworkError::networkUnreachable:
      return "NetworkError.networkUnreachable";
    case NetworkError::badActivation:
      return "NetworkError.badActivation";
  }
  return "NetworkError.unknown";
}

NetworkState::NetworkState(SyncSettings& settings)
    : settings_(settings), self_(std::make_shared<NetworkState*>(this)) {}

// self_ goes first so that callbacks fired during teardown find nothing to call; a pending
// playlist question is answered "none" so its waiter resumes.
NetworkState::~NetworkState() {
  self_.reset();
  stopTimers();
  if (priorityQuestion_) priorityQuestion_->complete("none");
  syncing_.reset();
}

bool NetworkState::isShowSyncPage() const {
  return syncing_ && syncing_->wsHandler->isConnectionOpenOrConnecting();
}

bool NetworkState::isSyncing() const {
  return syncing_ && syncing_->wsHandler->isSyncing;
}

void NetworkState::stopTimers() {
  if (checkPairTimer_) g_source_remove(checkPairTimer_);
  if (pairRequestTimer_) g_source_remove(pairRequestTimer_);
  checkPairTimer_ = 0;
  pairRequestTimer_ = 0;
}

void NetworkState::tryInit() {
  // Re-initialising discards the old machinery and everything learned through it, so no candidate
  // or pairing outlives its socket.
  if (syncing_) {
    stopTimers();
    syncing_.reset();
    candidates_.clear();
    chosenCandidate_.reset();
  }
  ips_ = settings_.addresses();
  // With no address nothing is built and syncing_ stays empty, so each operation that needs it
  // returns early.
  if (ips_.empty()) {
    networkError_ = NetworkError::noIp;
    logger_.error("NetworkError. Private IP address cannot be found");
    notifyListeners();
    return;
  }
  networkError_ = NetworkError::none;
  ip_ = ips_.front();
  std::weak_ptr<NetworkState*> weak = self_;
  // An action runs only while self_ is alive, that is until the destructor resets it.
  auto with = [weak](auto&& action) {
    if (auto self = weak.lock()) action(**self);
  };
  auto udp = std::make_unique<UdpHandler>(
      ip_, settings_.deviceName(),
      UdpHandler::Callbacks{
          [with](PairCandidate c) { with([&](NetworkState& s) { s._addPairCandidate(c); }); },
          [with](const std::string& ip, int port) {
            with([&](NetworkState& s) { s._pairRequestHandler(ip, port); });
          },
          [with]() {
            with([](NetworkState& s) { s._setNetworkError(NetworkError::networkUnreachable); });
          }});
  SyncSettings* settings = &settings_;
  auto ws = std::make_unique<WsHandler>(
      ip_, WsHandler::Callbacks{
               [settings]() { return settings->musicDir(); },
               [settings]() { return settings->playlistsDir(); },
               [with]() { with([](NetworkState& s) { s._wsConnectHandler(); }); },
               [with]() { with([](NetworkState& s) { s._wsCloseHandler(); }); },
               [weak](std::string reason) -> Task<std::string> {
                 if (auto self = weak.lock()) return (*self)->_interruptCallback(std::move(reason));
                 // With the state gone, the conflict question gets "none" at once instead of
                 // waiting.
                 return []() -> Task<std::string> { co_return "none"; }();
               },
               [with](UiNotification n) { with([&](NetworkState& s) { s._notifyUiCallback(n); }); },
               [weak](const std::string& address) {
                 auto self = weak.lock();
                 // Only the chosen candidate's address may connect; with none chosen every peer is
                 // refused.
                 return self && (*self)->_isPeerAllowed(address);
               }});
  syncing_ = std::make_unique<Syncing>(std::move(udp), std::move(ws));
  notifyListeners();
}

void NetworkState::retry() {
  settings_.refreshAddresses();
  tryInit();
}

void NetworkState::changeIp(const std::string& address) {
  // The address is fixed while activated because the running socket joined the group through the
  // old address's interface.
  if (isNetworkActivated() || !syncing_) return;
  if (std::find(ips_.begin(), ips_.end(), address) == ips_.end()) {
    logger_.warn("Not an address of this machine: " + address);
    return;
  }
  ip_ = address;
  syncing_->udpHandler->ip = address;
  syncing_->wsHandler->ip = address;
  notifyListeners();
}

void NetworkState::activateNetwork() {
  if (!syncing_ || syncing_->isActivated) return;
  // On a throw whatever had started is shut down again and the error is shown; no timer is
  // started.
  try {
    syncing_->activateNetwork();
  } catch (const std::exception& e) {
    syncing_->deactivateNetwork();
    networkError_ = NetworkError::badActivation;
    logger_.error(std::string("Error activating network: ") + e.what());
    notifyListeners();
    return;
  }
  checkPairTimer_ = g_timeout_add(
      kCheckPeriodMs,
      [](gpointer data) -> gboolean {
        static_cast<NetworkState*>(data)->_checkPairCandidates();
        return G_SOURCE_CONTINUE;
      },
      this);
  notifyListeners();
}

void NetworkState::deactivateNetwork() {
  stopTimers();
  if (syncing_) syncing_->deactivateNetwork();
  chosenCandidate_.reset();
  candidates_.clear();
  notifyListeners();
}

void NetworkState::pair(const PairCandidate& candidate) {
  if (!isNetworkActivated()) return;
  chosenCandidate_ = candidate;
  if (pairRequestTimer_) g_source_remove(pairRequestTimer_);
  // Until the partner connects (it accepted) or the user cancels.
  pairRequestTimer_ = g_timeout_add(
      kCheckPeriodMs,
      [](gpointer data) -> gboolean {
        auto* self = static_cast<NetworkState*>(data);
        // Repeats stop once the choice is dropped, the machinery is gone or the connection is open
        // or opening; the id is zeroed because returning G_SOURCE_REMOVE already destroys the
        // source.
        if (!self->chosenCandidate_ || !self->syncing_ || self->isShowSyncPage()) {
          self->pairRequestTimer_ = 0;
          return G_SOURCE_REMOVE;
        }
        self->syncing_->udpHandler->sendPairRequest(self->chosenCandidate_->ip,
                                                    self->chosenCandidate_->udpPort);
        return G_SOURCE_CONTINUE;
      },
      this);
  notifyListeners();
}

void NetworkState::accept(const PairCandidate& candidate) {
  // The task is detached, so the caller does not wait for the connection.
  auto accepting = acceptAsync(candidate);
  accepting.detach();
}

Task<void> NetworkState::acceptAsync(PairCandidate candidate) {
  if (!syncing_) co_return;
  // The coroutine may resume after this object is destroyed; the weak pointer tells whether
  // members may still be touched.
  std::weak_ptr<NetworkState*> alive = self_;
  auto connecting = syncing_->wsHandler->connectAsync(candidate.ip, candidate.wsPort);
  const bool connected = co_await connecting;
  if (alive.expired() || !connected) co_return;
  // The candidate is chosen only after the connection succeeds, so a failed accept leaves no
  // pairing.
  chosenCandidate_ = candidate;
  notifyListeners();
}

void NetworkState::unpair() {
  if (syncing_) syncing_->wsHandler->closeCurrChannel();
}

void NetworkState::sync() {
  if (!syncing_) return;
  syncing_->wsHandler->sync();
  notifyListeners();
}

void NetworkState::download() {
  if (!syncing_) return;
  syncing_->wsHandler->download();
  notifyListeners();
}

void NetworkState::clean() {
  if (!syncing_) return;
  syncing_->wsHandler->clean();
  notifyListeners();
}

void NetworkState::answerPriority(const std::string& choice) {
  if (!priorityQuestion_) return;
  // The completer is moved out and the member cleared before completing, so code resumed by
  // complete() sees no question and may ask a new one.
  auto question = std::move(*priorityQuestion_);
  priorityQuestion_.reset();
  question.complete(choice);
  notifyListeners();
}

void NetworkState::_unsetChosenCandidate() {
  if (!chosenCandidate_) {
    logger_.log("chosenCandidate is null");
    return;
  }
  // Each listed copy of the chosen device loses its pending request and shows as pairable again.
  for (auto& c : candidates_)
    if (c == *chosenCandidate_) c.setToPairState();
  chosenCandidate_.reset();
  notifyListeners();
}

void NetworkState::_setNetworkError(NetworkError error) {
  stopTimers();
  // Everything is switched off, so the user must activate again; the error stays until the next
  // tryInit.
  if (syncing_) syncing_->deactivateNetwork();
  chosenCandidate_.reset();
  candidates_.clear();
  networkError_ = error;
  notifyListeners();
}

void NetworkState::_addPairCandidate(PairCandidate candidate) {
  // Equality is name, address and sync port, so a device that changes its name is listed as a new
  // entry.
  for (auto& c : candidates_) {
    if (c == candidate) {
      // Nothing the screen shows changes: no notification, so a busy network
      // costs no redraws.
      c.lastSeen = candidate.lastSeen;
      return;
    }
  }
  // The warning is logged once per spell of a full list; the flag clears when a device is added
  // again.
  if (candidates_.size() >= kMaxCandidates) {
    if (!candidatesFullLogged_) logger_.warn("Too many devices on the network; ignoring more");
    candidatesFullLogged_ = true;
    return;
  }
  candidatesFullLogged_ = false;
  candidates_.push_back(std::move(candidate));
  notifyListeners();
}

void NetworkState::_pairRequestHandler(const std::string& ip, int wsPort) {
  const std::int64_t now = nowMs();
  bool shown = false;
  // Every entry with that address and port is marked, whatever its name. The screen is notified
  // only when one was not already in accept state, so requests repeated every period cost no
  // redraws.
  for (auto& c : candidates_) {
    if (c.ip != ip || c.wsPort != wsPort) continue;
    if (!c.isAcceptState(now)) shown = true;
    c.requestedAt = now;
  }
  if (shown) notifyListeners();
}

void NetworkState::_checkPairCandidates(std::int64_t now) {
  // Nothing ages while the connection is open or opening, so the list stays as it was during a
  // session.
  if (isShowSyncPage()) return;
  bool changed = false;
  // Walking backwards lets erase remove the current entry without shifting any entry not yet
  // visited.
  for (auto i = candidates_.size(); i-- > 0;) {
    auto& c = candidates_[i];
    // Example: a request at 1000 expires at the first check at or after 1400; a device last seen
    // at 1000 is dropped at a check after 1800.
    if (c.requestedAt != 0 && now >= c.requestedAt + PairCandidate::kAcceptWindowMs) {
      c.requestedAt = 0;
      changed = true;
    }
    if (c.lastSeen < now - kCandidateLifetimeMs) {
      candidates_.erase(candidates_.begin() + static_cast<std::ptrdiff_t>(i));
      changed = true;
    }
  }
  if (changed) notifyListeners();
}

void NetworkState::_notifyUiCallback(const UiNotification& n) {
  switch (n.type) {
    case SyncNotify::start:
      syncText_ = lang().Preparation;
      syncProgress_ = 0;
      syncTotal_ = 0;
      syncErrors_.clear();
      break;
    case SyncNotify::finish:
      if (reloadLibrary) reloadLibrary();
      break;
    case SyncNotify::setText:
      syncText_ = n.body.value_or("");
      logger_.log("syncText: " + syncText_);
      break;
    case SyncNotify::setProgress: {
      // The body must be two non-negative ints around a slash: "3/10" gives progress 3 of 10,
      // while "3/", "x/10" or "-1/10" are ignored without notifying.
      const std::string body = n.body.value_or("");
      const auto slash = body.find('/');
      int k = 0;
      int total = 0;
      const bool ok =
          slash != std::string::npos &&
          std::from_chars(body.data(), body.data() + slash, k).ec == std::errc() &&
          std::from_chars(body.data() + slash + 1, body.data() + body.size(), total).ec ==
              std::errc();
      if (!ok || k < 0 || total < 0) {
        logger_.warn("Ignored a progress that is not k/n");
        return;
      }
      syncProgress_ = k;
      syncTotal_ = total;
      logger_.log("syncProgress: [" + std::to_string(k) + ", " + std::to_string(total) + "]");
      break;
    }
    case SyncNotify::addError:
      // Lines beyond kMaxSyncErrors are dropped without notifying.
      if (syncErrors_.size() >= kMaxSyncErrors) return;
      syncErrors_.push_back(n.body.value_or(""));
      break;
  }
  notifyListeners();
}

Task<std::string> NetworkState::_interruptCallback(std::string reason) {
  logger_.log("_interruptCallback arg=" + reason);
  // Only a playlists conflict is asked; any other reason gets an empty answer at once.
  if (reason != "playlists_conflict") co_return "";
  // An open question is answered "none" before it is replaced, so its waiter does not hang; an
  // empty answer is also turned into "none" below.
  if (priorityQuestion_) priorityQuestion_->complete("none");
  Completer<std::string> question;
  priorityQuestion_ = question;
  notifyListeners();
  auto answer = question.wait();
  std::string result = co_await answer;
  logger_.log("syncPriority=" + result);
  co_return result.empty() ? std::string("none") : result;
}

bool NetworkState::_isPeerAllowed(const std::string& address) const {
  return chosenCandidate_ && chosenCandidate_->ip == address;
}

void NetworkState::_wsConnectHandler() {
  notifyListeners();
}

void NetworkState::_wsCloseHandler() {
  _unsetChosenCandidate();
  logger_.log("candidates: " + candidatesText());
  // A closed connection ends any open question with "none", after the pairing is dropped.
  if (priorityQuestion_) {
    auto question = std::move(*priorityQuestion_);
    priorityQuestion_.reset();
    question.complete("none");
  }
  notifyListeners();
}

std::string NetworkState::candidatesText() const {
  std::string out = "[";
  // A separator is added only once the text holds more than the opening bracket.
  for (const auto& c : candidates_) out += (out.size() > 1 ? ", " : "") + c.toString();
  return out + "]";
}

}  // namespace tw
