#pragma once
// A private D-Bus session bus for one test (a dbus-daemon of its own, so tests
// neither see nor disturb the desktop's players), a client connection to it,
// and running a bus client program while this process keeps serving.

#include <gio/gio.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tw::test {

struct VariantUnref {
  void operator()(GVariant* v) const { g_variant_unref(v); }
};
using VariantPtr = std::unique_ptr<GVariant, VariantUnref>;

class SessionBus {
 public:
  // Starts the daemon and points DBUS_SESSION_BUS_ADDRESS at it. Throws
  // std::runtime_error when it cannot start.
  SessionBus();
  // Stops the daemon and puts the variable back as it was.
  ~SessionBus();
  SessionBus(const SessionBus&) = delete;
  SessionBus& operator=(const SessionBus&) = delete;

  const std::string& address() const { return address_; }

 private:
  GPid pid_ = 0;
  std::string address_;
  std::optional<std::string> previousAddress_;
};

// A connection of the test's own. Every wait drives the GLib main context, so
// objects this process serves answer meanwhile.
class BusClient {
 public:
  struct Signal {
    std::string interface;
    std::string name;
    VariantPtr parameters;
  };

  explicit BusClient(const std::string& address);
  ~BusClient();
  BusClient(const BusClient&) = delete;
  BusClient& operator=(const BusClient&) = delete;

  // The reply; throws std::runtime_error with the D-Bus error's text.
  // `parameters` may be floating (it is consumed) or null.
  VariantPtr call(const std::string& destination, const std::string& path,
                  const std::string& interface, const std::string& method,
                  GVariant* parameters = nullptr);
  VariantPtr getProperty(const std::string& destination, const std::string& path,
                         const std::string& interface, const std::string& name);
  // The a{sv} of every property of `interface`.
  VariantPtr getAllProperties(const std::string& destination, const std::string& path,
                              const std::string& interface);
  bool nameHasOwner(const std::string& name);

  // Records the signals `sender` sends from `path`, in order, into signals().
  void watchSignals(const std::string& sender, const std::string& path);
  std::vector<Signal>& signals() { return signals_; }
  // A round trip to `destination`: every signal it sent before has arrived.
  void sync(const std::string& destination);

 private:
  GDBusConnection* connection_ = nullptr;
  unsigned subscription_ = 0;
  std::vector<Signal> signals_;
};

struct CommandResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs `argv` (looked up on PATH) to its end while driving the GLib main
// context. Throws std::runtime_error when it cannot start or takes longer
// than `limit` (it is killed then).
CommandResult runWhileServing(const std::vector<std::string>& argv,
                              std::chrono::milliseconds limit = std::chrono::seconds(10));

}  // namespace tw::test
