// tw-play FOLDER [--seconds N] [--no-media-session]
// Plays the music files of FOLDER through the player's own playback stack
// (folder loader, controller, GStreamer player, MPRIS) without the window.
// Commands on standard input, one per line:
//   toggle | next | prev | seek FRACTION | repeat | shuffle | eq PRESET | eq on | eq off
//   | status | quit
// The audio sink comes from MARROWDECK_AUDIO_SINK (e.g. "fakesink sync=true").

#include <glib-unix.h>
#include <glib.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include "core/async/main_loop.h"
#include "core/config/config.h"
#include "core/log/logger.h"
#include "library/fs/files.h"
#include "library/scan/music_folder_loader.h"
#include "library/source.h"
#include "playback/equalizer/equalizer_control.h"
#include "playback/gst/gst_audio_player.h"
#include "playback/gst/gst_init.h"
#include "playback/media_session/audio_handler.h"
#include "state/playback_state.h"
#include "support/local_file_source.h"

namespace {

using namespace tw;

// Everything the stdin watch and start() share: main builds it on its stack and hands its address
// to both, so it must outlive the main loop run.
struct App {
  // Created on the default context and not yet running; main unrefs it after g_main_loop_run
  // returns.
  GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
  std::unique_ptr<MyAudioHandler> handler;
  std::unique_ptr<PlaybackState> state;
  // Local files handed straight to the controller, as the filesystem source does.
  std::unique_ptr<test::LocalFileSource> source;
  std::unique_ptr<EqualizerControl> eq;
  // Lives as long as the program: its duration pass runs on after the load.
  std::unique_ptr<MusicFolderLoader> loader;
};

// The queue index is shown counting from one, so currentIdx 0 in a queue of 12 prints "(1 of 12)".
void printStatus(App& app) {
  auto& p = app.state->playback();
  auto track = p.getCurrentMusicItem();
  if (!track) {
    std::cerr << "status: " << toString(p.playState()) << ", nothing queued\n";
    return;
  }
  std::cerr << "status: " << toString(p.playState()) << " \"" << track->title() << "\" "
            << p.progressFormatted() << " / " << track->time() << " (" << p.queue.currentIdx() + 1
            << " of " << p.queue.length() << ")\n";
}

// Only the first two whitespace-separated words are read, so anything after the argument is
// ignored; play and pause both toggle.
void runCommand(App& app, const std::string& line) {
  auto& p = app.state->playback();
  std::istringstream in(line);
  std::string cmd, arg;
  in >> cmd >> arg;
  if (cmd == "toggle" || cmd == "play" || cmd == "pause")
    p.togglePlayback().detach();
  else if (cmd == "next")
    p.playNext().detach();
  else if (cmd == "prev")
    p.playPrev().detach();
  else if (cmd == "seek") {
    double fraction = 0;
    // The whole argument must parse as a number: "0.5" seeks, but "0.5s" leaves end short of the
    // string's end and is rejected, as is an empty argument.
    auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), fraction);
    if (arg.empty() || ec != std::errc() || end != arg.data() + arg.size())
      std::cerr << "seek needs a fraction of the track, e.g. seek 0.5\n";
    else
      p.seek(fraction).detach();  // the controller refuses what lies outside 0..1
  } else if (cmd == "repeat")
    p.toggleRepeat();
  else if (cmd == "shuffle")
    p.shuffle().detach();
  else if (cmd == "eq" && (arg == "on" || arg == "off"))
    app.eq->setEnabledAsync(arg == "on").detach();
  else if (cmd == "eq") {
    // A name that matches no preset is ignored without any message.
    for (EqPreset preset : kAllEqPresets)
      if (toString(preset) == arg) app.eq->choosePresetAsync(preset).detach();
  } else if (cmd == "status")
    printStatus(app);
  else if (cmd == "quit")
    g_main_loop_quit(app.loop);
  else if (!cmd.empty())
    std::cerr << "unknown command: " << cmd << "\n";
}

