// zr-window-shots --host HOST:PORT --out DIR [--screen WxH] [--check-layout]
// [--check-chrome] [--check-border] [--check-cut-text] [--check-close] [--check-keyboard]
// [--check-tab-order] [--check-opening-keyboard] [--check-header-marks] [--check-picture-shapes]
// [--except NAMES] [NAME...]:
// signs in against the platform given, opens each named window (all but the excepted when none is
// named) as the client shows it on the screen (offscreen: WxH, 1366x768 by default), waits for its
// loads and saves NAME.png; with --check-layout a window larger than the screen or with a cut,
// overlapping or unreachable control fails, with --check-chrome a window that its background does
// not drag, or with its own header under a system title bar, with --check-border a control on or
// next to the border line the window draws itself, with --check-cut-text a label partly
// outside its panel, with --check-close a window that neither Escape nor a
// visible close control of its own closes, with --check-tab-order a window whose Tab round goes
// back against the reading order, with --check-opening-keyboard a window that opens with the
// keyboard elsewhere than on its first field in view, else its first control in view below its
// header, or with a box scrolled down, with --check-header-marks a window whose header button's
// text reaches the ring of the keyboard's mark, with --check-picture-shapes a window with a picture
// control that draws a picture out of its shape (composites, which are no window, are left out of
// the Tab order, opening and close checks). An unknown name exits 2.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextStream>

#include "core/home/SessionRequests.h"
#include "core/images/windows/PictureWrap.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestContext.h"
#include "core/request/ServerObject.h"
#include "core/windows/BoxWidths.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/EscapeCloses.h"
#include "core/windows/FocusMark.h"
#include "core/windows/KeyboardConventions.h"
#include "core/windows/StyleNames.h"
#include "core/windows/WindowPlacement.h"
#include "platform/js/JsServices.h"
#include "platform/js/SecurityScript.h"
#include "platform/settings/Settings.h"
#include "tools/window-shots/BorderCheck.h"
#include "tools/window-shots/ChromeCheck.h"
#include "tools/window-shots/CloseCheck.h"
#include "tools/window-shots/HeaderMarkCheck.h"
#include "tools/window-shots/KeyboardCheck.h"
#include "tools/window-shots/LayoutCheck.h"
#include "tools/window-shots/OpeningKeyboardCheck.h"
#include "tools/window-shots/PictureShapeCheck.h"
#include "tools/window-shots/ShotScreen.h"
#include "tools/window-shots/TabOrderCheck.h"
#include "tools/window-shots/WindowTable.h"

