/*
 * Forwards queue and play commands to the playback controller, calling the queue-replaced callback
 * after each command that loads a new list.
 */
#include "state/play_commands.h"

#include "playback/playback.h"

namespace tw {

PlayCommands::PlayCommands(Playback& playback, std::function<void()> onQueueReplaced)
    : playback_(playback), onQueueReplaced_(std::move(onQueueReplaced)) {}

void PlayCommands::addToQueue(Tracks tracks) {
  playback_.addAll_n(tracks);
}

void PlayCommands::playNext(Tracks tracks) {
  playback_.addAllNext_n(tracks);
}

Task<bool> PlayCommands::removeFromQueue(std::vector<int> indexes) {
  auto removing = playback_.removeItemsFromQueue(std::move(indexes));
  co_return co_await removing;
}

Task<void> PlayCommands::shuffleQueue() {
  auto shuffling = playback_.shuffle();
  co_await shuffling;
}

void PlayCommands::clearQueue() {
  playback_.clearQueue_n();
}

Task<void> PlayCommands::playTracksAsync(Tracks tracks, int position) {
  playback_.load(std::move(tracks));
  // Runs once the new list is loaded but before playing starts.
  if (onQueueReplaced_) onQueueReplaced_();
  auto playing = playback_.playByIdx_n(position);
  co_await playing;
}

Task<void> PlayCommands::shuffleTracksAsync(Tracks tracks) {
  playback_.load(std::move(tracks));
  auto shuffling = playback_.shuffle();
  co_await shuffling;
  // Unlike playTracksAsync, this waits for the shuffle to finish, so the callback sees the
  // shuffled order.
  if (onQueueReplaced_) onQueueReplaced_();
}

}  // namespace tw
