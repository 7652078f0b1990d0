#pragma once
// The root screen: the themed surface every other screen lives on. It also
// owns the window's close sequence, so that whatever must be released first
// (playback) is released before the window goes.

#include <gtkmm/cssprovider.h>
#include <gtkmm/eventbox.h>

#include <memory>

namespace Gtk {
class Window;
}

namespace tw {

class AppState;
class MyAudioHandler;
class PlaybackState;

class App : public Gtk::EventBox {
 public:
  // Builds the root screen and makes it the window's only child; it keeps
  // the media-session handler (may be null) for the life of the window.
  static App& attach(Gtk::Window& window, std::unique_ptr<MyAudioHandler> handler);
  ~App() override;

  MyAudioHandler* handler() const { return handler_.get(); }
  PlaybackState& playbackState() const { return *playbackState_; }
  AppState& appState() const { return *appState_; }

 private:
  explicit App(std::unique_ptr<MyAudioHandler> handler);
  void onFirstFrame();
  void onWindowClose();

  // Destroyed in reverse order: the application state before the playback
  // state it drives, both before the media session.
  std::unique_ptr<MyAudioHandler> handler_;
  std::unique_ptr<PlaybackState> playbackState_;
  std::unique_ptr<AppState> appState_;
  Glib::RefPtr<Gtk::CssProvider> css_;
  bool firstFrameDone_ = false;
};

}  // namespace tw
