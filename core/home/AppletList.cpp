// The reply's rows are cut to what was asked for, so a wrong count cannot
// make the client build millions of tiles.
#include "core/home/AppletList.h"

#include <algorithm>

#include "core/request/LoggedRequest.h"
#include "core/wire/FieldLists.h"

namespace zr::core::home {
namespace {

// Fetches one block of an account's applets and turns it into tiles. The reply is column oriented:
// slot 0 is the row count and each later slot holds one field for all rows, so ReadAppletList
// splits slots into columns and AppletTiles reads across them. The column numbers are reply slots
// and Fields indexes at once.
enum TAppletColumn { kColumnID = 1, kColumnName = 2, kColumnTerminalLink = 5, kColumnIcon = 9 };
constexpr int kBlockCountSlot = 19;

qint64 CellInt64(const QString& text) {
  bool ok = false;
  const qint64 value = text.trimmed().toLongLong(&ok);
  return ok ? value : 0;
}

}  // namespace

QStringList AppletListSlots(qint64 AccountID, int Block) {
  QStringList slotList;
  InitializeDataBuffer(slotList, kAppletListSlotCount);
  slotList[0] = QString::number(AccountID);
  slotList[3] = QStringLiteral("0");
  slotList[11] = QString::number(kAppletRowsPerBlock);
  slotList[12] = QString::number(Block);
  return slotList;
}

std::optional<TAppletList> ReadAppletList(const Reply& reply) {
  const std::optional<qint32> count = reply.Int(0);
  if (!count) return std::nullopt;
  TAppletList list;
  // A count of 5000 becomes 999 and -3 becomes 0, so the row loops stay bounded.
  list.NBCount = std::clamp(*count, 0, kAppletRowsPerBlock);
  list.NBBlock = reply.Int(kBlockCountSlot).value_or(0);
  // Slot 0 is the count, so Fields[0] stays empty.
  for (int slot = 1; slot < kAppletFieldLists; ++slot)
    GetStringFieldsAsList(reply.Text(slot), list.NBCount, list.Fields[slot]);
  return list;
}

std::vector<TAppletTile> AppletTiles(const TAppletList& list) {
  std::vector<TAppletTile> tiles;
  // value() yields an empty string past the end, so a short column gives blank names and zero
  // numbers.
  const auto cell = [&list](int column, int row) { return list.Fields[column].value(row); };
  for (int row = 0; row < list.NBCount; ++row) {
    TAppletTile tile;
    tile.NEng = CellInt64(cell(kColumnID, row));
    tile.Name = cell(kColumnName, row);
    tile.TerminalLink = cell(kColumnTerminalLink, row);
    tile.IconID = CellInt64(cell(kColumnIcon, row));
    tiles.push_back(std::move(tile));
  }
  return tiles;
}

double FlowHeightFactor(int NBCount) {
  // Dividing by 3.0 keeps the fraction: 6 tiles give 3, 7 give about 3.33.
  return NBCount / 3.0 + 1;
}

bool AppletNameMatches(const QString& name, const QString& search) {
  // An empty search matches every name.
  return name.toUpper().contains(search.toUpper());
}

std::optional<TAppletList> LoadAppletList(TServerObject& server, qint64 AccountID, int Block) {
  const RequestResult result = SendLogged(server, QStringLiteral("core.home"),
                                          QStringLiteral("ACCOUNT_ACCESS_POINTS_FOLDERS_LIST"),
                                          AppletListSlots(AccountID, Block));
  if (!result) return std::nullopt;
  return ReadAppletList(*result);
}

}  // namespace zr::core::home
