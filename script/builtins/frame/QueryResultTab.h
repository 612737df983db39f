// The script service's list reply (counts, column names, one item of values per column) and
// its display on the script editor's "SQL Queries" page.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zr::builtins {

class IEditorResultPages;

struct TListReply {
  QString RowsText;  // item 0 as sent
  int Rows = 0;      // item 0 as a number (0 when it is none), at most the values sent
  int Columns = 0;   // item 1 likewise, at most the names or value items sent
  QStringList Headers;
  QList<QStringList> Values;  // per column, first row first
};

// Items are split at "**1ZREOLZR1**", names and values at the grave accent, and the piece after
// an item's last accent is dropped. The counts never exceed what the reply carries, so a
// reply cannot make the grid larger than its own text.
TListReply ParseListReply(const QString& Reply);

// The tab kept under Name (upper-cased by the caller), else a new one: caption
// Name + " (C=" + rows text + ", L=" + columns + ") " + ResultText, the names and values, the
// current record 1 (-1 without records), and the tab made active.
void ShowQueryResultTab(IEditorResultPages& Pages, const QString& Name, const TListReply& Reply,
                        const QString& ResultText);

}  // namespace zr::builtins
