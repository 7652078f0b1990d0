#pragma once
// The ordered list of tracks the player goes through, the current index and
// the repeat mode. Pure bookkeeping: it never starts or stops sound; the
// playback controller changes it and then plays whatever became current.

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/item.h"

namespace tw {

enum class RepeatState { norepeat, repeatOne, repeatAll };

std::string_view toString(RepeatState state);
std::ostream& operator<<(std::ostream& out, RepeatState state);

class PlaybackQueue {
 public:
  using Items = std::vector<std::shared_ptr<MusicItem>>;

  // Operations that take tracks throw std::invalid_argument for a null one.

  // Shuffles with an engine seeded from std::random_device.
  PlaybackQueue();
  // A fixed seed, for reproducible shuffles.
  explicit PlaybackQueue(std::mt19937::result_type seed);

  const Items& items() const { return items_; }
  int length() const { return static_cast<int>(items_.size()); }
  // Replaces the list as a whole (loading a list to play). The current index
  // is left alone: the caller sets it next.
  void setItems(Items items);

  // -1 when there is no current track.
  int currentIdx() const { return currentIdx_; }
  RepeatState repeatState() const { return repeat_; }
  void setRepeatState(RepeatState state) { repeat_ = state; }
  // Grows whenever the items change as a whole; lists redraw when it moves.
  int changeCounter() const { return changeCounter_; }
  // For callers that change the items in several steps and count them once.
  void markChanged() { ++changeCounter_; }
  // Called with the new index every time it is set, -1 when invalidated.
  void setOnIndexChange(std::function<void(int)> callback) { onIndexChange_ = std::move(callback); }

  // items[currentIdx]; throws std::out_of_range without a valid index.
  std::shared_ptr<MusicItem> getCurrentMusicItem() const;
  bool hasValidIndex() const { return currentIdx_ >= 0 && currentIdx_ < length(); }
  bool isEmpty() const { return items_.empty(); }

  // Throws std::out_of_range unless -1 <= index < length.
  void setCurrIdx(int index);

  void addAll(const Items& tracks);
  // Right after the current track; at the start when there is none.
  void addAllNext(const Items& tracks);
  // The position is clamped to the list.
  void insertAll(int position, const Items& tracks);
  // Keeps only the current track (index 0), or empties the queue when there
  // is none, so clearing never stops what is playing.
  void clear();
  // Leaves the change counter alone: callers bump it once per batch.
  // Throws std::out_of_range for an index outside the list.
  void removeAt(int index);
  // Removes start <= i < end; index and counter unchanged.
  void removeRange(int start, int end);
  void removeSourceItems(const std::string& sourceId);
  // `to` counts positions before the move (0..length), as a drag-and-drop
  // list reports them.
  void moveElement(int from, int to);
  // The item at `index` takes over the fields of `track` and stays the same
  // object.
  void setAt(int index, const MusicItem& track);
  // Every item, the current one included, in random order; index 0 becomes
  // current.
  void shuffle();
  // norepeat -> repeatAll -> repeatOne -> norepeat.
  void toggleRepeat();

  bool canNext() const;
  bool canPrev() const;
  bool next();
  bool prev();
  // A track ended: repeatOne stays on it, anything else is next().
  bool proceed();

  // The first item with that id; null when there is none.
  std::shared_ptr<MusicItem> findMusicItem(std::string_view id) const;

 private:
  void setIdx(int index);
  void checkIndex(std::string_view operation, int index) const;
  void insertAt(int position, const Items& tracks);

  Items items_;
  int currentIdx_ = -1;
  RepeatState repeat_ = RepeatState::norepeat;
  int changeCounter_ = 0;
  std::function<void(int)> onIndexChange_;
  std::mt19937 engine_;
};

}  // namespace tw
