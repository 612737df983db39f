// QUERY_FIELDVALUE, QUERY_FIELDVALUE_LOCATE, QUERY_FIELDVALUES, QUERY_FIELDNAMES and
// QUERY_FIELDNAME: a named query's values and column names.
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/CaughtException.h"
#include "script/builtins/frame/IntegerText.h"
#include "script/builtins/queries/NamedQuerySearch.h"
#include "script/builtins/queries/QueryBuiltins.h"
#include "script/builtins/queries/QueryRow.h"
#include "script/interpreter/ZRSADOQuery.h"

namespace zr::builtins {
namespace {

const QString kDot = QStringLiteral("0. ");
const QString kComma = QStringLiteral("0, ");

// The database store answers a failed read as "0," + message, the call still a success.
template <typename Work>
void DatabaseRead(TBuiltinCall& c, Work work) {
  try {
    work();
  } catch (...) {
    const QString message = CurrentException().Message;
    SetString(c, QStringLiteral("0,") + message);
    c.Result.Errors = message;
  }
}

// The found entry, or null after writing the not-found form (or nothing when no store applies).
interp::TZRSADOQuery* Found(TBuiltinCall& c, TEditorUse use, const QString& prefix) {
  const TNamedQuery found = FindNamedQuery(c, use);
  if (found.Store != TQueryStore::None && !found.Query) QueryFailure(c, found, prefix);
  return found.Query;
}

void FieldValue(TBuiltinCall& c) {
  interp::TZRSADOQuery* query = Found(c, TEditorUse::NotServer, kDot);
  if (!query) return;
  DatabaseRead(c, [&] { SetString(c, query->FieldByName(c.Text(1))); });
}

void FieldValueLocate(TBuiltinCall& c) {
  interp::TZRSADOQuery* query = Found(c, TEditorUse::NotServer, kComma);
  if (!query) return;
  const QString field = c.Text(1);
  const QString value = c.Text(2);
  DatabaseRead(c, [&] {
    const QString tail = QStringLiteral(" for column ") + Quoted(field);
    if (query->Locate(field, value, 0))
      SetString(c, QStringLiteral("1, row Located at record : ") +
                       Quoted(QString::number(query->RecNo())) + QStringLiteral(", with value ") +
                       Quoted(value) + tail);
    else
      SetString(c, QStringLiteral("0, Row not found with value ") + Quoted(value) + tail);
  });
}

void FieldValues(TBuiltinCall& c) {
  if (c.Text(2).isEmpty()) {
    c.Result.Errors = QStringLiteral(
                          "Empty Value for parameter \"ValuesSeparator\" in function "
                          "call [") +
                      c.Name + QStringLiteral("(QueryName, FieldName, ValuesSeparator : String)]");
    c.Result.ResultString = c.Result.Errors;
    c.Result.ResultBoolean1 = false;
    return;
  }
  interp::TZRSADOQuery* query = Found(c, TEditorUse::Always, kDot);
  if (!query) return;
  DatabaseRead(c, [&] {
    SetString(c, QString());
    query->First();
    QStringList values;
    const QString quote = c.Text(3);
    for (int row = 0, rows = query->RecordCount(); row < rows; ++row) {
      values.append(quote + query->FieldByName(c.Text(1)) + quote);
      query->Next();
    }
    c.Result.ResultString = values.join(c.Text(2));
  });
}

void FieldNames(TBuiltinCall& c) {
  interp::TZRSADOQuery* query = Found(c, TEditorUse::Never, kDot);
  if (!query) return;
  DatabaseRead(c, [&] { SetString(c, query->FieldsList()); });
}

void FieldName(TBuiltinCall& c) {
  const TNamedQuery found = FindNamedQuery(c, TEditorUse::NotServer);
  if (found.Store == TQueryStore::None) return;
  if (!found.Query) return QueryFailure(c, found, kDot);
  if (!found.Query->Active()) return QueryFailure(c, found, kDot, QStringLiteral(" not active"));
  DatabaseRead(c, [&] { SetString(c, found.Query->FieldName(StrToInt32(c.Text(1)))); });
}

}  // namespace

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
