/*
 * Gives each test a dbus-daemon of its own. SessionBus spawns it, waits for the address it prints,
 * and points DBUS_SESSION_BUS_ADDRESS there until destruction. BusClient opens a separate
 * connection to that address. It turns GDBus's asynchronous calls into blocking ones by iterating
 * the main loop until the reply arrives, so services registered on the same loop keep answering.
 * runWhileServing does the same for an external command, collecting its output while the loop
 * runs.
 */
#include "support/session_bus.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "core/async/main_loop.h"

namespace tw::test {

namespace {

constexpr const char* kAddressVariable = "DBUS_SESSION_BUS_ADDRESS";

// Takes ownership of error and frees it; a null error gives "unknown error".
std::string takeMessage(GError* error) {
  std::string message = error ? error->message : "unknown error";
  g_clear_error(&error);
  return message;
}

GPid spawn(const std::vector<std::string>& argv, int* out, int* err) {
  std::vector<char*> args;
  // The char pointers borrow from argv, which outlives the spawn call.
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  GPid pid = 0;
  GError* error = nullptr;
  // Without a pipe for it, standard error is dropped (the daemon complains
  // about resource limits it may not raise).
  int flags = G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD;
  if (!err) flags |= G_SPAWN_STDERR_TO_DEV_NULL;
  if (!g_spawn_async_with_pipes(nullptr, args.data(), nullptr, static_cast<GSpawnFlags>(flags),
                                nullptr, nullptr, &pid, nullptr, out, err, &error))
    throw std::runtime_error("Cannot start " + argv[0] + ": " + takeMessage(error));
  return pid;
}

void stop(GPid pid, int signal) {
  kill(pid, signal);
  int status = 0;
  // Blocks until the child exits, so a process that ignores the signal holds the caller here.
  waitpid(pid, &status, 0);
}

// Appends what can be read now without waiting.
void drain(int fd, std::string& into) {
  char buffer[4096];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) into.append(buffer, static_cast<size_t>(n));
}

}  // namespace

SessionBus::SessionBus() {
  int out = -1;
  pid_ = spawn({"dbus-daemon", "--session", "--nofork", "--print-address"}, &out, nullptr);
  // The daemon prints its address once it listens.
  std::string printed;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Reads until a newline arrives. It gives up when the 10 s deadline passes, poll reports
  // nothing, or the pipe closes.
  while (printed.find('\n') == std::string::npos) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd p{out, POLLIN, 0};
    if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
    char buffer[512];
    ssize_t n = read(out, buffer, sizeof buffer);
    if (n <= 0) break;
    printed.append(buffer, static_cast<size_t>(n));
  }
  close(out);
  auto end = printed.find('\n');
  // A missing newline or an empty first line means there is no address, so the daemon is killed
  // before throwing.
  if (end == std::string::npos || end == 0) {
    stop(pid_, SIGKILL);
    throw std::runtime_error("dbus-daemon did not print its address");
  }
  address_ = printed.substr(0, end);
  // Saved so the destructor can restore it, or unset the variable when there was none.
  if (const char* previous = std::getenv(kAddressVariable)) previousAddress_ = previous;
  setenv(kAddressVariable, address_.c_str(), 1);
}

SessionBus::~SessionBus() {
  if (previousAddress_)
    setenv(kAddressVariable, previousAddress_->c_str(), 1);
  else
    unsetenv(kAddressVariable);
  stop(pid_, SIGTERM);
}

BusClient::BusClient(const std::string& address) {
  GError* error = nullptr;
  // MESSAGE_BUS_CONNECTION makes the connection register with the daemon, so it has a unique name
  // before this returns.
  connection_ = g_dbus_connection_new_for_address_sync(
      address.c_str(),
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, &error);
  if (!connection_)
    throw std::runtime_error("Cannot connect to " + address + ": " + takeMessage(error));
}

BusClient::~BusClient() {
  if (subscription_) g_dbus_connection_signal_unsubscribe(connection_, subscription_);
  g_dbus_connection_close_sync(connection_, nullptr, nullptr);
  g_object_unref(connection_);
}

