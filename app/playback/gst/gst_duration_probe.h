#pragma once
// Durations for files whose headers gave none: a second engine instance that
// only looks at files and never plays. Fits MusicFolderLoader::DurationProbe:
//   loader.setDurationProbe([&probe](std::string p) { return probe.probeAsync(std::move(p)); });

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "core/async/task.h"

namespace tw {

class GstDurationProbe {
 public:
  // Initialises the engine when needed; throws std::runtime_error when the
  // discoverer cannot be made.
  GstDurationProbe();
  ~GstDurationProbe();
  GstDurationProbe(const GstDurationProbe&) = delete;
  GstDurationProbe& operator=(const GstDurationProbe&) = delete;

  // The duration of the file at `path`, found off the main loop (one file at
  // a time); MP3s are measured from their frames when the engine could only
  // estimate. Nothing when the engine cannot tell; fails with the engine's
  // reason when the file cannot be read or decoded.
  Task<std::optional<std::chrono::microseconds>> probeAsync(std::string path);

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace tw
