// "ACCOUNT_SEARCH" and the item picker's list requests.
#include "core/services/PickerRequests.h"

#include "core/login/Login.h"
#include "core/records/ReferenceLists.h"
#include "core/request/LoggedRequest.h"

namespace zr::core::services {
namespace {

// Reply columns of "ACCOUNT_SEARCH".
enum AccountSearchSlot { kRowCount = 0, kNames = 2, kCountries, kCities, kAccountIDs, kUsersIDs };

// Caption and identifier columns of each kind, index = kind - 1.
struct TItemColumns {
  // Both numbers are reply slots; the row count for either column is read from slot 0.
  int Caption;
  int ID;
};
// Albums, kind 1, use entry 0: captions from slot 4, identifiers from slot 2. A new kind needs an
// entry here as well as a case in ItemListRequest, because LoadItemList indexes this table by
// kind.
constexpr TItemColumns kItemColumns[] = {{4, 2}, {1, 2}, {1, 2}, {2, 1}};

// Moves the reply out of the result, so the caller owns it. A failure comes back as an empty
// optional, without its cause.
std::optional<Reply> Send(TServerObject& server, const QString& command,
                          const QStringList& slotList, int cacheLevel) {
  RequestOptions options;
  options.cacheLevel = cacheLevel;
  RequestResult result =
      SendLogged(server, QStringLiteral("core.services"), command, slotList, options);
  if (!result) return std::nullopt;
  return std::move(*result);
}

// Works on its own copy and pads it with empty strings; a list that is already long enough comes
// back unchanged.
QStringList Sized(QStringList slotList, int count) {
  while (slotList.size() < count) slotList.append(QString());
  return slotList;
}

}  // namespace

std::optional<TAccountSearchRows> AccountSearch(TServerObject& server, const QString& text,
                                                int block) {
  // Five slots go out: the text, the block number and three empty ones. The cache level is 0 here,
  // while LoadItemList sends 1.
  const std::optional<Reply> reply =
      Send(server, QStringLiteral("ACCOUNT_SEARCH"), Sized({text, QString::number(block)}, 5), 0);
  if (!reply) return std::nullopt;
  TAccountSearchRows rows;
  const QStringList& r = reply->Slots();
  // The enum starts the columns at 2, so the five calls read slots 2 to 6, all with the row count
  // of slot 0.
  UnpackColumn(r, kNames, kRowCount, rows.Names);
  UnpackColumn(r, kCountries, kRowCount, rows.Countries);
  UnpackColumn(r, kCities, kRowCount, rows.Cities);
  UnpackColumn(r, kAccountIDs, kRowCount, rows.AccountIDs);
  UnpackColumn(r, kUsersIDs, kRowCount, rows.UsersIDs);
  return rows;
}

// Builds the request without sending it, so a kind can be tested without a server. The identity is
// read at each call, and searchText is used for PublishedProducts only.
std::optional<std::pair<QString, QStringList>> ItemListRequest(int ItemType,
                                                               const QString& searchText) {
  const TSessionIdentity id = Login().Identity.Get();
  const QString account = QString::number(id.AccountID);
  switch (ItemType) {
    case int(TItemKind::Albums):
      return std::pair{QStringLiteral("ACCOUNT_IMAGE_ALBUMS_LIST"),
                       Sized({account, QString(), QStringLiteral("0"), QStringLiteral("1")}, 11)};
    case int(TItemKind::Publications):
      return std::pair{QStringLiteral("ACCOUNT_PRODUCTS_PUBLISHES_LIST"), Sized({account}, 4)};
    case int(TItemKind::PublishedProducts):
      return std::pair{QStringLiteral("ACCOUNT_PRODUCTS_PUBLISHED"),
                       Sized({account, searchText}, 4)};
    case int(TItemKind::Groups): {
      QStringList slotList =
          Sized({account, QString::number(id.UserID), QString::number(id.UserIDRoot)}, 11);
      // Assigning slots 9 and 10 relies on Sized having made the list 11 long.
      slotList[9] = QStringLiteral("*");
      slotList[10] = QStringLiteral("-1");
      return std::pair{QStringLiteral("ACCOUNT_GROUP_LIST"), slotList};
    }
    default:
      return std::nullopt;
  }
}

// Asks ItemListRequest itself, so the answer always agrees with the kinds LoadItemList accepts.
bool ItemKindLoads(int ItemType) {
  return ItemListRequest(ItemType, QString()).has_value();
}

std::optional<TItemRows> LoadItemList(TServerObject& server, int ItemType,
                                      const QString& searchText) {
  const auto request = ItemListRequest(ItemType, searchText);
  if (!request) return std::nullopt;
  const std::optional<Reply> reply = Send(server, request->first, request->second, 1);
  if (!reply) return std::nullopt;
  // A request exists only for kinds 1 to 4, so the index is 0 to 3 at this point; the check above
  // must stay before it.
  const TItemColumns columns = kItemColumns[ItemType - 1];
  TItemRows rows;
  UnpackColumn(reply->Slots(), columns.Caption, 0, rows.Captions);
  UnpackColumn(reply->Slots(), columns.ID, 0, rows.IDs);
  if (ItemType == int(TItemKind::Albums)) {
    // Fields[0] is slot 2 and Fields[5] is slot 7. Slots 2 and 4 are thus stored twice, as they
    // also fill IDs and Captions.
    for (int slot = 2; slot <= 7; ++slot) {
      QStringList column;
      UnpackColumn(reply->Slots(), slot, 0, column);
      rows.Fields.push_back(column);
    }
  }
  return rows;
}

}  // namespace zr::core::services
