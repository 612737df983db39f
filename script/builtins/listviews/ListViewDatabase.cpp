// The database road of the list views: the file check, the named query and its statement, built
// from the script's texts only after they pass the fragment grammar (accounts other than the
// platform's own), with every value bound.
#include <optional>

#include "script/builtins/frame/ArrayStore.h"
#include "script/builtins/frame/AsciiCase.h"
#include "script/builtins/frame/BorrowedServiceObject.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/CaughtException.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/frame/SqlFragment.h"
#include "script/builtins/frame/TableColumns.h"
#include "script/builtins/listviews/ListViewRequest.h"

namespace zr::builtins {
namespace {

// Runs a list view as a SQL statement in a query that the script can find again by name.
// ListViewOnDatabase first checks the files when the table is zrcrm, then Open finds or makes the
// query, connects it, has TViewLines build the statement, binds the values and opens it. The
// connection must be set before the columns are read, and the columns must be known before the
// script's texts are checked. TRefused carries a refused text from deep inside the building back
// to Open, while other exceptions end in ReportFailure.
struct TRefused {};  // a script text the grammar refused

QString QuotedOwner(TBuiltinCall& c) {
  return u'\'' + QString::number(SessionOf(c.Compiler).OwnerAccountID) + u'\'';
}

// The file identifiers of argument 2 as bound values: quotes and blanks around them dropped.
TQueryParams FileParams(const QString& files, QString& placeholders) {
  // Each identifier gets a numbered name, and the placeholder text keeps a leading comma. For the
  // files "12", 15 the values are 12 and 15 and the text is ,:zrfile0,:zrfile1.
  TQueryParams params;
  for (QString id : files.split(u',')) {
    id = id.remove(u'"').trimmed();
    const QString name = QStringLiteral(":zrfile") + QString::number(params.size());
    params.append({name, id});
    placeholders += u',' + name;
  }
  return params;
}

// False after failing the call when none of the files is the owner's.
bool FilesFound(TBuiltinCall& c, const QString& files) {
  QString placeholders;
  const TQueryParams params = FileParams(files, placeholders);
  // The fixed "0" opens the list, so the placeholders can follow with their leading comma. One
  // matching file is enough to pass.
  const QStringList lines{QStringLiteral("SELECT NEng FROM zrcrmheaders"),
                          QStringLiteral("WHERE AccountID=") + QuotedOwner(c),
                          QStringLiteral("AND NEng IN (\"0\"") + placeholders + u')'};
  if (OpenLines(GeneralQuery(c.Compiler), lines, params) > 0) return true;
  const QString text = QStringLiteral("FileID \"") + files + QStringLiteral("\" not found.");
  c.Result.ResultBoolean1 = false;
  // The text is added to errors already present, and the result string then repeats the whole of
  // it.
  c.Result.Errors += u' ' + text;
  c.Result.ResultString = c.Result.Errors;
  return false;
}

// Looks the name up among the first NBSQLQueriesProd entries and otherwise appends a new query.
// The run state owns the queries through pointers, so the returned reference stays good when the
// list grows. made tells Connect whether the query still needs a connection.
interp::TZRSADOQuery& NamedQuery(interp::TRunState& compiler, const QString& name, bool& made) {
  const int count = std::min(compiler.NBSQLQueriesProd, int(compiler.SQLQueryName.size()));
  made = false;
  if (name.size() <= interp::TShortName::maxLength())
    for (int i = 0; i < count && i < int(compiler.SQLQuery.size()); ++i)
      if (compiler.SQLQueryName[std::size_t(i)] == name) return *compiler.SQLQuery[std::size_t(i)];
  // Cutting both lists to the count makes the new name and its query land at the same index, in
  // step with the counter set below.
  compiler.SQLQueryName.resize(std::size_t(count));
  compiler.SQLQuery.resize(std::size_t(count));
  compiler.SQLQueryName.push_back(name);
  compiler.SQLQuery.push_back(std::make_unique<interp::TZRSADOQuery>());
  compiler.NBSQLQueriesProd = count + 1;
  made = true;
  return *compiler.SQLQuery.back();
}

// A connection text replaces the connection on every call. Without one, a new query takes the
// general query's connection and a reused query keeps the one it has.
void Connect(TBuiltinCall& c, interp::TZRSADOQuery& query, bool made) {
  const QString text = ViewArgument(c, 8);
  if (!text.isEmpty()) {
    // The rows are copied on opening: the borrowed object may go back to the pool afterwards.
    const TBorrowedService borrowed(c.Compiler, text);
    interp::TZRSADOQuery* own = borrowed.Object().GeneralPurposeQuery(1);
    // This exception reaches the catch in ListViewOnDatabase, which reports it without a statement
    // because none is built yet.
    if (!own) throw interp::EZRException(QStringLiteral("No database for this connection"));
    query.SetConnection(own->Connection());
  } else if (made) {
    query.SetConnection(GeneralQuery(c.Compiler).Connection());
  }
}

// A script text through the grammar: its rewritten form, its values added to Params.
QString Checked(const QString& text, TSqlFragmentKind kind, const QStringList& columns,
                const QString& prefix, TQueryParams& params) {
  const std::optional<TSqlFragment> fragment = ParseSqlFragment(text, kind, columns, prefix);
  // Throwing saves each clause from passing a failure upwards; Open turns it into the command-word
  // refusal.
  if (!fragment) throw TRefused{};
  params += fragment->Params;
  return fragment->Sql;
}

}  // namespace

namespace {

// The statement's lines; raises TRefused when a checked text does not pass.
class TViewLines final {
 public:
  // Only references are kept, so the call, the request and the columns must outlive this object.
  TViewLines(TBuiltinCall& c, const TViewRequest& r, const QStringList& columns)
      : c_(c), r_(r), columns_(columns) {}

