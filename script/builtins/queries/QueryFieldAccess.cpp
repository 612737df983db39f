// QUERY_FIELDVALUE, QUERY_FIELDVALUE_LOCATE, QUERY_FIELDVALUES, QUERY_FIELDNAMES and
// QUERY_FIELDNAME: a named query's values and column names, from the second database store, the
// editor's grid or the interpreter's database query.
#include "script/builtins/frame/AsciiCase.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/CaughtException.h"
#include "script/builtins/frame/IntegerText.h"
#include "script/builtins/queries/EditorQueryGrid.h"
#include "script/builtins/queries/FdoQuery.h"
#include "script/builtins/queries/NamedQuerySearch.h"
#include "script/builtins/queries/QueryBuiltins.h"
#include "script/builtins/queries/QueryRow.h"

namespace zr::builtins {
namespace {

// Answers a script's reads of a named query, looking the name up once and then branching on what
// the search returned: Fdo for the second store, Tab for the editor's grid, Query for the database
// query. Each built-in writes its answer as text into the call's result, and its own not-found
// texts start with "0. " or "0, ". QUERY_FIELDVALUE reads the current record, the locate variant
// moves to a match, and QUERY_FIELDVALUES walks the records from the first. Reads of the database
// query run inside DatabaseRead, which turns exceptions into an answer; those of the other two
// stores let them pass to the caller.
const QString kDot = QStringLiteral("0. ");
const QString kComma = QStringLiteral("0, ");

// The database store answers a failed read as "0," + message, the call still a success.
template <typename Work>
void DatabaseRead(TBuiltinCall& c, Work work) {
  try {
    // Whatever the work evaluates is covered, argument conversions inside the lambda included.
    work();
  } catch (...) {
    // A message "no such column" gives the text "0,no such column", while Errors holds it without
    // the prefix.
    const QString message = CurrentException().Message;
    SetString(c, QStringLiteral("0,") + message);
    c.Result.Errors = message;
  }
}

// The search's answer; when the name is in no store the not-found form is written already.
TNamedQuery Search(TBuiltinCall& c, TEditorUse use, const QString& prefix) {
  const TNamedQuery found = FindNamedQuery(c, use);
  // Callers test Fdo, Query and Tab themselves and return without writing when none is set, so the
  // failure text written here stands as the answer.
  if (found.Store != TQueryStore::None && !found.Found()) QueryFailure(c, found, prefix);
  return found;
}

// Argument Index upper-cased in place, as the caller then sees it.
const QString& UpperArgument(TBuiltinCall& c, int index) {
  // The index is not checked here and relies on the argument count of the built-in's row. The
  // returned reference points into Args, so later uses of the field or value see the upper-cased
  // text.
  QString& text = c.Args[std::size_t(index)].ElementValeur;
  text = AsciiUpper(text);
  return text;
}

// The grid's first column of the field, or -1 after the field-not-found text.
int GridColumn(TBuiltinCall& c, const TNamedQuery& found, const TEditorQueryGrid& grid,
               const QString& field, const QString& prefix) {
  const QList<int> columns = grid.ColumnsNamed(field);
  if (!columns.isEmpty()) return columns.first();
  // Callers pass the upper-cased field, so the message shows NAME even if the script wrote name.
  SetString(c, prefix + QStringLiteral("Query Field ") +
                   Quoted(found.Name + QStringLiteral("->") + field) +
                   QStringLiteral(" not found"));
  return -1;
}

// Only the grid branch upper-cases the field; the two stores get the name as the script spelled
// it.
void FieldValue(TBuiltinCall& c) {
  const TNamedQuery found = Search(c, TEditorUse::NotServer, kDot);
  if (found.Fdo) return SetString(c, TFdoQuery(*found.Fdo).FieldText(c.Text(1)));
  if (found.Query)
    return DatabaseRead(c, [&] { SetString(c, found.Query->FieldByName(c.Text(1))); });
  // Nothing is written here: the search has already left its failure text where there was one to
  // give.
  if (!found.Pages || found.Tab < 0) return;
  const TEditorQueryGrid grid(*found.Pages, found.Tab);
  const int column = GridColumn(c, found, grid, UpperArgument(c, 1), kDot);
  // A negative Current means there is no record to read and gives an empty text. The column is
  // looked up first, so an unknown field is still reported in that state.
  if (column >= 0) SetString(c, grid.Current() < 0 ? QString() : grid.Cell(column, grid.Current()));
}

// The leading 1 marks success, against the 0 of NotLocatedText. Record 3 is reported by its
// number, followed by the value and the column searched.
QString LocatedText(int record, const QString& value, const QString& field) {
  return QStringLiteral("1, row Located at record : ") + Quoted(QString::number(record)) +
         QStringLiteral(", with value ") + Quoted(value) + QStringLiteral(" for column ") +
         Quoted(field);
}

// Value and column come in the same order as in LocatedText, so the arguments of the two can be
// kept alike.
QString NotLocatedText(const QString& value, const QString& field) {
  return QStringLiteral("0, Row not found with value ") + Quoted(value) +
         QStringLiteral(" for column ") + Quoted(field);
}

// Needs a result whose Tab is not negative, which FieldValueLocate tests first. Without a match
// the grid's current record stays where it was.
void LocateInGrid(TBuiltinCall& c, const TNamedQuery& found) {
  TEditorQueryGrid grid(*found.Pages, found.Tab);
  const QString& field = UpperArgument(c, 1);
  const int column = GridColumn(c, found, grid, field, kComma);
  if (column < 0) return;
  // Upper-cased only once the column is known, so an unknown field leaves the script's value
  // argument unchanged.
  const QString& value = UpperArgument(c, 2);
  for (int record = 1; record <= grid.Records(); ++record) {
    // Whole cells are compared without regard to ASCII case: "abc" matches ABC, but "abcd" does
    // not. Records count from 1, and the first match ends the search.
    if (AsciiUpper(grid.Cell(column, record)) != value) continue;
    grid.SetCurrent(record);
    return SetString(c, LocatedText(record, value, field));
  }
  SetString(c, NotLocatedText(value, field));
}

void FieldValueLocate(TBuiltinCall& c) {
  const TNamedQuery found = Search(c, TEditorUse::NotServer, kComma);
  if (found.Fdo) {
    TFdoQuery query(*found.Fdo);
    // Has to run before RecNo is read below, since the record number in the answer is the position
    // the search moved to.
    const bool located = query.Locate(c.Text(1), c.Text(2));
    return SetString(c, located ? LocatedText(query.RecNo(), c.Text(2), c.Text(1))
                                : NotLocatedText(c.Text(2), c.Text(1)));
  }
  // The answer for a grid carries the upper-cased field and value, whereas the branches for the
  // two stores repeat them as given.
  if (found.Tab >= 0) return LocateInGrid(c, found);
  if (!found.Query) return;
  const QString field = c.Text(1);
  const QString value = c.Text(2);
  DatabaseRead(c, [&] {
    SetString(c, found.Query->Locate(field, value, 0)
                     ? LocatedText(found.Query->RecNo(), value, field)
                     : NotLocatedText(value, field));
  });
}

// Every column with the field's name contributes, one column after the other: two such columns
// over three records give six values, the first column's three leading. The quote is put on both
// sides of a value and not escaped inside it.
QStringList GridValues(TBuiltinCall& c, const TNamedQuery& found, const QString& quote) {
  const TEditorQueryGrid grid(*found.Pages, found.Tab);
  const QString& field = UpperArgument(c, 1);
  QStringList values;
  const QList<int> columns = grid.ColumnsNamed(field);
  for (int column : columns)
    for (int record = 1; record <= grid.Records(); ++record)
      values.append(quote + grid.Cell(column, record) + quote);
  // Called only for its not-found text. The empty list returned afterwards tells FieldValues to
  // leave that text alone.
  if (columns.isEmpty()) GridColumn(c, found, grid, field, kDot);
  return values;
}

// Runs inside DatabaseRead, so an exception halfway through the records leaves no partial list in
// the answer, only the message.
QStringList DatabaseValues(TBuiltinCall& c, interp::TZRSADOQuery& query, const QString& quote) {
  query.First();
  QStringList values;
  // The count is taken once, after First. With no records the field is never read, so a wrong
  // field name then gives an empty list and no error.
  for (int row = 0, rows = query.RecordCount(); row < rows; ++row) {
    values.append(quote + query.FieldByName(c.Text(1)) + quote);
    query.Next();
  }
  return values;
}

// The field's values of every record; the query is left on its last record.
void FdoValues(TBuiltinCall& c, const TNamedQuery& found, const QString& quote) {
  TFdoQuery query(*found.Fdo);
  // Checked before First, so an unknown field leaves the query's position alone and is reported
  // even when there are no records.
  if (!query.HasField(c.Text(1)))
    return SetString(c, kDot + QStringLiteral("Query Field ") +
                            Quoted(found.Name + QStringLiteral("->") + c.Text(1)) +
                            QStringLiteral(" not found"));
  query.First();
  QStringList values;
  for (int row = 0, rows = query.RecordCount(); row < rows; ++row) {
    values.append(quote + query.FieldText(c.Text(1)) + quote);
    query.Next();
  }
  // Values A and B with quote ' and separator ; become 'A';'B'.
  SetString(c, values.join(c.Text(2)));
}

void FieldValues(TBuiltinCall& c) {
  // Tested before the search, so a call without a separator touches no query. An empty quote is
  // accepted and leaves the values bare.
  if (c.Text(2).isEmpty()) {
    c.Result.Errors = QStringLiteral(
                          "Empty Value for parameter \"ValuesSeparator\" in function "
                          "call [") +
                      c.Name + QStringLiteral("(QueryName, FieldName, ValuesSeparator : String)]");
    c.Result.ResultString = c.Result.Errors;
    c.Result.ResultBoolean1 = false;
    return;
  }
  const TNamedQuery found = Search(c, TEditorUse::Always, kDot);
  if (found.Fdo) return FdoValues(c, found, c.Text(3));
  if (found.Query)
    return DatabaseRead(
        c, [&] { SetString(c, DatabaseValues(c, *found.Query, c.Text(3)).join(c.Text(2))); });
  if (found.Tab < 0) return;
  // Gives a grid that has the column but no records an empty text. It must precede GridValues,
  // which may put its not-found text in this place.
  SetString(c, QString());
  const QStringList values = GridValues(c, found, c.Text(3));
  // Joining an empty list here would wipe out the not-found text GridValues may have written.
  if (!values.isEmpty()) c.Result.ResultString = values.join(c.Text(2));
}

// A registered query of the second store ends the search there, found or not.
void FieldNames(TBuiltinCall& c) {
  // Calls FindNamedQuery directly and not Search, because the count of the second store has to be
  // tested before any other not-found text is chosen.
  const TNamedQuery found = FindNamedQuery(c, TEditorUse::Never);
  if (found.Fdo) return SetString(c, CommaDelimited(TFdoQuery(*found.Fdo).FieldNames()));
  if (c.Compiler.NBSQLQueriesProdFDO > 0)
    return SetString(
        c, kDot + QStringLiteral("Query ") + Quoted(found.Name) + QStringLiteral(" not found"));
  if (found.Store != TQueryStore::None && !found.Found()) return QueryFailure(c, found, kDot);
  if (found.Query) DatabaseRead(c, [&] { SetString(c, found.Query->FieldsList()); });
}

void FieldName(TBuiltinCall& c) {
  const TNamedQuery found = Search(c, TEditorUse::NotServer, kDot);
  if (found.Fdo) return SetString(c, TFdoQuery(*found.Fdo).FieldName(StrToInt32(c.Text(1))));
  // An index outside the headers gives an empty text, as Qt's value() returns a default there.
  if (found.Tab >= 0)
    return SetString(
        c, TEditorQueryGrid(*found.Pages, found.Tab).Headers().value(StrToInt32(c.Text(1))));
  if (!found.Query) return;
  if (!found.Query->Active()) return QueryFailure(c, found, kDot, QStringLiteral(" not active"));
  // The index is converted inside the work, so an exception from StrToInt32 becomes a "0," answer
  // here, while in the two branches above it leaves the function.
  DatabaseRead(c, [&] { SetString(c, found.Query->FieldName(StrToInt32(c.Text(1)))); });
}

}  // namespace

// The counts guard the handlers' argument indexes: FieldValues reads c.Text(3) unchecked because
// its row demands exactly four. The locate row takes three or more, and further arguments are not
// read.
std::vector<TBuiltinRow> QueryFieldAccessRows() {
  using R = TCountRule;
  return {
      QueryRow({"QUERY_FIELDVALUE"}, R::Exactly, 2, "(QueryName, FieldName : String)]", FieldValue),
      QueryRow({"QUERY_FIELDVALUE_LOCATE"}, R::AtLeast, 3,
               "(QueryName, FieldName, FieldValue : String)]", FieldValueLocate),
      QueryRow({"QUERY_FIELDVALUES"}, R::Exactly, 4,
               "(QueryName, FieldName, ValuesSeparator, QuoteChar : String)]", FieldValues),
      QueryRow({"QUERY_FIELDNAMES"}, R::Exactly, 1, "(QueryName : String)]", FieldNames),
      QueryRow({"QUERY_FIELDNAME"}, R::Exactly, 2, "(String(QueryName), Integer(FieldIndex))]",
               FieldName),
  };
}

}  // namespace zr::builtins
