// WsHandler: the transaction queue of a mode and its local steps.

#include "core/async/main_loop.h"
#include "core/texts/lang.h"
#include "library/fs/files.h"
#include "sync/files/file_names.h"
#include "sync/ws/sync_texts.h"
#include "sync/ws/transaction_queues.h"
#include "sync/ws/ws_handler.h"

namespace tw {

// Runs one mode (sync, download or clean) as a deque of messages taken in order. startMode
// installs the queue and bumps generation_, and pump starts at most one pumpAsync loop per
// generation. runStepAsync either handles a step locally (priority, diffs, deleting files,
// expanding download requests) or sends it and sets waitingAnswer_, which halts the loop until
// continueQueue is called. Every coroutine carries its generation and stops once isCurrent fails
// or self_ has expired, so a newer mode makes an older one stop at its next check. The partner's
// lists in partnerLists are overwritten by diffAsync and cleanDiffAsync with what to fetch or
// delete.
void WsHandler::sync() {
  startMode(syncQueue());
}
void WsHandler::download() {
  startMode(downloadQueue());
}
void WsHandler::clean() {
  startMode(cleanQueue());
}

void WsHandler::startMode(std::deque<Message> queue) {
  // Without a channel that is open or connecting, nothing changes and the previous queue stays as
  // it was.
  if (!channel_ || !channel_->isOpenOrConnecting()) {
    logger().warn("No open connection to run a mode on");
    return;
  }
  // A new mode replaces whatever was left of the last one.
  transactions = std::move(queue);
  // Clearing the awaited answers drops replies the old mode waited for, and the new generation
  // makes its coroutines stop at their next isCurrent check.
  waitingAnswer_ = false;
  expectedList_.reset();
  expectedFile_.reset();
  ++generation_;
  pump();
}

void WsHandler::continueQueue() {
  if (!waitingAnswer_) {
    logger().trace("No step waits for an answer");
    return;
  }
  waitingAnswer_ = false;
  pump();
}

void WsHandler::pump() {
  // Only one loop runs per generation; an older loop may still be running, but it leaves its while
  // loop once isCurrent fails, so a new one is started beside it.
  if (pumping_ && pumpGeneration_ == generation_) return;  // the running pump goes on
  auto pumping = pumpAsync(generation_);
  pumping.detach();
}

Task<void> WsHandler::pumpAsync(std::uint64_t generation) {
  std::weak_ptr<WsHandler*> alive = self_;
  pumping_ = true;
  pumpGeneration_ = generation;
  // The loop pauses when a sent step awaits its answer, and ends when the queue is empty, a newer
  // mode started or the channel is gone.
  while (!waitingAnswer_ && !transactions.empty() && isCurrent(generation) && channel_) {
    logger().trace("Transactions amount: " + std::to_string(transactions.size()));
    // The step is popped before it runs, so a step that inserts at the front (DOWNLOAD_FILES)
    // places its requests ahead of the remaining steps.
    Message step = std::move(transactions.front());
    transactions.pop_front();
    auto running = runStepAsync(std::move(step), generation);
    try {
      co_await running;
    } catch (const std::exception& e) {
      if (alive.expired()) co_return;
      // A failing step is only logged; the queue goes on with the next one.
      logger().error(std::string("Step failed: ") + e.what());
    }
    if (alive.expired()) co_return;
  }
  // The flag is cleared only if no newer pump has claimed it meanwhile.
  if (pumpGeneration_ == generation) pumping_ = false;
}

Task<void> WsHandler::runStepAsync(Message step, std::uint64_t generation) {
  const std::string type = step.type();
  if (type == msg::START_SYNCING) {
    // A new sync starts with no priority and empty partner lists; the lists are refilled from the
    // partner's answers.
    isSyncing = true;
    priority = "none";
    receivedLists_.clear();
    for (auto& [ext, list] : partnerLists) list = {};
    notify(SyncNotify::start);
    waitingAnswer_ = true;
    send(step);
  } else if (type == msg::SET_PRIORITY) {
    priority = knownPriority(step.text("priority"));
  } else if (type == msg::DIFF) {
    auto diffing = diffAsync(generation);
    co_await diffing;
  } else if (type == msg::CLEAN_DIFF) {
    auto diffing = cleanDiffAsync(generation);
    co_await diffing;
  } else if (type == msg::DOWNLOAD_FILES) {
    std::string lists;
    for (const auto& [ext, list] : partnerLists) lists += ext + ": " + list.toString() + "\n";
    logger().trace(lists);
    // Each file to fetch becomes its own request at the queue's front, in order: with queue
    // [END_SYNCING] and requests r1, r2 the queue becomes [r1, r2, END_SYNCING].
    auto requests = fileRequests(partnerLists);
    for (auto it = requests.rbegin(); it != requests.rend(); ++it)
      logger().trace("Adding: " + it->toString());
    transactions.insert(transactions.begin(), std::make_move_iterator(requests.begin()),
                        std::make_move_iterator(requests.end()));
  } else if (type == msg::CLEAN_FILES) {
    notify(SyncNotify::setText, lang().Cleaning_files);
    auto cleaning = cleanFilesAsync();
    co_await cleaning;
  } else if (type == msg::REQUEST_FILE) {
    notify(SyncNotify::setText, lang().Downloading_files);
    notify(SyncNotify::setProgress, step.text("progress"));
    // The step then waits for the partner's answer for this file, kept in expectedFile_.
    expectedFile_ = step.text("filename");
    waitingAnswer_ = true;
    send(step);
  } else if (type == msg::PASS_TRANSACTIONS) {
    // The partner lists this folder next: what came in must be there.
    auto saved = awaitSavesAsync(generation);
    if (!co_await saved) co_return;
    // The priority is sent in the partner's terms, as given by partnerView.
    step.header["priority"] = partnerView(priority);
    send(step);  // the partner's messages follow
  } else if (type == msg::END_SYNCING) {
    // Every received file is in place before the library is reloaded.
    auto saved = awaitSavesAsync(generation);
    if (!co_await saved) co_return;
    isSyncing = false;
    notify(SyncNotify::finish);
    waitingAnswer_ = true;
    send(step);
  } else if (type == msg::GET_FILE_LIST) {
    expectedList_ = step.text("target");
    waitingAnswer_ = true;
    send(step);
  } else {
    // Any other step type is sent as it is and waits for an answer.
    waitingAnswer_ = true;
    send(step);
  }
}

Task<bool> WsHandler::awaitSavesAsync(std::uint64_t generation) {
  std::weak_ptr<WsHandler*> alive = self_;
  // More saves may begin while waiting, so the count is checked again after each wake-up;
  // savesDone_ is created only when needed.
  while (pendingSaves_ > 0) {
    if (!savesDone_) savesDone_.emplace();
    auto saved = savesDone_->wait();
    co_await saved;
    if (alive.expired()) co_return false;
  }
  // False when a newer mode started meanwhile; the caller then drops the step without sending it.
  co_return isCurrent(generation);
}

Task<std::optional<FileInfoList>> WsHandler::ownListAsync(std::string extension,
                                                          std::string stepName) {
  std::weak_ptr<WsHandler*> alive = self_;
  const std::string dir = dirFor(extension);
  // A getter that is not set counts as an empty directory.
  const std::string prefix =
      playlistPrefix(callbacks_.musicDirGetter ? callbacks_.musicDirGetter() : "",
                     callbacks_.playlistsDirGetter ? callbacks_.playlistsDirGetter() : "");
  auto listing =
      runInBackground([dir, extension, prefix]() { return listOwnFiles(dir, extension, prefix); });
  try {
    co_return co_await listing;
  } catch (const FetchDirectoryFilesException& e) {
    if (alive.expired()) co_return std::nullopt;
    logger().exception(stepName, e.what());
    addError(lang().Unable_to_read_directory + ": " + extension);
  } catch (const std::exception& e) {
    if (alive.expired()) co_return std::nullopt;
    logger().exception(stepName, e.what());
    addError(lang().Undefind_error);
  }
  co_return std::nullopt;
}

// True at the first same-named file whose size or hash differs; files present on one side only are
// not conflicts.
bool WsHandler::checkPlaylistsConflicts(const FileInfoList& partner, const FileInfoList& own) {
  for (const auto& got : partner.files) {
    for (const auto& mine : own.files) {
      if (got.filename != mine.filename) continue;
      if (got.size != mine.size) {
        logger().log("size diff - gotDto: " + got.toJson().dump() + "; myDto " +
                     mine.toJson().dump());
        return true;
      }
      if (got.hash != mine.hash) {
        logger().log("hash diff - gotDto: " + got.toJson().dump() + "; myDto " +
                     mine.toJson().dump());
        return true;
      }
    }
  }
  return false;
}

Task<void> WsHandler::diffAsync(std::uint64_t generation) {
  std::weak_ptr<WsHandler*> alive = self_;
  for (auto extView : kSyncExtensions) {
    const std::string ext(extView);
    // A kind with no list from the partner, or an empty one, gets nothing requested.
    if (!receivedLists_.contains(ext) || partnerLists[ext].empty()) {
      partnerLists[ext] = {};
      continue;
    }
    auto listing = ownListAsync(ext, "Diff");
    auto own = co_await listing;
    if (alive.expired() || !isCurrent(generation)) co_return;
    if (!own) {
      partnerLists[ext] = {};
      continue;
    }
    FileInfoList partner = partnerLists[ext];
    FileInfoList missing;
    if (ext == kM3u) {
      // The user is asked only while no priority is chosen; without an interrupt callback the
      // answer stays "none".
      if (priority == "none" && checkPlaylistsConflicts(partner, *own)) {
        std::string answer = "none";
        if (callbacks_.interrupt) {
          auto asking = callbacks_.interrupt("playlists_conflict");
          answer = co_await asking;
        }
        if (alive.expired() || !isCurrent(generation)) co_return;
        priority = knownPriority(answer);
      }
      logger().trace("SyncPriority: " + priority);
      // Only with priority "partner" is fullDifference used; otherwise just the names missing here
      // are requested.
      missing =
          priority == "partner" ? partner.fullDifference(*own) : partner.filenameDifference(*own);
    } else {
      missing = partner.filenameDifference(*own);
    }
    // Names that could not be saved here are not even asked for.
    std::erase_if(missing.files, [&](const FileInfo& f) {
      if (isSyncableName(f.filename) && syncExtensionOf(f.filename) == ext) return false;
      logger().warn("Left out a listed name: " + quotedName(f.filename));
      return true;
    });
    partnerLists[ext] = std::move(missing);
  }
}

Task<void> WsHandler::cleanDiffAsync(std::uint64_t generation) {
  std::weak_ptr<WsHandler*> alive = self_;
  for (auto extView : kSyncExtensions) {
    const std::string ext(extView);
    if (!receivedLists_.contains(ext)) {
      // Without the partner's list nothing of this kind is known to be extra.
      logger().warn("No file list " + ext + " from the partner: nothing of it is deleted");
      partnerLists[ext] = {};
      continue;
    }
    auto listing = ownListAsync(ext, "Clean diff");
    auto own = co_await listing;
    if (alive.expired() || !isCurrent(generation)) co_return;
    // What is left to delete are own files whose names the partner's list lacks; a failed own
    // listing deletes nothing.
    partnerLists[ext] = own ? own->filenameDifference(partnerLists[ext]) : FileInfoList{};
  }
}

Task<void> WsHandler::cleanFilesAsync() {
  std::weak_ptr<WsHandler*> alive = self_;
  for (auto ext : {kM3u, kM4a, kMp3}) {
    const FileInfoList& list = partnerLists[std::string(ext)];
    if (list.empty()) continue;
    // One directory serves the whole kind, taken from its first file's name.
    const std::string dir = dirFor(list.files.front().filename);
    std::vector<std::string> paths;
    std::string shown;
    for (const auto& f : list.files) {
      paths.push_back(dir + "/" + f.filename);
      shown += (shown.empty() ? "" : ", ") + paths.back();
    }
    logger().trace("Deleting files: [" + shown + "]");
    auto deleting = runInBackground([paths]() { return deleteFiles(paths); });
    auto failed = co_await deleting;
    if (alive.expired()) co_return;
    for (const auto& f : failed) {
      logger().error("Not deleted: " + f.path + " (" + f.reason + ")");
      // The shown name is the path after "dir/", e.g. "music/a.mp3" with dir "music" shows
      // "a.mp3".
      addError(lang().File_system_error + ": " + displayText(f.path.substr(dir.size() + 1)));
    }
  }
}

}  // namespace tw