// Reads every complete line the channel holds and runs each as a command, keeping the watch until
// input ends or fails.
gboolean onStdin(GIOChannel* channel, GIOCondition condition, gpointer data) {
  auto& app = *static_cast<App*>(data);
  // Several lines may arrive at once: the channel buffers what the fd had.
  do {
    gchar* text = nullptr;
    gsize length = 0;
    GIOStatus status = g_io_channel_read_line(channel, &text, &length, nullptr, nullptr);
    // No complete line yet, so wait for the next readiness event.
    if (status == G_IO_STATUS_AGAIN) return G_SOURCE_CONTINUE;
    // End of file or an error drops only the watch; the channel stays referenced until main unrefs
    // it.
    if (status != G_IO_STATUS_NORMAL || (condition & G_IO_ERR)) {
      // End of input: keep playing until "quit", the time limit or Ctrl+C.
      return G_SOURCE_REMOVE;
    }
    std::string line(text, length);
    g_free(text);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    runCommand(app, line);
  } while (g_io_channel_get_buffer_condition(channel) & G_IO_IN);
  return G_SOURCE_CONTINUE;
}

// Loads the folder, then the equalizer settings, and only then queues the items and plays the
// first; an empty folder quits the loop so the program ends. The folder is taken by value so the
// coroutine frame owns its copy.
Task<void> start(App& app, std::string folder) {
  app.loader = std::make_unique<MusicFolderLoader>(config.cachedInfoFilepath());
  auto& loader = *app.loader;
  auto loading = loader.loadMusicItemsAsync(folder, fetchMusicFiles(folder));
  co_await loading;
  auto configuring = app.eq->initEqSettingsAsync();
  co_await configuring;
  std::cerr << "queued " << loader.items().size() << " tracks\n";
  if (loader.items().empty()) {
    g_main_loop_quit(app.loop);
    co_return;
  }
  auto& playback = app.state->playback();
  playback.load(loader.items());
  auto playing = playback.playByIdx_n(0);
  co_await playing;
  printStatus(app);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: tw-play FOLDER [--seconds N] [--no-media-session]\n";
    return 2;
  }
  std::string folder = argv[1];
  int seconds = 0;
  bool mediaSession = true;
  // Unknown arguments are ignored, and --seconds as the last argument is skipped; a value atoi
  // cannot read gives 0, which means no time limit.
  for (int i = 2; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc)
      seconds = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--no-media-session"))
      mediaSession = false;
  }
  try {
    initAudioEngine();
    config.init();
  } catch (const std::exception& e) {
    std::cerr << "tw-play: " << e.what() << "\n";
    return 1;
  }
  Logger::setLogLevels(std::nullopt, std::nullopt, false, std::nullopt, std::nullopt);

  App app;
  // Without a media session the handler stays null and PlaybackState receives nullptr.
  if (mediaSession) app.handler = initAudioService();
  app.state =
      std::make_unique<PlaybackState>(std::make_unique<GstAudioPlayer>(), app.handler.get());
  app.source = std::make_unique<test::LocalFileSource>();
  // Every item resolves to the one local file source; capturing app by reference holds because app
  // lives until main returns.
  app.state->playback().getSourceByMi = [&](const MusicItem&) -> Source* {
    return app.source.get();
  };
  // Built after the state because it takes the state's equalizer.
  app.eq = std::make_unique<EqualizerControl>(app.state->playback().equalizer(), config);

  // File descriptor 0 is standard input.
  GIOChannel* in = g_io_channel_unix_new(0);
  g_io_add_watch(in, GIOCondition(G_IO_IN | G_IO_HUP | G_IO_ERR), onStdin, &app);
  if (seconds > 0)
    g_timeout_add_seconds(
        static_cast<guint>(seconds),
        [](gpointer loop) -> gboolean {
          g_main_loop_quit(static_cast<GMainLoop*>(loop));
          return G_SOURCE_REMOVE;
        },
        app.loop);
  g_unix_signal_add(
      SIGINT,
      [](gpointer loop) -> gboolean {
        g_main_loop_quit(static_cast<GMainLoop*>(loop));
        return G_SOURCE_REMOVE;
      },
      app.loop);

  // start only begins here; its awaited steps advance as the loop runs.
  start(app, folder).detach();
  g_main_loop_run(app.loop);

  // Playback is disposed before the handler, and both before the loop is released.
  app.state->playback().dispose();
  if (app.handler) app.handler->dispose();
  g_io_channel_unref(in);
  g_main_loop_unref(app.loop);
  return 0;
}
