// Shared fixtures of the JS tests: configurations, a log recorder and an
// envelope opener/sealer written directly over OpenSSL (not the JavaScript).
#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "platform/js/JsServices.h"
#include "platform/log/Log.h"

namespace zr::js::test {

inline const QString kSeed = QStringLiteral("TestSeed-0123456789-abcdefghi");
inline const QString kOtherSeed = QStringLiteral("OtherSeed-0123456789-abcdefgh");
// MD5 hex values computed once with `openssl md5`.
inline const QString kSeedMd5 = QStringLiteral("da2c554df31e644cf165743f4fd8421d");
inline const QString kVersionMd5 =
    QStringLiteral("644e56618bad3e2defc1ea989bf9d8f0");  // "00.03.06.03"
inline const QString kAlgorithm2Md5 = QStringLiteral("c81e728d9d4c2f636f067f89cc14862c");
inline const QString kAlgorithm3Md5 = QStringLiteral("eccbc87e4b5ce2fe28308fd9f2a7baf3");

// CryptoJS as deployed beside the test binary (read once).
const QString& CryptoJs();

std::shared_ptr<const JsHostConfig> MakeConfig(const QString& seed, bool keepEngines,
                                               bool debug = false);

// The same configuration with a security script that is no longer the shipped
// text (a comment added), so that it runs in the engine.
std::shared_ptr<const JsHostConfig> EngineRoad(std::shared_ptr<const JsHostConfig> config);

// Opens an envelope with the seed: the payload, or nothing when it does not open.
std::optional<QString> OpenEnvelope(const QString& envelope, const QString& seed);

// Seals a payload as the platform server would, with a fixed message key
// (MD5 of `messageUuid`) and the given ID3 and ID5.
QString SealEnvelope(
    const QString& payload, const QString& seed, const QString& id3 = kAlgorithm2Md5,
    const QString& id5 = kVersionMd5,
    const QString& messageUuid = QStringLiteral("00000000-0000-4000-8000-000000000000"));

// Records log entries while alive.
class LogRecorder final {
 public:
  LogRecorder();
  ~LogRecorder();
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;
  std::vector<zr::log::LogEntry> entries() const;
  QStringList titles() const;

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

}  // namespace zr::js::test
