// What the platform knows of the world: countries, regions, cities,
// currencies, business sectors, and where it places the client.
#include "tools/platform-sim/model/ModelCommands.h"
#include "tools/platform-sim/model/ReplyShape.h"

namespace zr::sim {
namespace {

QStringList CountedList(const ModelRows& rows, int columns) {
  return QStringList{QString::number(rows.size())} + ListColumns(rows, columns);
}

// Request: 1 the typed start of a country's name. Reply: count, names, codes.
ModelAnswer CountrySearch(DemoModel& model, const QStringList& s) {
  const ModelRows rows = model.Rows(
      QStringLiteral("SELECT name, code FROM countries WHERE name LIKE ? || '%' ORDER BY name"),
      {s.value(1).trimmed()});
  return {CountedList(rows, 2), {1}};
}

// Request: 0 the country's code (empty: every country), 1 the typed start of
// the city. Reply: count, names.
ModelAnswer CitiesOfCountryCode(DemoModel& model, const QStringList& s) {
  const ModelRows rows = model.Rows(
      QStringLiteral("SELECT c.name FROM cities c JOIN countries k ON k.code = c.country "
                     "WHERE (? = '' OR c.country = ?) AND c.name LIKE ? || '%' "
                     "ORDER BY k.position, c.rowid"),
      {s.value(0), s.value(0), s.value(1).trimmed()});
  return {CountedList(rows, 1), {0, 1}};
}

// Request: 0 the country's name, 1 the typed start of the city.
ModelAnswer CitiesOfCountryName(DemoModel& model, const QStringList& s) {
  const ModelRows rows = model.Rows(
      QStringLiteral("SELECT c.name FROM cities c JOIN countries k ON k.code = c.country "
                     "WHERE k.name = ? AND c.name LIKE ? || '%' ORDER BY c.rowid"),
      {s.value(0), s.value(1).trimmed()});
  return {CountedList(rows, 1), {0, 1}};
}

// Request: 0 the country's code.
ModelAnswer Regions(DemoModel& model, const QStringList& s) {
  const ModelRows rows = model.Rows(
      QStringLiteral("SELECT name FROM regions WHERE country = ? ORDER BY rowid"), {s.value(0)});
  return {CountedList(rows, 1), {0}};
}

// Reply: every country (names, codes, dialling codes, currencies), then the active ones.
ModelAnswer Countries(DemoModel& model, const QStringList&) {
  const ModelRows all = model.Rows(
      QStringLiteral("SELECT name, code, dial, currency FROM countries ORDER BY position"));
  const ModelRows active = model.Rows(
      QStringLiteral("SELECT name, code FROM countries WHERE active = 1 ORDER BY position"));
  return {CountedList(all, 4) + CountedList(active, 2), {}};
}

// Request: 0 the account. Reply: count and the account's currencies (its
// country's first), every currency, their count.
ModelAnswer Currencies(DemoModel& model, const QStringList& s) {
  const ModelRows used = model.Rows(
      QStringLiteral("SELECT currency FROM ("
                     " SELECT k.currency, 1 AS position FROM accounts a"
                     " JOIN countries k ON k.name = a.country WHERE a.id = ?"
                     " UNION SELECT currency, position FROM account_currencies WHERE account = ?)"
                     " ORDER BY position"),
      {s.value(0), s.value(0)});
  const ModelRows all = model.Rows(QStringLiteral("SELECT code FROM currencies ORDER BY position"));
  return {{QString::number(used.size()), ListColumn(used, 0), ListColumn(all, 0),
           QString::number(all.size())},
          {0}};
}

// Reply: every sector (names, ids), the chosen ones, the categories of applications.
ModelAnswer BusinessSectors(DemoModel& model, const QStringList&) {
  const ModelRows all =
      model.Rows(QStringLiteral("SELECT name, id FROM business_sectors ORDER BY position"));
  const ModelRows chosen = model.Rows(QStringLiteral(
      "SELECT name, id FROM business_sectors WHERE chosen IS NOT NULL ORDER BY chosen"));
  const ModelRows categories =
      model.Rows(QStringLiteral("SELECT name, id FROM app_categories ORDER BY id"));
  return {CountedList(all, 2) + CountedList(chosen, 2) + CountedList(categories, 2), {}};
}

// Where the platform places the client: the loopback address it is asked from.
ModelAnswer ClientRegionalInfos(DemoModel& model, const QStringList&) {
  const ModelRows rows = model.Rows(
      QStringLiteral("SELECT l.country, k.name, l.region, l.city, l.latitude, l.longitude, l.zip,"
                     " l.time_zone, k.dial, l.area_code, l.ip FROM client_location l"
                     " JOIN countries k ON k.code = l.country WHERE l.ip = '127.0.0.1'"));
  if (rows.isEmpty()) return {Refused(QStringLiteral("Unknown address")), {}};
  QStringList reply{QStringLiteral("OK")};
  for (const QVariant& cell : rows.first()) reply << cell.toString();
  return {reply, {}};
}

}  // namespace

void RegisterReferenceCommands(ModelCommands& commands) {
  commands.insert(QStringLiteral("COUNTRIES_ZR"), {CountrySearch, {1}});
  commands.insert(QStringLiteral("COUNTRY_CITIES"), {CitiesOfCountryCode, {0, 1}});
  commands.insert(QStringLiteral("COUNTRY_CITIES_ZR"), {CitiesOfCountryName, {0, 1}});
  commands.insert(QStringLiteral("COUNTRY_REGIONS"), {Regions, {0}});
  commands.insert(QStringLiteral("ZR_COUNTRIES"), {Countries, {}});
  commands.insert(QStringLiteral("ZR_CURRNCIES"), {Currencies, {0}});
  commands.insert(QStringLiteral("ZR_BUSINESSSECTORS"), {BusinessSectors, {}});
  commands.insert(QStringLiteral("GET_CLIENT_REGIONAL_INFOS"), {ClientRegionalInfos, {}});
}

}  // namespace zr::sim
