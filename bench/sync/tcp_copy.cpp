// The baseline of the sync benchmark: the same files copied over a plain TCP
// connection (read, send, write; optionally flushed to disk like a received
// sync file), with no framing, masking or checks.
//
//   bench_tcp_copy receive PORT OUTDIR [--fsync]   prints "<bytes> <seconds> <cpu seconds>"
//   bench_tcp_copy send HOST PORT DIR

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
// Copies files over a plain TCP connection as a baseline for the sync benchmark. The sender writes
// a record for each regular file in DIR, sorted by name: a 16-bit name length, the name, a 64-bit
// size, then the bytes. The receiver accepts one connection, writes each record to OUTDIR/name,
// and stops when no further name length arrives. It then prints the byte total, the wall seconds
// and the CPU seconds. The integers go in host byte order, so both ends need the same endianness.
// Files move in chunks of kChunk (1 MiB).
constexpr std::size_t kChunk = 1 << 20;

// read may return fewer bytes than asked, so this loops. It gives false on end of stream (0) or on
// an error.
bool readAll(int fd, void* buf, std::size_t n) {
  auto* p = static_cast<char*>(buf);
  while (n > 0) {
    ssize_t got = read(fd, p, n);
    if (got <= 0) return false;
    p += got;
    n -= static_cast<std::size_t>(got);
  }
  return true;
}

// write may accept only part of the buffer, so this loops until all n bytes are out.
bool writeAll(int fd, const void* buf, std::size_t n) {
  const auto* p = static_cast<const char*>(buf);
  while (n > 0) {
    ssize_t put = write(fd, p, n);
    if (put <= 0) return false;
    p += put;
    n -= static_cast<std::size_t>(put);
  }
  return true;
}

int receive(int port, const std::string& outDir, bool sync) {
  int listener = socket(AF_INET, SOCK_STREAM, 0);
  int one = 1;
  // SO_REUSEADDR lets a rerun bind the port while the last run's connection is still closing.
  setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_port = htons(static_cast<std::uint16_t>(port));
  if (bind(listener, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 || listen(listener, 1) != 0)
    return 1;
  // Flushed at once so that a script reading standard output knows it can start the sender.
  std::printf("listening\n");
  std::fflush(stdout);
  int fd = accept(listener, nullptr, nullptr);
  // Timing starts after accept, so the wait for the sender is not counted.
  const auto start = std::chrono::steady_clock::now();
  std::vector<char> buffer(kChunk);
  std::uint64_t total = 0;
  for (;;) {
    std::uint16_t nameLength = 0;
    // Failing here is the normal end, after the sender's close. A failure inside a record returns
    // 1 instead.
    if (!readAll(fd, &nameLength, sizeof nameLength)) break;
    std::string name(nameLength, '\0');
    std::uint64_t size = 0;
    if (!readAll(fd, name.data(), nameLength) || !readAll(fd, &size, sizeof size)) return 1;
    int out = open((outDir + "/" + name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    for (std::uint64_t left = size; left > 0;) {
      // A 2.5 MiB file is read and written as 1 MiB, 1 MiB and 0.5 MiB.
      const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(left, kChunk));
      if (!readAll(fd, buffer.data(), n) || !writeAll(out, buffer.data(), n)) return 1;
      left -= n;
    }
    if (sync) fsync(out);
    close(out);
    total += size;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // User plus system time of the whole process, e.g. 0.4 s + 0.2 s gives 0.6.
  const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  std::printf("%llu %.6f %.6f\n", static_cast<unsigned long long>(total), seconds, cpu);
  return 0;
}

int send(const std::string& host, int port, const std::string& dir) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<std::uint16_t>(port));
  inet_pton(AF_INET, host.c_str(), &to.sin_addr);
  if (connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) return 1;
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file()) files.push_back(e.path());
  // Sorting fixes the send order from run to run.
  std::sort(files.begin(), files.end());
  std::vector<char> buffer(kChunk);
  for (const auto& path : files) {
    const std::string name = path.filename().string();
    const auto nameLength = static_cast<std::uint16_t>(name.size());
    const std::uint64_t size = fs::file_size(path);
    writeAll(fd, &nameLength, sizeof nameLength);
    writeAll(fd, name.data(), name.size());
    writeAll(fd, &size, sizeof size);
    int in = open(path.c_str(), O_RDONLY);
    for (ssize_t n; (n = read(in, buffer.data(), buffer.size())) > 0;)
      writeAll(fd, buffer.data(), static_cast<std::size_t>(n));
    close(in);
  }
  // Closing ends the stream, which makes the receiver's next name-length read fail and its totals
  // print.
  close(fd);
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // "--fsync" counts only as the fourth argument. Any other form prints the usage and returns 2.
  if (args.size() >= 3 && args[0] == "receive")
    return receive(std::stoi(args[1]), args[2], args.size() > 3 && args[3] == "--fsync");
  if (args.size() == 4 && args[0] == "send") return send(args[1], std::stoi(args[2]), args[3]);
  std::fprintf(stderr,
               "usage: bench_tcp_copy receive PORT OUTDIR [--fsync] | send HOST PORT DIR\n");
  return 2;
}
