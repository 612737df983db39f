// "Debug.zrs": default text, key table and the strict reading of its values.
#include "script/runtime/layer/DebugZrs.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <variant>
#include <vector>

#include "platform/settings/PrivateFiles.h"
#include "script/runtime/layer/StrictNumber.h"

namespace zr::runtime {
namespace {

using S = TDebugSettings;
// Reads the switches through a table: each row of Keys names a key, its default text and the
// TDebugSettings member it sets, and the wrapper around that member (Flag, FalseOnly, Text or
// Number) chooses how Apply reads the text. ApplyDebugZrs walks the rows in order and stops at the
// first number it cannot read. LoadOrCreateDebugZrs supplies the file's bytes, first writing
// DefaultDebugZrsText when no file exists. The table's defaults are separate from that text and
// serve keys the file does not give as strings.
struct Flag {
  bool S::*field;
};
// Reads the opposite way to Flag: only the exact text "False" turns it off, so "false" or an empty
// text leaves it on.
struct FalseOnly {
  bool S::*field;
};
struct Text {
  QString S::*field;
};
struct Number {
  int S::*field;
};
using Target = std::variant<Flag, FalseOnly, Text, Number>;

// Defaults are kept as text so that they pass through the same reading in Apply as stored values.
// `recordedAs` comes last so that a row may omit it.
struct DebugKey {
  const char* key;
  const char* defaultValue;
  Target target;
  const char* recordedAs = nullptr;  // the session object's name when it differs
};

// The order of the rows matters, because a bad number ends the reading: if InputsTimeOutUssdNative
// holds "abc", the rows above it are already applied and those below keep their start values. The
// list is built on the first call and lives until the program ends.
const std::vector<DebugKey>& Keys() {
  static const std::vector<DebugKey> keys{
      {"DEBUG_SkipUSSDSecurityCheck", "False", Flag{&S::DEBUG_SkipUSSDSecurityCheck}},
      {"DEBUG_Global", "False", Flag{&S::DEBUG_Global}},
      {"LOGS_Global", "False", Flag{&S::LOGS_Global}},
      {"DUMP_REQUESTS_Global", "False", Flag{&S::DUMP_REQUESTS_Global}},
      {"DUMP_REQUESTS_USSD_Global", "False", Flag{&S::DUMP_REQUESTS_USSD_Global}},
      {"DUMP_REQUESTS_APIS_Global", "False", Flag{&S::DUMP_REQUESTS_APIS_Global}},
      {"DUMP_REQUESTS_APIS_RAW_Global", "False", Flag{&S::DUMP_REQUESTS_APIS_RAW_Global}},
      {"DUMP_RESPONSES_Global", "False", Flag{&S::DUMP_RESPONSES_Global}},
      {"DUMP_RESPONSES_RAW_Global", "False", Flag{&S::DUMP_RESPONSES_RAW_Global}},
      {"DUMP_RESPONSES_NATIVE_USSD_Global", "False", Flag{&S::DUMP_RESPONSES_NATIVE_USSD_Global}},
      {"DEBUG_DBInsertsErrors", "False", Flag{&S::DEBUG_DBInsertsErrors}},
      {"DEBUG_SQLOpenErrors", "False", Flag{&S::DEBUG_SQLOpenErrors}, "DEBUG_SQLErrors"},
      {"DEBUG_SQLExecuteErrors", "False", Flag{&S::DEBUG_SQLExecuteErrors}},
      {"DEBUG_ExternalFunction_Errors", "False", Flag{&S::DEBUG_ExternalFunction_Errors}},
      {"DEBUG_ExternalFunction_Threaded_Errors", "False",
       Flag{&S::DEBUG_ExternalFunction_Threaded_Errors}},
      {"DataBaseKeepConnection", "True", FalseOnly{&S::DataBaseKeepConnection}},
      {"OLEServices", "OLE Db Services=-1", Text{&S::OLEServices}},
      {"DEBUG_Inputs", "False", Flag{&S::DEBUG_Inputs}},
      {"DEBUG_UssdFlow", "False", Flag{&S::DEBUG_UssdFlow}},
      {"InputsTimeOutUssdNative", "20", Number{&S::InputsTimeOutUssdNative}},
      {"InputsTimeOutUssdVirtual", "30", Number{&S::InputsTimeOutUssdVirtual}},
      {"InputsLoopWaitTime", "500", Number{&S::InputsLoopWaitTime}},
      {"InputsTimeOutTerminal", "180", Number{&S::InputsTimeOutTerminal}},
      {"InputsReUseTimeOutPercentageUssd", "50", Number{&S::InputsReUseTimeOutPercentageUssd}},
      {"InputsReUseTimeOutPercentageTerminal", "25",
       Number{&S::InputsReUseTimeOutPercentageTerminal}},
      {"InputsReUseTimeOutPercentageUssdVirtual", "50",
       Number{&S::InputsReUseTimeOutPercentageUssdVirtual}},
      {"ServerObjectLight_Pool_Count", "0", Number{&S::ServerObjectLight_Pool_Count}},
      {"DEBUG_AccountID", "0", Number{&S::DEBUG_AccountID}},
  };
  return keys;
}

// False when the value stops the reading.
bool Apply(const Target& target, const QString& value, TDebugSettings& settings) {
  if (const auto* flag = std::get_if<Flag>(&target)) {
    // The match is exact, so "true" and "1" both read as off.
    settings.*(flag->field) = value == QLatin1String("True");
  } else if (const auto* keep = std::get_if<FalseOnly>(&target)) {
    settings.*(keep->field) = value != QLatin1String("False");
  } else if (const auto* text = std::get_if<Text>(&target)) {
    settings.*(text->field) = value;
  } else if (const auto* number = std::get_if<Number>(&target)) {
    const auto parsed = StrictInt(value);
    // Returns before the assignment, so a refused number leaves its field as it was.
    if (!parsed) return false;
    settings.*(number->field) = *parsed;
  }
  return true;
}

}  // namespace

QByteArray DefaultDebugZrsText() {
  // Each key after the first carries its own leading comma, so the joined lines form one JSON
  // object; a new key needs that comma as well.
  static const char* const lines[] = {
      "{",
      R"("LOGS_Global":"False")",
      R"(,"DEBUG_Global":"False")",
      R"(,"DataBaseKeepConnection":"True")",
      R"(,"OLEServices":"OLE Db Services=-1")",
      R"(,"DEBUG_Inputs":"False")",
      R"(,"DEBUG_UssdFlow":"False")",
      R"(,"DEBUG_DBInsertsErrors":"False")",
      R"(,"DEBUG_SQLOpenErrors":"False")",
      R"(,"DEBUG_SQLExecuteErrors":"False")",
      R"(,"DUMP_REQUESTS_USSD_Global":"False")",
      R"(,"DUMP_REQUESTS_APIS_Global":"False")",
      R"(,"DUMP_REQUESTS_APIS_RAW_Global":"False")",
      R"(,"DUMP_RESPONSES_NATIVE_USSD_Global":"False")",
      R"(,"InputsTimeOutUssdNative":"20")",
      R"(,"InputsTimeOutUssdVirtual":"30")",
      R"(,"InputsTimeOutTerminal":"180")",
      R"(,"InputsLoopWaitTime":"500")",
      R"(,"InputsReUseTimeOutPercentage":"25")",
      R"(,"ServerObjectLight_Pool_Count":"0")",
      R"(,"DEBUG_AccountID":"0")",
      R"(,"DEBUG_SkipUSSDSecurityCheck":"False")",
      R"(,"DEBUG_ExternalFunction_Errors":"False")",
      R"(,"DEBUG_ExternalFunction_Threaded_Errors":"False")",
      "}",
  };
  QByteArray text;
  for (const char* line : lines) {
    // Added before each line except the first, so the text does not end with a line break.
    if (!text.isEmpty()) text += "\r\n";
    text += line;
  }
  return text;
}

bool ApplyDebugZrs(const QByteArray& text, TDebugSettings& settings,
                   const DebugKeyRecorder& record) {
  const QJsonDocument document = QJsonDocument::fromJson(text);
  // Text that cannot be parsed, or a JSON array, counts as an empty object: each key then takes
  // its default and the reading can still succeed.
  const QJsonObject object = document.isObject() ? document.object() : QJsonObject();
  for (const DebugKey& key : Keys()) {
    const QString name = QString::fromLatin1(key.key);
    const QJsonValue stored = object.value(name);
    // Only JSON strings count. "InputsLoopWaitTime":750 without quotes is treated like an absent
    // key and gives 500, while "750" in quotes gives 750.
    const QString value =
        stored.isString() ? stored.toString() : QString::fromLatin1(key.defaultValue);
    // Recorded before it is applied, so the number that stops the reading is still reported, with
    // its text.
    if (record) record(QString::fromLatin1(key.recordedAs ? key.recordedAs : key.key), value);
    if (!Apply(key.target, value, settings)) return false;
  }
  return true;
}

QByteArray LoadOrCreateDebugZrs(const QString& folder) {
  QFile file(QDir(folder).filePath(QString::fromLatin1(kDebugZrsFileName)));
  // An existing file is left untouched, even when it is empty or lacks keys.
  if (!file.exists()) {
    if (!file.open(QIODevice::WriteOnly)) return {};
    // Access is narrowed while the file is still empty, so the text is not written under wider
    // permissions.
    settings::MakePrivateFile(file.fileName());
    file.write(DefaultDebugZrsText());
    // The same QFile is opened again below, which Qt refuses while it is open; closing also
    // flushes the text to disk.
    file.close();
  }
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

}  // namespace zr::runtime
