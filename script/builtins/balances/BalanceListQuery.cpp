// The whole-balance list on the database: each list item bound, the type names looked up per
// row, and the fixed rows of an account without balances dated by the date clock.
#include <QLocale>

#include "platform/settings/RegionalSettings.h"
#include "script/builtins/balances/BalanceBuiltins.h"
#include "script/builtins/balances/BalanceLists.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/DateClock.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/services/RunService.h"

namespace zr::builtins {
namespace {

// Names of the codes 0 to 5 in the made-up rows.
const char* const kEnglishNames[] = {"Principal", "Call", "SMS", "Games", "Inquiries", "Card"};
// FixedRows uses the credit type code as the index into both arrays, so they need the same order
// and an entry for each code from 0 to 5.
const char* const kFrenchNames[] = {"Principal", "Appel", "SMS", "Jeux", "Infos", "Carte"};

// A query apart from the general one, so that a lookup can be opened while the balance rows are
// still being walked. A run without one raises here instead of returning a null reference.
interp::TZRSADOQuery& SecondQuery(TRunState& compiler) {
  interp::TZRSADOQuery* query = ServiceObjectOf(compiler).GeneralPurposeQuery(2);
  if (!query) throw interp::EZRException(QStringLiteral("No database for this run"));
  return *query;
}

// ":Prefix0,:Prefix1,..." with each value added to Params.
template <typename Values>
QString Marks(const QString& prefix, const Values& values, TQueryParams& params) {
  // For prefix C and the values XAF and EUR this returns ":C0,:C1" and adds C0=XAF and C1=EUR.
  // Only generated names enter the SQL text. The two lists need different prefixes, or their
  // parameter names would collide.
  QStringList marks;
  for (const auto& value : values) {
    const QString name = prefix + QString::number(marks.size());
    marks.append(u':' + name);
    params.append({name, value});
  }
  return marks.join(u',');
}

// The separator goes before each row except the first, so the list neither starts nor ends with
// "***". This relies on rows not being empty.
void Append(QString& list, const QString& row) {
  list += (list.isEmpty() ? QString() : QStringLiteral("***")) + row;
}

// The clock is read once, so date and time belong to the same moment even around midnight. The C
// locale keeps day and month names independent of the machine's language, while the formats follow
// the regional settings.
QString NowText() {
  const QDateTime now = DateClock().Now();
  const settings::FormatSettings& fs = settings::Regional();
  return QLocale::c().toString(now.date(), fs.ShortDateFormat) + u' ' +
         QLocale::c().toString(now.time(), fs.LongTimeFormat);
}

// Makes one zero row for each code in the account's default currency. For XAF and English the
// second row is "0*XAF*1*Call*" and the time. With a language other than EN or FR the name is left
// out, so the row has four fields instead of five.
QString FixedRows(TRunState& compiler, qint64 account) {
  interp::TZRSADOQuery& query = SecondQuery(compiler);
  OpenLines(query,
            {QStringLiteral("SELECT DefaultCurrency FROM zraccounts"),
             QStringLiteral("WHERE NEng=:NEng"), QStringLiteral("LIMIT 1")},
            {{QStringLiteral("NEng"), account}});
  const QString currency = query.FieldByName(QStringLiteral("DefaultCurrency"));
  const QString& language = SessionOf(compiler).LanguageID;
  QString list;
  // The upper bound is tied to the six names in each array; a higher code would read past their
  // end.
  for (int code = 0; code <= 5; ++code) {
    QString row = QStringLiteral("0*") + currency + u'*' + QString::number(code);
    if (language == QLatin1StringView("EN"))
      row += u'*' + QString::fromLatin1(kEnglishNames[code]);
    else if (language == QLatin1StringView("FR"))
      row += u'*' + QString::fromLatin1(kFrenchNames[code]);
    Append(list, row + u'*' + NowText());
  }
  return list;
}

}  // namespace

// Both lists are parsed first, then the filters are added, then each row gets its type name from a
// second query.
QString BalanceListText(TRunState& Compiler, qint64 Account, const QString& Currencies,
                        const QString& CreditTypes) {
  // An absent value means a malformed list and raises; an empty list is valid and means no filter
  // on currency.
  const std::optional<QStringList> codes = ParseCurrencyList(Currencies);
  if (!codes) throw interp::EZRException(QStringLiteral("Invalid currency list: ") + Currencies);
  const std::optional<QList<int>> types = ParseCreditTypeList(CreditTypes);
  if (!types)
    throw interp::EZRException(QStringLiteral("Invalid credit type list: ") + CreditTypes);
  QStringList lines{QStringLiteral("SELECT Amount, Currency, TransactionType, LastUpdateTime FROM "
                                   "zraccountbalances"),
                    QStringLiteral("WHERE AccountID=:AccountID")};
  // Marks adds its values to this same list, so the names in the SQL text and the bound values
  // stay in step.
  TQueryParams params{{QStringLiteral("AccountID"), Account}};
  // The clause has to be left out for an empty list, since "IN ()" is not valid SQL.
  if (!codes->isEmpty())
    lines.append(QStringLiteral("AND Currency IN (") + Marks(QStringLiteral("C"), *codes, params) +
                 u')');
  if (!types->isEmpty())
    lines.append(QStringLiteral("AND TransactionType IN (") +
                 Marks(QStringLiteral("T"), *types, params) + u')');
  interp::TZRSADOQuery& rows = GeneralQuery(Compiler);
  // The count is taken after the filters, so filters that match no row also lead to the made-up
  // rows.
  if (OpenLines(rows, lines, params) == 0) return FixedRows(Compiler, Account);
  // Must not be the general query: opening a lookup on that one would replace the rows this loop
  // is reading.
  interp::TZRSADOQuery& names = SecondQuery(Compiler);
  QString list;
  for (int i = 0; i < rows.RecordCount(); ++i, rows.Next()) {
    const QString type = rows.FieldByName(QStringLiteral("TransactionType"));
    OpenLines(names,
              {QStringLiteral("SELECT TypeName FROM zraccountbalancestype"),
               QStringLiteral("WHERE TransactionType=:Type"), QStringLiteral("LIMIT 1")},
              {{QStringLiteral("Type"), type}});
    // The field order matches the made-up rows: amount, currency, type, name, time. An example is
    // "1500*XAF*0*Principal*" followed by the time.
    Append(list, QStringList{rows.FieldByName(QStringLiteral("Amount")),
                             rows.FieldByName(QStringLiteral("Currency")), type,
                             names.FieldByName(QStringLiteral("TypeName")),
                             rows.FieldByName(QStringLiteral("LastUpdateTime"))}
                     .join(u'*'));
  }
  return list;
}

}  // namespace zr::builtins
