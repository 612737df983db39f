// Escaping is the JSON library's: a one-element array written compactly.
#include "core/signin/JsonObjectWriter.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace zr::core::signin {

QString JsonStringLiteral(const QString& text) {
  const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
  return QString::fromUtf8(array.mid(1, array.size() - 2));  // without "[" and "]"
}

TJsonObjectWriter& TJsonObjectWriter::Add(const QString& key, const QString& value) {
  if (!members_.isEmpty()) members_ += u',';
  members_ += JsonStringLiteral(key);
  members_ += u':';
  members_ += JsonStringLiteral(value);
  return *this;
}

QString TJsonObjectWriter::Text() const {
  return u'{' + members_ + u'}';
}

}  // namespace zr::core::signin