  // Adds the clauses in the order SQL requires and collects their values in params. The params_
  // pointer must be set first, because Text and FileFilter append through it.
  QStringList Build(TQueryParams& params) {
    params_ = &params;
    // The always-true line after WHERE lets each later condition start with AND, whether or not
    // the owner block is written.
    QStringList lines{QStringLiteral("SELECT ") + Fields() + QStringLiteral(" FROM ") + Table(),
                      QStringLiteral("WHERE"), AlwaysTrue()};
    if (r_.OwnerBlock) {
      lines << QStringLiteral("AND") << QStringLiteral("(") << r_.Parts.OwnerTest
            << QStringLiteral("AND") << u'(' + r_.Parts.Condition + u')' << QStringLiteral(")");
      if (AsciiUpper(r_.Parts.Table) == u"ZRCRM" && !r_.Files.isEmpty()) lines << FileFilter();
    }
    // The condition stands in its own brackets, so an OR inside it cannot widen the owner block
    // before it. Each clause passes its own prefix for its parameters, here zrc.
    const QString condition = Text(3, TSqlFragmentKind::Condition, QStringLiteral("zrc"));
    if (!condition.isEmpty()) lines << QStringLiteral("AND (") + condition + u')';
    const QString group = Text(6, TSqlFragmentKind::ColumnList, QStringLiteral("zrg"));
    if (!group.isEmpty()) lines << QStringLiteral("GROUP BY ") + group;
    const QString having = Text(7, TSqlFragmentKind::AggregateCondition, QStringLiteral("zrh"));
    if (!having.isEmpty()) lines << QStringLiteral("HAVING ") + having;
    const QString order = Text(4, TSqlFragmentKind::OrderList, QStringLiteral("zro"));
    if (!order.isEmpty()) lines << QStringLiteral("ORDER BY ") + order;
    lines << QStringLiteral("LIMIT ") + Limit();
    return lines;
  }

 private:
  QString Text(int index, TSqlFragmentKind kind, const QString& prefix) {
    const QString text = ViewArgument(c_, index);
    // An empty text skips the grammar and means that the clause is left out; an unchecked text is
    // used as written.
    if (!r_.Checked || text.isEmpty()) return text;
    return Checked(text, kind, columns_, prefix, *params_);
  }
  QString Fields() {
    if (c_.Text(2).isEmpty()) return QStringLiteral("*");
    return Text(2, TSqlFragmentKind::SelectList, QStringLiteral("zrs"));
  }
  QString Table() const { return r_.UserTable ? Quoted(r_.Parts.Table) : r_.Parts.Table; }
  // Quotes each part by itself, so shop.items becomes `shop`.`items` and not one name with a dot
  // in it.
  static QString Quoted(const QString& table) {
    QStringList parts = table.split(u'.');
    for (QString& part : parts) part = u'`' + part + u'`';
    return parts.join(u'.');
  }
  QString FileFilter() {
    QString placeholders;
    *params_ += FileParams(r_.Files, placeholders);
    // mid(1) drops the leading comma from FileParams, giving IN (:zrfile0,:zrfile1).
    return QStringLiteral("AND (HeaderID IN (") + placeholders.mid(1) + QStringLiteral("))");
  }
  // Checked: a whole number, written back as one.
  QString Limit() const {
    // An empty limit means 100 rows. When checked, " 25 " comes back as 25, while "10,5" or "-1"
    // raises TRefused.
    const QString limit = c_.Text(5).isEmpty() ? QStringLiteral("100") : c_.Text(5);
    if (!r_.Checked) return limit;
    bool whole = false;
    const qint64 value = limit.trimmed().toLongLong(&whole);
    if (!whole || value < 0) throw TRefused{};
    return QString::number(value);
  }

