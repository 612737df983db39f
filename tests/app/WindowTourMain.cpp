// The whole program on a private X display, with the tour running beside it
// (see window-tour): ZR_TOUR_GROUP, ZR_TOUR_RUN, ZR_TOUR_SHOTS, ZR_TOUR_EXPLORE,
// ZR_TOUR_SIMLOG.
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "app/Program.h"
#include "tests/app/TourDriver.h"

namespace {

// Once the application object exists; the program's own end is no part of
// the tour, so the tour ends the process with its result.
void StartTour() {
  zr::tour::TTourOptions options;
  options.Group = qEnvironmentVariable("ZR_TOUR_GROUP", QStringLiteral("home"));
  options.Run = qEnvironmentVariable("ZR_TOUR_RUN", options.Group);
  options.ShotsFolder = qEnvironmentVariable("ZR_TOUR_SHOTS");
  options.Explore = qEnvironmentVariable("ZR_TOUR_EXPLORE");
  options.SimLog = qEnvironmentVariable("ZR_TOUR_SIMLOG");
  std::thread([options] {
    const int failures = zr::tour::RunTour(options);
    std::fflush(stdout);
    std::_Exit(failures == 0 ? 0 : 1);
  }).detach();
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartTour)

int main(int argc, char** argv) {
  RunProgram(argc, argv);
  std::puts("the program ended before the tour did");
  return 1;
}
