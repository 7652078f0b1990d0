#pragma once
// Decodes list pictures off the UI thread. A row asks for its picture while
// it is drawn: a cached one comes back at once; otherwise the row draws its
// placeholder and is told to redraw when the picture is ready. The newest
// requests (the rows on screen now) are decoded first, and requests that
// scrolled far out of sight are dropped.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "library/cache/thumbnail_cache.h"

namespace tw::ui {

class ThumbnailLoader {
 public:
  static constexpr std::size_t kMaxQueued = 96;

  explicit ThumbnailLoader(ThumbnailCache& cache);
  ~ThumbnailLoader();
  ThumbnailLoader(const ThumbnailLoader&) = delete;
  ThumbnailLoader& operator=(const ThumbnailLoader&) = delete;

  // The picture if decoded (null: it does not decode or is pending);
  // `onReady` runs on the main loop when a pending one is done.
  Pixbuf request(const std::string& key, const PictureRef& picture, int size,
                 std::function<void()> onReady);

 private:
  struct Job {
    std::string key;
    PictureRef picture;
    int size;
  };
  // Shared with the job on the workers and with results on their way.
  struct Shared {
    std::mutex mutex;
    std::deque<Job> jobs;   // newest at the back
    bool draining = false;  // a job on the workers is taking from `jobs`
    bool stop = false;
    bool alive = true;  // main-loop side only
  };
  class DrainJob;
  void onDecoded(const Job& job, Pixbuf pixbuf);

  ThumbnailCache& cache_;
  std::shared_ptr<Shared> shared_;
  std::map<std::string, std::vector<std::function<void()>>> waiters_;
};

}  // namespace tw::ui
