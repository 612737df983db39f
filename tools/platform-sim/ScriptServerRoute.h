// The simulator's script server: single script downloads and the bulk synchronisation, answered
// from the "scripts" and "bulk" sections of the data file and enciphered as the client expects.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>

#include "tools/platform-sim/PlatformSim.h"

namespace zr::sim {

inline constexpr auto kScriptServerID = "228785";
inline constexpr auto kScriptDownloadCommand = "ZRSCRIPT";
inline constexpr auto kScriptBulkCommand = "ZRSCRIPT_BULK";

// "scripts": {"<ScriptID>": {"ScriptIDKey": "...", "ScriptName": "...", "ScriptText": "...",
//   "FileType": "0", "FolderID": "", "DateTime": "", "LastUpdateDateTime": "",
//   "DenyZRSExecute": "", "StaticTextSize": "", "StaticTextLinesCount": "",
//   "Fields": {"<column>": "<value>", ...}}}   (Fields: the access-point row, optional)
// "bulk": {"Status": "True", "ResponsesNames": "...", "Scripts": ["<ScriptID>", ...],
//   "Updates": [{"NEng": "...", "SQL": "..."}], "ClientSQLUpdatesLastID": "7",
//   "LanguageFields": ["NEng", ...], "LanguageLines": [["1", ...]], "LastLanguageSynchID": "3"}
struct ScriptServerData {
  QJsonObject scripts;
  QJsonObject bulk;
};

std::optional<ScriptServerData> ParseScriptServerData(const QByteArray& json,
                                                      QString* error = nullptr);

std::optional<ScriptServerData> LoadScriptServerData(const QString& path, QString* error = nullptr);

// The reply to one decoded request body (a JSON object text).
QByteArray ScriptServerAnswer(const ScriptServerData& data, const QJsonObject& request);

// POST "/zr/apps/zrscript?scriptID=228785".
Route MakeScriptServerRoute(ScriptServerData data);

// One path, two scripts: the QR poll and the script server, picked by "scriptID".
Route MakeZrScriptRoute(Route qrRoute, Route scriptServerRoute);

}  // namespace zr::sim
