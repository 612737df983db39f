// Slots and reply of the suggestions sent to the shown person.
#include "social/page/RelationsSuggesting.h"

#include "core/request/LoggedRequest.h"
#include "core/wire/FieldLists.h"

namespace zr::social::page {

// Only slots 0 to 6 are set; the rest of the 22 keep the buffer's initial fill. Slot 4 must match
// the ids in slot 5: "12" and "34" give "2" and "12,34", so an id may not contain a comma.
QStringList SuggestingSlots(const TSuggestingAsk& ask) {
  QStringList s;
  core::InitializeDataBuffer(s, 22);
  s[0] = QString::number(ask.AccountID);
  s[1] = QString::number(ask.UserIDRoot);
  s[2] = QString::number(ask.ShownAccountID);
  s[3] = QString::number(ask.ShownUserID);
  s[4] = QString::number(ask.UsersIDs.size());
  s[5] = ask.UsersIDs.join(QChar(u','));
  s[6] = QString::number(ask.Kind);
  return s;
}

std::optional<QString> SendSuggestions(core::TServerObject& server, const TSuggestingAsk& ask) {
  const core::RequestResult result =
      core::SendLogged(server, QStringLiteral("social.page"),
                       QString::fromLatin1(kRelationsSuggestingCommand), SuggestingSlots(ask));
  // Only a failed exchange gives none; a status that reports refusal still comes back as text.
  if (!result) return std::nullopt;
  return result->Text(0);
}

}  // namespace zr::social::page
