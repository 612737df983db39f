// Readable Qt values in GoogleTest failure messages (included into every test).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <ostream>

// These overloads sit in the global namespace beside the Qt types, where GoogleTest finds them by
// argument lookup; the quotes make empty text visible.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(QChar c, std::ostream* os) {
  *os << '\'' << QString(c).toStdString() << '\'';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* os) {
  *os << '"' << bytes.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* os) {
  *os << '[';
  for (qsizetype i = 0; i < list.size(); ++i) {
    if (i > 0) *os << ", ";
    // Two entries print as ["a", "b"], an empty list as [].
    PrintTo(list[i], os);
  }
  *os << ']';
}
