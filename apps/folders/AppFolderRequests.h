// The applications' requests: list, delete, load and save of an application
// and the list of its paid activations; typed slots in, typed rows out.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "apps/common/OperationReply.h"
#include "core/request/LoggedRequest.h"
#include "core/request/RequestResult.h"

namespace zr::apps {

inline constexpr auto kFoldersListCommand = "ACCOUNT_ACCESS_POINTS_FOLDERS_LIST";
inline constexpr auto kFolderDeleteCommand = "ACCOUNT_APFOLDERS_DELETE";
inline constexpr auto kFolderLoadCommand = "ACCOUNT_APFOLDER_LOAD";
inline constexpr auto kFolderSaveCommand = "ACCOUNT_ACCESS_POINTS_FOLDERS_SAVE";
inline constexpr auto kActivationListCommand = "ACCOUNT_APP_ACTIVATION_LIST";

// Sends with the delimiter filter as asked; failures are logged and returned.
inline core::RequestResult SendAppsRequest(core::TServerObject& server, const char* command,
                                           const QStringList& slotList,
                                           bool filterDelimiters = true) {
  return core::SendLogged(server, QStringLiteral("apps"), command, slotList,
                          filterDelimiters ? core::RequestOptions{} : core::kUnfilteredSlots);
}

// 22 slots: 0 account, 2 search, 12 block (not the home tiles' request).
QStringList FoldersListSlots(qint64 AccountID, const QString& search, int block);
// 12 slots: 0 the application.
QStringList FolderDeleteSlots(qint64 AppID);
// 4 slots: application, account, "1", empty.
QStringList FolderLoadSlots(qint64 AppID, qint64 AccountID);
// 22 slots: 0 application, 1 account, 12 block.
QStringList ActivationListSlots(qint64 AppID, qint64 AccountID, int block);

// The saved application record (32 slots).
struct TAppletRecord {
  qint64 AppID = 0;
  qint64 AccountID = 0;
  QString Name;
  QString Description;
  bool Disabled = false;
  QString CategoryID;
  QString Version;
  QString VersionNotes;
  int DisplayType = 0;
  int Density = 0;
  int Positions = 0;
  bool InnerTranslation = false;
  bool OuterTranslation = false;
  int LaunchMode = 0;
};
QStringList FolderSaveSlots(const TAppletRecord& record);

// One row of the applications list.
struct TAppFolderRow {
  QString ID;
  QString Name;
  QString Description;
  QString Disabled;  // "False"/"True", empty for other values
  QString TerminalLink;
  QString Created;
  QString Updated;
  QString FileType;  // "zr", "html", "js", "css", empty outside the list
};
struct TAppFoldersPage {
  int Rows = 0;
  int Pages = 0;
  std::vector<TAppFolderRow> List;
};
TAppFoldersPage ReadAppFolders(const core::Reply& reply);

QString FileTypeText(const QString& index);

// The application record as loaded; choosers hold no value when their slot
// is no number.
struct TAppDetails {
  bool Found = false;
  QString Name;
  QString Description;
  bool Disabled = false;
  qint64 IconID = 0;
  bool Published = false;
  QString CategoryID;
  QString TerminalLink;
  std::vector<qint64> GalleryIDs;
  qint64 BackgroundID = 0;
  QString Version;
  QString Expiry;
  QString VersionNotes;
  std::optional<int> DisplayType;
  std::optional<int> Density;
  bool HasVideo = false;
  std::optional<int> Positions;
  QString UniqueID;
  bool InnerTranslation = false;
  bool OuterTranslation = false;
  std::optional<int> LaunchMode;
};
TAppDetails ReadAppDetails(const core::Reply& reply);

struct TActivationRow {
  QString PaymentDate;
  QString Amount;  // amount, a blank and the currency
  QString Expiry;
  QString Disabled;
};
struct TActivationsPage {
  int Rows = 0;
  int Pages = 0;
  std::vector<TActivationRow> List;
};
TActivationsPage ReadActivations(const core::Reply& reply);

// The requests the windows make; a failure is logged and reads as no value
// (or an unanswered operation reply).
std::optional<TAppFoldersPage> LoadAppFolders(core::TServerObject& server, qint64 AccountID,
                                              const QString& search, int block);
TOperationReply DeleteAppFolder(core::TServerObject& server, qint64 AppID);
std::optional<TAppDetails> LoadAppDetails(core::TServerObject& server, qint64 AppID,
                                          qint64 AccountID);
TOperationReply SaveAppFolder(core::TServerObject& server, const TAppletRecord& record);
std::optional<TActivationsPage> LoadAppActivations(core::TServerObject& server, qint64 AppID,
                                                   qint64 AccountID, int block);

}  // namespace zr::apps
