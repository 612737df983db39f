// zr-script-run with the device-requests family: a graphic session's requests answered through
// the run's answers, and the gates a script sees on the desktop role.
#include <gtest/gtest.h>

#include "tools/script-run/ScriptRun.h"

namespace zr::tools {
namespace {

QString Variable(const TScriptRunOutcome& outcome, const char* name) {
  for (const auto& [n, value] : outcome.Variables)
    if (n == QLatin1String(name)) return value;
  return QStringLiteral("<none>");
}

// The item kind codes of a graphic screen, as its column holds them.
QString Kinds(const QString& screen) {
  // The column is the seventh part, index 6. A screen with fewer parts gives an empty text, which
  // fails the comparison instead of crashing.
  return screen.split(QStringLiteral("**1ZREOLZR1**")).value(6);
}

TScriptRunOptions GraphicHeadOffice() {
  TScriptRunOptions options;
  options.Role = QStringLiteral("PF_HUBHOST");
  options.LiveSession = true;
  options.GUIType = 1;
  options.AccountID = 12;
  options.UserID = 5;
  options.OwnerAccountID = 9;
  options.Language = QStringLiteral("EN");
  return options;
}

TEST(DeviceRequestsScriptRun, AnswersComeBackAsTheDeviceSentThem) {
  TScriptRunOptions options = GraphicHeadOffice();
  // Answers are used up in order, one for each screen: L, B, C and P take the four in turn.
  // MENUITEMADD shows no screen and takes no answer, so five calls leave four screens.
  options.Answers = {"{\"lat\":3.86}", "QR:42", "done", "pdf:7"};
  const TScriptRunOutcome outcome = RunScriptText(
      "VAR L, B, C, M, P : STRING;\n"
      "L := GETUSERGEOLOCATION2('{\"acc\":\"high\"}', 1);\n"
      "B := GETBARCODE('1:::0');\n"
      "C := EXEZRCMD('CAM', 'front');\n"
      "M := MENUITEMADD('report', 'Total', '500', '', '', '', '', '', '');\n"
      "P := INPUTTOPDF('report', 'A4');\n",
      options);
  EXPECT_EQ(Variable(outcome, "L"), "{\"lat\":3.86}") << outcome.Errors.toStdString();
  EXPECT_EQ(Variable(outcome, "B"), "QR:42");
  EXPECT_EQ(Variable(outcome, "C"), "done");
  EXPECT_EQ(Variable(outcome, "P"), "pdf:7");
  ASSERT_EQ(outcome.Screens.size(), 4);
  EXPECT_EQ(Kinds(outcome.Screens[0]), "82`14`19`");
  EXPECT_EQ(Kinds(outcome.Screens[1]), "36`````");
  EXPECT_EQ(Kinds(outcome.Screens[2]), "14`19`79`");
  EXPECT_EQ(Kinds(outcome.Screens[3]), "`61`14`19`78`");
}

TEST(DeviceRequestsScriptRun, DesktopRoleRefusesBeforeAnythingIsShown) {
  TScriptRunOptions options = GraphicHeadOffice();
  options.Role = QStringLiteral("PF_COUNTER_DESK");
  options.Answers = {"1", "1"};
  const TScriptRunOutcome outcome = RunScriptText(
      "VAR L, B, C : STRING;\n"
      "L := GETUSERGEOLOCATION2('', 1);\n"
      "B := GETBARCODE('x');\n"
      "C := EXEZRCMD('CAM', 'front');\n",
      options);
  // The three refusals come from one run, so a refused call must not stop the script before the
  // calls after it.
  EXPECT_TRUE(outcome.Errors.contains("Alerte : GetUserLocation works only on production"))
      << outcome.Errors.toStdString();
  EXPECT_TRUE(outcome.Errors.contains("Alerte : GetBarcode works only on production"));
  EXPECT_TRUE(outcome.Errors.contains("[Function works only in production]"));
  EXPECT_TRUE(outcome.Screens.isEmpty());
}

}  // namespace
}  // namespace zr::tools
