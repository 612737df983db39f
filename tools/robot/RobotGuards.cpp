// The controls below end the walk (sign-out, the program's end); links and
// programs go through Qt's URL handlers and the client's shell, both replaced.
#include "tools/robot/RobotGuards.h"

#include <QDesktopServices>
#include <QScreen>
#include <QSet>
#include <utility>

#include "platform/shell/Shell.h"
#include "tools/robot/RobotLog.h"

namespace zr::robot {
namespace {

// Receives the URLs Qt would hand to the desktop.
class TUrlSink final : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
 public slots:
  void Open(const QUrl& url) { Note(QStringLiteral("refused to open ") + url.toString()); }
};

class TRefusingShell final : public shell::IShell {
 public:
  bool OpenUrl(const QUrl& url) override {
    Note(QStringLiteral("refused to open ") + url.toString());
    return false;
  }
  bool StartProgram(const QString& program, const QStringList& arguments, const QString&) override {
    Note(QStringLiteral("refused to start ") + program + " " + arguments.join(' '));
    return false;
  }
};

}  // namespace

void RefuseLeavingTheMachine() {
  static TUrlSink sink;
  for (const char* scheme : {"http", "https", "file", "mailto", "ftp", "tel", "sms", "whatsapp"})
    QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &sink, "Open");
  shell::SetShell(std::make_unique<TRefusingShell>());
}

bool Forbidden(const QString& windowKind, const QString& control) {
  static const QSet<std::pair<QString, QString>> forbidden = {
      // Signs out (after a yes).
      {"TZRNewHome", "CornerButton3"},
      // Signed out or not, closing the sign-in window ends the program.
      {"TClientMain1", "ImageClose"},
      {"TClientMain1", "PanelClose"},
      {"TClientMain1", "LayoutClose"},
  };
  return forbidden.contains({windowKind, control});
}

bool OnlyClosed(const QWidget& window) {
  return window.inherits("QFileDialog") || window.inherits("QPrintDialog") ||
         window.inherits("QPageSetupDialog");
}

bool Parked(const QWidget& window) {
  // The presence toasts' window waits beyond the screen's right edge.
  static const QSet<QString> parking = {"zr::social::relations::TZRUserConnectionAlert"};
  const QScreen* screen = window.screen();
  return parking.contains(QString::fromLatin1(window.metaObject()->className())) && screen &&
         !screen->geometry().intersects(window.frameGeometry());
}

}  // namespace zr::robot

#include "RobotGuards.moc"