VariantPtr BusClient::call(const std::string& destination, const std::string& path,
                           const std::string& interface, const std::string& method,
                           GVariant* parameters) {
  struct Pending {
    bool done = false;
    GVariant* reply = nullptr;
    GError* error = nullptr;
  } pending;
  // The callback writes into pending on this stack frame. The call's own 10 s timeout is shorter
  // than the 15 s wait, so a silent peer normally ends as a D-Bus error rather than as "got no
  // reply".
  g_dbus_connection_call(
      connection_, destination.c_str(), path.c_str(), interface.c_str(), method.c_str(), parameters,
      nullptr, G_DBUS_CALL_FLAGS_NONE, 10000, nullptr,
      [](GObject* source, GAsyncResult* result, gpointer data) {
        auto* p = static_cast<Pending*>(data);
        p->reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &p->error);
        p->done = true;
      },
      &pending);
  if (!iterateMainLoopUntil([&] { return pending.done; }, std::chrono::seconds(15)))
    throw std::runtime_error(method + " got no reply");
  if (!pending.reply) throw std::runtime_error(method + ": " + takeMessage(pending.error));
  return VariantPtr(pending.reply);
}

VariantPtr BusClient::getProperty(const std::string& destination, const std::string& path,
                                  const std::string& interface, const std::string& name) {
  VariantPtr reply = call(destination, path, "org.freedesktop.DBus.Properties", "Get",
                          g_variant_new("(ss)", interface.c_str(), name.c_str()));
  GVariant* value = nullptr;
  // Unboxes the (v) reply; the extracted value is a new reference that VariantPtr then owns.
  g_variant_get(reply.get(), "(v)", &value);
  return VariantPtr(value);
}

VariantPtr BusClient::getAllProperties(const std::string& destination, const std::string& path,
                                       const std::string& interface) {
  VariantPtr reply = call(destination, path, "org.freedesktop.DBus.Properties", "GetAll",
                          g_variant_new("(s)", interface.c_str()));
  // Child 0 of the (a{sv}) reply, taken as its own reference.
  return VariantPtr(g_variant_get_child_value(reply.get(), 0));
}

bool BusClient::nameHasOwner(const std::string& name) {
  VariantPtr reply = call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                          "NameHasOwner", g_variant_new("(s)", name.c_str()));
  gboolean owned = FALSE;
  g_variant_get(reply.get(), "(b)", &owned);
  return owned;
}

void BusClient::watchSignals(const std::string& sender, const std::string& path) {
  subscription_ = g_dbus_connection_signal_subscribe(
      connection_, sender.c_str(), nullptr, nullptr, path.c_str(), nullptr,
      G_DBUS_SIGNAL_FLAGS_NONE,
      [](GDBusConnection*, const gchar*, const gchar*, const gchar* interface, const gchar* name,
         GVariant* parameters, gpointer self) {
        static_cast<BusClient*>(self)->signals_.push_back(
            {interface, name, VariantPtr(g_variant_ref(parameters))});
      },
      this, nullptr);
  // The bus handles requests in order: once this is answered, the match rule
  // is in place.
  nameHasOwner("org.freedesktop.DBus");
}

void BusClient::sync(const std::string& destination) {
  // Signals and replies from one sender arrive in the order it sent them.
  call(destination, "/", "org.freedesktop.DBus.Peer", "Ping");
}

CommandResult runWhileServing(const std::vector<std::string>& argv,
                              std::chrono::milliseconds limit) {
  int out = -1;
  int err = -1;
  GPid pid = spawn(argv, &out, &err);
  // Nonblocking, so drain inside the predicate never stalls the main loop.
  fcntl(out, F_SETFL, O_NONBLOCK);
  fcntl(err, F_SETFL, O_NONBLOCK);
  CommandResult result;
  int status = 0;
  bool ended = iterateMainLoopUntil(
      [&] {
        // Draining on every iteration keeps the child from blocking on a full pipe before it can
        // exit.
        drain(out, result.out);
        drain(err, result.err);
        return waitpid(pid, &status, WNOHANG) == pid;
      },
      limit);
  if (!ended) {
    stop(pid, SIGKILL);
    close(out);
    close(err);
    throw std::runtime_error(argv[0] + " did not finish in time");
  }
  // Picks up output written between the last iteration and the exit.
  drain(out, result.out);
  drain(err, result.err);
  close(out);
  close(err);
  // A child ended by a signal reports -1.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace tw::test
