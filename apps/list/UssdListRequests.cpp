// Slots, rows and looks of the access points list.
#include "apps/list/UssdListRequests.h"

#include <array>

#include "apps/common/PagerReader.h"
#include "core/records/ReferenceLists.h"
#include "core/request/LoggedRequest.h"
#include "core/wire/FieldLists.h"
#include "script/runtime/protocol/ProtocolTextRules.h"

namespace zr::apps {
namespace {

// Builds the slot lists for the list, delete and duplicate requests, sends them and reads the
// replies into typed results. LoadUssdList runs UssdListSlots, Send and ReadUssdList in turn, and
// the other two requests follow the same path with their own readers. Reply columns are picked in
// kColumnSlots order, then ReadRow turns them into grid rows with the help of Cell. Slots are
// known by position alone, so the index tables here have to agree with each other.
constexpr int kListSlots = 22;
constexpr int kDeleteSlots = 12;
constexpr int kDuplicateSlots = 5;

core::RequestResult Send(core::TServerObject& server, const char* command,
                         const QStringList& slotList) {
  return core::SendLogged(server, QStringLiteral("apps"), QString::fromLatin1(command), slotList);
}

// Reply slot of each grid column, in column order.
const std::vector<int> kColumnSlots{1, 2, 15, 25, 24, 26, 6, 27, 10, 8, 11, 7, 22, 3, 23, 5};
// These are positions in kColumnSlots, not slot numbers: Type = 3 is the fourth column, read from
// slot 25. Reordering the columns means changing this enum, kColumnSlots and UssdListHeaders
// together.
enum Column {
  Type = 3,
  Size = 4,
  LastUpdate = 7,
  Disabled = 8,
  Public = 9,
  Active = 11,
  Suspended = 12,
  FolderName = 14
};

// Gives the list its full length up front, so callers can assign slots by index and leave the rest
// as initialised.
QStringList Blank(int count) {
  QStringList slotList;
  core::InitializeDataBuffer(slotList, count);
  return slotList;
}

// Turns a number into the entry at that number plus offset. For file types the offset is 1: "0"
// gives "zr", "-1" gives "ALL", and "14" would need entry 15 of a list ending at 14, so it gives
// none. Text that is not a number also gives none.
std::optional<QString> Listed(const QString& text, const QStringList& entries, int offset) {
  const std::optional<qint32> n = core::SlotToInt(text);
  if (!n || *n + offset < 0 || *n + offset >= entries.size()) return std::nullopt;
  return entries[*n + offset];
}

// One cell as shown; none when it does not read.
std::optional<QString> Cell(int column, const QString& text, const TUssdListNames& names) {
  static const QStringList kOffOn{QStringLiteral("Off"), QStringLiteral("On")};
  static const QStringList kFalseTrue{QStringLiteral("False"), QStringLiteral("True")};
  switch (column) {
    case Type:
      return Listed(text, UssdFileTypes(), 1);
    case Size: {
      const std::optional<qint64> size = core::SlotToInt64(text);
      if (!size) return std::nullopt;
      return runtime::SizeText(*size, names.DecimalSeparator);
    }
    case Disabled:
      return Listed(text, kOffOn, 0);
    case Public:
    case Active:
    case Suspended:
      return Listed(text, kFalseTrue, 0);
    case FolderName: {
      const qsizetype at = names.FolderIDs.indexOf(text);
      // An unknown folder ID shows as an empty cell and does not count as a failure, unlike an
      // unreadable type, size or flag.
      return at < 0 ? QString() : names.FolderNames.value(at);
    }
    default:
      return text;
  }
}

// The first unreadable cell ends the reading of the row: it and the cells after it stay empty,
// while those before it keep their text. With a type of "99", columns 0 to 2 are shown and columns
// 3 to 15 are blank. The row still has a cell for each column and keeps its key from column 0.
TGridRow ReadRow(const std::vector<QStringList>& columns, int r, const TUssdListNames& names) {
  TGridRow row;
  row.Key = columns[0][r];
  bool failed = false;
  for (int c = 0; c < int(columns.size()); ++c) {
    std::optional<QString> cell = failed ? std::nullopt : Cell(c, columns[size_t(c)][r], names);
    if (!cell && c != LastUpdate && c != FolderName) failed = true;
    row.Cells << cell.value_or(QString());
  }
  return row;
}

}  // namespace

// The order is part of the protocol: a type number n in a reply names entry n + 1, and requests
// subtract the 1 again. Inserting a type in the middle would shift the meaning of those after it.
const QStringList& UssdFileTypes() {
  static const QStringList kTypes{"ALL", "zr",    "html",   "js",  "css", "php",  "csharp", "perl",
                                  "lua", "basic", "python", "sql", "xml", "json", "ini"};
  return kTypes;
}

// One header for each entry of kColumnSlots, in the same order.
const QStringList& UssdListHeaders() {
  static const QStringList kHeaders{"Script ID", "Name",        "Access Code", "Type",
                                    "Size",      "Lines",       "Expiry",      "Last Update",
                                    "Disabled",  "To Public",   "Authorised",  "Active",
                                    "Suspended", "Description", "Folder Name", "Ussd Type"};
  return kHeaders;
}

QStringList UssdListSlots(const TUssdListQuery& query) {
  QStringList slotList = Blank(kListSlots);
  slotList[0] = QString::number(query.AccountID);
  slotList[1] = QString::number(query.DisplayType);
  slotList[2] = query.Search;
  slotList[3] = query.ShowSystem ? QStringLiteral("1") : QStringLiteral("0");
  slotList[4] = query.AppID;
  // FileType 0 is "ALL" and leaves the slot as initialised. Otherwise 1 is taken off to undo the
  // offset used in reading: "zr" at 1 is sent as "0", "html" at 2 as "1".
  if (query.FileType > 0) slotList[5] = QString::number(query.FileType - 1);
  SetPagerBlock(slotList, query.Block);
  return slotList;
}

QStringList UssdDeleteSlots(const QString& ID) {
  QStringList slotList = Blank(kDeleteSlots);
  slotList[0] = ID;
  return slotList;
}

QStringList UssdDuplicateSlots(const QString& ID, qint64 AccountID) {
  QStringList slotList = Blank(kDuplicateSlots);
  slotList[0] = ID;
  slotList[1] = QString::number(AccountID);
  return slotList;
}

TUssdListPage ReadUssdList(const core::Reply& reply, const TUssdListNames& names) {
  const TPagedReply paged = ReadPagedReply(reply, kColumnSlots);
  TUssdListPage page;
  page.Rows = paged.Rows;
  page.Pages = paged.Pages;
  // A row with unreadable cells is still added, so List has as many entries as Rows says.
  for (int r = 0; r < paged.Rows; ++r) page.List.push_back(ReadRow(paged.Columns, r, names));
  return page;
}

// The first text must be exactly "OK" and the second a number: "OK" with "57" gives 57. A missing
// reply, another first text or an unreadable number gives none.
std::optional<qint64> ReadDuplicateReply(const core::RequestResult& result) {
  if (!result || result->Text(0) != u"OK") return std::nullopt;
  return core::SlotToInt64(result->Text(1));
}

// Types 1, 3, 4 and 5 have a look. Others, 2 included, give none, so callers must handle its
// absence.
std::optional<TUssdListLook> UssdListLook(int DisplayType) {
  static const std::array<std::pair<int, TUssdListLook>, 4> kLooks{{
      {1, {QStringLiteral("Application Files"), true, true, false}},
      {3, {QStringLiteral("Application Files (Vote Service)"), false, true, true}},
      {4, {QStringLiteral("Cash Collect Service"), true, false, false}},
      {5, {QStringLiteral("Market Service"), true, false, false}},
  }};
  for (const auto& [type, look] : kLooks)
    if (type == DisplayType) return look;
  return std::nullopt;
}

std::optional<TUssdListPage> LoadUssdList(core::TServerObject& server, const TUssdListQuery& query,
                                          const TUssdListNames& names) {
  const core::RequestResult result = Send(server, kUssdListCommand, UssdListSlots(query));
  // None means that no reply came, which callers can tell from a page without rows.
  if (!result) return std::nullopt;
  return ReadUssdList(*result, names);
}

TOperationReply DeleteUssdService(core::TServerObject& server, const QString& ID) {
  // The result is passed on without a check here, so a failed send reaches ReadOperationReply too.
  return ReadOperationReply(Send(server, kUssdDeleteCommand, UssdDeleteSlots(ID)));
}

// A failed send, a refusal and an unreadable ID give the same empty result; the caller cannot tell
// them apart.
std::optional<qint64> DuplicateUssdService(core::TServerObject& server, const QString& ID,
                                           qint64 AccountID) {
  return ReadDuplicateReply(Send(server, kUssdDuplicateCommand, UssdDuplicateSlots(ID, AccountID)));
}

}  // namespace zr::apps
