// The access points list of an application: its list, delete and duplicate
// requests, the rows as the grid shows them and the look of each service kind.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "apps/common/GridModel.h"
#include "apps/common/OperationReply.h"
#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::apps {

inline constexpr auto kUssdListCommand = "ACCOUNT_USSD_ACCESS_POINTS_LIST";
inline constexpr auto kUssdDeleteCommand = "ACCOUNT_USSD_ACCESS_POINTS_DELETE";
inline constexpr auto kUssdDuplicateCommand = "ACCOUNT_USSD_ACCESS_POINTS_DUPLICATE_LINE";

// The file-type chooser's entries; 0 is "ALL".
const QStringList& UssdFileTypes();
const QStringList& UssdListHeaders();

struct TUssdListQuery {
  qint64 AccountID = 0;
  int DisplayType = 0;
  QString Search;
  bool ShowSystem = false;
  QString AppID;
  int FileType = 0;  // chooser position
  int Block = -1;
};
// 22 slots.
QStringList UssdListSlots(const TUssdListQuery& query);
// 12 slots: the access point.
QStringList UssdDeleteSlots(const QString& ID);
// 5 slots: the access point and the account.
QStringList UssdDuplicateSlots(const QString& ID, qint64 AccountID);

// What the rows' cells are read against.
struct TUssdListNames {
  QStringList FolderIDs, FolderNames;
  QChar DecimalSeparator = u'.';
};
struct TUssdListPage {
  int Rows = 0;
  int Pages = 0;
  std::vector<TGridRow> List;  // keyed by the access point id
};
// A cell that does not read leaves the rest of its row empty, but the last
// update and the folder name, which only leave their own cell empty.
TUssdListPage ReadUssdList(const core::Reply& reply, const TUssdListNames& names);

// "OK" and the copy's id as a 64-bit number; none otherwise.
std::optional<qint64> ReadDuplicateReply(const core::RequestResult& result);

// The caption and buttons of each service kind.
struct TUssdListLook {
  QString Caption;
  bool Editing = false;  // "Add", "Edit", "Delete"
  bool Extras = false;   // "Statistics", "Duplicate", "Bulk updates"
  bool Sort = false;
};
std::optional<TUssdListLook> UssdListLook(int DisplayType);

// The requests the list window makes; a failure is logged and reads as no
// value (or an unanswered operation reply).
std::optional<TUssdListPage> LoadUssdList(core::TServerObject& server, const TUssdListQuery& query,
                                          const TUssdListNames& names);
TOperationReply DeleteUssdService(core::TServerObject& server, const QString& ID);
std::optional<qint64> DuplicateUssdService(core::TServerObject& server, const QString& ID,
                                           qint64 AccountID);

}  // namespace zr::apps
