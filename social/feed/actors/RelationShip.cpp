// GET_RELATIONS_SHIP as a listed row asks it.
#include "social/feed/actors/RelationShip.h"

#include "apps/common/PagerReader.h"
#include "core/request/LoggedRequest.h"

namespace zr::social::actors {
namespace {

constexpr int kRelationShipSlots = 7;
constexpr int kRelationShipOk = 0;
constexpr int kAccountTypeSlot = 11;

}  // namespace

// The viewer and the listed person fill slots 0 and 1, then their account type and account follow
// in 4 and 5. Slot 6 stays empty.
QStringList RelationShipSlots(const TRelationShipArgs& a) {
  QStringList slotList(kRelationShipSlots);
  slotList[0] = QString::number(a.ViewerUserID);
  slotList[1] = QString::number(a.UserID);
  slotList[2] = QStringLiteral("0");
  slotList[3] = QStringLiteral("4");
  slotList[4] = QString::number(a.ViewerAccountType);
  slotList[5] = QString::number(a.UserAccountID);
  return slotList;
}

std::optional<TRelationShip> ReadRelationShip(const core::Reply& reply) {
  // A status that is no number is an empty optional, which differs from 0 and so counts as a
  // failure too.
  if (reply.Int(0) != kRelationShipOk) return std::nullopt;
  TRelationShip r;
  r.CommonTotal = reply.Int(1).value_or(0);
  r.CommonCount = reply.Int(2).value_or(0);
  r.ActorAccountType = reply.Int(kAccountTypeSlot).value_or(0);
  // A count of 9 asks for 4 entries and a count of 2 for 2. With zero or less the totals and the
  // account type are still returned, without pictures.
  const int wanted = std::min(r.CommonCount, kCommonPictures);
  if (wanted <= 0) return r;
  std::vector<QStringList> columns;
  const int rows = apps::UnpackColumns(reply, wanted, {3, 4, 5, 6}, columns);
  for (int i = 0; i < rows; ++i) {
    r.Common.push_back({columns[0].at(i).toLongLong(), columns[1].at(i).toLongLong(),
                        columns[2].at(i).toLongLong(), columns[3].at(i).toLongLong()});
  }
  return r;
}

std::optional<TRelationShip> GetRelationShip(core::TServerObject& server,
                                             const TRelationShipArgs& a) {
  core::RequestOptions options;
  options.cacheLevel = 1;
  const core::RequestResult result = core::SendLogged(
      server, QStringLiteral("social"), "GET_RELATIONS_SHIP", RelationShipSlots(a), options);
  if (!result) return std::nullopt;
  return ReadRelationShip(*result);
}

// A personal viewer gets the common text, worded by whether the listed one is a page. A business
// viewer facing a page gets the text hidden and "Subscribe", and facing a person nothing is
// changed. A negative count changes nothing at all. With CommonCount 0 the invite is still offered
// although StripShown is false.
TRelationStrip RelationStrip(const TRelationShip& r, int viewerAccountType) {
  TRelationStrip s;
  s.StripShown = r.CommonCount > 0;
  if (r.CommonCount < 0) return s;
  const bool viewerPersonal = viewerAccountType == 0;
  const bool actorPage = r.ActorAccountType != 0;
  if (viewerPersonal) {
    s.TextChanged = s.TextShown = true;
    s.Text = actorPage ? QStringLiteral("Your relations who subscribed: ")
                       : QStringLiteral("Relation(s) in Common: ");
    s.Text += QString::number(r.CommonTotal);
  } else if (actorPage) {
    s.TextChanged = true;
  }
  if (viewerPersonal || actorPage) {
    s.InviteChanged = true;
    s.Invite = actorPage ? TInviteKind::Subscribe : TInviteKind::Invite;
    s.InviteText = actorPage ? QStringLiteral("Subscribe") : QStringLiteral("Invite");
  }
  return s;
}

}  // namespace zr::social::actors
