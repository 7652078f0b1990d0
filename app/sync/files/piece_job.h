#pragma once
// The job that moves a transfer's pieces between the main loop and the disk.

#include <functional>

namespace tw {

// Runs `run` on the program's workers, or `cancelled` instead when they shut
// down before it started, so that nobody waits for it for ever.
void submitPieceJob(std::function<void()> run, std::function<void()> cancelled);

}  // namespace tw
