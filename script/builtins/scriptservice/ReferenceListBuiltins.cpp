// GETCOUNTRIESLIST, GETCOUNTRIESLISTEXT, GETCURRENCIESLIST and ISVALIDCITY: the platform's
// reference data, from its tables in production or from its script services.
#include <QStringList>

#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/scriptservice/ScriptServiceBuiltins.h"
#include "script/builtins/scriptservice/ScriptServiceRoad.h"

namespace zr::builtins {
namespace {

// Each row's columns joined by "**", the rows by ","; empty texts at the head leave no trace.
void ListRows(TBuiltinCall& c, const QString& sql, const QStringList& columns) {
  interp::TZRSADOQuery& query = GeneralQuery(c.Compiler);
  // The row count returned here bounds the loop below, so an empty table runs no pass and the
  // script receives an empty list.
  const int rows = OpenLines(query, {sql}, {});
  QString list;
  for (int row = 0; row < rows; ++row) {
    QStringList values;
    // The order of the columns argument, not that of the SELECT, fixes the order in the text. Each
    // name must also be selected by the query.
    for (const QString& column : columns) values.append(query.FieldByName(column));
    const QString text = values.join(QStringLiteral("**"));
    // The test is on the text gathered so far, not on the row number: one-column rows "", "A", "",
    // "B" give "A,,B". A row of several columns is never empty, since its "**" separators remain
    // even when its values are all empty.
    list = list.isEmpty() ? text : list + u',' + text;
    query.Next();
  }
  SetString(c, list);
}

void CountriesList(TBuiltinCall& c) {
  // Outside production the service's reply is the whole answer, so the call ends here without
  // opening a query.
  if (!c.Compiler.InProduction)
    return PostCompilerService(c, QStringLiteral("REGIONS/COUNTRIES"), {});
  ListRows(c, QStringLiteral("SELECT DISTINCT CountryName FROM ZRCountries ORDER BY CountryName"),
           {QStringLiteral("CountryName")});
}

void CountriesListExt(TBuiltinCall& c) {
  if (!c.Compiler.InProduction)
    return PostCompilerService(c, QStringLiteral("REGIONS/COUNTRIESEXT"), {});
  // DISTINCT works on all five columns together, so a country stored with two time zones yields
  // two rows, each with its own "**" record.
  ListRows(c,
           QStringLiteral("SELECT DISTINCT CountryName, CountryCode, TelephoneCode, CurrencyCode, "
                          "TimeZone FROM ZRCountries ORDER BY CountryName"),
           {QStringLiteral("CountryName"), QStringLiteral("CountryCode"),
            QStringLiteral("TelephoneCode"), QStringLiteral("CurrencyCode"),
            QStringLiteral("TimeZone")});
}

void CurrenciesList(TBuiltinCall& c) {
  if (!c.Compiler.InProduction)
    return PostCompilerService(c, QStringLiteral("REGIONS/CURRENCIES"), {});
  // Currency is selected but not listed. It still counts for DISTINCT, so a code stored with two
  // Currency texts appears twice in the list.
  ListRows(c,
           QStringLiteral("SELECT DISTINCT AlphabeticCode, Currency FROM ZRCurrencies ORDER BY "
                          "AlphabeticCode"),
           {QStringLiteral("AlphabeticCode")});
}

// Answers "0" for an unknown city, else country name, code and city in one text. Args[0] is read
// without a count check, which relies on the row being registered for exactly one argument.
void IsValidCity(TBuiltinCall& c) {
  if (c.Args[0].TypeVariable.text() != u"STRING")
    return RefuseArgument(c, ArgumentTypeText(QStringLiteral("CityName")), false);
  // The name fills both fields of the body: "Paris" becomes "Paris&Paris&".
  const QString body = c.Text(0) + u'&' + c.Text(0) + u'&';
  if (!c.Compiler.InProduction) return PostCompilerService(c, QStringLiteral("REGIONS/CITY"), body);
  interp::TZRSADOQuery& query = GeneralQuery(c.Compiler);
  // The search takes the body's first field, so a name is cut at its first "&" just as a reader
  // splitting the body would cut it: "A&B" is looked up as "A".
  if (OpenLines(query,
                {QStringLiteral("SELECT CityName, CountryCode FROM ZRCities"),
                 QStringLiteral("WHERE CityName=:CityName"), QStringLiteral("LIMIT 1")},
                {{QStringLiteral("CityName"), body.section(u'&', 0, 0)}}) == 0)
    return SetString(c, QStringLiteral("0"));
  // City and code must be copied out before the next OpenLines, because the country look-up reuses
  // the same query object and replaces the city row.
  const QString city = query.FieldByName(QStringLiteral("CityName"));
  const QString code = query.FieldByName(QStringLiteral("CountryCode"));
  OpenLines(query,
            {QStringLiteral("SELECT CountryName FROM zrcountries"),
             QStringLiteral("WHERE CountryCode=:CountryCode"), QStringLiteral("LIMIT 1")},
            {{QStringLiteral("CountryCode"), code}});
  // The stored spelling of the city is returned, not the argument's, for example
  // "France:FR:Paris".
  SetString(c, query.FieldByName(QStringLiteral("CountryName")) + u':' + code + u':' + city);
}

TBuiltinRow NoArgumentRow(const char* name, TRowWork work) {
  // The count rule None with an empty signature suits built-ins that take nothing; the work
  // functions registered through here never touch Args.
  TBuiltinRow row =
      UntypedRow({QString::fromLatin1(name)}, TCountRule::None, 0, {}, TExceptionForm::Outer, work);
  row.CountMessage = {QStringLiteral("Function call needs no parameters ["), QStringLiteral("()]")};
  row.CountExtra = TCountExtra::CopyMessage;
  return row;
}

}  // namespace

std::vector<TBuiltinRow> ReferenceListRows() {
  TBuiltinRow city = UntypedRow(
      {QStringLiteral("ISVALIDCITY")}, TCountRule::Exactly, 1,
      QStringLiteral("(CityName : String) Return String (0 or CountryName:CountryCode:CityName)]"),
      TExceptionForm::Outer, &IsValidCity);
  city.CountExtra = TCountExtra::CopyMessage;
  return {NoArgumentRow("GETCOUNTRIESLIST", &CountriesList),
          NoArgumentRow("GETCOUNTRIESLISTEXT", &CountriesListExt),
          NoArgumentRow("GETCURRENCIESLIST", &CurrenciesList), city};
}

}  // namespace zr::builtins
