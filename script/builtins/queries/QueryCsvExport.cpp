// QUERY_TO_CSVFILE: every record of a database query written as a CSV file for download, or, for
// the platform account, into the script folders.
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/queries/NamedQuerySearch.h"
#include "script/builtins/queries/QueryBuiltins.h"
#include "script/builtins/shared/CsvDownload.h"

namespace zr::builtins {
namespace {

// No quoting: the separator and CR LF inside a value become blanks, then every line break, tab
// and NUL left in the line.
QString DataLine(interp::TZRSADOQuery& query, const QStringList& fields, const QString& separator) {
  QStringList values;
  for (const QString& field : fields) {
    QString value = query.FieldByName(field);
    if (!separator.isEmpty()) value.replace(separator, QStringLiteral(" "));
    value.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    values.append(value);
  }
  QString line = values.join(separator);
  line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  for (QChar c : {QChar(u'\n'), QChar(u'\r'), QChar(u'\t'), QChar(0)}) line.replace(c, u' ');
  return line;
}

// The field names, then one line per record; the query is left on its last record.
QString CsvText(interp::TZRSADOQuery& query, const QString& separator, const QString& lineBreak) {
  query.First();
  QStringList fields;
  for (int column = 0; column < query.FieldCount(); ++column)
    fields.append(query.FieldName(column));
  QString text = fields.join(separator);
  for (int row = 0, rows = query.RecordCount(); row < rows; ++row) {
    text += lineBreak + DataLine(query, fields, separator);
    query.Next();
  }
  return text;
}

void QueryToCsvFile(TBuiltinCall& c) {
  if (SessionOf(c.Compiler).IsSimulationSession == 1) return RefuseCall(c, RealSessionOnly(c.Name));
  const QString systemFile = c.Count() > 2 ? c.Text(2) : QString();
  const QString lineBreak = CsvLineBreak(c.Count() > 3 ? c.Text(3) : QString());
  if (!DatabaseMode(c.Compiler) && c.Compiler.StandAloneEngineType <= 0) return;
  const TNamedQuery found = FindNamedQuery(c, TEditorUse::Never, false);
  if (!found.Query) return QueryFailure(c, found, QStringLiteral("0. "));
  if (found.Query->RecordCount() == 0) return;
  const QString text = CsvText(*found.Query, c.Text(1), lineBreak);
  WriteCsvAnswer(c, systemFile, text);
}

}  // namespace

std::vector<TBuiltinRow> QueryCsvExportRows() {
  // A refused file name or a failed read answers "0," + the reason.
  TBuiltinRow row = UntypedRow(
      {"QUERY_TO_CSVFILE"}, TCountRule::AtLeast, 2,
      "(QueryName : String, Seperator : String, SystemFile : String, LineBreakType : String)] "
      "//0=#13#10, 1=#13, 2=#10, 3=#9, 4=#0",
      TExceptionForm::ZeroComma, QueryToCsvFile);
  row.CountExtra = TCountExtra::CopyMessage;
  return {row};
}

}  // namespace zr::builtins
