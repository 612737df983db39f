// GET_SOCIAL_SHARE_ITEM_INFOS and DO_SOCIAL_SHARE_ITEM.
#include "social/feed/dialogs/ShareRequests.h"

#include "core/request/LoggedRequest.h"

namespace zr::social::dialogs {
namespace {

// Slots that are not written stay empty strings but still hold their place: 5 and 6 in the
// look-up, 5, 10 and 11 in the share.
constexpr int kInfosSlots = 7;
constexpr int kShareSlots = 12;

// Fills slots 0 to 4, which both requests have in common. The list must already have its full
// size, since indexing does not grow it.
void ItemSlots(QStringList& slotList, const TShareItem& item) {
  slotList[0] = QString::number(item.ItemID);
  slotList[1] = QString::number(item.GroupID);
  slotList[2] = QString::number(item.ImageID);
  slotList[3] = QString::number(item.ItemType);
  slotList[4] = QString::number(int(item.ShareType));
}

}  // namespace

QStringList ShareItemInfosSlots(const TShareItem& item) {
  QStringList slotList(kInfosSlots);
  ItemSlots(slotList, item);
  return slotList;
}

TShareTexts ReadShareItemInfos(const core::Reply& reply, TShareType type) {
  // The two fields change places for a photo: a reply of "Sunset" and "Holidays" gives the header
  // "Album : Holidays" and the text "Sunset". For an activity the same reply gives the header
  // "Sunset".
  if (type == TShareType::Photo) return {QStringLiteral("Album : ") + reply.Text(1), reply.Text(0)};
  return {reply.Text(0), reply.Text(1)};
}

std::optional<TShareTexts> GetShareItemInfos(core::TServerObject& server, const TShareItem& item) {
  const core::RequestResult result = core::SendLogged(
      server, QStringLiteral("social"), "GET_SOCIAL_SHARE_ITEM_INFOS", ShareItemInfosSlots(item));
  if (!result) return std::nullopt;
  return ReadShareItemInfos(*result, item.ShareType);
}

QStringList DoShareItemSlots(const TShareItem& item, const QString& comment, const TSharer& by) {
  QStringList slotList(kShareSlots);
  ItemSlots(slotList, item);
  slotList[6] = comment;
  slotList[7] = QString::number(by.AccountID);
  slotList[8] = QString::number(by.UserID);
  slotList[9] = QString::number(item.ProdPubID);
  return slotList;
}

bool DoShareItem(core::TServerObject& server, const TShareItem& item, const QString& comment,
                 const TSharer& by) {
  const core::RequestResult result =
      core::SendLogged(server, QStringLiteral("social"), "DO_SOCIAL_SHARE_ITEM",
                       DoShareItemSlots(item, comment, by));
  // A failed exchange and any answer other than "OK" both come back as false, so the caller cannot
  // tell them apart.
  return result && result->Text(0) == QStringLiteral("OK");
}

}  // namespace zr::social::dialogs
