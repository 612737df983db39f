// What both download operations share: a borrowed service object, the reply's members, the
// real columns of a table and the log colours.
#pragma once

#include <QSet>
#include <QString>
#include <optional>

#include "platform/json/JsonValue.h"

namespace zr::runtime {

class TMultipurposeLayer;
class TServerObjectLight;

inline constexpr int kColourRed = 255;
inline constexpr int kColourGreen = 32768;

// A flat JSON reply; a text that is no object has no members.
struct TReplyObject {
  explicit TReplyObject(const QString& text);
  std::optional<QString> Member(const QString& name) const;
  QString Value(const QString& name) const { return Member(name).value_or(QString()); }
  json::TJsonValue object;
};

// Lent from the layer's pool and handed back on every path.
class TBorrowedObject final {
 public:
  TBorrowedObject(TMultipurposeLayer& layer, const QString& connectionString);
  ~TBorrowedObject();
  TBorrowedObject(const TBorrowedObject&) = delete;
  TBorrowedObject& operator=(const TBorrowedObject&) = delete;
  TServerObjectLight* get() const { return object_; }

 private:
  TMultipurposeLayer& layer_;
  TServerObjectLight* object_;
};

// Reads a member into the field; an absent member leaves it.
void TakeMember(const TReplyObject& reply, const char* name, QString& field);

// The text deciphered with the key; empty when it does not open.
QString Decipher(const QString& text, const QString& key);

// The lower-cased column names of a table of the object's database (empty on failure).
QSet<QString> RealColumns(TServerObjectLight& object, const QString& table);

// True when the table holds a row whose NEng is the value.
bool HasRowWithNEng(TServerObjectLight& object, const QString& table, const QString& neng);

// The text split at the separator ("," when empty), empty pieces kept.
QStringList SplitKept(const QString& text, const QString& separator);

}  // namespace zr::runtime
