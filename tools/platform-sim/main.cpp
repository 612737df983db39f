// zr-platform-sim: the platform simulator as a program.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "tools/platform-sim/BusinessListener.h"
#include "tools/platform-sim/MobileMoneyRoute.h"
#include "tools/platform-sim/PagesRoute.h"
#include "tools/platform-sim/PicturesRoute.h"
#include "tools/platform-sim/PlatformSim.h"
#include "tools/platform-sim/QrScriptRoute.h"
#include "tools/platform-sim/ScriptServerRoute.h"
#include "tools/platform-sim/SettlementRoute.h"
#include "tools/platform-sim/TerminalListener.h"
#include "tools/platform-sim/UploadStore.h"
#include "tools/platform-sim/UploadsRoute.h"
#include "tools/platform-sim/UssdRoutes.h"

namespace {

// The demo's clock: fixed by `now`, else the wall clock; none when `now` is no time.
zr::sim::ModelClock ClockOf(const QCommandLineParser& parser, const QCommandLineOption& now) {
  // Without --now the demo runs on the wall clock; `now` has no default value, so isSet alone
  // tells the two cases apart.
  if (!parser.isSet(now)) return zr::sim::WallClock();
  // Text without an offset, such as 2026-12-17T19:40:00, is read as local time. Text that doesn't
  // parse, such as "19:40", gives an invalid QDateTime and so an empty clock, which main tests for
  // and turns into exit status 2.
  const QDateTime pinned = QDateTime::fromString(parser.value(now), Qt::ISODate);
  return pinned.isValid() ? zr::sim::PinnedClock(pinned) : zr::sim::ModelClock();
}

}  // namespace

