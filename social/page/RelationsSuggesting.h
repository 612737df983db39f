// Suggesting the signed-in user's relations or pages to the shown person.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace zr::core {
class TServerObject;
}

namespace zr::social::page {

inline constexpr auto kRelationsSuggestingCommand = "ZR_USER_TO_USER_RELATIONS_SUGGESTING";

struct TSuggestingAsk {
  qint64 AccountID = 0;   // the signed-in account
  qint64 UserIDRoot = 0;  // the signed-in root user
  qint64 ShownAccountID = 0;
  qint64 ShownUserID = 0;
  QStringList UsersIDs;
  int Kind = 1;  // 1 relations, 2 pages
};
QStringList SuggestingSlots(const TSuggestingAsk& ask);

// The platform's status (reply slot 0); none when the exchange failed.
std::optional<QString> SendSuggestions(core::TServerObject& server, const TSuggestingAsk& ask);

}  // namespace zr::social::page
