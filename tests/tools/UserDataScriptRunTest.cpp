// zr-script-run with the user-data, links and auth families and no database: each gate as a script
// sees it, before anything is shown to the user.
#include <gtest/gtest.h>

#include "tools/script-run/ScriptRun.h"

namespace zr::tools {
namespace {

QString Variable(const TScriptRunOutcome& outcome, const char* name) {
  for (const auto& [n, value] : outcome.Variables)
    if (n == QLatin1String(name)) return value;
  return QStringLiteral("<none>");
}

const QString kSimulation = QStringLiteral(
    " works only on production With real user session... Simulation can not work due to lack of "
    "user authorization.");

TEST(UserDataScriptRun, GatesStopBeforeAnyScreen) {
  // The desk role runs outside production; the host role is production by its role.
  const char* desk = "PF_COUNTER_DESK";
  const char* host = "PF_HUBHOST";
  const struct {
    const char* role;
    const char* call;
    qint64 owner;
    bool live;
    int gui;
    QString error;  // in the run's errors
    QString value;  // the script's variable (its start on failure); "<any>": not looked at
  } cases[] = {
      {desk, "GETAPIKEY", 57, true, 1, "[GETAPIKEY] works only on production", "<any>"},
      {desk, "GETPINKEY('x')", 57, true, 1,
       "Invalid parameters count for function call [GETPINKEY]", "<any>"},
      // Production without a database: the query's failure, reported by the frame.
      {host, "GETPINKEY", 57, true, 1, "GETPINKEY :No database for this run", "<any>"},
      {desk, "USERAUTHENTIFICATIONPIN('Pay', '1')", 9, true, 1,
       "Alerte : UserAuthentificationPIN works only on production...", "<any>"},
      {desk, "USERAUTHENTIFICATIONLOGIN('Pay')", 57, true, 1,
       "Alerte : UserAuthentificationLOGIN works only on production...", "<any>"},
      {host, "USERAUTHENTIFICATIONLOGIN('Pay')", 57, true, 0,
       "Alerte : Function do not work on native ussd.", "<any>"},
      {desk, "GETUSERRELATIONS", 57, true, 0, "Alerte : GetUserRelations" + kSimulation, "<any>"},
      {host, "GETUSERRELATIONS", 57, false, 0, "This is not an active user session", "<any>"},
      {host, "GETUSERPHOTOSNEW", 57, true, 0,
       "Alerte : GetUserPhotos is supported only on graphical session.", "<any>"},
      {desk, "GETUSERPHOTOSNEW", 57, true, 1, "Alerte : GetUserPhotos" + kSimulation, "<any>"},
      // The owner is checked before the session.
      {host, "DEVICESQLLITEQUERY('SELECT 1', ',', ';')", 57, false, 0,
       "DEVICESQLLITEQUERY is forbiden for this account",
       "0, DEVICESQLLITEQUERY is forbiden for this account"},
      {desk, "DEVICESQLLITEQUERY('SELECT 1', ',', ';')", 9, true, 1,
       "Alerte : DEVICESQLLITEQUERY" + kSimulation, "<any>"},
      {host, "PRODUCTADDMEDIAS('p', '1')", 57, true, 0,
       "Alerte : \"PRODUCTADDMEDIAS\" is supported only on graphical session.", "<any>"},
      {desk, "APPLETADDMEDIAS('0', '3', '1', '1')", 57, true, 1,
       "Alerte : \"APPLETADDMEDIAS\"" + kSimulation, "<any>"},
      {host, "DISPLAYUSSDCODE('*1#', 'h', 'o')", 57, false, 1,
       "Function \"DISPLAYUSSDCODE\" execute on real user session only", "<any>"},
      {desk, "DISPLAYFUNCTIONUSSDCODE('55', 'x', 'h', 'o')", 57, true, 1,
       "Alerte : DISPLAYFUNCTIONUSSDCODE" + kSimulation, "<any>"},
      {desk, "DISPLAYSEARCHSESSION('{}')", 57, true, 1,
       "Alerte : DISPLAYSEARCHSESSION" + kSimulation, "<any>"},
      {host, "GETCONTACTSIDS('opts')", 57, false, 1, "GETCONTACTSIDS works only on real session",
       "<any>"},
      // Outside production the contacts request gives its options back, and the link is only text.
      {desk, "GETCONTACTSIDS('opts')", 57, true, 1, "", "opts"},
      {desk, "GENERATESCRIPTTERMINALLINK('123', 'a')", 57, false, 0, "",
       "*zrfaststart*csSpecialsep123csSpecialsepacsSpecialsep#"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    TScriptRunOptions options;
    options.Role = QString::fromLatin1(c.role);
    options.OwnerAccountID = c.owner;
    options.LiveSession = c.live;
    options.GUIType = c.gui;
    options.Language = QStringLiteral("EN");
    options.AccountID = 40;
    options.UserID = 5;
    options.Answers = {"1", "1", "1"};
    const TScriptRunOutcome outcome =
        RunScriptText(QStringLiteral("VAR S : STRING;\nS := %1;\n").arg(c.call), options);
    const QString value = Variable(outcome, "S");
    if (c.error.isEmpty()) {
      EXPECT_TRUE(outcome.Errors.isEmpty()) << outcome.Errors.toStdString();
      EXPECT_EQ(value, c.value);
    } else {
      EXPECT_TRUE(outcome.Errors.contains(c.error)) << outcome.Errors.toStdString();
      // The frame's end appends the wrapped error to a failed call's text.
      if (c.value != u"<any>") {
        EXPECT_TRUE(value.startsWith(c.value)) << value.toStdString();
      }
    }
    EXPECT_TRUE(outcome.Screens.isEmpty()) << outcome.Screens.join(u'\n').toStdString();
  }
}

}  // namespace
}  // namespace zr::tools
