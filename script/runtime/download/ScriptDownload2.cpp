// The bulk synchronisation: every cached script, the local database's updates and the language
// lines in one exchange.
#include "platform/json/JsonReader.h"
#include "script/interpreter/CodeModel.h"
#include "script/interpreter/Compiler.h"
#include "script/interpreter/Errors.h"
#include "script/interpreter/ZRSADOQuery.h"
#include "script/runtime/download/AppletFiles.h"
#include "script/runtime/download/DownloadSupport.h"
#include "script/runtime/download/PlainName.h"
#include "script/runtime/download/ScriptDownload.h"
#include "script/runtime/download/ScriptFile.h"
#include "script/runtime/layer/MultipurposeLayer.h"
#include "script/runtime/service/ServerObjectLight.h"

namespace zr::runtime {
namespace {

// The row of a synchronisation identifier: updated when present, else added.
void StoreSynchID(TServerObjectLight& db, const QString& name, qint64 id) {
  interp::TZRSADOQuery& write = *db.GeneralPurpose4;
  const QString text = QString::number(id);
  write.SQL = {QStringLiteral("SELECT ParamName FROM zrparameters WHERE ParamName=:name"),
               QStringLiteral("LIMIT 1")};
  write.SetParamValue(QStringLiteral("name"), name);
  write.Open();
  const bool present = write.RowsCount() > 0;
  write.Close();
  if (present) {
    write.SQL = {
        QStringLiteral("UPDATE zrparameters SET ValueString=:id, ValueInteger=:id WHERE "
                       "ParamName=:name LIMIT 1")};
  } else {
    const QSet<QString> columns = RealColumns(db, QStringLiteral("zrparameters"));
    QString names = QStringLiteral("ParamName, ValueString, ValueInteger");
    QString values = QStringLiteral(":name, :id, :id");
    if (columns.contains(QStringLiteral("paramcategory"))) {
      names += QStringLiteral(", ParamCategory");
      values += QStringLiteral(", 'DataBaseSynch'");
    }
    if (columns.contains(QStringLiteral("paramcode"))) {
      names += QStringLiteral(", ParamCode");
      values += QStringLiteral(", ''");
    }
    write.SQL = {QStringLiteral("INSERT INTO zrparameters (") + names +
                 QStringLiteral(") VALUES (") + values + u')'};
  }
  write.SetParamValue(QStringLiteral("id"), text);
  write.SetParamValue(QStringLiteral("name"), name);
  write.ExecSQL();
}

QString ErrorText(const std::exception& e) {
  if (const auto* zr = dynamic_cast<const interp::EZRException*>(&e)) return zr->Message();
  return QString::fromUtf8(e.what());
}

}  // namespace

interp::TAllResultTypeExtended TScriptDownload::ZRScriptDownload2() {
  interp::TAllResultTypeExtended result;
  if (empty_) return result;
  try {
    const TLayerState state = layer_.State();
    std::unique_ptr<TBorrowedObject> db;
    if (state.DatabaseEnabled)
      db = std::make_unique<TBorrowedObject>(layer_, state.ConnectionString);
    QString text;
    bool verified = false;
    if (!Post(true, text, verified, result)) return result;
    const TReplyObject reply(text);
    const QString ids = reply.Value(QStringLiteral("ScriptIDs"));
    if (!ids.isEmpty())
      Log(QStringLiteral("Scripts Updated [%1]").arg(ids.split(u',').size()),
          reply.Value(QStringLiteral("ResponsesNames")) + QStringLiteral(" (") + ids + u')', 0, 1);
    if (reply.Value(QStringLiteral("Status")) != u"True") {
      if (config_.DebugLevel > 0)
        Log(QStringLiteral("ScriptDownLoad2"),
            QStringLiteral("Bulk Script downloaded extraction failed [") + ScriptID +
                QStringLiteral("][") + text + u']',
            5, 0);
      return result;
    }
    // Updates and code run here only when the exchange itself was verified.
    verified_ = verified;
    const bool local = !state.IsZR && db;
    if (local && !reply.Value(QStringLiteral("ClientUpdatesNengs")).isEmpty()) {
      bool stop = false;
      DatabaseUpdates(reply, *db->get(), stop);
      if (stop) return result;
    }
    if (local && !reply.Value(QStringLiteral("LanguageLines")).isEmpty())
      LanguageLines(reply, *db->get());
    BulkScripts(reply, db ? db->get() : nullptr, result);
  } catch (...) {
    // The next round starts afresh.
  }
  return result;
}

void TScriptDownload::DatabaseUpdates(const TReplyObject& reply, TServerObjectLight& db,
                                      bool& stop) {
  bool ok = false;
  const qint64 lastId =
      reply.Value(QStringLiteral("ClientSQLUpdatesLastID")).trimmed().toLongLong(&ok);
  if (!ok) {
    stop = true;
    return;
  }
  if (lastId <= layer_.State().LastDataBaseSynchID) return;
  if (!verified_) {
    Log(QStringLiteral("zrs update synch Exception"),
        QStringLiteral("Database updates refused: the exchange was not verified"), 0, kColourRed);
    return;
  }
  try {
    const QString root = reply.Value(QStringLiteral("RootSeperator"));
    const QStringList ids =
        SplitKept(Decipher(reply.Value(QStringLiteral("ClientUpdatesNengs")), root), root);
    const QStringList sqls =
        SplitKept(Decipher(reply.Value(QStringLiteral("ClientSQLUpdates")), root), root);
    Log(QStringLiteral("ZRS DB elements To Update"), QString::number(ids.size()), 0, 1);
    int fresh = 0;
    bool failed = false;
    for (int i = 0; i < ids.size(); ++i) {
      const QString id = ids.at(i);
      if (HasRowWithNEng(db, QStringLiteral("zrsdbupdates"), id)) continue;
      ++fresh;
      try {
        interp::TZRSADOQuery& write = *db.GeneralPurpose4;
        write.SetParamCheck(false);  // the update runs exactly as sent
        write.SQL = {sqls.value(i)};
        write.ExecSQL();
        // Recorded only once it ran, so a failing update comes again with the next sync.
        write.SQL = {
            QStringLiteral("INSERT INTO zrsdbupdates (NEng, BDQuery, DateTime, IDDate, "
                           "IDDateTime, Disabled) VALUES (:neng, :query, :at, :idd, "
                           ":iddt, '1')")};
        write.SetParamValue(QStringLiteral("neng"), id);
        write.SetParamValue(QStringLiteral("query"), sqls.value(i));
        write.SetParamValue(QStringLiteral("at"), db.ProtocolObject.GetDateTime());
        write.SetParamValue(QStringLiteral("idd"), db.ProtocolObject.GetIDDate());
        write.SetParamValue(QStringLiteral("iddt"), db.ProtocolObject.GetIDDateTime());
        write.ExecSQL();
      } catch (const std::exception& e) {
        failed = true;
        if (config_.DebugLevel > 0)
          Log(QStringLiteral("zrs update synch Exception"), ErrorText(e), 5, kColourRed);
      }
    }
    if (fresh > 0)
      Log(QStringLiteral("ZRS DB Update [Index: %1]").arg(ids.size()), ids.value(ids.size() - 1), 0,
          1);
    if (failed) return;  // the identifier stays, so the failed ones are sent again
    layer_.SetLastDataBaseSynchID(lastId);
    if (fresh > 0) StoreSynchID(db, QStringLiteral("LastDataBaseSynchID"), lastId);
  } catch (const std::exception& e) {
    if (config_.DebugLevel > 0)
      Log(QStringLiteral("zrs update synch Exception"), ErrorText(e), 5, kColourRed);
  }
}

void TScriptDownload::LanguageLines(const TReplyObject& reply, TServerObjectLight& db) {
  try {
    const QString root = reply.Value(QStringLiteral("RootSeperator"));
    const QStringList names =
        SplitKept(Decipher(reply.Value(QStringLiteral("LanguageFieldsList")), root), QString());
    const json::TJsonReadResult lines =
        json::ReadJson(Decipher(reply.Value(QStringLiteral("LanguageLines")), root));
    if (!lines.Value || lines.Value->Kind != json::TJsonKind::Array) return;
    const QSet<QString> columns = RealColumns(db, QStringLiteral("zrlanguagetranslation"));
    int fresh = 0;
    for (const json::TJsonValue& line : lines.Value->Items) {
      const QStringList values = SplitKept(Decipher(json::ValueText(line), root), root);
      if (HasRowWithNEng(db, QStringLiteral("zrlanguagetranslation"), values.value(0))) continue;
      interp::TZRSADOQuery& write = *db.GeneralPurpose4;
      QStringList used, parameters;
      for (int j = 0; j < names.size(); ++j) {
        const QString name = names.at(j).trimmed();
        if (!IsPlainIdentifier(name) || !columns.contains(name.toLower()) ||
            used.contains(name, Qt::CaseInsensitive))
          continue;
        used.append(name);
        parameters.append(QStringLiteral(":c%1").arg(j));
        write.SetParamValue(QStringLiteral("c%1").arg(j), values.value(j));
      }
      if (used.isEmpty()) continue;
      write.SQL = {QStringLiteral("INSERT INTO zrlanguagetranslation (") + used.join(u',') +
                   QStringLiteral(") VALUES (") + parameters.join(u',') + u')'};
      try {
        write.ExecSQL();
        ++fresh;
      } catch (const std::exception&) {
        // One line that does not fit is left out; the others go on.
      }
    }
    if (fresh == 0) return;
    Log(QStringLiteral("System"), QStringLiteral("Languages Updated"), 0, kColourGreen);
    const std::optional<QString> last = reply.Member(QStringLiteral("LastLanguageSynchID"));
    const qint64 id = last.value_or(QString()).toLongLong();
    layer_.SetLastLanguageSynchID(id);
    if (last) StoreSynchID(db, QStringLiteral("LastLanguageSynchID"), id);
  } catch (const std::exception& e) {
    if (config_.DebugLevel > 0)
      Log(QStringLiteral("zrs language synch Exception"), ErrorText(e), 5, kColourRed);
  }
}

void TScriptDownload::BulkScripts(const TReplyObject& reply, TServerObjectLight* db,
                                  interp::TAllResultTypeExtended& result) {
  const QString idsText = reply.Value(QStringLiteral("ScriptIDs"));
  if (idsText.isEmpty()) return;
  const QStringList ids = idsText.split(u',');
  const QStringList payloads = reply.Value(QStringLiteral("Payloads")).split(u',');
  const QString key = reply.Value(QStringLiteral("PayLoadKey"));
  const QString localAppData = layer_.State().LOCAL_APPDATA;
  static const QString kDoubleQuotes = QStringLiteral("*#ZR*DQ#*");
  for (int i = 0; i < ids.size(); ++i) {
    ScriptID = ids.at(i);
    const QString plain = Decipher(payloads.value(i), key);
    const TReplyObject payload(plain);
    if (payload.Value(QStringLiteral("Status")) != u"True" || !IsPlainName(ScriptID)) {
      if (config_.DebugLevel > 0)
        Log(QStringLiteral("ScriptDownLoad2"),
            QStringLiteral("Script bulk downloaded extraction failed [") + ScriptID +
                QStringLiteral("][") + plain + u']',
            1, kColourRed);
      continue;
    }
    TakeMember(payload, "ScriptName", ScriptName);
    TakeMember(payload, "ScriptText", ScriptText);
    ScriptText.replace(kDoubleQuotes, QStringLiteral("\""));
    TakeMember(payload, "StaticTextSize", StaticTextSize);
    TakeMember(payload, "StaticTextLinesCount", StaticTextLinesCount);
    TakeMember(payload, "DateTime", DateTime);
    TakeMember(payload, "LastUpdateDateTime", LastUpdateDateTime);
    TakeMember(payload, "ScriptIDKey", ScriptIDKey);
    TakeMember(payload, "WithFolder", WithFolder);
    TakeMember(payload, "FolderID", FolderID);
    TakeMember(payload, "FileType", FileType);
    result = layer_.Scripts.AddZRScript(Script(QString()));
    WriteApplet(QStringLiteral("ScriptDownLoad2 script file exception"), kColourRed);
    WriteScriptFile(localAppData, Script(QString()), config_.ScriptFileKeyConstant);
    if (WithFolder == u"1") FolderImport(payload, db);
  }
}

void TScriptDownload::FolderImport(const TReplyObject& payload, TServerObjectLight* db) {
  const std::optional<QString> separator = payload.Member(QStringLiteral("FieldsValuesSererator"));
  const std::optional<QString> list = payload.Member(QStringLiteral("FieldsList"));
  const std::optional<QString> values = payload.Member(QStringLiteral("FieldsValues"));
  // An entry without its fields is left out; the others go on.
  if (!separator || !list || !values || !db) return;
  QString sqlText;
  try {
    const QString s = Decipher(*separator, ScriptID);
    const QStringList names = SplitKept(Decipher(*list, s).toLower(), QString());
    const QStringList fields = SplitKept(Decipher(*values, s), s);
    const QSet<QString> columns = RealColumns(*db, QStringLiteral("zrussdaccesspoints"));
    interp::TZRSADOQuery& write = *db->GeneralPurpose4;
    QStringList assignments;
    QString deny, text;
    for (int i = 0; i < names.size(); ++i) {
      const QString name = names.at(i).trimmed();
      if (name == u"statictext") {
        text = fields.value(i);
        assignments.append(QStringLiteral("StaticText=:StaticTextParameter"));
        continue;
      }
      if (name == u"denyzrsexecute") deny = fields.value(i);
      if (!IsPlainIdentifier(name) || !columns.contains(name)) continue;
      assignments.append(name + QStringLiteral("=:f%1").arg(i));
      write.SetParamValue(QStringLiteral("f%1").arg(i), fields.value(i));
    }
    write.SetParamValue(QStringLiteral("StaticTextParameter"), text);
    write.SetParamValue(QStringLiteral("neng"), ScriptID);
    write.SQL = {QStringLiteral("UPDATE zrussdaccesspoints SET ") + assignments.join(u',') +
                     QStringLiteral(" WHERE NEng=:neng"),
                 QStringLiteral("LIMIT 1")};
    sqlText = write.SQL.join(u'\n');
    if (!layer_.State().IsZR && !assignments.isEmpty()) write.ExecSQL();
    if ((deny == u"3" || deny == u"4") && verified_) RunOnDownload(text, *db);
  } catch (const std::exception& e) {
    if (config_.DebugLevel > 0)
      Log(QStringLiteral("ScriptDownLoad2"),
          QStringLiteral("zrussdaccesspoints update exception [") + sqlText +
              QStringLiteral("]: ") + ErrorText(e),
          5, kColourRed);
    db->WriteStationMessage(QStringLiteral("zrussdaccesspoints update [") + sqlText +
                                QStringLiteral("]: ") + ErrorText(e),
                            QStringLiteral("Server ipw"), QString());
  }
}

void TScriptDownload::RunOnDownload(const QString& text, TServerObjectLight& db) {
  const QString category = QStringLiteral("Script Execution [") + ScriptID + u']';
  Log(category, QStringLiteral("Begin"), 0, kColourGreen);
  interp::TiCompiler compiler;
  compiler.StandAloneEngineType = 1;
  compiler.IsServerScript = true;
  compiler.DisplayInputs = false;
  interp::TiCodeSource code;
  db.ProtocolObject.InitCompilerVariables(code, 2);
  code.Variables[0].Nom = QStringLiteral("ExternalFunctionParameters");
  code.Variables[0].TypeVariable = QStringLiteral("STRING");
  db.Session.OwnerAccountID = layer_.State().ZRHO;
  db.Session.IsSimulationSession = 1;
  db.Session.ServerAdress = config_.EventScriptHost + QStringLiteral(":88");
  if (text.isEmpty()) return;
  interp::TAllResultTypeExtended run;
  compiler.ExecuteExpression(text, code, &db, nullptr, nullptr, nullptr, false, QString(), nullptr,
                             run);
  Log(QStringLiteral("Access Point import Execute On Download Front"), run.ResultString, 0,
      kColourGreen);
  Log(category, QStringLiteral("End"), 0, kColourGreen);
}

}  // namespace zr::runtime
