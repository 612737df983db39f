// An application's external files: the paged list, the registration of
// uploaded files, the removal of one file, and the address of a file's
// picture.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "apps/common/OperationReply.h"
#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::apps {

inline constexpr auto kAppletFilesLoadCommand = "LOAD_APPLET_FILES_ZR";
// Column lists joined by the backquote: sent with the delimiter filter off.
inline constexpr auto kAppletFilesSaveCommand = "SAVE_APPLET_FILES_ZR";
inline constexpr auto kGalleryRemoveCommand = "ACCOUNT_GALLERY_REMOVE_ITEM";
inline constexpr auto kAppletFilesUploadPath = "/zandorel/Pictures/ZRuploadAppletsFiles.php";
inline constexpr auto kAppletFilesPicturesPath = "/zandorel/Pictures/ZRApplets/Applet_";

// 22 slots: 0 account, 1 user, 2 "0", 3 "0", 4 application, 10 block.
QStringList AppletFilesLoadSlots(qint64 AccountID, qint64 UserID, qint64 AppID, int block);

struct TAppletFileRow {
  qint64 NEng = 0;
  qint64 AppID = 0;
  QString Description;
  QString FileName;
  QString Extra;      // column 6
  QString Extension;  // with its dot
  QString Size;       // bytes, as sent
};
struct TAppletFilesPage {
  bool Ok = false;  // slots 0 and 1 were numbers
  int Rows = 0;
  int Pages = 0;
  // Rows up to the first whose identifiers are no 64-bit numbers.
  std::vector<TAppletFileRow> List;
};
// Row count in slot 0, page count in slot 1, columns 2 to 8.
TAppletFilesPage ReadAppletFiles(const core::Reply& reply);

// Description, "<size> octeds", column 6: one line each.
QString AppletFileText(const TAppletFileRow& row);
// ".jpeg", ".jpg", ".png", ".gif", ".bmp" in any case.
bool IsPictureExtension(const QString& extension);
// base (scheme and host) + the pictures path + application + "/External/" +
// the file name, percent-encoded.
QString AppletFilePictureUrl(const QString& base, qint64 AppID, const QString& fileName);

struct TRegisteredFile {
  QString Name;  // without folder
  qint64 Size = 0;
};
// 11 slots: 0 application, 1 count, 2 names and 3 sizes each followed by a
// backquote, 4 account, 5 user.
QStringList AppletFilesSaveSlots(qint64 AppID, const std::vector<TRegisteredFile>& files,
                                 qint64 AccountID, qint64 UserID);

// 2 slots: 0 the record identifier.
QStringList GalleryRemoveSlots(qint64 NEng);

// The requests the windows make; a failure is logged and reads as a page
// that is not Ok (or an unanswered operation reply).
TAppletFilesPage LoadAppletFiles(core::TServerObject& server, qint64 AccountID, qint64 UserID,
                                 qint64 AppID, int block);
TOperationReply SaveAppletFiles(core::TServerObject& server, qint64 AppID,
                                const std::vector<TRegisteredFile>& files, qint64 AccountID,
                                qint64 UserID);
TOperationReply RemoveGalleryItem(core::TServerObject& server, qint64 NEng);

}  // namespace zr::apps
