// A chooser's catalogue: the account's access points (identifiers) and their
// names, with "None" and "0" put first once loaded so that position 0 means
// no choice.
#pragma once

#include <QString>
#include <QStringList>

namespace zr::apps {

inline const QString kNoneEntry = QStringLiteral("None");
inline const QString kNoneID = QStringLiteral("0");

class TItemCatalogue final {
 public:
  // The reply's lists, without the "None" entry yet.
  void Load(QStringList ids, QStringList names);
  // For each chosen identifier, the name at its position, or "None".
  QStringList NamesOf(const QStringList& chosen) const;
  void InsertNone();
  // Only "None" and "0" left.
  void ResetToNone();
  void Clear();

  const QStringList& IDs() const { return ids_; }
  const QStringList& Names() const { return names_; }
  // -1 when the identifier is not there.
  int PositionOf(const QString& id) const;
  // "0" and "None" past the end.
  QString IDAt(int position) const;
  QString NameAt(int position) const;

 private:
  QStringList ids_;
  QStringList names_;
};

}  // namespace zr::apps
