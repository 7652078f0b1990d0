#include "entry.h"
#include "my_application.h"
#include "playback/gst/gst_init.h"

int main(int argc, char** argv) {
  // GStreamer starts on a worker while GTK starts here.
  tw::initAudioEngineInBackground();
  auto app = MyApplication::create();
  int status = app->run(argc, argv);
  tw::appShutdown();
  if (status == 0 && app->startupFailed()) status = 1;
  return status;
}
