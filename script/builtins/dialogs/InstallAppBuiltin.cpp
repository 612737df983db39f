// INSTALLAPP: the application looked up (among the owner's own unless the head office asks), the
// already-installed check, the user's consent unless the head office asks, then one new row.
#include "script/builtins/dialogs/InstallAppBuiltin.h"

#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/frame/TerminalScreens.h"
#include "script/builtins/shared/ConsentSteps.h"
#include "script/services/RunService.h"

namespace zr::builtins {
namespace {

// Installs an application for the session's account by adding one row to the table of installed
// applications. InstallApp runs the steps in a fixed order: refusals, FindApp, AlreadyInstalled,
// Consent and Install, and a step that ends the call leaves its answer in the result. FindApp
// copies name and owner into this struct, so the later steps do not depend on the query's current
// row. When the head office's script asks, the owner condition and the consent screen both fall
// away.
struct TInstalledApp {
  QString Name;
  qint64 OwnerAccount = 0;
};

// The application, among the session owner's own unless the head office runs the script.
std::optional<TInstalledApp> FindApp(TBuiltinCall& c, const interp::TTerminalUserSession& s) {
  // The database would read "1 OR 1=1" as 1: a text that is no whole number names no app.
  qint64 app = 0;
  // AlreadyInstalled and Install pass on c.Text(0) itself, not the converted number, so they rely
  // on this test having accepted the text first.
  if (!TryArgToInt64(c.Text(0), app)) return std::nullopt;
  interp::TZRSADOQuery& query = GeneralQuery(c.Compiler);
  QStringList lines{QStringLiteral("SELECT Name, AccountID FROM zrussdaccesspointsfolders"),
                    QStringLiteral("WHERE NEng=:AppID")};
  TQueryParams params{{QStringLiteral("AppID"), app}};
  // With this condition another owner's application looks just like a missing one: both end as
  // "Application not found." The SQL line and its parameter belong together and must be added or
  // left out as a pair.
  if (s.OwnerAccountID != kPlatformAccountID) {
    lines.append(QStringLiteral("AND AccountID=:Owner"));
    params.append({QStringLiteral("Owner"), s.OwnerAccountID});
  }
  // LIMIT must close the statement, so it is appended after the optional owner condition.
  lines.append(QStringLiteral("LIMIT 1"));
  // The fields may be read only once a row is known to be there.
  if (OpenLines(query, lines, params) == 0) return std::nullopt;
  return TInstalledApp{query.FieldByName(QStringLiteral("Name")),
                       query.FieldByNameInt64(QStringLiteral("AccountID"))};
}

bool AlreadyInstalled(TBuiltinCall& c, const interp::TTerminalUserSession& s) {
  // Matches account and application only. An installation by one user therefore counts for the
  // others of the same account, and a row counts whatever its Disabled column holds.
  return OpenLines(GeneralQuery(c.Compiler),
                   {QStringLiteral("SELECT NEng FROM zrussdaccesspointsfoldersinstalled"),
                    QStringLiteral("WHERE AccountID=:AccountID"),
                    QStringLiteral("AND AppID=:AppID"), QStringLiteral("LIMIT 1")},
                   {{QStringLiteral("AccountID"), QString::number(s.AccountID)},
                    {QStringLiteral("AppID"), c.Text(0)}}) > 0;
}

// The user's consent; a text session gets the screen without the context items, filtered.
bool Consent(TBuiltinCall& c, const interp::TTerminalUserSession& s, const QString& appName) {
  // Writes the same "1" a consenting user would give, so the caller's single test covers both
  // cases.
  if (s.OwnerAccountID == kPlatformAccountID) {
    c.Result.ResultString = QStringLiteral("1");
    return true;
  }
  const QString quoted = u'"' + appName + u'"';
  const TPromptTexts prompt{QStringLiteral(" wants to add this application ") + quoted +
                                QStringLiteral(" in your account"),
                            QStringLiteral(" veut ajouter cette application ") + quoted +
                                QStringLiteral(" a votre compte")};
  // True means only that the confirmation went through, not that the user agreed; the caller must
  // still compare ResultString with "1".
  return AccessConfirmation(c, prompt, TContextItems::GraphicOnly, {!IsGraphicLayout(s), -1});
}

void Install(TBuiltinCall& c, const interp::TTerminalUserSession& s, const TInstalledApp& app) {
  // Taken once, so the three date columns of the row describe the same moment.
  const TRowStamp stamp = RowStampOf(c.Compiler);
  // AccountID is the account that installs, AppAccountID the owner of the application as FindApp
  // read it; the two may differ when the head office's script runs.
  const bool written = ServiceObjectOf(c.Compiler)
                           .iTableAppendRow(QStringLiteral("zrussdaccesspointsfoldersinstalled"),
                                            {{QStringLiteral("AccountID"), s.AccountID},
                                             {QStringLiteral("UserID"), s.UserID},
                                             {QStringLiteral("AppID"), c.Text(0)},
                                             {QStringLiteral("AppAccountID"), app.OwnerAccount},
                                             {QStringLiteral("Disabled"), 0},
                                             {QStringLiteral("System"), 0},
                                             {QStringLiteral("DateTime"), stamp.DateTime},
                                             {QStringLiteral("IDDate"), stamp.IDDate},
                                             {QStringLiteral("IDDateTime"), stamp.IDDateTime}});
  // The row inserter answers a refused insert with false: reported as the failure it is.
  if (!written) throw interp::EZRException(QStringLiteral("The installation could not be written"));
}

void InstallApp(TBuiltinCall& c) {
  const interp::TTerminalUserSession& s = SessionOf(c.Compiler);
  // The count comes first because the steps after this table read Text(0).
  if (Refused(c, {{c.Count() != 1,
                   QStringLiteral("Invalid parameters count for function call [(AppID : String))*//"
                                  "Return String]")},
                  {s.IsActiveSession == 0, QStringLiteral("This is not an active user session")},
                  {!c.Compiler.InProduction,
                   QStringLiteral("Alerte : InstallApp works only on production With real user "
                                  "session... Simulation can not work due to lack of user "
                                  "authorization.")}}))
    return;
  const std::optional<TInstalledApp> app = FindApp(c, s);
  if (!app) {
    // The constant true makes Refused record this text as it does for a failed check. The bare "0"
    // must be set afterwards, so that it replaces whatever result text Refused left.
    Refused(c, {{true, QStringLiteral("Application not found.")}});
    c.Result.ResultString = QStringLiteral("0");
    return;
  }
  if (AlreadyInstalled(c, s)) {
    Refused(c, {{true, QStringLiteral("Application \"") + app->Name +
                           QStringLiteral("\" already installed by user.")}});
    // Recorded like a refusal, yet the result is "1": a script that only asks whether the
    // application is there gets the same answer as after a new installation.
    c.Result.ResultString = QStringLiteral("1");
    return;
  }
  if (!Consent(c, s, app->Name)) return;
  c.Result.TypeResult = QStringLiteral("STRING");
  // A user who declines is not an error: the answer stays as the result and no row is written.
  if (c.Result.ResultString != u"1") return;
  // Install sets no result of its own, so after a successful insert the script reads the "1" left
  // by the consent.
  Install(c, s, *app);
}

}  // namespace

// InstallApp catches nothing itself, so the exception for a refused insert leaves the body and is
// handled by whatever runs the row.
std::vector<TBuiltinRow> InstallAppRows() {
  // The count message names no built-in: the body checks the count.
  return {
      UntypedRow({"INSTALLAPP"}, TCountRule::AtLeast, 0, ")]", TExceptionForm::Outer, &InstallApp)};
}

}  // namespace zr::builtins
