// Catalogue lookups; a name list shorter than its identifiers gives "None".
#include "apps/common/ItemCatalogue.h"

#include <QHash>

namespace zr::apps {

// Keeps identifiers and names as two lists matched by position and translates between identifier,
// position and name. Load takes the reply's lists; InsertNone then moves every entry up by one, so
// positions taken before it no longer fit.
void TItemCatalogue::Load(QStringList ids, QStringList names) {
  ids_ = std::move(ids);
  names_ = std::move(names);
}

QStringList TItemCatalogue::NamesOf(const QStringList& chosen) const {
  QHash<QString, int> positions;
  positions.reserve(ids_.size());
  // Walking backwards lets the first of several equal identifiers win, as in PositionOf: for 7, 9,
  // 7 the identifier 7 ends at position 0.
  for (int i = int(ids_.size()) - 1; i >= 0; --i) positions.insert(ids_[i], i);
  QStringList shown;
  shown.reserve(chosen.size());
  for (const QString& id : chosen) {
    const int at = positions.value(id, -1);
    shown << (at >= 0 && at < names_.size() ? names_[at] : kNoneEntry);
  }
  return shown;
}

void TItemCatalogue::InsertNone() {
  // Both lists must grow together, or names would shift against their identifiers.
  ids_.prepend(kNoneID);
  names_.prepend(kNoneEntry);
}

void TItemCatalogue::ResetToNone() {
  ids_ = QStringList{kNoneID};
  names_ = QStringList{kNoneEntry};
}

void TItemCatalogue::Clear() {
  ids_.clear();
  names_.clear();
}

int TItemCatalogue::PositionOf(const QString& id) const {
  return int(ids_.indexOf(id));
}

QString TItemCatalogue::IDAt(int position) const {
  return position >= 0 && position < ids_.size() ? ids_[position] : kNoneID;
}

QString TItemCatalogue::NameAt(int position) const {
  return position >= 0 && position < names_.size() ? names_[position] : kNoneEntry;
}

}  // namespace zr::apps
