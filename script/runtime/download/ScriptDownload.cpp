// The download job: the request, one script's fetch, its file and the access-point branch.
#include "script/runtime/download/ScriptDownload.h"

#include <QDir>
#include <QFile>

#include "platform/json/JsonWriter.h"
#include "script/interpreter/Errors.h"
#include "script/interpreter/ZRSADOQuery.h"
#include "script/runtime/download/AppletFiles.h"
#include "script/runtime/download/DownloadSupport.h"
#include "script/runtime/download/PlainName.h"
#include "script/runtime/download/ScriptFile.h"
#include "script/runtime/download/ScriptTransport.h"
#include "script/runtime/layer/MultipurposeLayer.h"
#include "script/runtime/service/ServerObjectLight.h"

namespace zr::runtime {
namespace {

const QString kAccessPoint = QStringLiteral("AccessPoint");

}  // namespace

TScriptDownload::TScriptDownload(TMultipurposeLayer& layer, const QString& ServiceID_,
                                 const QString& ScriptID_, const QString& ScriptIDKey_,
                                 const QString& LastUpdateDateTime_, const QString& WithFolder_,
                                 TScriptDownloadConfig config)
    : layer_(layer), config_(std::move(config)) {
  if (ScriptID_.isEmpty() || ScriptID_ == u"0") return;
  empty_ = false;
  ServiceID = ServiceID_;
  ScriptID = ScriptID_;
  ScriptIDKey = ScriptIDKey_;
  LastUpdateDateTime = LastUpdateDateTime_;
  WithFolder = WithFolder_;
  if (ServiceID != u"Events" && LastUpdateDateTime.isEmpty()) {
    const int index = layer_.Scripts.GetZRScriptIndex(ScriptID);
    if (index >= 0) LastUpdateDateTime = layer_.Scripts.Script(index).LastUpdateDateTime;
  }
}

TZRScript TScriptDownload::Script(const QString& serviceId) const {
  return {serviceId,
          ScriptID,
          ScriptName,
          ScriptIDKey,
          ScriptText,
          StaticTextSize,
          StaticTextLinesCount,
          DateTime,
          LastUpdateDateTime,
          DenyZRSExecute,
          FolderID,
          FileType};
}

void TScriptDownload::TakeScript(const TZRScript& s) {
  ScriptName = s.ScriptName;
  ScriptIDKey = s.ScriptIDKey;
  StaticTextSize = s.StaticTextSize;
  StaticTextLinesCount = s.StaticTextLinesCount;
  DateTime = s.DateTime;
  LastUpdateDateTime = s.LastUpdateDateTime;
  FolderID = s.FolderID;
  FileType = s.FileType;
  ScriptText = s.ScriptText;
}

void TScriptDownload::Log(const QString& category, const QString& text, int importance,
                          int colour) const {
  layer_.LogObjectAdd(category, text, importance, colour);
}

QString TScriptDownload::RequestBody(bool bulk) const {
  json::TJsonValue body = json::TJsonValue::Object();
  const auto add = [&body](const char* name, const QString& value) {
    body.Members.push_back({QString::fromLatin1(name), json::TJsonValue::String(value)});
  };
  add("ScriptID", ScriptID);
  add("ScriptIDKey", ScriptIDKey);
  add("LastUpdateTime", LastUpdateDateTime);
  if (!bulk) {
    add("FullDownload", ServiceID == kAccessPoint ? QStringLiteral("1") : QStringLiteral("01"));
    return json::WritePlain(body);
  }
  const TLayerState state = layer_.State();
  add("WithFolder", WithFolder);
  add("FullDownload", QStringLiteral("11"));
  add("ClientVersion", config_.ClientVersion);
  add("ClientBuildNumber", QString::number(config_.ClientBuildNumber));
  add("LastDataBaseSynchID", QString::number(state.LastDataBaseSynchID));
  add("LastLanguageSynchID", QString::number(state.LastLanguageSynchID));
  return json::WritePlain(body);
}

bool TScriptDownload::Post(bool bulk, QString& reply, bool& verified,
                           interp::TAllResultTypeExtended& result) {
  const QString category =
      bulk ? QStringLiteral("ScriptDownLoad2") : QStringLiteral("ScriptDownLoad");
  const TScriptPostOutcome outcome = PostScriptRequest(
      config_, RequestBody(bulk), category,
      [this](const QString& c, const QString& t, int i, int col) { Log(c, t, i, col); });
  if (!outcome.Posted) {
    const QString apiHost = config_.ApiHost.section(u':', 0, 0);
    result.ResultBoolean = false;
    result.ResultString = QStringLiteral("Could not synchronize ScriptID (") + ScriptID +
                          QStringLiteral("). Check internet connection or gateway to ") + apiHost +
                          QStringLiteral(". [") + outcome.Error + u']';
    if (config_.DebugLevel > 0)
      Log(QStringLiteral("ScriptDownLoad2"), result.ResultString, 0, kColourRed);
    return false;
  }
  result.ResultBoolean = true;
  reply = outcome.Reply;
  verified = outcome.Verified;
  return true;
}

bool TScriptDownload::FromScriptFile(interp::TAllResultTypeExtended& result) {
  const QString localAppData = layer_.State().LOCAL_APPDATA;
  const QString path = ScriptFilePath(localAppData, ScriptID);
  if (path.isEmpty() || !QFile::exists(path)) return false;
  QFile file(path);
  std::optional<TZRScript> script;
  if (file.open(QIODevice::ReadOnly))
    script = ReadScriptFileBytes(file.readAll(), ScriptID, config_.ScriptFileKeyConstant);
  file.close();
  if (!script) {
    QFile::remove(path);  // changed, foreign or unreadable: fetched again
    return false;
  }
  TakeScript(*script);
  result = layer_.Scripts.AddZRScript(Script(ServiceID));
  if (ScriptID == QLatin1String(kUploaderScriptID) && !config_.DocumentRoot.isEmpty())
    WriteUploaderPage(config_.DocumentRoot, ScriptText, nullptr);
  if (ScriptName.isEmpty()) QFile::remove(path);
  return true;
}

void TScriptDownload::WriteApplet(const QString& logCategory, int colour) {
  if (FileType == u"0" || config_.DocumentRoot.isEmpty()) return;
  QString error;
  bool ok = QDir().mkpath(config_.DocumentRoot);
  if (ok && ScriptID == QLatin1String(kUploaderScriptID))
    ok = WriteUploaderPage(config_.DocumentRoot, ScriptText, &error);
  if (ok)
    ok = WriteAppletFile(config_.DocumentRoot, FolderID, ScriptName, FileType, ScriptText, &error);
  if (!ok)
    Log(logCategory,
        error.isEmpty() ? QStringLiteral("Cannot write ") + config_.DocumentRoot : error, 1,
        colour);
}

interp::TAllResultTypeExtended TScriptDownload::ZRScriptDownload() {
  interp::TAllResultTypeExtended result;
  if (empty_) return result;
  try {
    const bool cached = layer_.Scripts.GetZRScriptIndex(ScriptID) >= 0;
    if (!cached && FromScriptFile(result)) return result;
    const TLayerState state = layer_.State();
    QString text;
    bool verified = false;
    if (!Post(false, text, verified, result)) return result;
    const TReplyObject reply(text);
    if (reply.Value(QStringLiteral("Status")) != u"True") {
      if (config_.DebugLevel > 0)
        Log(QStringLiteral("ScriptDownLoad1"),
            QStringLiteral("Script downloaded extraction failed [") + ScriptID +
                QStringLiteral("][") + text + u']',
            5, kColourRed);
      return result;
    }
    TakeMember(reply, "ScriptName", ScriptName);
    if (std::optional<QString> cipher = reply.Member(QStringLiteral("ScriptText")))
      ScriptText = Decipher(*cipher, ScriptID);
    TakeMember(reply, "StaticTextSize", StaticTextSize);
    TakeMember(reply, "StaticTextLinesCount", StaticTextLinesCount);
    TakeMember(reply, "DateTime", DateTime);
    TakeMember(reply, "LastUpdateDateTime", LastUpdateDateTime);
    TakeMember(reply, "DenyZRSExecute", DenyZRSExecute);
    TakeMember(reply, "FolderID", FolderID);
    TakeMember(reply, "FileType", FileType);
    WriteApplet(QStringLiteral("ScriptDownLoad script file exception"), kColourGreen);
    if (ServiceID != kAccessPoint) {
      if (FileType == u"0")
        WriteScriptFile(state.LOCAL_APPDATA, Script(ServiceID), config_.ScriptFileKeyConstant);
      result = layer_.Scripts.AddZRScript(Script(ServiceID));
      return result;
    }
    std::unique_ptr<TBorrowedObject> db;
    if (state.DatabaseEnabled)
      db = std::make_unique<TBorrowedObject>(layer_, state.ConnectionString);
    AccessPoint(reply, db ? db->get() : nullptr, result);
  } catch (...) {
    // Nothing of a failed step is kept; the caller reads the record as it stands.
  }
  return result;
}

void TScriptDownload::AccessPoint(const TReplyObject& reply, TServerObjectLight* db,
                                  interp::TAllResultTypeExtended& result) {
  if (config_.DebugLevel > 0)
    Log(QStringLiteral("ScriptDownLoad"), QStringLiteral("Script updated [") + ScriptID + u']', 1,
        kColourGreen);
  try {
    const std::optional<QString> separator = reply.Member(QStringLiteral("FieldsValuesSererator"));
    if (!separator) return;
    const QString s = Decipher(*separator, ScriptID);
    const std::optional<QString> list = reply.Member(QStringLiteral("FieldsList"));
    const std::optional<QString> values = reply.Member(QStringLiteral("FieldsValues"));
    if (!list || !values) return;
    const QStringList names = SplitKept(Decipher(*list, s), QStringLiteral(","));
    const QStringList fields = SplitKept(Decipher(*values, s), s);
    const TLayerState state = layer_.State();
    if (db && HasRowWithNEng(*db, QStringLiteral("zrussdaccesspoints"), ScriptID)) {
      if (state.IsZR) return;
      const QSet<QString> columns = RealColumns(*db, QStringLiteral("zrussdaccesspoints"));
      interp::TZRSADOQuery& write = *db->GeneralPurpose4;
      QStringList assignments;
      write.SQL.clear();
      for (int i = 0; i < names.size(); ++i) {
        const QString name = names.at(i).trimmed();
        if (!IsPlainIdentifier(name) || !columns.contains(name.toLower())) continue;
        const QString parameter = QStringLiteral("v%1").arg(i);
        assignments.append(name + QStringLiteral("=:") + parameter);
        write.SetParamValue(parameter, fields.value(i));
      }
      if (assignments.isEmpty()) return;
      write.SQL = {QStringLiteral("UPDATE zrussdaccesspoints SET ") + assignments.join(u',') +
                       QStringLiteral(" WHERE NEng=:neng"),
                   QStringLiteral("LIMIT 1")};
      write.SetParamValue(QStringLiteral("neng"), ScriptID);
      write.ExecSQL();
      return;
    }
    for (int i = 0; i < names.size(); ++i)
      if (names.at(i).trimmed().compare(QLatin1String("statictext"), Qt::CaseInsensitive) == 0)
        ScriptText = fields.value(i);
    Log(QStringLiteral("ScriptDownLoad"),
        QStringLiteral("Saving as memory script ONLY [") + ScriptID + u']', 0, kColourGreen);
    if (FileType == u"0")
      WriteScriptFile(state.LOCAL_APPDATA, Script(kAccessPoint), config_.ScriptFileKeyConstant);
    result = layer_.Scripts.AddZRScript(Script(kAccessPoint));
  } catch (const interp::EZRException& e) {
    if (db)
      db->WriteStationMessage(QStringLiteral("zrussdaccesspoints update: ") + e.Message(),
                              QStringLiteral("Server ipw"), QString());
  }
}

}  // namespace zr::runtime
