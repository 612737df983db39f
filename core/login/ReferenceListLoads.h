// Filling the session's reference lists from one list request: which reply
// column goes to which list, and the items put on top for combo boxes.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "core/records/ReferenceLists.h"

namespace zr::core {

class TServerObject;

// Slot `column` holds the rows, slot `countSlot` their number.
struct TColumnTarget {
  TRefList list;
  int column;
  int countSlot;
};

struct TTopItem {
  TRefList list;
  QString text;
};

struct TListsFill {
  QString command;
  QStringList request;  // the request slots
  std::vector<TColumnTarget> targets;
  std::vector<TTopItem> topItems;
  // Top items only when the first target received rows.
  bool topItemsOnlyWithRows = false;
};

// Empties the target lists, sends the request, unpacks the columns and adds
// the top items. The lists are published together, also after a failure
// (then as far as they got). False when the reply lacks a column or a count.
bool FillReferenceLists(TReferenceLists& lists, TServerObject& server, const TListsFill& fill);

}  // namespace zr::core
