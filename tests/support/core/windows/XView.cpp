// xwininfo names the top window first and indents the windows inside each.
#include "tests/support/core/windows/XView.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>

namespace zr::test {

QString RunXTool(const QString& program, const QStringList& arguments) {
  // A tool that hangs is a fault; a slow one on a loaded machine is not.
  constexpr int kLongestMs = 60000;
  QProcess process;
  process.start(program, arguments);
  QElapsedTimer clock;
  clock.start();
  // The calling thread's windows answer the server meanwhile (a drag needs
  // them to). Its end may be taken by either wait, so the state is asked.
  while (process.state() != QProcess::NotRunning && clock.elapsed() < kLongestMs) {
    process.waitForFinished(20);
    QCoreApplication::processEvents();
  }
  if (process.state() != QProcess::NotRunning) {
    process.kill();
    process.waitForFinished();
  }
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

int TXView::PlaceOf(qulonglong window) const {
  for (std::size_t at = 0; at < Stack.size(); ++at)
    if (std::count(Stack[at].begin(), Stack[at].end(), window)) return static_cast<int>(at);
  return -1;
}

bool TXView::HasKeyboard(qulonglong window) const {
  const int place = PlaceOf(window);
  return place >= 0 && PlaceOf(Focus) == place;
}

TXView ReadXView() {
  TXView view;
  static const QRegularExpression line(QStringLiteral("^( +)0x([0-9a-f]+)"));
  int topIndent = -1;
  const QString tree = RunXTool(QStringLiteral("xwininfo"), {"-root", "-tree"});
  for (const QString& text : tree.split('\n')) {
    const QRegularExpressionMatch match = line.match(text);
    if (!match.hasMatch()) continue;
    const int indent = static_cast<int>(match.capturedLength(1));
    if (topIndent < 0) topIndent = indent;
    if (indent == topIndent) view.Stack.emplace_back();
    view.Stack.back().push_back(match.captured(2).toULongLong(nullptr, 16));
  }
  std::reverse(view.Stack.begin(), view.Stack.end());
  view.Focus = RunXTool(QStringLiteral("xdotool"), {"getwindowfocus"}).trimmed().toULongLong();
  return view;
}

}  // namespace zr::test
