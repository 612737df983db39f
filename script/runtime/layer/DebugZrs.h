// "Debug.zrs": the runtime's switches file, its default text and how its keys are read.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace zr::runtime {

inline constexpr auto kDebugZrsFileName = "Debug.zrs";

// Start values are 0 / false; reading the file sets each key in turn.
struct TDebugSettings {
  bool DEBUG_SkipUSSDSecurityCheck = false;
  bool DEBUG_Global = false;
  bool LOGS_Global = false;
  bool DUMP_REQUESTS_Global = false;
  bool DUMP_REQUESTS_USSD_Global = false;
  bool DUMP_REQUESTS_APIS_Global = false;
  bool DUMP_REQUESTS_APIS_RAW_Global = false;
  bool DUMP_RESPONSES_Global = false;
  bool DUMP_RESPONSES_RAW_Global = false;
  bool DUMP_RESPONSES_NATIVE_USSD_Global = false;
  bool DEBUG_DBInsertsErrors = false;
  bool DEBUG_SQLOpenErrors = false;
  bool DEBUG_SQLExecuteErrors = false;
  bool DEBUG_ExternalFunction_Errors = false;
  bool DEBUG_ExternalFunction_Threaded_Errors = false;
  bool DataBaseKeepConnection = false;
  QString OLEServices;
  bool DEBUG_Inputs = false;
  bool DEBUG_UssdFlow = false;
  int InputsTimeOutUssdNative = 0;
  int InputsTimeOutUssdVirtual = 0;
  int InputsLoopWaitTime = 0;
  int InputsTimeOutTerminal = 0;
  int InputsReUseTimeOutPercentageUssd = 0;
  int InputsReUseTimeOutPercentageTerminal = 0;
  int InputsReUseTimeOutPercentageUssdVirtual = 0;
  int ServerObjectLight_Pool_Count = 0;
  int DEBUG_AccountID = 0;
};

// The 25 lines written when the file is missing, CR LF between lines.
QByteArray DefaultDebugZrsText();

// Records one key read: (session object name, text as read).
using DebugKeyRecorder = std::function<void(const QString&, const QString&)>;

// Applies the keys in their fixed order (defaults for absent keys or a text
// that is not a JSON object). False when an integer key is not a decimal
// number: that key and every later one keep their start values.
bool ApplyDebugZrs(const QByteArray& text, TDebugSettings& settings,
                   const DebugKeyRecorder& record);

// The file in the folder, written (0600) with the defaults when missing.
// Empty when it can be neither read nor written.
QByteArray LoadOrCreateDebugZrs(const QString& folder);

}  // namespace zr::runtime
