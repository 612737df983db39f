// Tag lists of the two market days.
#include "market/publications/PublicationTags.h"

#include "core/wire/FieldLists.h"

namespace zr::market {
namespace {

// Edits a market day's tags as three parallel lists and converts them to and from the comma-joined
// texts of the publication record. ReadTags unpacks a day, AddTag and RemoveTag change the lists,
// and WriteTags joins them back; edits reach the record only through that last call.
struct TDayFields {
  TPublicationField Names, Expiries, Costs;
};

// Any day other than 2 is treated as day 1.
TDayFields DayFields(int day) {
  if (day == 2) return {kPubTagNames2, kPubTagExpiries2, kPubTagCosts2};
  return {kPubTagNames1, kPubTagExpiries1, kPubTagCosts1};
}

QString WithoutCommas(QString text) {
  text.remove(QLatin1Char(','));
  return text;
}

}  // namespace

bool AddTag(TPublicationTags& tags, const QString& name, const QString& expiry, QString& cost,
            int index) {
  if (name.isEmpty()) return false;
  if (cost.isEmpty()) cost = QStringLiteral("0");
  bool ok = false;
  // Only the success flag matters: "12" passes and "12.5" is refused. The cost is stored as text,
  // and being an integer it holds no comma.
  cost.toLongLong(&ok);
  if (!ok) return false;
  const QString cleanName = WithoutCommas(name), cleanExpiry = WithoutCommas(expiry);
  // The index must exist in all three lists to replace; otherwise the tag is appended, so index 5
  // with three tags adds a fourth.
  if (index >= 0 && index < tags.Names.size() && index < tags.Expiries.size() &&
      index < tags.Costs.size()) {
    tags.Names[index] = cleanName;
    tags.Expiries[index] = cleanExpiry;
    tags.Costs[index] = cost;
  } else {
    tags.Names.append(cleanName);
    tags.Expiries.append(cleanExpiry);
    tags.Costs.append(cost);
  }
  return true;
}

// Each list is checked by itself, so a shorter list is left alone while the others lose their
// item.
void RemoveTag(TPublicationTags& tags, int index) {
  for (QStringList* list : {&tags.Expiries, &tags.Names, &tags.Costs})
    if (index >= 0 && index < list->size()) list->removeAt(index);
}

QStringList SplitTagList(const QString& text) {
  QStringList items;
  core::GetIDListDyn(text, items, u",", true, false, false);
  return items;
}

TPublicationTags ReadTags(const TPublicationRecord& record, int day) {
  const TDayFields f = DayFields(day);
  return {SplitTagList(record[f.Names]), SplitTagList(record[f.Expiries]),
          SplitTagList(record[f.Costs])};
}

void WriteTags(TPublicationRecord& record, int day, const TPublicationTags& tags) {
  const TDayFields f = DayFields(day);
  record[f.Names] = tags.Names.join(QLatin1Char(','));
  record[f.Expiries] = tags.Expiries.join(QLatin1Char(','));
  record[f.Costs] = tags.Costs.join(QLatin1Char(','));
}

}  // namespace zr::market
