// The download job: fetches one script by its identifier, or synchronises every cached script,
// the local database's updates and the language lines in one exchange.
#pragma once

#include <QString>

#include "script/interpreter/ResultRecord.h"
#include "script/runtime/download/DownloadConfig.h"
#include "script/runtime/layer/ScriptCache.h"

namespace zr::runtime {

class TMultipurposeLayer;
class TServerObjectLight;
struct TReplyObject;

class TScriptDownload final {
 public:
  // An empty or "0" ScriptID leaves the job empty: its operations then only clear ResultString.
  TScriptDownload(TMultipurposeLayer& layer, const QString& ServiceID, const QString& ScriptID,
                  const QString& ScriptIDKey, const QString& LastUpdateDateTime,
                  const QString& WithFolder,
                  TScriptDownloadConfig config = TScriptDownloadConfig::FromSettings());

  interp::TAllResultTypeExtended ZRScriptDownload();
  interp::TAllResultTypeExtended ZRScriptDownload2();

  QString ServiceID, ScriptID, ScriptName, ScriptIDKey, ScriptText, StaticTextSize,
      StaticTextLinesCount, DateTime, LastUpdateDateTime, WithFolder, DenyZRSExecute, FolderID,
      FileType;

 private:
  TZRScript Script(const QString& serviceId) const;
  void TakeScript(const TZRScript& script);
  void Log(const QString& category, const QString& text, int importance, int colour) const;
  QString RequestBody(bool bulk) const;
  // The POST; false (with the failure in result) when no endpoint answered.
  bool Post(bool bulk, QString& reply, bool& verified, interp::TAllResultTypeExtended& result);
  bool FromScriptFile(interp::TAllResultTypeExtended& result);
  void WriteApplet(const QString& logCategory, int colour);
  void AccessPoint(const TReplyObject& reply, TServerObjectLight* db,
                   interp::TAllResultTypeExtended& result);
  // The bulk's sections.
  void DatabaseUpdates(const TReplyObject& reply, TServerObjectLight& db, bool& stop);
  void LanguageLines(const TReplyObject& reply, TServerObjectLight& db);
  void BulkScripts(const TReplyObject& reply, TServerObjectLight* db,
                   interp::TAllResultTypeExtended& result);
  void FolderImport(const TReplyObject& payload, TServerObjectLight* db);
  void RunOnDownload(const QString& text, TServerObjectLight& db);

  TMultipurposeLayer& layer_;
  TScriptDownloadConfig config_;
  bool empty_ = true;
  bool verified_ = false;
};

}  // namespace zr::runtime
