// PROD_COMMENT_LIST: the identifiers of the blocks shown travel in slot 6,
// each closed by the field separator, so the slots keep their separators.
#include "social/feed/CommentListRequests.h"

#include "apps/common/PagerReader.h"
#include "core/request/LoggedRequest.h"

namespace zr::social::feed {
namespace {

// Asks for a page of thread comments or of replies to one comment, both through the same command
// and reply reader. The slot builders are free of any exchange and depend on their arguments
// alone; the Get functions send their result and hand the reply to ReadCommentPage. Slot 9 tells
// the two apart: "0" for the thread, the comment's NEng for its replies.
constexpr int kSlots = 22;
constexpr int kFirstColumn = 2;

QString Id(qint64 value) {
  return QString::number(value);
}

}  // namespace

QStringList CommentListSlots(const TCommentListArgs& a) {
  QStringList slotList(kSlots);
  const bool onePicture = a.NBImages == 1;
  // Both conditions count: type 3 with two pictures is asked as a plain activity, with "1", "-1"
  // and "4" in slots 0, 2 and 5.
  const bool productPicture = onePicture && a.ImageType == 3;
  slotList[0] = productPicture ? Id(a.ItemProdID) : QStringLiteral("1");
  slotList[1] = Id(a.NBComments);
  slotList[2] = onePicture ? Id(a.ImageID) : QStringLiteral("-1");
  slotList[3] = Id(productPicture ? a.ItemProdPubID : a.ReferenceID);
  slotList[4] = Id(a.ItemAccountID);
  slotList[5] = onePicture ? Id(a.ImageType) : QStringLiteral("4");
  // Shown blocks 41 and 57 give "41`57`"; with none shown the slot stays empty.
  for (qint64 shown : a.Shown) slotList[6] += Id(shown) + u'`';
  slotList[7] = QStringLiteral("3");
  slotList[8] = Id(a.UserID);
  slotList[9] = QStringLiteral("0");
  slotList[10] = Id(a.FocusCommentID);
  slotList[11] = Id(a.UserIDRoot);
  slotList[12] = Id(a.AccountID);
  return slotList;
}

// Slots 3 to 5 stay empty here, since the comment's NEng in slot 9 names what is asked.
QStringList CommentReplyListSlots(const TCommentReplyListArgs& a) {
  QStringList slotList(kSlots);
  slotList[0] = QStringLiteral("1");
  slotList[1] = Id(a.NBCommentsSub);
  slotList[2] = QStringLiteral("-1");
  for (qint64 shown : a.Shown) slotList[6] += Id(shown) + u'`';
  slotList[7] = QStringLiteral("3");
  slotList[8] = Id(a.UserID);
  slotList[9] = Id(a.NEng);
  slotList[10] = Id(a.FocusCommentID);
  slotList[11] = Id(a.AccountID);
  return slotList;
}

TCommentPage ReadCommentPage(const core::Reply& reply) {
  std::vector<int> columns;
  for (int k = kFirstColumn; k < kCommentFields; ++k) columns.push_back(k);
  apps::TPagedReply read = apps::ReadColumnGroup(reply, 0, columns);
  TCommentPage page;
  page.Rows = read.Rows;
  page.Total = reply.Int(1).value_or(0);
  // The group was read from column 2 on, so Columns[7] lands in Fields[9]; Fields[0] and Fields[1]
  // stay empty.
  for (int k = kFirstColumn; k < kCommentFields; ++k)
    page.Fields[std::size_t(k)] = std::move(read.Columns[std::size_t(k - kFirstColumn)]);
  return page;
}

std::optional<TCommentPage> GetCommentList(core::TServerObject& server,
                                           const TCommentListArgs& args) {
  const core::RequestResult result =
      core::SendLogged(server, QStringLiteral("social"), "PROD_COMMENT_LIST",
                       CommentListSlots(args), core::kUnfilteredSlots);
  if (!result) return std::nullopt;
  return ReadCommentPage(*result);
}

std::optional<TCommentPage> GetCommentReplies(core::TServerObject& server,
                                              const TCommentReplyListArgs& args) {
  const core::RequestResult result =
      core::SendLogged(server, QStringLiteral("social"), "PROD_COMMENT_LIST",
                       CommentReplyListSlots(args), core::kUnfilteredSlots);
  if (!result) return std::nullopt;
  return ReadCommentPage(*result);
}

}  // namespace zr::social::feed