  TBuiltinCall& c_;
  const TViewRequest& r_;
  const QStringList& columns_;
  TQueryParams* params_ = nullptr;
};

void Fail(TBuiltinCall& c, const QString& text) {
  c.Result.Errors = text;
  c.Result.ResultString = text;
  c.Result.ResultBoolean1 = false;
}

// False after failing the call when the array is named and missing.
bool BindParamsArray(TBuiltinCall& c, interp::TZRSADOQuery& query) {
  if (c.Count() < 11 || c.Text(10).isEmpty()) return true;
  // The name is changed to upper case in the argument itself, before the array is looked up.
  QString& name = c.Args[10].ElementValeur;
  name = AsciiUpper(name);
  const int array = FindArray(c.Compiler, name);
  if (array < 0) {
    c.Result.Errors = QStringLiteral("Params array not found in function call [") + c.Name +
                      QStringLiteral("...)]");
    c.Result.ResultBoolean1 = false;
    return false;
  }
  // The first dimension holds the parameter names and the second their values; a name without a
  // value is bound to an empty text.
  const QStringList& names = ArrayDimension(c.Compiler, array, 0);
  const QStringList& values = ArrayDimension(c.Compiler, array, 1);
  for (qsizetype i = 0; i < names.size(); ++i) query.SetParamValue(names[i], values.value(i));
  return true;
}

void ReportFailure(TBuiltinCall& c, const QString& message, const QStringList& lines) {
  // The lines show the placeholders and not the values bound to them. They are empty when the
  // failure came before the statement was built.
  QString text = QStringLiteral("0,") + message + QStringLiteral("\r\n\r\nSQLQuery: \r\n");
  for (const QString& line : lines) text += line + QStringLiteral("\r\n");
  c.Result.TypeResult = QStringLiteral("STRING");
  c.Result.ResultString = text;
  c.Result.Errors = message;
  if (c.Compiler.DEBUG && c.Compiler.ServerObjectLight)
    c.Compiler.ServerObjectLight->WriteStationMessage(
        QStringLiteral("SQLQuery: ") + text + QStringLiteral(" - ") + message,
        QStringLiteral("Server ipw"), QString());
}

// Steps after the file check; false when the call ended before opening.
bool Open(TBuiltinCall& c, const TViewRequest& r, QStringList& shown) {
  QString& name = c.Args[0].ElementValeur;
  name = AsciiUpper(name);
  bool made = false;
  interp::TZRSADOQuery& query = NamedQuery(c.Compiler, name, made);
  Connect(c, query, made);
  // Columns are needed for the grammar and to prove that a script's own table exists; other calls
  // skip the lookup.
  const QStringList columns =
      r.Checked || r.UserTable ? TableColumns(query.Connection(), r.Parts.Table) : QStringList();
  if (r.UserTable && columns.isEmpty()) {
    Fail(c, QStringLiteral("Invalid table Name."));
    return false;
  }
  TQueryParams params;
  // Caught here so that a refusal is not reported as a database failure. The named query still has
  // its earlier statement and rows, because it is closed only afterwards.
  try {
    shown = TViewLines(c, r, columns).Build(params);
  } catch (const TRefused&) {
    RefuseCommandWords(c);
    return false;
  }
  query.Close();
  query.SQL = shown;
  for (const auto& [param, value] : params) query.SetParamValue(param, value);
  // The script's own parameters are bound after those of the statement, and a missing array ends
  // the call before opening.
  if (!BindParamsArray(c, query)) return false;
  query.Open();
  query.SetParamCheck(false);
  c.Result.TypeResult = QStringLiteral("STRING");
  c.Result.ResultString = QString::number(query.RecordCount()) + QStringLiteral(" Row(s)");
  return true;
}

}  // namespace

void ListViewOnDatabase(TBuiltinCall& c, const TViewRequest& r) {
  QStringList shown;
  try {
    // Only zrcrm rows belong to files, and without the owner block there is no owner to check them
    // against.
    const bool files = r.OwnerBlock && AsciiUpper(r.Parts.Table) == u"ZRCRM";
    if (files && !FilesFound(c, r.Files)) return;
    Open(c, r, shown);
  } catch (...) {
    ReportFailure(c, CurrentException().Message, shown);
  }
}

}  // namespace zr::builtins
