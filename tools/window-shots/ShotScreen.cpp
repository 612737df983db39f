// The offscreen platform reads its screens from a JSON file named in the
// platform's argument; its default screen (800x800) is no client screen.
#include "tools/window-shots/ShotScreen.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScreen>
#include <QSize>
#include <QWidget>

#include "tools/window-shots/WindowTable.h"

namespace zr::shots {
namespace {

// Takes the first match from the left, either `--screen WxH` or `--screen=WxH`. A bare `--screen`
// at the very end has no value to read, so it falls through to the default.
QString ScreenArgument(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if (arg == QStringLiteral("--screen") && i + 1 < argc)
      return QString::fromLocal8Bit(argv[i + 1]);
    if (arg.startsWith(QStringLiteral("--screen="))) return arg.mid(9);
  }
  return QStringLiteral("1366x768");
}

}  // namespace

bool UseOffscreenScreen(int argc, char** argv, const QString& folder) {
  // Both sides need three to five digits: "1366x768" captures 1366 and 768, while "99x768" or an
  // empty value is refused, whatever platform is named.
  const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("^(\\d{3,5})x(\\d{3,5})$"))
                                           .match(ScreenArgument(argc, argv));
  if (!size.hasMatch()) return false;
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  // The comparison is exact, so a plain "offscreen" goes on to get a screen file, while a value
  // already carrying arguments is left alone.
  if (!platform.isEmpty() && platform != "offscreen") return true;
  QFile file(QDir(folder).filePath(QStringLiteral("screen.json")));
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(QStringLiteral(R"({"screens":[{"name":"shots","x":0,"y":0,"width":%1,"height":%2,)"
                            R"("logicalDpi":96}]})")
                 .arg(size.captured(1), size.captured(2))
                 .toUtf8());
  file.close();
  // Qt reads this variable when the application object is built, so the file must be closed and
  // complete before then.
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + file.fileName().toLocal8Bit());
  return true;
}

QStringList OffScreen(const QWidget& window, const TShotWindow& entry) {
  const QScreen* screen = window.screen();
  if (entry.Composite || !screen) return {};
  const QRect free = screen->availableGeometry();
  // The frame includes the title bar and borders. On a free area of 1366x768 at 0,0, an equal
  // frame at 0,0 passes; moved to 1,0 it is reported.
  const QRect frame = window.frameGeometry();
  if (free.contains(frame)) return {};
  return {QStringLiteral("window %1x%2 at %3,%4 leaves the screen's %5x%6")
              .arg(frame.width())
              .arg(frame.height())
              .arg(frame.x())
              .arg(frame.y())
              .arg(free.width())
              .arg(free.height())};
}

}  // namespace zr::shots
