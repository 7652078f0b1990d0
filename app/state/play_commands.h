#pragma once
// The commands that decide what plays and what the queue holds, for screens,
// key bindings and sources alike. They reach the playback controller and the
// application state only, never a widget, so they are tested without a
// display.

#include <functional>
#include <memory>
#include <vector>

#include "core/async/task.h"
#include "core/model/item.h"
#include "library/queue_commands.h"

namespace tw {

class Playback;

class PlayCommands : public QueueCommands {
 public:
  // `onQueueReplaced` runs whenever a command puts a new list into the queue
  // (the queue list then scrolls back to the playing track).
  PlayCommands(Playback& playback, std::function<void()> onQueueReplaced);

  // QueueCommands.
  void addToQueue(Tracks tracks) override;
  void playNext(Tracks tracks) override;
  Task<bool> removeFromQueue(std::vector<int> indexes) override;
  Task<void> shuffleQueue() override;

  void clearQueue();
  // The tracks become the queue and the one at `position` plays.
  Task<void> playTracksAsync(Tracks tracks, int position);
  // The tracks become the queue, shuffled, and the first plays.
  Task<void> shuffleTracksAsync(Tracks tracks);

 private:
  Playback& playback_;
  std::function<void()> onQueueReplaced_;
};

}  // namespace tw
