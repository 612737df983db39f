// What the answer writer reads and raises of the runtime layer and the session it answers; the
// service object fills it from its layer and session record.
#pragma once

#include <QString>
#include <atomic>
#include <functional>
#include <optional>

namespace zr::runtime {

// The layer's answer counters (interlocked).
struct TAnswerCounters {
  std::atomic<int> NBHttpResponses{0};
  std::atomic<int> NBHttpGZIPResponses{0};
  std::atomic<int> NBHttpResponsesErrors{0};
  std::atomic<int> NBHttpResponsesHasBeenWritten{0};
};

// The layer's settings the writer reads.
struct TAnswerSettings {
  int HttpCompressionLevel = 0;  // -1 never; 0 to 3; anything else is 3
  QString ZRPlatform;
  qint64 DEBUG_AccountID = 0;
  bool DUMP_RESPONSES_Global = false;
  bool DUMP_RESPONSES_RAW_Global = false;
  bool DUMP_RESPONSES_NATIVE_USSD_Global = false;
};

// The parts of the session record the writer reads.
struct TAnswerSession {
  qint64 AccountID = 0;
  qint64 VirtualAccountID = 0;
  QString OtherOptions;  // JSON; "CryptKey" and "CryptAlgorithm" ask for an encrypted answer
};

// LogObjectAdd of the layer.
using TAnswerLog = std::function<void(const QString& Category, const QString& Value, int Importance,
                                      int LogColor)>;
// The security layer's encryption of a body; empty when it failed.
using TAnswerEncrypt =
    std::function<std::optional<QString>(const QString& Payload, const QString& PayloadRef)>;

struct TAnswerContext {
  TAnswerCounters* Counters = nullptr;  // required
  TAnswerSettings Settings;
  TAnswerSession Session;
  TAnswerLog Log;          // may be empty: nothing is logged
  TAnswerEncrypt Encrypt;  // may be empty: an answer that must be encrypted fails
};

}  // namespace zr::runtime
