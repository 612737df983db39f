// Slot list helpers; every splitter scans with an index so long columns stay linear.
#include "core/wire/FieldLists.h"

#include <algorithm>

#include "core/wire/Separators.h"

namespace zr::core {

// Splits separated text into string lists and joins lists back. The column format ends each field
// with a separator, so GetFieldsListFromString and GetStringFieldsAsList drop whatever follows the
// last one, and GetFieldListAsString writes one after every item to match. GetIDListDyn reads the
// other format, where separators stand between items and the tail counts. HeldRowCount and
// UnpackColumn fit a claimed row count to the text really received.
void GetFieldsListFromString(QStringView StringIn, QStringList& FieldsListeOut,
                             QStringView Separator) {
  // Empty input leaves the output list as the caller passed it, not emptied. With a comma as
  // separator, "a,b,c" gives only a and b.
  if (StringIn.isEmpty()) return;
  const QChar simple = wire::csSimple;
  const QStringView separator = Separator.isEmpty() ? QStringView(&simple, 1) : Separator;
  FieldsListeOut.clear();
  qsizetype from = 0;
  for (;;) {
    const qsizetype at = StringIn.indexOf(separator, from);
    if (at < 0) break;
    FieldsListeOut.append(StringIn.mid(from, at - from).toString());
    from = at + separator.size();
  }
}

QString GetFieldListAsString(const QStringList& FieldList) {
  qsizetype total = 0;
  for (const QString& item : FieldList) total += item.size() + 1;
  QString out;
  out.reserve(total);
  for (const QString& item : FieldList) {
    out += item;
    out += wire::csSimple;
  }
  return out;
}

void GetStringFieldsAsList(QStringView StringList, int NBFields, QStringList& Liste) {
  // A count of zero also keeps the old contents, while a negative one clears the list.
  if (NBFields == 0) return;
  Liste.clear();
  const QChar separator = wire::csSimple;
  if (!StringList.contains(separator)) {
    // The count comes from a reply: a false one must not make the client allocate without bound.
    const QString whole = StringList.toString();
    const int copies = std::min(NBFields, kMaxRepeatedFields);
    for (int i = 0; i < copies; ++i) Liste.append(whole);
    return;
  }
  // Reserves for the smaller of the claim and the separators present, so an inflated count costs
  // no memory.
  Liste.reserve(std::min<qsizetype>(std::max(NBFields, 0), StringList.count(separator)));
  qsizetype from = 0;
  for (int round = 0; round < NBFields; ++round) {
    const qsizetype at = StringList.indexOf(separator, from);
    if (at < 0) break;  // every later round finds none as well
    Liste.append(StringList.mid(from, at - from).toString());
    from = at + 1;
  }
}

int HeldRowCount(int claimed, const QStringList& columnTexts) {
  // Starting at 1 leaves room for a row whose text has no separator. With columns of 3 and 5
  // separators, a claim of 500 becomes 5, a claim of 4 stays and -2 becomes 0.
  qsizetype most = 1;
  for (const QString& text : columnTexts) most = std::max(most, text.count(wire::csSimple));
  return int(std::clamp<qsizetype>(claimed, 0, most));
}

// Short columns are padded with empty texts so that each row index below Rows is valid: two fields
// for four rows give two more empty ones.
QStringList UnpackColumn(QStringView text, int Rows) {
  QStringList column;
  GetStringFieldsAsList(text, Rows, column);
  while (column.size() < Rows) column.append(QString());
  return column;
}

void InitializeDataBuffer(QStringList& Liste, int Count, const QString& Fill) {
  Liste.clear();
  if (Count <= 0) return;
  Liste.reserve(Count);
  for (int i = 0; i < Count; ++i) Liste.append(Fill);
}

// Cuts everything up to and including the space character from both ends. The result is a view
// into the caller's text and lives no longer than it.
QStringView TrimControl(QStringView text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && text[begin].unicode() <= u' ') ++begin;
  while (end > begin && text[end - 1].unicode() <= u' ') --end;
  return text.mid(begin, end - begin);
}

void GetIDListDyn(QStringView StringList, QStringList& Liste, QStringView Separator, bool DenyEmpty,
                  bool DenyZero, bool ApplyTrim, int Occurence) {
  Liste.clear();
  if (StringList.isEmpty()) {
    if (!DenyEmpty) Liste.append(QString());
    return;
  }
  // Only a text that is exactly "0" is tested here; the zero in "0,5" is kept whatever DenyZero
  // says.
  if (StringList == u"0") {
    if (!DenyZero) Liste.append(QStringLiteral("0"));
    return;
  }
  const QStringView separator = Separator.isEmpty() ? QStringView(u",") : Separator;
  auto add = [&](QStringView item) {
    Liste.append((ApplyTrim ? TrimControl(item) : item).toString());
  };
  qsizetype from = 0;
  for (;;) {
    const qsizetype at = StringList.indexOf(separator, from);
    // Occurence limits the cuts, not the items: "1,2,3,4" with 2 gives 1, 2 and the uncut rest
    // "3,4". Zero or less sets no limit.
    if (at < 0 || (Occurence > 0 && Liste.size() >= Occurence)) break;
    add(StringList.mid(from, at - from));
    from = at + separator.size();
  }
  // The tail is added even when empty, so "1," gives "1" and an empty item.
  add(StringList.mid(from));
}

}  // namespace zr::core
