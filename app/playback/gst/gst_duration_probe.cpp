/*
 * Runs each duration query on a background worker, which asks the shared helper process about the
 * path within the time limit and parses its one-line answer. Failures from either step are
 * rethrown as std::runtime_error whose text starts with the path, so the awaiting caller sees
 * which file failed.
 */
#include "playback/gst/gst_duration_probe.h"

#include <stdexcept>

#include "core/assets.h"
#include "core/async/main_loop.h"
#include "core/utils/helper_process.h"
#include "playback/gst/duration_probe_child.h"

namespace tw {

GstDurationProbe::GstDurationProbe(std::chrono::milliseconds limit, std::string program)
    : limit_(limit),
      helper_(std::make_shared<HelperProcess>(std::vector<std::string>{
          program.empty() ? helperProgramPath(kDurationProbeProgram) : std::move(program)})) {}

int GstDurationProbe::helperPid() const {
  return helper_->pid();
}

Task<std::optional<std::chrono::microseconds>> GstDurationProbe::probeAsync(std::string path) {
  auto probing = runInBackground([helper = helper_, limit = limit_, path] {
    const std::string prefix = "Could not read the duration of \"" + path + "\": ";
    std::string answer;
    try {
      answer = helper->ask(path, limit);
    } catch (const HelperError& e) {
      throw std::runtime_error(prefix + "the probe " + e.what());
    }
    try {
      // A parse failure keeps its own text after the prefix; exceptions of other types are not
      // caught and pass through unchanged.
      return parseDurationProbeLine(answer);
    } catch (const std::runtime_error& e) {
      throw std::runtime_error(prefix + e.what());
    }
  });
  co_return co_await probing;
}

}  // namespace tw
