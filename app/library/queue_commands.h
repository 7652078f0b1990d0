#pragma once
// What a source's actions may do with the play queue ("Add to queue" on an
// album, deleting a queued file, the shuffle button of a page). The
// application state implements it over the playback controller, which
// sources never reach themselves.

#include <memory>
#include <vector>

#include "core/async/task.h"
#include "core/model/item.h"

namespace tw {

class QueueCommands {
 public:
  using Tracks = std::vector<std::shared_ptr<MusicItem>>;

  virtual ~QueueCommands() = default;

  virtual void addToQueue(Tracks tracks) = 0;
  virtual void playNext(Tracks tracks) = 0;
  // Indexes of the queue, from the highest to the lowest; true while tracks
  // remain.
  virtual Task<bool> removeFromQueue(std::vector<int> indexes) = 0;
  // Shuffles the queue and plays its new first track.
  virtual Task<void> shuffleQueue() = 0;
};

}  // namespace tw
