#pragma once
// The observable state of device sync that the sync page shows: the address
// in use, activation, the devices heard on the network, the pairing, the
// progress and errors of a running mode, and the playlist question. Screens
// read it and act only through its operations; every change notifies.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/async/main_loop.h"
#include "core/log/logger.h"
#include "core/utils/observable.h"
#include "core/utils/ui_notification.h"
#include "sync/sync_settings.h"
#include "sync/syncing.h"
#include "sync/udp/pair_candidate.h"

namespace tw {

enum class NetworkError { none, noIp, networkUnreachable, badActivation };
std::string_view toString(NetworkError error);

class NetworkState : public Observable {
 public:
  explicit NetworkState(SyncSettings& settings);
  ~NetworkState() override;

  // ---- read by the screen ----
  // Every address of the machine, 192.168.x.x first; ip() is the one in use.
  const std::vector<std::string>& ips() const { return ips_; }
  const std::string& ip() const { return ip_; }
  NetworkError networkError() const { return networkError_; }
  bool isNetworkActivated() const { return syncing_ && syncing_->isActivated; }
  // Devices heard recently, in order of first appearance; a candidate in
  // accept state asked to pair within the last 400 ms.
  const std::vector<PairCandidate>& candidates() const { return candidates_; }
  // The device being paired with, or paired.
  const std::optional<PairCandidate>& chosenCandidate() const { return chosenCandidate_; }
  // The sync connection is open (or being opened).
  bool isShowSyncPage() const;
  // A mode runs on this side or the partner's.
  bool isSyncing() const;
  const std::string& syncText() const { return syncText_; }
  int syncProgress() const { return syncProgress_; }
  int syncTotal() const { return syncTotal_; }
  const std::vector<std::string>& syncErrors() const { return syncErrors_; }
  // The playlist conflict dialog is due: answer with answerPriority().
  bool isAskingPriority() const { return priorityQuestion_.has_value(); }

  // Reloads the local music library after a mode has finished.
  std::function<void()> reloadLibrary;

  // ---- operations ----
  void tryInit();
  void retry();
  // Only while not activated; the address must be one of ips().
  void changeIp(const std::string& address);
  void activateNetwork();
  void deactivateNetwork();
  void pair(const PairCandidate& candidate);
  void accept(const PairCandidate& candidate);
  void unpair();
  // "Cancel" while connecting: drops the chosen device, ends the requests.
  void cancelPairing() { _unsetChosenCandidate(); }
  void sync();
  void download();
  void clean();
  // The answer to the playlist question: "self", "partner" or "asIs".
  void answerPriority(const std::string& choice);

  // At most this many devices are listed (a flood of fake names cannot grow
  // the list); more error lines than kMaxSyncErrors are not kept.
  static constexpr std::size_t kMaxCandidates = 64;
  static constexpr std::size_t kMaxSyncErrors = 1000;
  static constexpr int kCheckPeriodMs = 40;
  static constexpr std::int64_t kCandidateLifetimeMs = 800;

  // ---- parts of the sync machinery (public for tests) ----
  void _unsetChosenCandidate();
  void _setNetworkError(NetworkError error);
  void _addPairCandidate(PairCandidate candidate);
  void _pairRequestHandler(const std::string& ip, int wsPort);
  void _checkPairCandidates(std::int64_t now = nowMs());
  void _notifyUiCallback(const UiNotification& notification);
  Task<std::string> _interruptCallback(std::string reason);
  bool _isPeerAllowed(const std::string& address) const;
  Syncing* syncing() const { return syncing_.get(); }

 private:
  void stopTimers();
  void _wsConnectHandler();
  void _wsCloseHandler();
  Task<void> acceptAsync(PairCandidate candidate);
  std::string candidatesText() const;

  SyncSettings& settings_;
  std::unique_ptr<Syncing> syncing_;
  std::vector<std::string> ips_;
  std::string ip_;
  std::vector<PairCandidate> candidates_;
  std::optional<PairCandidate> chosenCandidate_;
  std::string syncText_;
  int syncProgress_ = 0;
  int syncTotal_ = 0;
  std::vector<std::string> syncErrors_;
  NetworkError networkError_ = NetworkError::none;
  std::optional<Completer<std::string>> priorityQuestion_;
  guint checkPairTimer_ = 0;
  guint pairRequestTimer_ = 0;
  bool candidatesFullLogged_ = false;
  std::shared_ptr<NetworkState*> self_;
  Logger logger_{"🛜 NetworkState: "};
};

}  // namespace tw
