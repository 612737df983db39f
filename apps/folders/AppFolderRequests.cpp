// Slots and readers of the applications' requests.
#include "apps/folders/AppFolderRequests.h"

#include "apps/common/GridModel.h"
#include "apps/common/PagerReader.h"
#include "core/records/ReferenceLists.h"
#include "core/wire/FieldLists.h"

namespace zr::apps {
namespace {

// Builds the slot lists for listing, loading, saving and deleting applications and for listing
// their activations, and reads the replies into pages and records. Each request function at the
// end runs the same path: slots, SendAppsRequest, reader. The slot counts and indexes form the
// contract with the server, so a builder or reader can't be reordered on its own. The list and
// detail loads return no value when the request failed, which keeps a failure apart from an empty
// page or an application that was not found.
constexpr int kListSlots = 22;
constexpr int kDeleteSlots = 12;
constexpr int kLoadSlots = 4;
constexpr int kSaveSlots = 32;

QStringList Blank(int count) {
  QStringList slotList;
  core::InitializeDataBuffer(slotList, count);
  return slotList;
}

QString Flag(bool on) {
  return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Text that is no number stays without a value, so the caller can tell it from a real 0.
std::optional<int> Index(const core::Reply& reply, int slot) {
  return core::SlotToInt(reply.Text(slot));
}

qint64 Id(const core::Reply& reply, int slot) {
  // Unlike Index, an unreadable identifier becomes 0, so 0 has to be read as no identifier.
  return core::SlotToInt64(reply.Text(slot)).value_or(0);
}

std::vector<qint64> IdList(const QString& text) {
  QStringList parts;
  core::GetIDListDyn(text, parts, u",", true, false, false);
  std::vector<qint64> ids;
  // Parts that are no number are dropped and the rest keep their order: "12,x,40" gives {12, 40}.
  for (const QString& part : parts)
    if (const auto id = core::SlotToInt64(part)) ids.push_back(*id);
  return ids;
}

}  // namespace

QStringList FoldersListSlots(qint64 AccountID, const QString& search, int block) {
  QStringList slotList = Blank(kListSlots);
  slotList[0] = QString::number(AccountID);
  slotList[2] = search;
  // The block is written by the shared pager helper, so the slot it uses must not be filled here.
  // Slot 1 stays blank.
  SetPagerBlock(slotList, block);
  return slotList;
}

QStringList FolderDeleteSlots(qint64 AppID) {
  QStringList slotList = Blank(kDeleteSlots);
  slotList[0] = QString::number(AppID);
  return slotList;
}

QStringList FolderLoadSlots(qint64 AppID, qint64 AccountID) {
  QStringList slotList = Blank(kLoadSlots);
  slotList[0] = QString::number(AppID);
  slotList[1] = QString::number(AccountID);
  slotList[2] = QStringLiteral("1");
  return slotList;
}

QStringList ActivationListSlots(qint64 AppID, qint64 AccountID, int block) {
  QStringList slotList = Blank(kListSlots);
  slotList[0] = QString::number(AppID);
  slotList[1] = QString::number(AccountID);
  // Here slot 1 holds the account, whereas the folder list has the account in slot 0 and the
  // search in slot 2.
  SetPagerBlock(slotList, block);
  return slotList;
}

// Fills slots 0 to 13 and leaves 14 to 31 blank. These positions differ from those ReadAppDetails
// reads: the name is sent in slot 2 but arrives in slot 1, so the two lists can't share indexes.
QStringList FolderSaveSlots(const TAppletRecord& record) {
  QStringList slotList = Blank(kSaveSlots);
  slotList[0] = QString::number(record.AppID);
  slotList[1] = QString::number(record.AccountID);
  slotList[2] = record.Name;
  slotList[3] = record.Description;
  slotList[4] = Flag(record.Disabled);
  slotList[5] = record.CategoryID;
  slotList[6] = record.Version;
  slotList[7] = record.VersionNotes;
  slotList[8] = QString::number(record.DisplayType);
  slotList[9] = QString::number(record.Density);
  slotList[10] = QString::number(record.Positions);
  slotList[11] = Flag(record.InnerTranslation);
  slotList[12] = Flag(record.OuterTranslation);
  slotList[13] = QString::number(record.LaunchMode);
  return slotList;
}

QString FileTypeText(const QString& index) {
  static const QStringList kTypes{QStringLiteral("zr"), QStringLiteral("html"),
                                  QStringLiteral("js"), QStringLiteral("css")};
  const auto n = core::SlotToInt(index);
  // The range check comes before the lookup, as the index is text from a reply: "2" gives "js",
  // while "4", "-1" or a word gives an empty text.
  return n && *n >= 0 && *n < kTypes.size() ? kTypes[*n] : QString();
}

TAppFoldersPage ReadAppFolders(const core::Reply& reply) {
  // Columns come back in the order of this list, not under their own numbers: c[0] is number 1 and
  // c[7] is number 21. Adding a number in the middle shifts every later c index below.
  const TPagedReply paged = ReadPagedReply(reply, {1, 2, 3, 4, 5, 6, 7, 21});
  TAppFoldersPage page;
  page.Rows = paged.Rows;
  page.Pages = paged.Pages;
  const auto& c = paged.Columns;
  // One entry is made per row by position, so the order of the values must match the fields of the
  // list's row type. A flag that FalseTrueText can't read shows as an empty text.
  for (int r = 0; r < paged.Rows; ++r)
    page.List.push_back({c[0][r], c[1][r], c[2][r], FalseTrueText(c[3][r]).value_or(QString()),
                         c[4][r], c[5][r], c[6][r], FileTypeText(c[7][r])});
  return page;
}

TAppDetails ReadAppDetails(const core::Reply& reply) {
  TAppDetails details;
  details.Found = reply.Text(0) == u"OK";
  // Without "OK" the other fields keep their defaults, so Found must be tested first.
  if (!details.Found) return details;
  details.Name = reply.Text(1);
  details.Description = reply.Text(2);
  details.Disabled = reply.Text(3) == u"1";
  details.IconID = Id(reply, 4);
  details.Published = reply.Text(5) == u"1";
  details.CategoryID = reply.Text(6);
  details.TerminalLink = reply.Text(7);
  details.GalleryIDs = IdList(reply.Text(8));
  details.BackgroundID = Id(reply, 9);
  details.Version = reply.Text(10);
  details.Expiry = reply.Text(11);
  details.VersionNotes = reply.Text(12);
  // The numeric settings stay optional: a value that can't be read is left unset instead of
  // passing for choice 0.
  details.DisplayType = Index(reply, 13);
  details.Density = Index(reply, 14);
  // Any text other than empty or "0" counts as a video, so an identifier such as "57" works as
  // well as "1".
  details.HasVideo = !reply.Text(15).isEmpty() && reply.Text(15) != u"0";
  details.Positions = Index(reply, 16);
  details.UniqueID = reply.Text(17);
  details.InnerTranslation = reply.Text(18) == u"1";
  details.OuterTranslation = reply.Text(19) == u"1";
  details.LaunchMode = Index(reply, 20);
  return details;
}

TActivationsPage ReadActivations(const core::Reply& reply) {
  const TPagedReply paged = ReadPagedReply(reply, {2, 3, 4, 5, 6});
  TActivationsPage page;
  page.Rows = paged.Rows;
  page.Pages = paged.Pages;
  const auto& c = paged.Columns;
  // The second value of an entry joins the columns numbered 3 and 4 with a space; the space is
  // there even if one of them is empty.
  for (int r = 0; r < paged.Rows; ++r)
    page.List.push_back(
        {c[0][r], c[1][r] + u' ' + c[2][r], c[3][r], FalseTrueText(c[4][r]).value_or(QString())});
  return page;
}

std::optional<TAppFoldersPage> LoadAppFolders(core::TServerObject& server, qint64 AccountID,
                                              const QString& search, int block) {
  const core::RequestResult result =
      SendAppsRequest(server, kFoldersListCommand, FoldersListSlots(AccountID, search, block));
  // No value means the request failed. When this result is given to TPagedWindow::StartPagedLoad,
  // the rows already shown then stay, whereas an empty page would clear them.
  if (!result) return std::nullopt;
  return ReadAppFolders(*result);
}

TOperationReply DeleteAppFolder(core::TServerObject& server, qint64 AppID) {
  return ReadOperationReply(
      SendAppsRequest(server, kFolderDeleteCommand, FolderDeleteSlots(AppID)));
}

std::optional<TAppDetails> LoadAppDetails(core::TServerObject& server, qint64 AppID,
                                          qint64 AccountID) {
  const core::RequestResult result =
      SendAppsRequest(server, kFolderLoadCommand, FolderLoadSlots(AppID, AccountID));
  // There are three outcomes to handle: no value when the request failed, Found false when the
  // reply was not "OK", and otherwise filled details.
  if (!result) return std::nullopt;
  return ReadAppDetails(*result);
}

TOperationReply SaveAppFolder(core::TServerObject& server, const TAppletRecord& record) {
  return ReadOperationReply(SendAppsRequest(server, kFolderSaveCommand, FolderSaveSlots(record)));
}

std::optional<TActivationsPage> LoadAppActivations(core::TServerObject& server, qint64 AppID,
                                                   qint64 AccountID, int block) {
  const core::RequestResult result =
      SendAppsRequest(server, kActivationListCommand, ActivationListSlots(AppID, AccountID, block));
  if (!result) return std::nullopt;
  return ReadActivations(*result);
}

}  // namespace zr::apps