// Builds the simulator step by step, leaving at the first step that fails: status 2 for an option
// value it can't use, a taken --socket-port included, and 1 when a file, the uploads folder or one
// of the other two listeners fails. Routes are added before the simulator starts listening, and
// the addresses are printed once the listeners are up.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Local stand-in for the platform server."));
  parser.addHelpOption();
  const QCommandLineOption portOption(QStringLiteral("port"),
                                      QStringLiteral("Port on 127.0.0.1 (0: any free port)."),
                                      QStringLiteral("N"), QStringLiteral("0"));
  const QCommandLineOption dataOption(QStringLiteral("data"),
                                      QStringLiteral("JSON file of command rules."),
                                      QStringLiteral("FILE"));
  const QCommandLineOption logOption(QStringLiteral("log"),
                                     QStringLiteral("Request log, one JSON line per request."),
                                     QStringLiteral("FILE"));
  const QCommandLineOption businessPortOption(
      QStringLiteral("business-port"),
      QStringLiteral("Port on 127.0.0.1 for business requests (0: any free port)."),
      QStringLiteral("N"), QStringLiteral("0"));
  // Unlike the other two ports this one has no default, since leaving it out means no terminal
  // listener, while 0 asks for a free port.
  const QCommandLineOption socketPortOption(
      QStringLiteral("socket-port"),
      QStringLiteral("Port on 127.0.0.1 holding the client's terminal connections (0: any free "
                     "port); none without the option."),
      QStringLiteral("N"));
  const QCommandLineOption nowOption(
      QStringLiteral("now"),
      QStringLiteral("The demo's time, fixed, as local time (2026-12-17T19:40:00); without it "
                     "each request takes the wall clock's."),
      QStringLiteral("TIME"));
  const QCommandLineOption uploadsOption(
      QStringLiteral("uploads"),
      QStringLiteral("Folder keeping this run's uploads (emptied at start); without it a "
                     "temporary one."),
      QStringLiteral("DIR"));
  parser.addOptions({portOption, dataOption, logOption, businessPortOption, socketPortOption,
                     nowOption, uploadsOption});
  // process() ends the program itself on --help or an unknown option, so the code below sees only
  // options declared above.
  parser.process(app);

  bool portOk = false;
  const int port = parser.value(portOption).toInt(&portOk);
  // toInt clears portOk for text such as "80a", and the range test catches numbers such as 70000.
  // The data file is the one option that must be given.
  if (!portOk || port < 0 || port > 65535 || !parser.isSet(dataOption)) {
    std::fprintf(stderr,
                 "usage: zr-platform-sim --port N --data FILE [--log FILE] [--business-port N] "
                 "[--socket-port N] [--now TIME] [--uploads DIR]\n");
    return 2;
  }
  // Shared by the loading steps below. Two of them, the demo model and the business listener, are
  // judged by whether this is empty, so a step that succeeds must not leave text in it.
  QString error;
  auto commands = zr::sim::LoadCommandTable(parser.value(dataOption), &error);
  if (!commands) {
    std::fprintf(stderr, "cannot read %s: %s\n", qPrintable(parser.value(dataOption)),
                 qPrintable(error));
    return 1;
  }
  auto scenario = zr::sim::LoadQrScenario(parser.value(dataOption), &error);
  if (!scenario) {
    std::fprintf(stderr, "cannot read %s: %s\n", qPrintable(parser.value(dataOption)),
                 qPrintable(error));
    return 1;
  }
  zr::sim::SimConfig config = zr::sim::SimConfig::FromSettings();
  config.LogPath = parser.value(logOption);
  if (!config.LogPath.isEmpty()) {
    // Opened only to find out now whether the log can be written. Append creates a missing file
    // and keeps the lines of earlier runs; the file closes again at the end of this block.
    QFile log(config.LogPath);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append)) {
      std::fprintf(stderr, "cannot write the log %s: %s\n", qPrintable(config.LogPath),
                   qPrintable(log.errorString()));
      return 1;
    }
  }
  zr::sim::PlatformSim sim(config);
  sim.SetCommands(std::move(*commands));
  const zr::sim::ModelClock clock = ClockOf(parser, nowOption);
  if (!clock) {
    std::fprintf(stderr, "--now wants a local time such as 2026-12-17T19:40:00\n");
    return 2;
  }
  // False with an empty error isn't a failure: the program goes on without the demo model. Only
  // false with a text stops it.
  if (!sim.UseDemoModel(parser.value(dataOption), clock, &error) && !error.isEmpty()) {
    std::fprintf(stderr, "cannot read the demo model: %s\n", qPrintable(error));
    return 1;
  }
  auto scripts = zr::sim::LoadScriptServerData(parser.value(dataOption), &error);
  if (!scripts) {
    std::fprintf(stderr, "cannot read %s: %s\n", qPrintable(parser.value(dataOption)),
                 qPrintable(error));
    return 1;
  }
  // The QR scripts and the script server share one path, so their two routes are combined into one
  // and registered once.
  sim.AddRoute(QString::fromLatin1(zr::sim::kQrScriptRoutePath),
               zr::sim::MakeZrScriptRoute(
                   zr::sim::MakeQrScriptRoute(config.Js, std::make_shared<zr::sim::QrScript>(
                                                             *scenario, zr::sim::SimSignIn(sim))),
                   zr::sim::MakeScriptServerRoute(std::move(*scripts))));
  auto settlements = zr::sim::LoadSettlements(parser.value(dataOption), &error);
  if (!settlements) {
    std::fprintf(stderr, "cannot read %s: %s\n", qPrintable(parser.value(dataOption)),
                 qPrintable(error));
    return 1;
  }
  sim.AddRoute(QString::fromLatin1(zr::sim::kSettlementRoutePath),
               zr::sim::MakeSettlementRoute(std::move(*settlements)));
  QTemporaryDir scratch;  // removed at exit
  // The default is a subfolder of the temporary folder and goes with it at exit; a folder named by
  // --uploads lies outside it and outlives the run. `scratch` has to stay in main's scope, since
  // uploads are kept there while the simulator runs.
  const QString uploadsFolder = parser.isSet(uploadsOption)
                                    ? parser.value(uploadsOption)
                                    : QDir(scratch.path()).filePath(QStringLiteral("uploads"));
  const auto uploads = zr::sim::UploadStore::Open(uploadsFolder, &error);
  if (!uploads) {
    std::fprintf(stderr, "uploads: %s\n", qPrintable(error));
    return 1;
  }
  // Set before RegisterUploads below, which takes the store from the simulator for its routes.
  sim.SetUploadStore(uploads);
  // The chain stops at the first failure, so `error` holds that step's text. A data file without a
  // "ussd" section passes: RegisterUssd then adds no routes and returns true. Otherwise its routes
  // keep a pointer to `sim`, which must stay in place while they can be called.
  if (!zr::sim::RegisterPictures(sim, parser.value(dataOption), &error) ||
      !zr::sim::RegisterPages(sim, parser.value(dataOption), &error) ||
      !zr::sim::RegisterUssd(sim, parser.value(dataOption), &error) ||
      !zr::sim::RegisterUploads(sim, parser.value(dataOption), &error) ||
      !zr::sim::RegisterMobileMoney(sim, parser.value(dataOption), &error)) {
    std::fprintf(stderr, "cannot read %s: %s\n", qPrintable(parser.value(dataOption)),
                 qPrintable(error));
    return 1;
  }
  // Comes after the routes, so that a first request can't arrive before its route is there.
  if (!sim.Start(port)) {
    std::fprintf(stderr, "cannot listen on 127.0.0.1:%d\n", port);
    return 1;
  }
  const int businessPort = parser.value(businessPortOption).toInt(&portOk);
  if (!portOk || businessPort < 0 || businessPort > 65535) {
    std::fprintf(stderr, "--business-port wants a port number\n");
    return 2;
  }
  const auto business = zr::sim::StartBusinessListener(parser.value(dataOption), businessPort,
                                                       config.LogPath, &error);
  // No listener and no error means there is nothing to serve for business requests, and the
  // program goes on without it.
  if (!business && !error.isEmpty()) {
    std::fprintf(stderr, "business requests: %s\n", qPrintable(error));
    return 1;
  }
  // Declared outside the `if` so that it lives until main returns; inside the block it would be
  // destroyed before sim.Wait().
  zr::sim::TerminalListener terminal;
  if (parser.isSet(socketPortOption)) {
    const int socketPort = parser.value(socketPortOption).toInt(&portOk);
    // Start is tried only with a number in range; a bad number and a taken port share one message.
    if (!portOk || socketPort < 0 || socketPort > 65535 || !terminal.Start(socketPort)) {
      std::fprintf(stderr, "--socket-port wants a free port number\n");
      return 2;
    }
    // Prints the port in use, which differs from the option's value when that was 0.
    std::printf("terminal connections on 127.0.0.1:%d\n", terminal.Port());
  }
  std::printf("listening on %s\n", qPrintable(sim.HostPort()));
  if (business) std::printf("business requests on %s\n", qPrintable(business->HostPort()));
  // Output to a pipe or file is buffered, and Wait blocks next: without the flush, a program
  // reading the ports from here would get nothing while the simulator runs.
  std::fflush(stdout);
  sim.Wait();
  return 0;
}
