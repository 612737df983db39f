// A market day's tags: three parallel lists (names, expiries, costs) whose
// item i belong together.
#pragma once

#include <QString>
#include <QStringList>

#include "market/publications/PublicationSlots.h"

namespace zr::market {

struct TPublicationTags {
  QStringList Names, Expiries, Costs;
};

// Adds the tag, or replaces item Index when it is not -1. An empty cost
// becomes "0" (written back); a cost that is no integer or an empty name
// changes nothing and gives false. "," leaves the name and expiry so the
// joined lists stay aligned.
bool AddTag(TPublicationTags& tags, const QString& name, const QString& expiry, QString& cost,
            int index);
// Removes item Index of all three lists; out of range changes nothing.
void RemoveTag(TPublicationTags& tags, int index);

// Market day 1 or 2 of the record.
TPublicationTags ReadTags(const TPublicationRecord& record, int day);
void WriteTags(TPublicationRecord& record, int day, const TPublicationTags& tags);

// A tag list's slot as its items: "," separated, empty items dropped.
QStringList SplitTagList(const QString& text);

}  // namespace zr::market
