// The duration probe's helper program; see playback/gst/duration_probe_child.h.

#include "playback/gst/duration_probe_child.h"

int main(int argc, char** argv) {
  return tw::runDurationProbeChild(argc, argv);
}
