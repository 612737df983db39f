// Column replies as the session layer edits them: slot `count` holds the row
// count, each column slot one cell per row, every cell closed by "`".
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace zr::sim {

struct ColumnLayout {
  int count = 0;
  std::vector<int> columns;
  int width = 0;  // the reply's slot count when it is built from nothing
};

using Row = QHash<int, QString>;  // column slot -> cell; a missing cell is empty

int RowCount(const QStringList& reply, const ColumnLayout& layout);
Row RowAt(const QStringList& reply, const ColumnLayout& layout, int row);
// An empty page of the layout's width.
QStringList EmptyPage(const ColumnLayout& layout);
// Puts rows at the top, in their order, and counts them.
void PrependRows(QStringList& reply, const ColumnLayout& layout, const std::vector<Row>& rows);
// Drops the rows `drop` says so of; returns how many went.
int RemoveRows(QStringList& reply, const ColumnLayout& layout,
               const std::function<bool(const Row&)>& drop);
// Rewrites every row through `edit`.
void EditRows(QStringList& reply, const ColumnLayout& layout,
              const std::function<void(Row&)>& edit);

// A plain decimal as the platform takes an amount: digits with one optional
// point; none for anything else (letters, a sign, a decimal comma).
std::optional<double> ReadAmount(const QString& text);
// An amount as the demo writes them: "2500", "85.5".
QString AmountText(double value);
// "15/3/2024 10:00:00", as the money lists date their rows.
QString NowText();
// "15/3/2024": today as the platform writes a day.
QString TodayText();

// Whether a request slot names something: not empty, "0" or "-1".
bool Names(const QString& slot);
// The first of the `named` slots that names something, else the first one's text.
QString FirstNamed(const QStringList& slotList, std::initializer_list<int> named);

// What a share counts under: "picture:<id>" for a picture named, else
// "item:<id>", so the owner's other pictures keep their counts.
QString SharedItemKey(const QString& item, const QString& picture);
// What the fans, sharers and commenters of what the client names are kept
// under: "reply:<comment>" for a comment named, else the picture when the
// item is one (kinds 1 to 3), else the item; as SharedItemKey writes them.
QString SocialItemKey(const QString& comment, const QString& kind, const QString& picture,
                      const QString& item);
// What a sponsoring ("ACCOUNT_TRANSFER_SPONSORING_FINAL") counts under: its
// item (15, else the publication in 19), kind (17) and picture (16).
QString SponsoredItemKey(const QStringList& sponsoring);

}  // namespace zr::sim
