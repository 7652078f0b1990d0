/*
 * Runs the application, shuts the library down, and exits 1 on a failed start.
 */
#include "entry.h"
#include "my_application.h"

int main(int argc, char** argv) {
  auto app = MyApplication::create();
  int status = app->run(argc, argv);
  tw::appShutdown();
  if (status == 0 && app->startupFailed()) status = 1;
  return status;
}
