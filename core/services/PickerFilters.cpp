// Relation and item filters of the pickers.
#include "core/services/PickerFilters.h"

namespace zr::core::services {

// Filters picker entries by substring, ignoring case by upper-casing both sides. FilterRelations
// returns positions in the relation list, while FilterItems returns the matching texts themselves.
// An empty text gives no relations but every item.
std::vector<int> FilterRelations(const std::vector<TZRUserHeader>& relations, const QString& text,
                                 const QStringList& exclusion) {
  std::vector<int> found;
  if (text.isEmpty()) return found;
  const QString wanted = text.toUpper();
  for (size_t i = 0; i < relations.size(); ++i) {
    // Exclusion holds positions as decimal text, not user identifiers: "2" hides relations[2].
    if (exclusion.contains(QString::number(i))) continue;
    if (relations[i].AccountHolderName.toUpper().contains(wanted)) found.push_back(int(i));
  }
  return found;
}

QString RelationPlace(const TZRUserHeader& relation) {
  return relation.Country + QStringLiteral(" -> ") + relation.City;
}

TFilteredItems FilterItems(const QStringList& captions, const QStringList& ids,
                           const QString& text) {
  TFilteredItems shown;
  const QString wanted = text.toUpper();
  for (qsizetype i = 0; i < captions.size(); ++i) {
    if (!wanted.isEmpty() && !captions[i].toUpper().contains(wanted)) continue;
    shown.Captions.append(captions[i]);
    // A missing identifier becomes an empty string, so Captions and IDs keep the same length and
    // the same index.
    shown.IDs.append(i < ids.size() ? ids[i] : QString());
  }
  return shown;
}

}  // namespace zr::core::services
