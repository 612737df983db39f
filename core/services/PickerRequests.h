// The pickers' requests: the account search and the four lists of the
// account's own items, as typed rows.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::core::services {

// One block of "ACCOUNT_SEARCH" results, column by column.
struct TAccountSearchRows {
  QStringList Names;
  QStringList Countries;
  QStringList Cities;
  QStringList AccountIDs;
  QStringList UsersIDs;
};

// The search text and block; none when the request failed (it is logged).
std::optional<TAccountSearchRows> AccountSearch(TServerObject& server, const QString& text,
                                                int block);

// The kinds of the item picker.
enum class TItemKind { Albums = 1, Publications = 2, PublishedProducts = 3, Groups = 4 };

struct TItemRows {
  QStringList Captions;
  QStringList IDs;
  // Albums only: reply columns 2 to 7.
  std::vector<QStringList> Fields;
};

// The command and slots of a kind's list, for the session's account and
// user; none for a kind that loads nothing.
std::optional<std::pair<QString, QStringList>> ItemListRequest(int ItemType,
                                                               const QString& searchText);
// Whether the kind loads a list at all.
bool ItemKindLoads(int ItemType);
// The kind's list; none for an unknown kind or a failed request.
std::optional<TItemRows> LoadItemList(TServerObject& server, int ItemType,
                                      const QString& searchText);

}  // namespace zr::core::services
