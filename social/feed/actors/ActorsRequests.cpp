// ZR_SOCIAL_ACTORS_LIST.
#include "social/feed/actors/ActorsRequests.h"

#include <vector>

#include "apps/common/PagerReader.h"
#include "core/request/LoggedRequest.h"

namespace zr::social::actors {
namespace {

constexpr int kActorsListSlots = 11;
constexpr int kActorsFirstColumn = 2;

QString Id(qint64 value) {
  return QString::number(value);
}

}  // namespace

// The range test relies on the four values being contiguous. The window indexes its radio buttons
// with type - 1, so this check has to come first.
bool IsActorsType(unsigned type) {
  return type >= unsigned(TActorsType::Fans) && type <= unsigned(TActorsType::Commenters);
}

// Slot 9 is left empty, and the server is still sent all eleven slots. A fresh query sends Block
// as "-1" in the last one.
QStringList ActorsListSlots(const TActorsQuery& q) {
  QStringList slotList(kActorsListSlots);
  slotList[0] = Id(q.GroupID);
  slotList[1] = Id(q.ImageID);
  slotList[2] = Id(q.ItemType);
  slotList[3] = Id(q.ProdPubID);
  slotList[4] = Id(q.ProdID);
  slotList[5] = QString::number(q.ActorsType);
  slotList[6] = q.Search;
  slotList[7] = q.ProdImageSpecific ? QStringLiteral("1") : QStringLiteral("0");
  slotList[8] = Id(q.CommentID);
  slotList[10] = Id(q.Block);
  return slotList;
}

std::optional<TActorsPage> ReadActorsPage(const core::Reply& reply) {
  if (!reply.Int(0)) return std::nullopt;
  std::vector<int> columns;
  // The reader returns its columns counted from 0 in the order asked, so the second loop shifts
  // them back: reply column 2 comes from Columns[0] and column 24 from Columns[22]. Fields[0] and
  // Fields[1] stay empty.
  for (int k = kActorsFirstColumn; k < kActorsFields; ++k) columns.push_back(k);
  apps::TPagedReply read = apps::ReadColumnGroup(reply, 0, columns);
  TActorsPage page;
  page.Rows = read.Rows;
  page.Pages = reply.Int(1).value_or(0);
  for (int k = kActorsFirstColumn; k < kActorsFields; ++k)
    page.Fields[std::size_t(k)] = std::move(read.Columns[std::size_t(k - kActorsFirstColumn)]);
  return page;
}

std::optional<TActorsPage> GetActorsList(core::TServerObject& server, const TActorsQuery& q) {
  const core::RequestResult result = core::SendLogged(server, QStringLiteral("social"),
                                                      "ZR_SOCIAL_ACTORS_LIST", ActorsListSlots(q));
  if (!result) return std::nullopt;
  return ReadActorsPage(*result);
}

}  // namespace zr::social::actors
