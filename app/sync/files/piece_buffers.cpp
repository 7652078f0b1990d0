/*
 * Keeps a small mutex-guarded pool of piece-sized string buffers. takePieceBuffer pops a spare or
 * reserves a new one; givePieceBuffer clears a returned buffer and keeps it while the pool has
 * room.
 */
#include "sync/files/piece_buffers.h"

#include <mutex>
#include <vector>

namespace tw {

namespace {
// Enough for a transfer in each direction with its pieces in flight.
constexpr std::size_t kMaxSpare = 8;

// Function-local statics are built on first use, so the pool depends on no start-up order.
std::mutex& spareMutex() {
  static std::mutex mutex;
  return mutex;
}

std::vector<std::string>& spare() {
  static std::vector<std::string> buffers;
  return buffers;
}
}  // namespace

std::string takePieceBuffer() {
  {
    std::lock_guard lock(spareMutex());
    if (!spare().empty()) {
      std::string buffer = std::move(spare().back());
      spare().pop_back();
      return buffer;
    }
  }
  std::string buffer;
  buffer.reserve(kPieceBufferBytes);
  return buffer;
}

void givePieceBuffer(std::string buffer) {
  // Buffers too small for a piece are dropped, so every pooled buffer already has room for a piece
  // plus its header.
  if (buffer.capacity() < kPieceBufferBytes) return;
  buffer.clear();
  std::lock_guard lock(spareMutex());
  if (spare().size() < kMaxSpare) spare().push_back(std::move(buffer));
}

}  // namespace tw
