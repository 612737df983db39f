// The editor's ten test-variable lists: one table of rows in test-run order, and their values.
#pragma once

#include <QString>
#include <QStringList>
#include <span>
#include <vector>

namespace zr::runtime::editor {

enum class TVariablePanel {
  User,
  Crm,
  SaleOrder,
  Bill,
  GamesTicket,
  SystemDevices,
  CashInOut,
  GamesVotes,
  GamesStatusChange,
  CreditInOut,
};

struct TVariableRow {
  TVariablePanel panel;
  const char* name;   // empty for the lists' blank rows
  const char* value;  // the design value
};

// All 353 rows, in the test run's order (user variables first, credit variables last).
std::span<const TVariableRow> VariableRows();
// The panels in the window's order (the test run reads them in the table's order).
std::span<const TVariablePanel> PanelDisplayOrder();
QString PanelCaption(TVariablePanel panel);
// Rows of one panel, as indexes into VariableRows().
std::vector<int> PanelRows(TVariablePanel panel);
// The names of every row with a name: the script styler's variable keywords.
QStringList VariableNames();

// One variable handed to a test run.
struct TCodeVariable {
  QString name;
  QString value;
  QString type;
};

// The values the user typed over the design values; one per row of VariableRows().
class TVariableValues final {
 public:
  TVariableValues();
  const QString& Value(int row) const { return values_.at(row); }
  void SetValue(int row, const QString& value);
  int Count() const { return int(values_.size()); }
  // Every row (blank names included) as a "STRING" variable, in table order.
  std::vector<TCodeVariable> CodeSource() const;

 private:
  QStringList values_;
};

}  // namespace zr::runtime::editor