namespace {

using zr::shots::TShotWindow;

// The demo account by default; ZR_SHOTS_USER and ZR_SHOTS_PASSWORD name another.
bool SignIn(const QString& host) {
  zr::core::TLogin& session = zr::core::Login();
  session.Initialise();
  session.SetActiveHost(host);
  session.SetActiveHostSSL({});
  // The platform given serves the pictures and uploads too.
  session.SetActiveHostImages(host);
  session.InternetConnection = true;
  zr::core::home::TPasswordSignIn request;
  request.User = qEnvironmentVariable("ZR_SHOTS_USER", QStringLiteral("demo"));
  request.Password = qEnvironmentVariable("ZR_SHOTS_PASSWORD", QStringLiteral("demo-pass"));
  zr::core::TServerObject server{zr::core::SessionRequestContext()};
  const zr::core::RequestResult result = zr::core::home::RequestPasswordSignIn(server, request);
  QString message;
  return zr::core::home::ApplyUserLogin(session, result, request.User, request.Password, message) ==
         zr::core::home::TSignInOutcome::SignedIn;
}

struct TChecks {
  bool Layout = false;
  bool Chrome = false;
  bool Border = false;
  bool CutText = false;
  bool Close = false;
  bool Keyboard = false;
  bool TabOrder = false;
  bool OpeningKeyboard = false;
  bool HeaderMarks = false;
  bool PictureShapes = false;
};

bool Report(const TShotWindow& entry, const char* what, const QStringList& faults) {
  for (const QString& fault : faults)
    QTextStream(stdout) << "  " << what << " " << entry.Name << ": " << fault << "\n";
  return faults.isEmpty();
}

// Last: the window is gone or hidden afterwards.
bool CheckClose(const TShotWindow& entry, std::unique_ptr<QWidget> window) {
  QPointer<QWidget> guard(window.get());
  QString closedBy;
  const bool ok = Report(entry, "close of", zr::shots::CloseFaults(*window, closedBy));
  if (!guard) (void)window.release();  // deleted on close
  if (ok) QTextStream(stdout) << "closed " << entry.Name << " by " << closedBy << "\n";
  return ok;
}

bool Shoot(const TShotWindow& entry, const QDir& out, TChecks checks) {
  bool loaded = false;
  std::unique_ptr<QWidget> window = entry.Open([&loaded] { loaded = true; });
  const QSize asked = window->size();
  window->show();
  // A composite is no client window: it keeps the size it was laid out for.
  if (entry.Composite) window->resize(asked);
  QElapsedTimer clock;
  clock.start();
  while (!loaded && clock.elapsed() < 20000) QApplication::processEvents(QEventLoop::AllEvents, 20);
  // Rows added by the last answer lay out through nested layouts, a round each.
  clock.restart();
  while (clock.elapsed() < 200) QApplication::processEvents(QEventLoop::AllEvents, 20);
  const QString path = out.filePath(entry.Name + QStringLiteral(".png"));
  bool ok = loaded && window->grab().save(path);
  QTextStream(stdout) << (ok ? "wrote " : "FAILED ") << path << "\n";
  // First: the other checks move the keyboard.
  if (checks.OpeningKeyboard && !entry.Composite)
    ok = Report(entry, "opening keyboard of",
                zr::shots::OpeningKeyboardFaults(*window, entry.Name)) &&
         ok;
  if (checks.HeaderMarks)
    ok = Report(entry, "header mark of", zr::shots::HeaderMarkFaults(*window)) && ok;
  if (checks.PictureShapes)
    ok = Report(entry, "picture shape in", zr::shots::PictureShapeFaults(*window)) && ok;
  if (checks.Layout)
    ok = Report(entry, "cut in",
                zr::shots::OffScreen(*window, entry) + zr::shots::CutControls(*window)) &&
         ok;
  if (checks.Chrome) ok = Report(entry, "frame of", zr::shots::ChromeFaults(*window)) && ok;
  if (checks.Border) ok = Report(entry, "border of", zr::shots::OnTheBorder(*window)) && ok;
  if (checks.CutText) ok = Report(entry, "text cut in", zr::shots::CutTexts(*window)) && ok;
  if (checks.Keyboard) ok = Report(entry, "keyboard in", zr::shots::KeyboardFaults(*window)) && ok;
  if (checks.TabOrder && !entry.Composite)
    ok = Report(entry, "Tab order in", zr::shots::TabOrderFaults(*window, entry.Name)) && ok;
  if (checks.Close && !entry.Composite) ok = CheckClose(entry, std::move(window)) && ok;
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir screenDir;
  if (!zr::shots::UseOffscreenScreen(argc, argv, screenDir.path())) {
    QTextStream(stderr) << "--screen takes WIDTHxHEIGHT, e.g. 1366x768\n";
    return 2;
  }
  QApplication app(argc, argv);
  QCommandLineParser parser;
  const QCommandLineOption host(QStringLiteral("host"), QStringLiteral("Platform address."),
                                QStringLiteral("HOST:PORT"));
  const QCommandLineOption outDir(QStringLiteral("out"), QStringLiteral("Output folder."),
                                  QStringLiteral("DIR"));
  const QCommandLineOption checkLayout(
      QStringLiteral("check-layout"),
      QStringLiteral("Also fail a window where a label, button or header is cut."));
  const QCommandLineOption checkChrome(
      QStringLiteral("check-chrome"),
      QStringLiteral("Also fail a window its background does not drag, or with its own header "
                     "under a system title bar."));
  const QCommandLineOption checkBorder(
      QStringLiteral("check-border"),
      QStringLiteral("Also fail a window with a control on or next to its own border line."));
  const QCommandLineOption checkClose(
      QStringLiteral("check-close"),
      QStringLiteral("Also fail a window that neither Escape nor a visible close control of its "
                     "own closes."));
  const QCommandLineOption checkKeyboard(
      QStringLiteral("check-keyboard"),
      QStringLiteral("Also fail a window where the keyboard's moves feed each other without end "
                     "or leave it out of sight, with its pop-up open and a panel hidden."));
  const QCommandLineOption checkTabOrder(
      QStringLiteral("check-tab-order"),
      QStringLiteral("Also fail a window where Tab goes back against the reading order."));
  const QCommandLineOption checkOpeningKeyboard(
      QStringLiteral("check-opening-keyboard"),
      QStringLiteral("Also fail a window that opens with the keyboard elsewhere than on its first "
                     "field, else its first control below its header."));
  const QCommandLineOption checkHeaderMarks(
      QStringLiteral("check-header-marks"),
      QStringLiteral("Also fail a window whose header button's text reaches the ring of the "
                     "keyboard's mark."));
  const QCommandLineOption checkPictureShapes(
      QStringLiteral("check-picture-shapes"),
      QStringLiteral("Also fail a window with a picture control that draws a picture out of its "
                     "shape, but for those that stretch by design."));
  const QCommandLineOption except(QStringLiteral("except"),
                                  QStringLiteral("Windows left out, comma separated."),
                                  QStringLiteral("NAMES"));
  const QCommandLineOption screen(QStringLiteral("screen"),
                                  QStringLiteral("Offscreen screen size (default 1366x768)."),
                                  QStringLiteral("WxH"));
  const QCommandLineOption checkCutText(
      QStringLiteral("check-cut-text"),
      QStringLiteral("Also fail a window with a label partly outside its panel."));
  parser.addOptions({host, outDir, screen, checkLayout, checkChrome, checkBorder, checkCutText,
                     checkClose, checkKeyboard, checkTabOrder, checkOpeningKeyboard,
                     checkHeaderMarks, checkPictureShapes, except});
  parser.addPositionalArgument(QStringLiteral("NAME"), QStringLiteral("Windows to shoot."));
  parser.process(app);
  if (!parser.isSet(host) || !parser.isSet(outDir)) {
    QTextStream(stderr) << "usage: zr-window-shots --host HOST:PORT --out DIR [NAME...]\n";
    return 2;
  }
  std::vector<const TShotWindow*> chosen;
  for (const QString& name : parser.positionalArguments()) {
    const TShotWindow* entry = zr::shots::FindShotWindow(name);
    if (!entry) {
      QTextStream(stderr) << "unknown window: " << name << "\n";
      return 2;
    }
    chosen.push_back(entry);
  }
  const QStringList leftOut = parser.values(except).join(u',').split(u',', Qt::SkipEmptyParts);
  if (chosen.empty())
    for (const TShotWindow& entry : zr::shots::ShotWindows())
      if (!leftOut.contains(entry.Name)) chosen.push_back(&entry);
  // A private data folder, so that shots never touch the user's.
  QTemporaryDir data;
  qputenv("ZR_DATA_DIR", data.path().toUtf8());
  zr::settings::Settings::instance().Configure(QApplication::arguments().mid(0, 1));
  zr::js::SetProcessConfig(zr::js::HostConfigFromSettings());
  zr::core::windows::ApplyApplicationStyle(app);
  zr::core::windows::FitBoxesToTheirEntries(app);
  // Windows fit the screen, open where the client opens them, drag by their
  // background and close by Escape; closing the last one is not the end here.
  app.setQuitOnLastWindowClosed(false);
  zr::core::windows::InstallWindowPlacement(app);
  zr::core::windows::DragEveryWindow(app);
  zr::core::windows::InstallKeyboardConventions(app);
  zr::core::windows::MarkTheFocusedControl(app);
  zr::core::windows::KeepPictureShapes(app);
  zr::core::windows::CloseEveryWindowByEscape(app);
  QDir out(parser.value(outDir));
  if (!out.mkpath(QStringLiteral("."))) return 1;
  if (!SignIn(parser.value(host))) {
    QTextStream(stderr) << "sign-in refused or no answer from " << parser.value(host) << "\n";
    return 1;
  }
  int failures = 0;
  for (const TShotWindow* entry : chosen)
    failures +=
        !Shoot(*entry, out,
               {parser.isSet(checkLayout), parser.isSet(checkChrome), parser.isSet(checkBorder),
                parser.isSet(checkCutText), parser.isSet(checkClose), parser.isSet(checkKeyboard),
                parser.isSet(checkTabOrder), parser.isSet(checkOpeningKeyboard),
                parser.isSet(checkHeaderMarks), parser.isSet(checkPictureShapes)});
  return failures == 0 ? 0 : 1;
}
