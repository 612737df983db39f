// Asks the demo a request on a state it rolls back afterwards, and tells what
// the ask left: the reply's cells and every cell of the rows it wrote.
#pragma once

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

#include "tests/tools/platform-sim/DemoAsk.h"
#include "tools/platform-sim/model/ModelCommands.h"

namespace zr::test {

// What one ask left: "r<slot>.<cell>" for the reply, "<table>#<rowid>.<column>"
// (or "<table>#<rowid>" for a row gone) for the rows it wrote.
using AskTrace = QHash<QString, QString>;

// The keys whose values differ between two traces (either lacking one counts).
inline QSet<QString> Differing(const AskTrace& a, const AskTrace& b) {
  QSet<QString> keys;
  for (auto it = a.cbegin(); it != a.cend(); ++it)
    if (b.value(it.key(), QStringLiteral("\x01none")) != it.value()) keys.insert(it.key());
  for (auto it = b.cbegin(); it != b.cend(); ++it)
    if (!a.contains(it.key())) keys.insert(it.key());
  return keys;
}

class TracedDemo {
 public:
  TracedDemo() {
    sim::DemoModel& model = demo_.Model();
    model.Exec(QStringLiteral("CREATE TEMP TABLE touched (tbl TEXT, rid INTEGER)"));
    const sim::ModelRows tables = model.Rows(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"));
    // Names come from the database's own catalogue.
    const QString trigger = QStringLiteral(
        "CREATE TEMP TRIGGER \"zr_%1_%2\" AFTER %3 ON main.\"%2\" BEGIN "
        "INSERT INTO touched VALUES ('%2', %4.rowid); END");
    // A row updated is recorded as it was and as it is (its rowid may change).
    const QStringList events{QStringLiteral("INSERT NEW"), QStringLiteral("UPDATE NEW"),
                             QStringLiteral("UPDATE OLD"), QStringLiteral("DELETE OLD")};
    for (const sim::ModelRow& table : tables)
      for (qsizetype at = 0; at < events.size(); ++at) {
        const QStringList event = events[at].split(u' ');
        model.Exec(trigger.arg(QString::number(at), table.value(0).toString(), event[0], event[1]));
      }
  }

  // Whether the model or the data file answers `command`: the walks also
  // hold the requests of other routes (USSD, uploads, scripts).
  bool Answers(const QString& command) const {
    return sim::AllModelCommands().contains(command) || demo_.Demo().contains(command);
  }

  // Asks as the walk did: what it changes stays for the next request.
  void Keep(const QString& command, const QStringList& slotList) { demo_.Ask(command, slotList); }

  // Starts a run of asks that each begin from the state of now.
  void Hold() { demo_.Model().Exec(QStringLiteral("SAVEPOINT probe")); }
  // Ends the run: the state is as Hold found it.
  void Release() {
    demo_.Model().Exec(QStringLiteral("ROLLBACK TO probe"));
    demo_.Model().Exec(QStringLiteral("RELEASE probe"));
  }

  // Asks between Hold and Release, and undoes the ask: the rows it wrote and
  // the uses of rules answering a limited number of times.
  AskTrace Try(const QString& command, const QStringList& slotList) {
    sim::DemoModel& model = demo_.Model();
    static const std::vector<sim::CommandRule> kNoRules;
    const auto found = demo_.Demo().constFind(command);
    const std::vector<sim::CommandRule>& rules = found == demo_.Demo().cend() ? kNoRules : *found;
    std::vector<int> uses;
    for (const sim::CommandRule& rule : rules) uses.push_back(*rule.used);
    model.Exec(QStringLiteral("DELETE FROM temp.touched"));
    AskTrace trace;
    const QStringList reply = demo_.Ask(command, slotList).reply;
    for (qsizetype slot = 0; slot < reply.size(); ++slot) {
      const QStringList cells = reply[slot].split(u'`');
      for (qsizetype cell = 0; cell < cells.size(); ++cell)
        trace.insert(QStringLiteral("r%1.%2").arg(slot).arg(cell), cells[cell]);
    }
    for (const sim::ModelRow& row :
         model.Rows(QStringLiteral("SELECT DISTINCT tbl, rid FROM temp.touched")))
      AddRow(trace, row.value(0).toString(), row.value(1));
    model.Exec(QStringLiteral("ROLLBACK TO probe"));
    for (size_t i = 0; i < rules.size(); ++i) *rules[i].used = uses[i];
    return trace;
  }

 private:
  void AddRow(AskTrace& trace, const QString& table, const QVariant& rowid) {
    const QString key = table + u'#' + rowid.toString();
    const sim::ModelRows rows = demo_.Model().Rows(
        QStringLiteral("SELECT * FROM main.\"%1\" WHERE rowid = ?").arg(table), {rowid});
    if (rows.isEmpty()) {
      trace.insert(key, QStringLiteral("gone"));
      return;
    }
    for (qsizetype column = 0; column < rows.first().size(); ++column)
      trace.insert(key + u'.' + QString::number(column), rows.first()[column].toString());
  }

  DemoPlatform demo_;
};

// Other values of the kind of `value` for a slot the client filled: the empty
// value, some made from it (near and far numbers, days a day and a year away,
// another text) and the other values the recordings hold for the same command
// and slot. Far values reach past a period's edge or a list's first page.
inline QStringList OtherValues(const QString& value, const QStringList& recorded) {
  QStringList others{QString()};
  bool number = false;
  const qlonglong n = value.toLongLong(&number);
  const QDate day = QDate::fromString(value, QStringLiteral("d/M/yyyy"));
  if (number) {
    for (const qlonglong other : {n + 1, n + 2, n + 3, n - 400}) others << QString::number(other);
  } else if (day.isValid()) {
    for (const int days : {1, -400, 400})
      others << day.addDays(days).toString(QStringLiteral("dd/MM/yyyy"));
  } else {
    others << value + QStringLiteral(" other");
  }
  for (const QString& other : recorded)
    if (others.size() < 8 && !others.contains(other)) others << other;
  others.removeAll(value);
  return others;
}

}  // namespace zr::test
