// "ACCOUNT_ACCESS_POINTS_FOLDERS_LIST" for the home window's tiles: slots,
// the column lists of the reply and the tiles read from them.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::core::home {

inline constexpr int kAppletListSlotCount = 22;
inline constexpr int kAppletFieldLists = 32;
// The request asks for this many rows per block; a reply claiming more is cut.
inline constexpr int kAppletRowsPerBlock = 999;

// One column of the reply per list, indexed by reply slot.
struct TAppletList {
  int NBCount = 0;
  int NBBlock = 0;
  std::array<QStringList, kAppletFieldLists> Fields;
};

struct TAppletTile {
  qint64 NEng = 0;  // the application
  QString Name;
  QString TerminalLink;  // its USSD code
  qint64 IconID = 0;     // 0: the default picture stays
};

// Block 0 on the first load after the window was made, -1 afterwards.
QStringList AppletListSlots(qint64 AccountID, int Block);
// None when slot 0 is no row count.
std::optional<TAppletList> ReadAppletList(const Reply& reply);
std::vector<TAppletTile> AppletTiles(const TAppletList& list);
// Rows of the flow, one per three tiles and one for the "Create Applet" tile.
double FlowHeightFactor(int NBCount);
// The search: any letter case, anywhere in the name.
bool AppletNameMatches(const QString& name, const QString& search);

// None when the request failed (it is logged) or the reply is no list.
std::optional<TAppletList> LoadAppletList(TServerObject& server, qint64 AccountID, int Block);

}  // namespace zr::core::home
