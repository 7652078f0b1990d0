#pragma once
// Where the lyrics view gets lyrics from; lyrics plugins implement it.

#include <memory>
#include <optional>

#include "core/async/task.h"
#include "playback/lyrics/lyrics.h"

namespace tw {

class MusicItem;

class LyricsProvider {
 public:
  virtual ~LyricsProvider() = default;
  // Nothing when the provider has no lyrics for the track; a failure is an
  // error (the view logs it and shows no lyrics).
  virtual Task<std::optional<LyricsObj>> getLyricsAsync(std::shared_ptr<MusicItem> track) = 0;
};

}  // namespace tw
