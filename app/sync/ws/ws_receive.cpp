// WsHandler: what the partner sends, and the answers to its requests.

#include "core/async/main_loop.h"
#include "core/files/json_fast_parse.h"
#include "core/texts/lang.h"
#include "library/fs/files.h"
#include "sync/files/file_names.h"
#include "sync/wire/file_dto.h"
#include "sync/wire/limits.h"
#include "sync/ws/sync_texts.h"
#include "sync/ws/transaction_queues.h"
#include "sync/ws/ws_handler.h"

namespace tw {

namespace {
bool isSyncExtension(std::string_view ext) {
  // Only an exact match with one of the three extensions counts.
  for (auto known : kSyncExtensions)
    if (ext == known) return true;
  return false;
}

std::string versionOf(const Message& m) {
  auto it = m.header.find("version");
  // dump() gives JSON text, so a string version is shown in quotes; a missing one shows as null.
  return it == m.header.end() ? "null" : it->dump();
}
}  // namespace

BodyPlan WsHandler::planBody(const Json& header) {
  // The channel calls this with each header before reading the body. FILE_LIST and other small
  // types get only a size limit and no sink.
  const std::string type = header.value("type", "");
  if (type == msg::FILE_LIST) return BodyPlan{kMaxFileListBytes, {}};
  if (type != msg::FILE) return BodyPlan{kMaxSmallBodyBytes, {}};

  // Generation and connection are captured now, because the receiver's callbacks may run after
  // either has changed.
  const std::uint64_t generation = generation_;
  const std::uint64_t connection = connection_;
  std::weak_ptr<WsHandler*> weak = self_;
  // A FILE counts as requested only while a file request is outstanding. Otherwise the receiver
  // gets an empty target, and onFileReceived reports the file as not asked for.
  const bool requested = waitingAnswer_ && expectedFile_.has_value();
  FileReceiver::Target target;
  if (requested) {
    target.expectedName = *expectedFile_;
    target.dir = dirFor(target.expectedName);
    const bool playlist = syncExtensionOf(target.expectedName) == kM3u;
    // Only a playlist may replace one of ours, and only when the user chose
    // the partner's versions.
    target.replaceAllowed = playlist && priority == "partner";
    // The prefix comes from both folders and is given back to the entries of a received playlist.
    target.playlistPrefix =
        playlistPrefix(callbacks_.musicDirGetter ? callbacks_.musicDirGetter() : "",
                       callbacks_.playlistsDirGetter ? callbacks_.playlistsDirGetter() : "");
    logger().trace("Saving file: " + quotedName(target.expectedName));
  }
  const bool playlist = requested && syncExtensionOf(target.expectedName) == kM3u;
  auto sink = std::make_shared<FileReceiver>(
      std::move(target),
      [weak, generation] {
        if (auto self = weak.lock()) (*self)->onFileArrived(generation);
      },
      [weak, connection, generation, requested](const FileReceiver::Result& result) {
        if (auto self = weak.lock())
          (*self)->onFileReceived(connection, generation, requested, result);
      });
  // A requested playlist gets its own limit; every other FILE, unrequested ones included, gets the
  // record limit.
  return BodyPlan{playlist ? 1 + 255 + kMaxPlaylistBytes : kMaxFileRecordBytes, sink};
}

void WsHandler::listenHandler(Message message) {
  const std::string type = message.type();
  // A partner's START_SYNCING resets the priority and the lists received so far, then is
  // acknowledged with this side's version.
  if (type == msg::START_SYNCING) {
    logger().log("START_SYNCING.version=" + versionOf(message));
    isSyncing = true;
    priority = "none";
    receivedLists_.clear();
    notify(SyncNotify::start);
    Message ack = Message::ofType(msg::ACK_START_SYNCING);
    ack.header["version"] = std::string(msg::kVersion);
    send(ack);
  } else if (type == msg::ACK_START_SYNCING) {
    logger().log("ACK_START_SYNCING.version=" + versionOf(message));
    // Both acknowledgements advance this side's queue.
    continueQueue();
  } else if (type == msg::ACK) {
    continueQueue();
  } else if (type == msg::END_SYNCING) {
    // The ACK waits until all received files are saved, so the task runs detached.
    auto ending = onEndSyncingAsync();
    ending.detach();
  } else if (type == msg::PASS_TRANSACTIONS) {
    onPassTransactions(message);
  } else if (type == msg::GET_FILE_LIST) {
    auto answering = answerFileListAsync(message.text("target"));
    answering.detach();
  } else if (type == msg::FILE_LIST) {
    auto taking = onFileListAsync(std::move(message));
    taking.detach();
  } else if (type == msg::REQUEST_FILE) {
    notify(SyncNotify::setText, lang().Sending_files);
    notify(SyncNotify::setProgress, message.text("progress"));
    // Requests go to a queue that serves them one at a time.
    queueFileRequest(message.text("filename"));
  } else if (type == msg::ERROR) {
    onPartnerError(message);
  } else if (type == msg::PING) {
    // An answer to our own PING is not answered again, or two devices would
    // keep each other busy for ever.
    if (pingSent_)
      pingSent_ = false;
    else
      send(Message::ofType(msg::PING));
  } else {
    logger().trace("Ignored a message of type " + quotedName(type));
  }
}

// onDone completes the saves waiter with false, and a new mode or link changes generation_; either
// way no ACK follows.
Task<void> WsHandler::onEndSyncingAsync() {
  // The library is reloaded once every received file is in place.
  auto saved = awaitSavesAsync(generation_);
  if (!co_await saved) co_return;
  isSyncing = false;
  send(Message::ofType(msg::ACK));
  notify(SyncNotify::finish);
}

void WsHandler::onPassTransactions(const Message& message) {
  // Bounded like every header: refused steps are written to the log.
  Json steps;
  try {
    // A body that fails to parse is treated like one that is not a list.
    steps = parseJsonBounded(message.body);
  } catch (const std::exception&) {
    steps = nullptr;
  }
  if (!steps.is_array()) {
    logger().warn("Dropped PASS_TRANSACTIONS: its body is not a list of steps");
    return;
  }
  for (auto& header : steps) {
    if (!isPassableStep(header)) {
      logger().warn("Refused a step handed over by the partner: " +
                    header.dump(-1, ' ', false, Json::error_handler_t::replace));
      continue;
    }
    // Only the header of an accepted step is queued; the body stays empty.
    transactions.push_back(Message{header, {}});
  }
  // An unknown priority becomes "none". While a step waits for an answer, the handed-over steps
  // run after it instead of starting now.
  priority = knownPriority(message.text("priority"));
  if (!waitingAnswer_) pump();
}

void WsHandler::onPartnerError(const Message& message) {
  // A missing or malformed err object falls back to these defaults.
  std::string name = "UndefindException";
  std::optional<std::string> detail;
  auto err = message.header.find("err");
  if (err != message.header.end() && err->is_object()) {
    auto n = err->find("name");
    if (n != err->end() && n->is_string()) name = n->get<std::string>();
    auto m = err->find("message");
    if (m != err->end() && m->is_string()) detail = m->get<std::string>();
  }
  logger().error("Error from partner: " + displayText(name));
  addError(partnerErrorLine(name, detail));
  // An error received while a step waits counts as that step's answer: the expectations are
  // cleared and the queue moves on. Otherwise it is only reported.
  if (!waitingAnswer_) return;
  expectedList_.reset();
  expectedFile_.reset();
  continueQueue();
}

Task<void> WsHandler::onFileListAsync(Message message) {
  const std::string target = message.text("target");
  logger().trace("FILE_LIST: " + quotedName(target));
  // The list must be the very one the current step asked for.
  if (!waitingAnswer_ || expectedList_ != target) {
    logger().warn("Ignored a file list that was not asked for: " + quotedName(target));
    co_return;
  }
  const std::uint64_t generation = generation_;
  std::weak_ptr<WsHandler*> alive = self_;
  // A long list is decoded on a worker.
  auto decoding =
      runInBackground([body = std::move(message.body)]() { return FileInfoList::fromBytes(body); });
  std::optional<FileInfoList> list;
  try {
    // A decode failure is only logged here; `list` stays empty and is reported below.
    list = co_await decoding;
  } catch (const std::exception& e) {
    if (alive.expired()) co_return;
    logger().error("Refused the file list " + target + ": " + e.what());
  }
  if (alive.expired() || !isCurrent(generation)) co_return;
  // The expectation is checked again because a partner error may have answered the step during
  // decoding.
  if (!waitingAnswer_ || expectedList_ != target) co_return;  // answered otherwise meanwhile
  // Success stores the list and marks it received; failure adds an error line naming the target.
  // The queue continues either way.
  if (list) {
    partnerLists[target] = std::move(*list);
    receivedLists_.insert(target);
    logger().log("Downloading file list " + target);
  } else {
    addError(partnerErrorLine("UndefindException", std::nullopt) + ": " + target);
  }
  expectedList_.reset();
  continueQueue();
}

// The whole file is in: the next request goes out while it is flushed and named.
void WsHandler::onFileArrived(std::uint64_t generation) {
  // An arrival outside the current mode, or with no file expected, is not counted.
  if (!isCurrent(generation) || !waitingAnswer_ || !expectedFile_) return;
  ++pendingSaves_;
  expectedFile_.reset();
  // With kMaxPendingSaves = 4, the first four arrivals continue at once. The fifth sets
  // continueAfterSave_, and the queue resumes when onFileReceived brings the count back to 4.
  if (pendingSaves_ <= kMaxPendingSaves)
    continueQueue();
  else
    continueAfterSave_ = true;  // the disk is behind: the next request waits
}

void WsHandler::onFileReceived(std::uint64_t connection, std::uint64_t generation,
                               bool wasRequested, const FileReceiver::Result& result) {
  // Results from an older link are dropped; listen and onDone already reset the counter.
  if (connection != connection_) return;
  const std::string shown = quotedName(result.name);
  // An unrequested file is only reported and leaves the queue alone.
  if (!wasRequested) {
    logger().warn("Refused a file that was not asked for: " + shown);
    addError(lang().Unable_to_access_path + ": " + displayText(result.name));
    return;
  }
  if (result.refusedName) {
    logger().warn("Refused a file under another name than the one asked for: " + shown);
    addError(lang().Unable_to_access_path + ": " + displayText(result.name));
  } else if (result.error) {
    logger().error("Error while saving " + shown + ": " + result.detail);
    addError(*result.error == FileErrorKind::exists
                 ? fillPlaceholder(lang().phrase__file_exists, displayText(result.name))
                 : exceptionToText(errorName(*result.error)) + ": " + displayText(result.name));
  }
  // An arrived file already advanced the queue in onFileArrived, so only the counter is kept here.
  // It is guarded at zero because an arrival from an older mode was never counted.
  if (result.arrived) {
    // The queue went on when the content was in.
    if (pendingSaves_ > 0) --pendingSaves_;
    if (continueAfterSave_ && pendingSaves_ <= kMaxPendingSaves && isCurrent(generation)) {
      continueAfterSave_ = false;
      continueQueue();
    }
    // The last pending save wakes the onEndSyncingAsync waiter with true.
    if (pendingSaves_ == 0 && savesDone_) {
      auto done = std::move(*savesDone_);
      savesDone_.reset();
      done.complete(true);
    }
    return;
  }
  // The content never fully arrived: the file was refused or failed early, so this result is the
  // answer to the request.
  if (!isCurrent(generation)) return;
  expectedFile_.reset();
  continueQueue();
}

Task<void> WsHandler::answerFileListAsync(std::string target) {
  // Only the three known extensions are listed; any other target is answered with
  // UndefindException.
  if (!isSyncExtension(target)) {
    logger().error("Error during GET_FILE_LIST: no such list " + quotedName(target));
    addError(lang().Undefind_error);
    sendError("UndefindException", std::nullopt);
    co_return;
  }
  std::weak_ptr<WsHandler*> alive = self_;
  // The channel is compared after the await, so an answer is never sent on a newer link.
  auto channel = channel_;
  const std::string dir = dirFor(target);
  const std::string prefix =
      playlistPrefix(callbacks_.musicDirGetter ? callbacks_.musicDirGetter() : "",
                     callbacks_.playlistsDirGetter ? callbacks_.playlistsDirGetter() : "");
  auto listing = runInBackground(
      [dir, target, prefix]() { return listOwnFiles(dir, target, prefix).toBytes(); });
  std::string body;
  std::optional<std::string> failure;
  bool unreadable = false;
  try {
    body = co_await listing;
  } catch (const FetchDirectoryFilesException& e) {
    failure = e.what();
    unreadable = true;
  } catch (const std::exception& e) {
    failure = e.what();
  }
  if (alive.expired() || channel != channel_) co_return;
  if (failure) {
    logger().error("Error during GET_FILE_LIST: " + *failure);
    if (unreadable) {
      addError(lang().Unable_to_read_directory + ": " + target);
      // The target travels as the message, and the partner's partnerErrorLine shows it for this
      // name.
      sendError("FetchDirectoryFilesException", target);
    } else {
      addError(lang().Undefind_error);
      sendError("UndefindException", std::nullopt);
    }
    co_return;
  }
  Message answer = Message::ofType(msg::FILE_LIST);
  answer.header["target"] = target;
  answer.body = std::move(body);
  send(answer);
  logger().log("Uploading file list " + target);
}

// The partner's requests wait their turn: one file is read and sent at a time.
void WsHandler::queueFileRequest(std::string name) {
  fileRequests_.push_back(std::move(name));
  // While the loop below runs, new names just join the deque.
  if (servingRequests_) return;
  auto serving = serveFileRequestsAsync();
  serving.detach();
}

Task<void> WsHandler::serveFileRequestsAsync() {
  std::weak_ptr<WsHandler*> alive = self_;
  servingRequests_ = true;
  // Each answer is awaited before the next starts, so only one file is read and sent at a time.
  while (!fileRequests_.empty()) {
    std::string name = std::move(fileRequests_.front());
    fileRequests_.pop_front();
    auto answering = answerFileRequestAsync(std::move(name));
    co_await answering;
    // After destruction the loop returns without touching any member.
    if (alive.expired()) co_return;
  }
  servingRequests_ = false;
}

Task<void> WsHandler::answerFileRequestAsync(std::string name) {
  logger().trace("Sending file: " + quotedName(name));
  // A name that fails isSyncableName is answered with PathNotFoundException and the name itself.
  if (!isSyncableName(name)) {
    logger().error("Error during REQUEST_FILE: refused the name " + quotedName(name));
    logger().error("PathNotFoundException");
    addError(lang().Path_not_found + ": " + displayText(name));
    sendError("PathNotFoundException", name);
    co_return;
  }
  std::weak_ptr<WsHandler*> alive = self_;
  auto channel = channel_;
  if (!channel) co_return;
  const std::string path = dirFor(name) + "/" + name;
  std::optional<FileErrorKind> failure;
  std::string detail;
  // A playlist is read normalised with the prefix on a worker and sent as a FileDTO body. Any
  // other file is opened on a worker and streamed with sendFileAsync behind the record prefix.
  if (syncExtensionOf(name) == kM3u) {
    const std::string prefix =
        playlistPrefix(callbacks_.musicDirGetter ? callbacks_.musicDirGetter() : "",
                       callbacks_.playlistsDirGetter ? callbacks_.playlistsDirGetter() : "");
    auto reading = runInBackground([path, prefix, name]() {
      return FileDTO{name, readNormalisedPlaylist(path, prefix, true)}.toBytes();
    });
    try {
      Message file = Message::ofType(msg::FILE);
      file.body = co_await reading;
      if (alive.expired() || channel != channel_) co_return;
      auto sending = sendAsync(std::move(file));
      co_await sending;
      co_return;
    } catch (const FileError& e) {
      failure = e.kind();
      detail = e.what();
    } catch (const std::exception& e) {
      detail = e.what();
    }
  } else {
    auto opening = runInBackground([path]() { return openForSending(path); });
    try {
      OpenedFile file = co_await opening;
      if (alive.expired() || channel != channel_) co_return;
      Json header = Json::object();
      header["type"] = std::string(msg::FILE);
      auto sending = channel->sendFileAsync(std::move(header), fileRecordPrefix(name), file);
      // A failed stream is only logged; the partner gets no ERROR.
      if (!co_await sending) {
        if (!alive.expired()) logger().error("Exception in _send(): the file was not sent");
      }
      co_return;
    } catch (const FileError& e) {
      failure = e.kind();
      detail = e.what();
    } catch (const std::exception& e) {
      detail = e.what();
    }
  }
  // Reached only through an exception from reading or opening.
  if (alive.expired() || channel != channel_) co_return;
  logger().error("Error during REQUEST_FILE: " + detail);
  const std::string_view errName = failure ? errorName(*failure) : "UndefindException";
  logger().error(std::string(errName));
  // Access and not-found errors name the file to the partner. Other FileError kinds become
  // FileSystemException, and anything else becomes UndefindException.
  if (failure == FileErrorKind::accessDenied || failure == FileErrorKind::notFound) {
    addError(exceptionToText(errName) + ": " + displayText(name));
    sendError(errName, name);
  } else if (failure) {
    addError(lang().File_system_error);
    sendError("FileSystemException", std::nullopt);
  } else {
    addError(lang().Undefind_error);
    sendError("UndefindException", std::nullopt);
  }
}

}  // namespace tw
