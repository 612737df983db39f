// Test fixtures for the JS services; AES and MD5 here go through OpenSSL.
#include "tests/platform/js/JsTestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>

#include "platform/crypto/Digest.h"
#include "platform/js/SecurityScript.h"

namespace zr::js::test {

// Supplies the JS tests with host configurations, a C++ way to write and read the encrypted
// envelope, and a recorder for log entries. SealEnvelope and OpenEnvelope mirror each other: the
// seed leads to the key of ID1, ID1 holds a digest, and that digest leads to the key of ID2, which
// holds the payload.
const QString& CryptoJs() {
  static const QString text = LoadCryptoJsText();
  return text;
}

std::shared_ptr<const JsHostConfig> MakeConfig(const QString& seed, bool keepEngines, bool debug) {
  JsHostConfig config;
  config.CryptoJS = CryptoJs();
  config.ZREndToEndEncryption = SecurityScriptText(seed);
  config.KeepEngines = keepEngines;
  config.DEBUG_Global = debug;
  return std::make_shared<const JsHostConfig>(config);
}

std::shared_ptr<const JsHostConfig> EngineRoad(std::shared_ptr<const JsHostConfig> config) {
  JsHostConfig changed = *config;
  // A trailing script comment changes the text but not what the script does. The change is made on
  // a copy, so the caller's config stays as it was.
  changed.ZREndToEndEncryption += QStringLiteral("\r\n// changed");
  return std::make_shared<const JsHostConfig>(changed);
}

std::optional<QString> OpenEnvelope(const QString& envelope, const QString& seed) {
  const QJsonObject fields = QJsonDocument::fromJson(envelope.toUtf8()).object();
  // The key is the 32 hex characters themselves, not the 16 bytes they stand for, and its first 16
  // characters serve as the IV.
  const QByteArray sharedKey = zr::crypto::Md5Hex(seed).toLatin1();
  const auto id1 = zr::crypto::FromBase64(fields.value("ID1").toString());
  const auto id2 = zr::crypto::FromBase64(fields.value("ID2").toString());
  if (!id1 || !id2) return std::nullopt;
  const auto digest = zr::crypto::AesCbcDecrypt(*id1, sharedKey, sharedKey.left(16));
  // A wrong seed can still decrypt to something, so the length is checked before the digest is
  // used as a key.
  if (!digest || digest->size() != 16) return std::nullopt;
  const QByteArray messageKey = digest->toHex();
  const auto clear = zr::crypto::AesCbcDecrypt(*id2, messageKey, messageKey.left(16));
  if (!clear) return std::nullopt;
  return QString::fromUtf8(*clear);
}

QString SealEnvelope(const QString& payload, const QString& seed, const QString& id3,
                     const QString& id5, const QString& messageUuid) {
  const QByteArray sharedKey = zr::crypto::Md5Hex(seed).toLatin1();
  const QByteArray digest = zr::crypto::Md5(messageUuid.toUtf8());
  const QByteArray messageKey = digest.toHex();
  const QString id1 =
      zr::crypto::ToBase64(*zr::crypto::AesCbcEncrypt(digest, sharedKey, sharedKey.left(16)));
  const QString id2 = zr::crypto::ToBase64(
      *zr::crypto::AesCbcEncrypt(payload.toUtf8(), messageKey, messageKey.left(16)));
  // id3 and id5 are inserted as they are and must already be valid inside a JSON string.
  return QStringLiteral(R"({"ID1":"%1","ID2":"%2","ID3":"%3","ID4":"Ref","ID5":"%4"})")
      .arg(id1, id2, id3, id5);
}

// Held by both the recorder and the sink, so a sink call still running when the recorder goes away
// finds its mutex and list alive.
struct LogRecorder::Shared {
  mutable QMutex mutex;
  std::vector<zr::log::LogEntry> entries;
};

LogRecorder::LogRecorder() : shared_(std::make_shared<Shared>()) {
  zr::log::SetSink([shared = shared_](const zr::log::LogEntry& entry) {
    QMutexLocker lock(&shared->mutex);
    shared->entries.push_back(entry);
  });
}

LogRecorder::~LogRecorder() {
  // Leaves no sink rather than the one set before, so recorders must not overlap.
  zr::log::SetSink({});
}

std::vector<zr::log::LogEntry> LogRecorder::entries() const {
  // Returns a copy made under the lock, so callers can loop over it while logging goes on.
  QMutexLocker lock(&shared_->mutex);
  return shared_->entries;
}

QStringList LogRecorder::titles() const {
  QStringList titles;
  for (const auto& entry : entries()) titles << entry.title;
  return titles;
}

}  // namespace zr::js::test
