// The session's seven reference-list loads and the fill they share with the
// reference-list loader of the sign-in.
#include "core/login/ReferenceListLoads.h"

#include <algorithm>

#include "core/login/Login.h"
#include "core/login/SessionRequestContext.h"
#include "core/request/ServerObject.h"
#include "platform/log/Log.h"

namespace zr::core {
namespace {

using L = TRefList;

// Fills the session's reference lists from server replies. Each TLogin load describes its request
// as a TListsFill and SessionLoad decides whether it is sent; FillReferenceLists then empties the
// targets, sends the command, unpacks the reply into rows and publishes them in one go. Top items
// go in between unpacking and publishing, and an item whose list was not unpacked is skipped. A
// guard list that holds rows blocks a reload, so it must be emptied before fresh data can come in.
void AddTopItems(TRefListItems& filled, const std::vector<TTopItem>& topItems) {
  for (const TTopItem& top : topItems) {
    const auto it = std::find_if(filled.begin(), filled.end(),
                                 [&](const auto& entry) { return entry.first == top.list; });
    if (it != filled.end()) it->second.prepend(top.text);
  }
}

// The common steps of a session load: nothing while the guard list holds
// rows, the online check where asked for, then the fill.
bool SessionLoad(TLogin& session, TRefList guard, bool onlineCheck, bool resultWhenLoaded,
                 const TListsFill& fill) {
  // LoadCountries passes true here and the other six loads pass false, so false from those also
  // covers lists that are already filled.
  if (!session.ReferenceLists.IsEmpty(guard)) return resultWhenLoaded;
  try {
    TServerObject server{SessionRequestContext(session)};
    // Tested before the fill because the fill starts by emptying its targets; without a connection
    // the lists stay as they were.
    if (onlineCheck && !server.ServerConnect()) return false;
    return FillReferenceLists(session.ReferenceLists, server, fill);
  } catch (...) {
    // Whatever the context, the connection or the fill throws ends as a plain false, the same
    // result as a failed request.
    return false;
  }
}

QString AccountText(const TLogin& session) {
  return QString::number(session.Identity.Get().AccountID);
}

// Gives each named list the same text, so a name list and its ID list both shift by one row and
// their indexes still match.
std::vector<TTopItem> TopItems(std::initializer_list<TRefList> lists, const QString& text) {
  std::vector<TTopItem> items;
  for (TRefList list : lists) items.push_back({list, text});
  return items;
}

}  // namespace

bool FillReferenceLists(TReferenceLists& lists, TServerObject& server, const TListsFill& fill) {
  // Emptied before the request goes out, so a failed request leaves no rows of an earlier load
  // behind.
  for (const TColumnTarget& target : fill.targets) lists.Set(target.list, {});
  const RequestResult result = server.Request(fill.command, fill.request);
  TRefListItems filled;
  if (!result) {
    log::Write(QStringLiteral("core.lists"), fill.command,
               QStringLiteral("failed: ") + result.Error().message);
    lists.Publish(std::move(filled));
    return false;
  }
  const QStringList& buffer = result->Slots();
  filled.reserve(fill.targets.size());
  for (const TColumnTarget& target : fill.targets) {
    QStringList rows;
    // The first column that cannot be unpacked ends the fill. If column 6 of LoadCountries fails,
    // columns 1 to 4 are still published, without top items, and column 7 is not tried.
    if (!UnpackColumn(buffer, target.column, target.countSlot, rows)) {
      lists.Publish(std::move(filled));
      return false;
    }
    filled.emplace_back(target.list, std::move(rows));
  }
  // The empty() test must come first, since front() on an empty vector is undefined. The loads
  // below leave the flag false, so their top items go in even when the reply brings no rows.
  if (!fill.topItemsOnlyWithRows || (!filled.empty() && !filled.front().second.isEmpty()))
    AddTopItems(filled, fill.topItems);
  lists.Publish(std::move(filled));
  return true;
}

// The target {CurrenciesAll, 2, 3} takes its rows from slot 2 and their number from slot 3, while
// CurrenciesUsed reads slots 1 and 0.
bool TLogin::LoadCurrencies() {
  const TListsFill fill{"ZR_CURRNCIES",
                        {AccountText(*this), {}},
                        {{L::CurrenciesAll, 2, 3}, {L::CurrenciesUsed, 1, 0}},
                        TopItems({L::CurrenciesAll, L::CurrenciesUsed}, {})};
  return SessionLoad(*this, L::CurrenciesAll, true, false, fill);
}

// Columns 1 to 4 share the count in slot 0, and columns 6 and 7 the count in slot 5.
bool TLogin::LoadCountries() {
  const TListsFill fill{"ZR_COUNTRIES",
                        {},
                        {{L::CountriesAll, 1, 0},
                         {L::CountriesCodeAll, 2, 0},
                         {L::CountriesAllTelCodes, 3, 0},
                         {L::CountriesAllCurCodes, 4, 0},
                         {L::CountriesUsed, 6, 5},
                         {L::CountriesCodeUsed, 7, 5}},
                        TopItems({L::CountriesAll, L::CountriesCodeAll, L::CountriesAllTelCodes,
                                  L::CountriesAllCurCodes, L::CountriesUsed, L::CountriesCodeUsed},
                                 {})};
  return SessionLoad(*this, L::CountriesAll, false, true, fill);
}

bool TLogin::LoadAccountUsers() {
  const TListsFill fill{"ZR_ACCOUNT_USERS",
                        {AccountText(*this), {}},
                        {{L::AccountUsersAll, 1, 0}, {L::AccountUsersIDAll, 2, 0}},
                        TopItems({L::AccountUsersAll, L::AccountUsersIDAll}, {})};
  return SessionLoad(*this, L::AccountUsersAll, true, false, fill);
}

// Only the two AppsCategories lists get a top item; the sector lists hold just the rows of the
// reply.
bool TLogin::LoadBusinessSectors() {
  const TListsFill fill{"ZR_BUSINESSSECTORS",
                        {},
                        {{L::BusinessSectorsAll, 1, 0},
                         {L::BusinessSectorsIDAll, 2, 0},
                         {L::BusinessSectorsUsed, 4, 3},
                         {L::BusinessSectorsIDUsed, 5, 3},
                         {L::AppsCategoriesIDsName, 7, 6},
                         {L::AppsCategoriesIDs, 8, 6}},
                        TopItems({L::AppsCategoriesIDsName, L::AppsCategoriesIDs}, {})};
  return SessionLoad(*this, L::BusinessSectorsAll, false, false, fill);
}

// The guard looks at ProdFamilliesAll alone, so while that list holds rows, a call with other
// Initials or another WithAll sends nothing and returns false.
bool TLogin::LoadProductsFamillies(bool WithAll, const QString& Initials, bool) {
  const QString sector = QString::number(Identity.Get().AccountBusinessSector);
  const auto lists = {L::ProdFamilliesAll, L::ProdFamilliesIDAll, L::ProdFamilliesUsed,
                      L::ProdFamilliesIDUsed};
  const TListsFill fill{"ZR_PRODUCTS_FAMILLIES",
                        {sector, AccountText(*this), Initials},
                        {{L::ProdFamilliesAll, 1, 0},
                         {L::ProdFamilliesIDAll, 2, 0},
                         {L::ProdFamilliesUsed, 4, 3},
                         {L::ProdFamilliesIDUsed, 5, 3}},
                        WithAll ? TopItems(lists, QStringLiteral("*")) : std::vector<TTopItem>{}};
  return SessionLoad(*this, L::ProdFamilliesAll, false, false, fill);
}

bool TLogin::LoadProductsCategories(bool WithAll, const QString& Initials, bool) {
  const auto lists = {L::ProdCategoriesAll, L::ProdCategoriesUsed};
  const TListsFill fill{"ZR_PRODUCTS_CATEGORIES",
                        {{}, AccountText(*this), Initials},
                        {{L::ProdCategoriesAll, 1, 0}, {L::ProdCategoriesUsed, 2, 3}},
                        WithAll ? TopItems(lists, QStringLiteral("*")) : std::vector<TTopItem>{}};
  return SessionLoad(*this, L::ProdCategoriesAll, false, false, fill);
}

bool TLogin::LoadAccountPubs(bool WithAll, bool) {
  const auto lists = {L::AccountPubsIDAll, L::AccountPubsAll};
  const TListsFill fill{"ACCOUNT_PRODUCTS_PUBLISHES_LIST",
                        {AccountText(*this), {}, {}, {}},
                        {{L::AccountPubsIDAll, 1, 0}, {L::AccountPubsAll, 2, 0}},
                        WithAll ? TopItems(lists, QStringLiteral("*")) : std::vector<TTopItem>{}};
  // The guard is the second target: if only the ID column could be unpacked, AccountPubsAll is
  // still empty and the next call asks again.
  return SessionLoad(*this, L::AccountPubsAll, false, false, fill);
}

}  // namespace zr::core
