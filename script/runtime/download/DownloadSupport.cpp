// Shared pieces of the download operations.
#include "script/runtime/download/DownloadSupport.h"

#include <QSqlRecord>

#include "platform/crypto/RequestCipher.h"
#include "platform/json/JsonReader.h"
#include "script/interpreter/ZRSADOQuery.h"
#include "script/runtime/layer/MultipurposeLayer.h"
#include "script/runtime/service/ServerObjectLight.h"

namespace zr::runtime {

TReplyObject::TReplyObject(const QString& text) {
  json::TJsonReadResult read = json::ReadJson(text);
  if (read.Value && read.Value->Kind == json::TJsonKind::Object) object = std::move(*read.Value);
}

std::optional<QString> TReplyObject::Member(const QString& name) const {
  const json::TJsonValue* value = object.Member(name);
  if (!value) return std::nullopt;
  return json::ValueText(*value);
}

TBorrowedObject::TBorrowedObject(TMultipurposeLayer& layer, const QString& connectionString)
    : layer_(layer), object_(layer.BorrowServiceObject(connectionString, QString())) {}

TBorrowedObject::~TBorrowedObject() {
  if (object_) layer_.ReturnServiceObject(object_);
}

QSet<QString> RealColumns(TServerObjectLight& object, const QString& table) {
  object.EnsureOpen();
  const QSqlRecord record = object.DataBase.record(table);
  QSet<QString> names;
  for (int i = 0; i < record.count(); ++i) names.insert(record.fieldName(i).toLower());
  return names;
}

bool HasRowWithNEng(TServerObjectLight& object, const QString& table, const QString& neng) {
  object.EnsureOpen();
  interp::TZRSADOQuery& query = *object.GeneralPurpose;
  query.SQL = {QStringLiteral("SELECT NEng FROM ") + table + QStringLiteral(" WHERE NEng=:neng"),
               QStringLiteral("LIMIT 1")};
  query.SetParamValue(QStringLiteral("neng"), neng);
  query.Open();
  const bool found = query.RowsCount() > 0;
  query.Close();
  return found;
}

QStringList SplitKept(const QString& text, const QString& separator) {
  return text.split(separator.isEmpty() ? QStringLiteral(",") : separator);
}

void TakeMember(const TReplyObject& reply, const char* name, QString& field) {
  if (std::optional<QString> value = reply.Member(QString::fromLatin1(name))) field = *value;
}

QString Decipher(const QString& text, const QString& key) {
  return crypto::DecryptBase64(text, key).value_or(QString());
}

}  // namespace zr::runtime
