// Reading a list reply and writing it into an editor result tab.
#include "script/builtins/frame/QueryResultTab.h"

#include <algorithm>

#include "script/services/EditorResultPages.h"

namespace zr::builtins {
namespace {

const QString kRecordSeparator = QStringLiteral("**1ZREOLZR1**");
constexpr QChar kFieldSeparator = u'`';

QStringList Pieces(const QString& item) {
  // A split yields at least one piece, even for an empty item, so there is one to remove. "a`b`"
  // gives a and b, while an item without an accent gives an empty list.
  QStringList pieces = item.split(kFieldSeparator);
  pieces.removeLast();
  return pieces;
}

int CountOf(const QString& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  // Text that is no number, a negative count and one too large for an int all become 0.
  return ok && value > 0 ? value : 0;
}

}  // namespace

TListReply ParseListReply(const QString& Reply) {
  const QStringList items = Reply.split(kRecordSeparator);
  TListReply reply;
  // Items are rows, columns, names, then one item per column. Missing ones read as empty text, so
  // a short reply gives zero counts.
  reply.RowsText = items.value(0);
  reply.Headers = items.size() > 2 ? Pieces(items[2]) : QStringList();
  qsizetype longest = 0;
  for (qsizetype i = 3; i < items.size(); ++i) {
    reply.Values.append(Pieces(items[i]));
    longest = std::max(longest, reply.Values.last().size());
  }
  // The longer of names and value items sets the limit: a count of 5 with 2 names and 3 value
  // items gives 3 columns.
  const qsizetype columns = std::max(reply.Headers.size(), reply.Values.size());
  reply.Rows = int(std::min<qsizetype>(CountOf(reply.RowsText), longest));
  reply.Columns = int(std::min<qsizetype>(CountOf(items.value(1)), columns));
  return reply;
}

void ShowQueryResultTab(IEditorResultPages& Pages, const QString& Name, const TListReply& Reply,
                        const QString& ResultText) {
  constexpr TResultPage page = TResultPage::Queries;
  // There may be fewer names than value items, so the list is padded with empty names up to the
  // column count.
  QStringList headers = Reply.Headers.mid(0, Reply.Columns);
  while (headers.size() < Reply.Columns) headers.append(QString());
  int tab = Pages.FindTab(page, Name);
  if (tab < 0) tab = Pages.AddTab(page, Name, headers);
  // Rows go before the new headers come in, since a tab found by name may still show an earlier
  // reply.
  Pages.SetRowCount(page, tab, 0);
  Pages.SetHeaders(page, tab, headers);
  Pages.SetRowCount(page, tab, Reply.Rows);
  Pages.SetCurrentRow(page, tab, Reply.RowsText == u"0" ? -1 : 1);
  // Value items may be fewer than the columns and shorter than the row count; cells without a
  // value are not set.
  for (int column = 0; column < Reply.Columns && column < Reply.Values.size(); ++column) {
    const QStringList& values = Reply.Values[column];
    for (int row = 0; row < Reply.Rows && row < values.size(); ++row)
      Pages.SetCell(page, tab, column, row, values[row]);
  }
  Pages.SetCaption(page, tab,
                   Name + QStringLiteral(" (C=") + Reply.RowsText + QStringLiteral(", L=") +
                       QString::number(Reply.Columns) + QStringLiteral(") ") + ResultText);
  Pages.Activate(page, tab);
}

}  // namespace zr::builtins
