// Line diff by longest common subsequence (expected files are small).
#include "tests/scripts/LineDiff.h"

#include <QStringList>
#include <vector>

namespace zr::interp::test {
namespace {

// Compares two texts line by line, keeping as many common lines as possible. Edits turns both into
// one list of kept, added and removed lines; LineDiff then marks those within this distance of a
// change and prints them as hunks.
constexpr int kContext = 2;

struct TLine {
  QChar mark;  // ' ', '-' or '+'
  QString text;
  int afterLine;  // 1-based line of after at this point
};

std::vector<TLine> Edits(const QStringList& a, const QStringList& b) {
  const int n = int(a.size()), m = int(b.size());
  // common[i][j] is the length of the longest common run of picks from a[i..] and b[j..]; the
  // extra row and column stay 0 for the ends.
  std::vector<std::vector<int>> common(n + 1, std::vector<int>(m + 1, 0));
  for (int i = n - 1; i >= 0; --i)
    for (int j = m - 1; j >= 0; --j)
      common[i][j] =
          a[i] == b[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
  std::vector<TLine> edits;
  int i = 0, j = 0;
  while (i < n || j < m) {
    if (i < n && j < m && a[i] == b[j]) {
      edits.push_back({u' ', a[i++], ++j});
    } else if (j < m && (i == n || common[i][j + 1] >= common[i + 1][j])) {
      // On a tie the added line comes first: x against y gives +y, then -x. Braced values are
      // evaluated left to right, so j is already the 1-based line number.
      edits.push_back({u'+', b[j++], j});
    } else {
      edits.push_back({u'-', a[i++], j + 1});
    }
  }
  return edits;
}

}  // namespace

QString LineDiff(const QString& before, const QString& after) {
  if (before == after) return QString();
  const std::vector<TLine> edits = Edits(before.split(u'\n'), after.split(u'\n'));
  const int count = int(edits.size());
  std::vector<bool> shown(edits.size(), false);
  for (int k = 0; k < count; ++k)
    if (edits[k].mark != u' ')
      for (int c = std::max(0, k - kContext); c <= std::min(count - 1, k + kContext); ++c)
        shown[c] = true;
  QStringList out;
  for (int k = 0; k < count; ++k) {
    if (!shown[k]) continue;
    if (k == 0 || !shown[k - 1])
      out.append(QStringLiteral("@@ line ") + QString::number(edits[k].afterLine));
    out.append(edits[k].mark + edits[k].text);
  }
  return out.join(u'\n') + u'\n';
}

}  // namespace zr::interp::test
