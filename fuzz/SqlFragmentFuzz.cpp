// The condition, SET-list and SELECT-list grammars on any text: an accepted fragment holds only
// back-quoted known columns or plain aliases, its own placeholders, keywords, aggregates and
// operators, never a quote, comment or ";", and its placeholders are numbered in order.
#include <QRegularExpression>

#include "fuzz/FuzzSupport.h"
#include "script/builtins/frame/SqlFragment.h"

namespace {

const QStringList kColumns{"Name", "CustomerCode", "NEng"};

void Check(const QString& text, zr::builtins::TSqlFragmentKind kind) {
  const auto fragment = zr::builtins::ParseSqlFragment(text, kind, kColumns, QStringLiteral("p"));
  if (!fragment) return;
  static const QRegularExpression piece(QStringLiteral(
      "^(`(Name|CustomerCode|NEng)`|:p[0-9]+|AND|OR|NOT|LIKE|IN|BETWEEN|IS|NULL|=|<>|<|>|<=|>=|"
      "\\(|\\)|,|\\*|(COUNT|SUM|MIN|MAX|AVG)\\(|DISTINCT|AS|ASC|DESC|`[A-Za-z0-9_$]+`)$"));
  for (const QString& token : fragment->Sql.split(u' '))
    ZR_FUZZ_CHECK(piece.match(token).hasMatch());
  for (qsizetype i = 0; i < fragment->Params.size(); ++i)
    ZR_FUZZ_CHECK(fragment->Params[i].first == QStringLiteral(":p") + QString::number(i));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(zr::fuzz::Bytes(data, size));
  Check(text, zr::builtins::TSqlFragmentKind::Condition);
  Check(text, zr::builtins::TSqlFragmentKind::Assignments);
  Check(text, zr::builtins::TSqlFragmentKind::SelectList);
  Check(text, zr::builtins::TSqlFragmentKind::ColumnList);
  Check(text, zr::builtins::TSqlFragmentKind::OrderList);
  Check(text, zr::builtins::TSqlFragmentKind::AggregateCondition);
  return 0;
}
