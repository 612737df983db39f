// The pickers' filters: relations by name for the drop-down, loaded items
// by caption for the item picker.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "core/records/ReferenceLists.h"

namespace zr::core::services {

// Indexes of the relations whose holder name contains text (any case) and
// whose index is not in exclusion, in relation order.
std::vector<int> FilterRelations(const std::vector<TZRUserHeader>& relations, const QString& text,
                                 const QStringList& exclusion);
// "<country> -> <city>".
QString RelationPlace(const TZRUserHeader& relation);

struct TFilteredItems {
  QStringList Captions;
  QStringList IDs;
};
// The captions that contain text (any case) with their identifiers; all of
// them for an empty text.
TFilteredItems FilterItems(const QStringList& captions, const QStringList& ids,
                           const QString& text);

}  // namespace zr::core::services
