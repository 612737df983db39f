// The whole program on a private X display with the robot walking it (see
// scripts/robot): ZR_ROBOT_SEED, ZR_ROBOT_MINUTES, ZR_ROBOT_LOG.
#include <QCoreApplication>
#include <thread>

#include "app/Program.h"
#include "tools/robot/KeyboardWatch.h"
#include "tools/robot/RobotGuards.h"
#include "tools/robot/RobotLog.h"
#include "tools/robot/RobotWalk.h"
#include "tools/robot/Watchdog.h"

namespace {

// Runs on the main thread as the application object is constructed, so the guards, the opener
// watch and the heartbeat are in place before the walk's thread can act.
void StartRobot() {
  zr::robot::TWalkOptions options;
  // The default stands in for an unset variable; one set to an empty or non-numeric text gives 0.
  options.Seed = qEnvironmentVariable("ZR_ROBOT_SEED", QStringLiteral("1")).toUInt();
  options.Minutes = qEnvironmentVariable("ZR_ROBOT_MINUTES", QStringLiteral("2")).toInt();
  const QString log = qEnvironmentVariable("ZR_ROBOT_LOG");
  if (!log.isEmpty() && !zr::robot::OpenLog(log))
    zr::robot::Note("cannot write the log " + log, true);
  zr::robot::RefuseLeavingTheMachine();
  zr::robot::WatchOpeners();
  zr::robot::StartHeartbeat();
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
    zr::robot::Note(QStringLiteral("the program's event loop is ending"), true);
  });
  // The options are copied because this function returns while the detached thread goes on.
  std::thread([options] { zr::robot::Walk(options); }).detach();
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartRobot)

int main(int argc, char** argv) {
  const int code = RunProgram(argc, argv);
  // Any return from the program counts as a finding, exit code 0 included.
  zr::robot::Note(QStringLiteral("finding: the program ended (exit code %1)").arg(code), true);
  return zr::robot::ProgramEnded;
}
