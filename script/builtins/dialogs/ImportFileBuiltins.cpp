// The file import screens: the session and business-account checks, one import item (with a fresh
// upload key for the second kind) and the terminal's answer as the result.
#include "script/builtins/dialogs/ImportFileBuiltins.h"

#include <QDir>

#include "platform/settings/PrivateFiles.h"
#include "platform/settings/Settings.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/frame/TerminalScreens.h"
#include "script/builtins/shared/ConsentSteps.h"

namespace zr::builtins {
namespace {

// Live and real first, then production; the business account last.
bool ImportRefused(TBuiltinCall& c) {
  const interp::TTerminalUserSession& s = SessionOf(c.Compiler);
  if (Refused(c,
              {{s.IsActiveSession != 1,
                QStringLiteral("Function works only in active and real user session")},
               {s.IsSimulationSession == 1, QStringLiteral("Function works only in production")}}))
    return true;
  interp::TZRSADOQuery& query = GeneralQuery(c.Compiler);
  OpenLines(query,
            {QStringLiteral("SELECT AccountType FROM zraccounts"),
             QStringLiteral("WHERE NEng=:NEng"), QStringLiteral("LIMIT 1")},
            {{QStringLiteral("NEng"), QString::number(s.AccountID)}});
  // A missing row passes: only a plain account is refused, and that is an answer, not a failure.
  if (query.FieldByName(QStringLiteral("AccountType")) != u"0") return false;
  const QString text = QStringLiteral("0, Only business accounts can upload file");
  c.Result.ResultString = text;
  c.Result.Errors = text;
  return true;
}

struct TImportItem {
  QString RawText;
  QString Text;
  QString SelectID;
  QString Input;
};

void SendImportItem(TBuiltinCall& c, interp::TUssdMenu& menu, const TImportItem& item) {
  c.Result.ResultString =
      menu.AddItem(item.RawText, item.Text, item.SelectID, {}, item.Input, {}, {},
                   QStringLiteral("11:11:11:11:100"), QStringLiteral("center"), {}, {});
  c.Result.TypeResult = QStringLiteral("STRING");
  c.Result.ResultInteger = 1;
  TerminalRequest(c, menu);
}

void ImportCustomFile(TBuiltinCall& c) {
  if (ImportRefused(c)) return;
  interp::TUssdMenu& menu = ScreenMenu(c);
  menu.Clear();
  SendImportItem(c, menu, {c.Text(0), c.Text(1), c.Text(2), QStringLiteral("51")});
}

QString UploadKey(TBuiltinCall& c) {
  interp::TZRSADOQuery& query = GeneralQuery(c.Compiler);
  OpenLines(query, {QStringLiteral("SELECT UUID() AS UniqueKey")}, {});
  return query.FieldByName(QStringLiteral("UniqueKey"));
}

void ImportCustomFile2(TBuiltinCall& c) {
  if (ImportRefused(c)) return;
  interp::TUssdMenu& menu = ScreenMenu(c);
  menu.Clear();
  const QString key = UploadKey(c);
  // A folder that cannot be made is the upload's problem, not the screen's.
  settings::MakePrivateDir(FilesUploadsFolder());
  SendImportItem(c, menu, {c.Text(0), key, {}, QStringLiteral("100")});
}

}  // namespace

QString FilesUploadsFolder() {
  const settings::Settings& s = settings::Settings::instance();
  return QDir::cleanPath(
      s.Deployment(QStringLiteral("FilesUploadsFolder"),
                   s.LocalDataRoot() + QStringLiteral("/Zandorel/FilesUploads")));
}

std::vector<TBuiltinRow> ImportFileRows() {
  using enum TCountRule;
  using enum TExceptionForm;
  return {
      UntypedRow({"IMPORTCUSTOMFILE"}, AtLeast, 3,
                 "(CustomParam, ExeScripID, StatusScriptID : String)]", Outer, &ImportCustomFile),
      UntypedRow({"IMPORTCUSTOMFILE2"}, AtLeast, 1, "(Options : String)]", Outer,
                 &ImportCustomFile2)};
}

}  // namespace zr::builtins
