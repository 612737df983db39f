// Packing and unpacking of slot lists, column slots and identifier lists.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace zr::core {

// Splits a text into the items each ended by the separator (the field
// separator when empty). An empty text leaves the list untouched; text after
// the last separator is dropped.
void GetFieldsListFromString(QStringView StringIn, QStringList& FieldsListeOut,
                             QStringView Separator);

// The items joined, each followed by the field separator.
QString GetFieldListAsString(const QStringList& FieldList);

// Unpacks one column slot of NBFields rows. NBFields 0 leaves the list as it
// was; a slot without any field separator yields the whole text NBFields times,
// at most kMaxRepeatedFields times.
inline constexpr int kMaxRepeatedFields = 1000000;
void GetStringFieldsAsList(QStringView StringList, int NBFields, QStringList& Liste);

// The rows a list reply's columns hold: the claimed count, never below 0 nor
// beyond the longest column (a column without a separator holds one row), so
// a reply claiming more rows than it carries costs nothing.
int HeldRowCount(int claimed, const QStringList& columnTexts);
// One column of Rows cells, as GetStringFieldsAsList unpacks it; the cells a
// short column lacks are empty.
QStringList UnpackColumn(QStringView text, int Rows);

// The list cleared and filled with Count copies of the fill text.
void InitializeDataBuffer(QStringList& Liste, int Count, const QString& Fill = {});

// Splits a delimited identifier list ("," when the separator is empty). With Occurence above 0,
// the rest after that many items is one last item.
void GetIDListDyn(QStringView StringList, QStringList& Liste, QStringView Separator, bool DenyEmpty,
                  bool DenyZero, bool ApplyTrim, int Occurence = 0);

// Blanks and control characters removed from both ends.
QStringView TrimControl(QStringView text);

}  // namespace zr::core
