/*
 * Keeps the queue's bookkeeping: a vector of shared tracks, a current index that is -1 when
 * nothing is current, a repeat mode and a change counter. Every index change goes through setIdx,
 * so the index callback fires. Operations that shift items move the index so that it keeps
 * pointing at the same track. Whole-list edits bump the change counter, while removeAt and
 * removeRange leave that to their callers. Shuffling uses the queue's own Mersenne Twister engine.
 */
#include "playback/playback_queue.h"

#include <algorithm>
#include <stdexcept>

#include "core/log/logger.h"

namespace tw {

namespace {

Logger& queueLogger() {
  static Logger logger("PlaybackQueue: ");
  return logger;
}

// A hole in the list would break every later lookup; refuse it up front.
void requireTracks(std::string_view operation, const PlaybackQueue::Items& tracks) {
  for (const auto& t : tracks)
    if (!t) throw std::invalid_argument("PlaybackQueue." + std::string(operation) + ": null track");
}

}  // namespace

std::string_view toString(RepeatState state) {
  switch (state) {
    case RepeatState::norepeat:
      return "norepeat";
    case RepeatState::repeatOne:
      return "repeatOne";
    case RepeatState::repeatAll:
      return "repeatAll";
  }
  // Reached only for a value outside the three enumerators, such as one cast from an integer.
  return "?";
}

std::ostream& operator<<(std::ostream& out, RepeatState state) {
  return out << toString(state);
}

PlaybackQueue::PlaybackQueue() : engine_(std::random_device{}()) {}

PlaybackQueue::PlaybackQueue(std::mt19937::result_type seed) : engine_(seed) {}

void PlaybackQueue::setItems(Items items) {
  requireTracks("setItems", items);
  items_ = std::move(items);
  // The index is not checked here: after a shorter list it may point past the end until the caller
  // sets it.
  ++changeCounter_;
}

std::shared_ptr<MusicItem> PlaybackQueue::getCurrentMusicItem() const {
  if (!hasValidIndex())
    throw std::out_of_range("PlaybackQueue: no current track (index " +
                            std::to_string(currentIdx_) + ", length " + std::to_string(length()) +
                            ")");
  return items_[currentIdx_];
}

void PlaybackQueue::setCurrIdx(int index) {
  if (index < -1 || index >= length())
    throw std::out_of_range("PlaybackQueue.setCurrIdx: index " + std::to_string(index) +
                            " is outside a queue of " + std::to_string(length()));
  setIdx(index);
}

void PlaybackQueue::setIdx(int index) {
  currentIdx_ = index;
  if (onIndexChange_) onIndexChange_(index);
}

void PlaybackQueue::checkIndex(std::string_view operation, int index) const {
  if (index < 0 || index >= length())
    throw std::out_of_range("PlaybackQueue." + std::string(operation) + ": index " +
                            std::to_string(index) + " is outside a queue of " +
                            std::to_string(length()));
}

void PlaybackQueue::insertAt(int position, const Items& tracks) {
  // Keeps the insertion inside [begin, end]: position 7 in a queue of 5 inserts at 5, and position
  // -1 inserts at 0.
  const int clamped = std::clamp(position, 0, length());
  items_.insert(items_.begin() + clamped, tracks.begin(), tracks.end());
}

void PlaybackQueue::addAll(const Items& tracks) {
  requireTracks("addAll", tracks);
  items_.insert(items_.end(), tracks.begin(), tracks.end());
  ++changeCounter_;
}

void PlaybackQueue::addAllNext(const Items& tracks) {
  requireTracks("addAllNext", tracks);
  if (currentIdx_ < -1 || currentIdx_ > length() - 1)
    queueLogger().warn("addAllNext: queue._currentIdx=\"" + std::to_string(currentIdx_) +
                       "\" is out of bounds");
  // With no current track (-1) this inserts at 0. The index is not moved, so the current track
  // keeps its index and the new tracks follow it.
  insertAt(currentIdx_ + 1, tracks);
  ++changeCounter_;
}

void PlaybackQueue::insertAll(int position, const Items& tracks) {
  requireTracks("insertAll", tracks);
  if (currentIdx_ < -1 || currentIdx_ > length() - 1)
    queueLogger().warn("insertAll: queue._currentIdx=\"" + std::to_string(currentIdx_) +
                       " is out of bounds");
  const int at = std::clamp(position, 0, length());
  if (at != position)
    queueLogger().warn("insertAll: position " + std::to_string(position) +
                       " is outside the queue, inserting at " + std::to_string(at));
  insertAt(at, tracks);
  // The current track moved along with everything after the insertion point.
  if (hasValidIndex() && at <= currentIdx_ && !tracks.empty())
    setIdx(currentIdx_ + static_cast<int>(tracks.size()));
  ++changeCounter_;
}

void PlaybackQueue::clear() {
  // With no valid current track everything goes, and the callback fires only if the index was not
  // already -1.
  if (!hasValidIndex()) {
    items_.clear();
    if (currentIdx_ != -1) setIdx(-1);
  } else {
    auto current = items_[currentIdx_];
    items_.assign(1, std::move(current));
    setIdx(0);
  }
  ++changeCounter_;
}

void PlaybackQueue::removeAt(int index) {
  checkIndex("removeAt", index);
  // Each item removed before the current one moves the current index down by one.
  if (index < currentIdx_) setIdx(currentIdx_ - 1);
  // Removing the current track: the following one becomes current, or the
  // previous one when it was the last.
  if (index == currentIdx_ && currentIdx_ == length() - 1 && length() > 1) setIdx(currentIdx_ - 1);
  items_.erase(items_.begin() + index);
  if (items_.empty()) setIdx(-1);
}

void PlaybackQueue::removeRange(int start, int end) {
  if (start < 0 || start > end || end > length())
    throw std::out_of_range("PlaybackQueue.removeRange: [" + std::to_string(start) + ", " +
                            std::to_string(end) + ") is outside a queue of " +
                            std::to_string(length()));
  items_.erase(items_.begin() + start, items_.begin() + end);
}

void PlaybackQueue::removeSourceItems(const std::string& sourceId) {
  // From the end, so the indexes still to visit do not move.
  for (int i = length() - 1; i >= 0; --i)
    if (items_[i]->sourceId() == sourceId) removeAt(i);
  // Bumped once for the whole batch, since removeAt leaves the counter alone.
  ++changeCounter_;
}

void PlaybackQueue::moveElement(int from, int to) {
  checkIndex("moveElement", from);
  if (to < 0 || to > length())
    throw std::out_of_range("PlaybackQueue.moveElement: target " + std::to_string(to) +
                            " is outside a queue of " + std::to_string(length()));
  auto item = items_[from];
  items_.erase(items_.begin() + from);
  // Erasing first moves later positions down, so a forward target drops by one: moving 1 to 4 in
  // five items puts the item at index 3.
  if (from < to) --to;
  items_.insert(items_.begin() + to, std::move(item));

  // E.g. current 2, moving 4 to 1: c lies in [1, 4), so the index becomes 3 and still names the
  // same track.
  const int c = currentIdx_;
  if (from == c)
    setIdx(to);
  else if (to <= c && c < from)
    setIdx(c + 1);
  else if (from < c && c <= to)
    setIdx(c - 1);
  ++changeCounter_;
}

void PlaybackQueue::setAt(int index, const MusicItem& track) {
  checkIndex("setAt", index);
  items_[index]->set(track);
  ++changeCounter_;
}

void PlaybackQueue::shuffle() {
  if (!items_.empty()) {
    // The queue's own engine drives the shuffle, so a fixed seed from the constructor gives the
    // same order each time.
    std::shuffle(items_.begin(), items_.end(), engine_);
    setIdx(0);
  }
  ++changeCounter_;
}

void PlaybackQueue::toggleRepeat() {
  switch (repeat_) {
    case RepeatState::norepeat:
      repeat_ = RepeatState::repeatAll;
      break;
    case RepeatState::repeatAll:
      repeat_ = RepeatState::repeatOne;
      break;
    case RepeatState::repeatOne:
      repeat_ = RepeatState::norepeat;
      break;
  }
}

bool PlaybackQueue::canNext() const {
  if (items_.empty()) return false;
  const int n = currentIdx_ + 1;
  // With current -1 the next index is 0, so a non-empty queue can always start. At the last track
  // only repeatAll allows a next one.
  return (n >= 0 && n < length()) || repeat_ == RepeatState::repeatAll;
}

bool PlaybackQueue::canPrev() const {
  if (items_.empty()) return false;
  const int p = currentIdx_ - 1;
  // From index 0 or -1 there is no previous track unless repeatAll wraps to the end.
  return (p >= 0 && p < length()) || repeat_ == RepeatState::repeatAll;
}

bool PlaybackQueue::next() {
  if (!canNext()) return false;
  int n = currentIdx_ + 1;
  // Only reachable with repeatAll: wrap around to the first track.
  if (n < 0 || n >= length()) n = 0;
  setIdx(n);
  return true;
}

bool PlaybackQueue::prev() {
  if (!canPrev()) return false;
  int p = currentIdx_ - 1;
  // Only reachable with repeatAll: wrap around to the last track.
  if (p < 0 || p >= length()) p = length() - 1;
  setIdx(p);
  return true;
}

bool PlaybackQueue::proceed() {
  // repeatOne keeps the index and only reports whether there is a track to play again.
  if (repeat_ == RepeatState::repeatOne) return hasValidIndex();
  return next();
}

std::shared_ptr<MusicItem> PlaybackQueue::findMusicItem(std::string_view id) const {
  auto it = std::find_if(items_.begin(), items_.end(),
                         [&](const auto& item) { return item->id() == id; });
  return it == items_.end() ? nullptr : *it;
}

}  // namespace tw
