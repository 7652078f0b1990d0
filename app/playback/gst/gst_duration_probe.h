#pragma once
// Durations for files whose headers gave none: the engine looks at the file
// in a helper process of its own (see duration_probe_child.h), so a file
// that crashes or hangs a demuxer costs that process only, and the time
// limit holds because the helper is killed when it passes. The helper stays
// for the next file while the files keep coming. Fits
// MusicFolderLoader::DurationProbe:
//   loader.setDurationProbe([&probe](std::string p) { return probe.probeAsync(std::move(p)); });

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "core/async/task.h"

namespace tw {

class HelperProcess;

class GstDurationProbe {
 public:
  static constexpr std::chrono::milliseconds kDefaultLimit{10'000};

  // `program` defaults to the helper installed beside the library.
  explicit GstDurationProbe(std::chrono::milliseconds limit = kDefaultLimit,
                            std::string program = {});

  // The duration of the file at `path`; MP3s are measured from their frames
  // when the engine could only estimate. Nothing when the engine cannot tell;
  // fails with the reason when the file cannot be read or decoded, or when
  // the helper crashes or passes the time limit.
  Task<std::optional<std::chrono::microseconds>> probeAsync(std::string path);

  std::chrono::milliseconds limit() const { return limit_; }
  // The helper's process id while it runs, else 0.
  int helperPid() const;

 private:
  std::chrono::milliseconds limit_;
  // Shared with the workers, which may outlive this object.
  std::shared_ptr<HelperProcess> helper_;
};

}  // namespace tw
