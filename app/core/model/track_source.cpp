/*
 * ByteStream keeps pushed bytes in a list until connect() replays them, in order, to the sink.
 * After close(), flush and connect do nothing and push answers kClosed.
 */
#include "core/model/track_source.h"

namespace tw {

int ByteStream::push(std::string bytes) {
  if (closed_) return kClosed;
  // Once connected, bytes skip the list and the engine's answer goes back to the caller unchanged.
  if (sink_.push) return sink_.push(std::move(bytes));
  waiting_.push_back(std::move(bytes));
  return 0;
}

void ByteStream::flush() {
  if (closed_) return;
  waiting_.clear();
  if (sink_.flush) sink_.flush();
}

void ByteStream::connect(Sink sink) {
  if (closed_) return;
  sink_ = std::move(sink);
  auto waiting = std::move(waiting_);
  waiting_.clear();
  for (auto& bytes : waiting) sink_.push(std::move(bytes));
}

void ByteStream::close() {
  closed_ = true;
  sink_ = {};
  waiting_.clear();
}

std::size_t ByteStream::waitingBytes() const {
  std::size_t total = 0;
  for (const auto& bytes : waiting_) total += bytes.size();
  return total;
}

}  // namespace tw
