// What a run supplies before tokenising: the system variables, the session's row as variables and
// the registered functions.
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "script/interpreter/Compiler.h"
#include "script/interpreter/RunClock.h"
#include "script/interpreter/RuntimeServices.h"
#include "script/interpreter/TerminalUserSession.h"
#include "script/interpreter/ZRSADOQuery.h"

namespace zr::interp {
namespace {

// Session columns that never become variables.
const QStringList kExcludedColumns = {
    QStringLiteral("NENG"),     QStringLiteral("ACCOUNTID"),  QStringLiteral("USERID"),
    QStringLiteral("DATETIME"), QStringLiteral("IDDATE"),     QStringLiteral("IDDATETIME"),
    QStringLiteral("MSISDN"),   QStringLiteral("MSISDNCODE"), QStringLiteral("PARENTSESSION")};

// Splits a UTF-8 file into lines and drops the one empty piece after a final line break: A, CRLF,
// B, CRLF gives A and B. Blank lines in between are kept, so positions match those in the file. A
// file that cannot be opened gives an empty list, as does an empty one.
QStringList ReadLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QString text = QString::fromUtf8(file.readAll());
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QStringList lines = text.split(u'\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

}  // namespace

// Sets a variable in the caller's list, adding it only if the name is not there yet, so supplying
// a name twice makes no duplicate. CodeVariables must already be set, which ExecuteExpression does
// first.
void TiCompiler::SupplyRunVariable(const QString& Name, const QString& Value) {
  const int index = CodeVariables->VariableIndex(Name);
  if (index >= 0) {
    // Only the value changes; an existing record keeps its type and its origin.
    CodeVariables->Variables[std::size_t(index)].Valeur = Value;
    return;
  }
  TiVariableRecord v;
  v.Nom = Name;
  v.Valeur = Value;
  v.TypeVariable = QStringLiteral("STRING");
  v.OriginVariable = 1;
  CodeVariables->Variables.push_back(v);
}

// Fills the caller's variables in three steps: the external parameters, the platform block and the
// session's row. Later steps overwrite earlier values of the same name.
void TiCompiler::SupplySystemVariables(const QString& IntExternalParameter, TRunClock& clock) {
  // The names are changed in the caller's own list. Everything supplied below is spelled in
  // capitals as well, so both sides meet in one spelling.
  for (TiVariableRecord& v : CodeVariables->Variables) v.Nom = v.Nom.toUpper();
  const QString params = QStringLiteral("EXTERNALFUNCTIONPARAMETERS");
  // An empty parameter does not wipe a value the caller has set: a preset 7 stays 7 with an empty
  // argument and becomes 9 when 9 is passed. With neither, the variable is still created, empty.
  if (!InSubRoutine &&
      (CodeVariables->VariableIndex(params) < 0 || !IntExternalParameter.isEmpty()))
    SupplyRunVariable(params, IntExternalParameter);
  WriteTimingLog(QStringLiteral("Here (") + clock.Start() + QStringLiteral(") 1 : ") +
                 clock.Elapsed());
  const TTerminalUserSession& s = ServerObjectLight->TerminalUserSession();
  const bool simulation = s.IsSimulationSession == 1;
  // A simulation session does not look: its platform block counts as present.
  const bool platformPresent =
      simulation || CodeVariables->VariableIndex(QStringLiteral("PLATFORM")) >= 0;
  // A main run is always supplied, a sub-run only when PLATFORM is not among its variables yet.
  // For a simulation this comes down to main runs only, and the block below is skipped even then,
  // though the session row can still be loaded.
  const bool supply = !InSubRoutine || !platformPresent;
  if (!simulation && supply) {
    SupplyRunVariable(QStringLiteral("CURRENTCODEOWNERACCOUNTID"),
                      QString::number(s.OwnerAccountID));
    // These three are set to empty, which also clears values the caller may have passed under the
    // same names.
    SupplyRunVariable(QStringLiteral("APICONSUMERACCOUNTID"), QString());
    SupplyRunVariable(QStringLiteral("APICONSUMERAPPID"), QString());
    SupplyRunVariable(QStringLiteral("APICONSUMERFUNCTIONID"), QString());
    SupplyRunVariable(QStringLiteral("CURRENTAPPID"), QString::number(s.AppID));
    SupplyRunVariable(QStringLiteral("CURRENTFUNCTIONID"), QString::number(s.APNEng));
    SupplyRunVariable(QStringLiteral("PLATFORM"), ZRPlatform);
    SupplyRunVariable(QStringLiteral("SERVICEPROVIDERCODE"), s.ServiceProviderCode);
    SupplyRunVariable(QStringLiteral("SERVICEPROVIDERDATA"), s.ServiceProviderData);
    // The entry and dialled codes go to sessions with GUIType 0 only, whereas the session row
    // further down is for the other GUI types.
    if (s.GUIType == 0) {
      SupplyRunVariable(QStringLiteral("SESSIONENTRYCODE"), s.SessionEntryCode);
      SupplyRunVariable(QStringLiteral("SESSIONDIALEDCODE"), s.SessionDialedCode);
    }
  }
  WriteTimingLog(QStringLiteral("Here (") + clock.Start() + QStringLiteral(") 2 : ") +
                 clock.Elapsed());
  if ((InProduction || StandAloneEngineType > 0) && supply && s.IsActiveSession == 1 &&
      s.GUIType != 0)
    SupplySessionRow(clock);
  WriteTimingLog(QStringLiteral("Here (") + clock.Start() + QStringLiteral(") 4 : ") +
                 clock.Elapsed());
}

// Turns the columns of the session's row into variables named in capitals. The session record is
// taken by non-const reference because two of the columns are also written back to it.
void TiCompiler::SupplySessionRow(TRunClock& clock) {
  TTerminalUserSession& s = ServerObjectLight->TerminalUserSession();
  TZRSADOQuery* query = ServerObjectLight->GeneralPurposeQuery(3);
  if (!query) return;
  try {
    query->Close();
    query->SQL = {QStringLiteral("SELECT * FROM zrterminaluserssessions"),
                  QStringLiteral("WHERE zrterminaluserssessions.Session=:Session"),
                  QStringLiteral("LIMIT 1")};
    query->SetParamValue(QStringLiteral("Session"), s.SessionID);
    query->Open();
    WriteTimingLog(QStringLiteral("Here (") + clock.Start() + QStringLiteral(") 3 : ") +
                   clock.Elapsed() + QStringLiteral(", Session:") + s.SessionID);
    if (query->RowsCount() == 0) return;
    query->First();
    for (int i = 0; i < query->FieldCount(); ++i) {
      const QString column = query->FieldName(i);
      // The exclusion list is in capitals, so the test uses the converted name, while the field is
      // read under the column's own spelling.
      const QString name = column.toUpper();
      if (kExcludedColumns.contains(name)) continue;
      const QString value = query->FieldByName(column);
      SupplyRunVariable(name, value);
      // Text that is not a number sets ConnectionID to 0.
      if (name == QLatin1StringView("CONNECTIONID")) s.ConnectionID = value.toLongLong();
      if (name != QLatin1StringView("USERCONNECTIONSESSION")) continue;
      // A second query object is needed because the first is still standing on the row being read;
      // closing it here would cut the column loop short.
      TZRSADOQuery* second = ServerObjectLight->GeneralPurposeQuery(2);
      if (!second) continue;
      second->Close();
      second->SQL = {QStringLiteral("SELECT Password(Old_Password(:Value)) AS EncryptedPassword")};
      second->SetParamValue(QStringLiteral("Value"), value);
      second->Open();
      // The variable keeps the column's value as read, and only the session record gets the value
      // computed by the database.
      if (second->RowsCount() > 0)
        s.UserConnectionSession = second->FieldByName(QStringLiteral("EncryptedPassword"));
    }
  } catch (const std::exception& e) {
    // Variables supplied before the failure stay, and the run goes on with them.
    ReportDebugText(QStringLiteral("Compiler session row: ") + QString::fromUtf8(e.what()));
  }
}

// Outside production the lists come from files in the application's folder, in production from the
// database. On the two platforms named first, or when the names or scripts list is absent, the
// lists are left as they are.
void TiCompiler::LoadRegisteredFunctions() {
  if (ZRPlatform == QLatin1StringView("PF_COUNTER_DESK") ||
      ZRPlatform == QLatin1StringView("PF_STAND_ALONE"))
    return;
  if (!ListBoxFunctionsNamesRegistered || !ListBoxFunctionsScriptsRegistered) return;
  if (!InProduction) {
    const QDir folder(QCoreApplication::applicationDirPath());
    const auto load = [&folder](TStringListPtr& list, const char* file) {
      // The last three lists were not tested above and may be null. A missing file empties its
      // list, as ReadLines then returns nothing.
      if (list) *list = ReadLines(folder.filePath(QString::fromLatin1(file)));
    };
    load(ListBoxFunctionsNamesRegistered, "RegisteredNames.zr");
    load(ListBoxFunctionsScriptsRegistered, "RegisteredScriptID.zr");
    load(ListBoxFunctionsParamsRegistered, "RegisteredParameters.zr");
    load(ListBoxFunctionsResultsRegistered, "RegisteredReturn.zr");
    load(ListBoxFunctionsDescRegistered, "RegisteredDescription.zr");
    return;
  }
  // Cleared before the query is requested, so a failure leaves the lists empty or partly filled
  // but not holding functions of an earlier load.
  ListBoxFunctionsNamesRegistered->clear();
  ListBoxFunctionsScriptsRegistered->clear();
  TZRSADOQuery* query = ServerObjectLight->GeneralPurposeQuery(3);
  if (!query) return;
  try {
    query->Close();
    query->SQL = {QStringLiteral("SELECT Name, ScriptID FROM zrcompiler_registered_functions"),
                  QStringLiteral("WHERE Disabled=:Disabled"), QStringLiteral("LIMIT 1024")};
    query->SetParamValue(QStringLiteral("Disabled"), QStringLiteral("0"));
    query->Open();
    // The first row is reached with First and the others with Next; with no rows neither is
    // called. At most 1024 functions are read.
    for (int row = 0; row < query->RowsCount(); ++row) {
      if (row == 0)
        query->First();
      else
        query->Next();
      // Name and script are added in the same pass, so one index leads to the same function in
      // both lists.
      ListBoxFunctionsNamesRegistered->append(query->FieldByName(QStringLiteral("Name")));
      ListBoxFunctionsScriptsRegistered->append(query->FieldByName(QStringLiteral("ScriptID")));
    }
  } catch (const std::exception& e) {
    ReportDebugText(QStringLiteral("Compiler registered functions: ") +
                    QString::fromUtf8(e.what()));
  }
}

}  // namespace zr::interp
