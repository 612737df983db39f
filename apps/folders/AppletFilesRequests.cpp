// Slots and readers of the external files' requests.
#include "apps/folders/AppletFilesRequests.h"

#include <QUrl>
#include <algorithm>

#include "apps/common/PagerReader.h"
#include "apps/folders/AppFolderRequests.h"
#include "core/records/ReferenceLists.h"
#include "core/wire/FieldLists.h"
#include "core/wire/Separators.h"

namespace zr::apps {
namespace {

// Builds the slot lists for loading, registering and removing an application's external files,
// sends them, and reads the load reply into typed rows. The slot builders and ReadAppletFiles send
// nothing themselves; LoadAppletFiles, SaveAppletFiles and RemoveGalleryItem join them to
// SendAppsRequest. A failed load comes back as a page whose Ok is false, so callers check that
// before using the rows.
constexpr int kLoadSlots = 22;
constexpr int kBlockSlot = 10;
constexpr int kSaveSlots = 11;
constexpr int kRemoveSlots = 2;

// Identifier, application, then the row's texts in the order of TAppletFileRow.
const std::vector<int> kFileColumns{2, 3, 4, 5, 6, 7, 8};

// The callers assign by index, so the list needs its full length first: count must exceed the
// highest index written, such as 10 for the load request's block.
QStringList Blank(int count) {
  QStringList slotList;
  core::InitializeDataBuffer(slotList, count);
  return slotList;
}

}  // namespace

QStringList AppletFilesLoadSlots(qint64 AccountID, qint64 UserID, qint64 AppID, int block) {
  QStringList slotList = Blank(kLoadSlots);
  slotList[0] = QString::number(AccountID);
  slotList[1] = QString::number(UserID);
  slotList[2] = QStringLiteral("0");
  slotList[3] = QStringLiteral("0");
  slotList[4] = QString::number(AppID);
  slotList[kBlockSlot] = QString::number(block);
  return slotList;
}

TAppletFilesPage ReadAppletFiles(const core::Reply& reply) {
  TAppletFilesPage page;
  const auto rows = core::SlotToInt(reply.Text(0));
  const auto pages = core::SlotToInt(reply.Text(1));
  if (!rows || !pages || *rows < 0) return page;
  page.Ok = true;
  page.Pages = *pages;
  std::vector<QStringList> c;
  // The result of UnpackColumns bounds the loop, not the announced count. c is indexed by place in
  // kFileColumns, so c[0] is column 2 and c[6] is column 8.
  page.Rows = UnpackColumns(reply, *rows, kFileColumns, c);
  for (int r = 0; r < page.Rows; ++r) {
    const auto neng = core::SlotToInt64(c[0][r]);
    const auto app = core::SlotToInt64(c[1][r]);
    // One unreadable identifier ends the list while Rows keeps the unpacked count: with 5 rows and
    // a bad third one, Rows is 5 and List holds 2.
    if (!neng || !app) break;
    // Filled by position, so the order must match the fields of TAppletFileRow; a swap among the
    // five texts would still compile.
    page.List.push_back({*neng, *app, c[2][r], c[3][r], c[4][r], c[5][r], c[6][r]});
  }
  return page;
}

QString AppletFileText(const TAppletFileRow& row) {
  return row.Description + u'\n' + row.Size + QStringLiteral(" octeds") + u'\n' + row.Extra;
}

bool IsPictureExtension(const QString& extension) {
  static const QStringList kPictures{QStringLiteral(".jpeg"), QStringLiteral(".jpg"),
                                     QStringLiteral(".png"), QStringLiteral(".gif"),
                                     QStringLiteral(".bmp")};
  return kPictures.contains(extension.toLower());
}

// "/" is encoded, so the name is one segment; "." and ".." would still climb
// out of the folder, so their dots are encoded too.
QString AppletFilePictureUrl(const QString& base, qint64 AppID, const QString& fileName) {
  const bool dotsOnly = fileName == u"." || fileName == u"..";
  // The third argument forces dots to be encoded as well, turning ".." into "%2E%2E"; an ordinary
  // "a b.png" keeps its dot and becomes "a%20b.png".
  const QByteArray name = QUrl::toPercentEncoding(fileName, {}, dotsOnly ? "." : "");
  return base + QLatin1String(kAppletFilesPicturesPath) + QString::number(AppID) +
         QStringLiteral("/External/") + QString::fromLatin1(name);
}

QStringList AppletFilesSaveSlots(qint64 AppID, const std::vector<TRegisteredFile>& files,
                                 qint64 AccountID, qint64 UserID) {
  QStringList slotList = Blank(kSaveSlots);
  slotList[0] = QString::number(AppID);
  slotList[1] = QString::number(files.size());
  for (const TRegisteredFile& file : files) {
    // Names and sizes pair up by position. Files a.png of 10 bytes and b.png of 20 give "2",
    // "a.png`b.png`" and "10`20`" in slots 1 to 3. A backquote inside a name would shift the
    // pairing, so names must come without one.
    slotList[2] += file.Name + core::wire::csSimple;
    slotList[3] += QString::number(file.Size) + core::wire::csSimple;
  }
  slotList[4] = QString::number(AccountID);
  slotList[5] = QString::number(UserID);
  return slotList;
}

QStringList GalleryRemoveSlots(qint64 NEng) {
  QStringList slotList = Blank(kRemoveSlots);
  slotList[0] = QString::number(NEng);
  return slotList;
}

TAppletFilesPage LoadAppletFiles(core::TServerObject& server, qint64 AccountID, qint64 UserID,
                                 qint64 AppID, int block) {
  const core::RequestResult result = SendAppsRequest(
      server, kAppletFilesLoadCommand, AppletFilesLoadSlots(AccountID, UserID, AppID, block));
  return result ? ReadAppletFiles(*result) : TAppletFilesPage();
}

TOperationReply SaveAppletFiles(core::TServerObject& server, qint64 AppID,
                                const std::vector<TRegisteredFile>& files, qint64 AccountID,
                                qint64 UserID) {
  return ReadOperationReply(SendAppsRequest(server, kAppletFilesSaveCommand,
                                            AppletFilesSaveSlots(AppID, files, AccountID, UserID),
                                            false));
}

TOperationReply RemoveGalleryItem(core::TServerObject& server, qint64 NEng) {
  return ReadOperationReply(
      SendAppsRequest(server, kGalleryRemoveCommand, GalleryRemoveSlots(NEng)));
}

}  // namespace zr::apps
