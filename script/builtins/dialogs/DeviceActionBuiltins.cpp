// Saving contacts and clearing a local store on the user's graphical terminal: the checks, the
// confirmation screen naming who asks, then on consent one action item with a short wait.
#include "script/builtins/dialogs/DeviceActionBuiltins.h"

#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/frame/TerminalScreens.h"
#include "script/builtins/shared/ConsentSteps.h"

namespace zr::builtins {
namespace {

// The terminal answers an action at once or not at all.
constexpr int kActionTimeOut = 5;

const QString kCountPrefix = QStringLiteral("Invalid parameters count for function call [");

QString ProductionText(const char* name) {
  return QStringLiteral("Alerte : ") + QLatin1StringView(name) +
         QStringLiteral(
             " works only on production With real user session... Simulation can not work due "
             "to lack of user authorization.");
}

// The checks both share after the argument count, in their order.
std::vector<TRefusal> SessionRefusals(TBuiltinCall& c, const char* mixedName,
                                      TRefusalCopy firstCopy) {
  const interp::TTerminalUserSession& s = SessionOf(c.Compiler);
  return {{s.OwnerAccountID != kPlatformAccountID,
           QStringLiteral("Function forbiden for this business account"), firstCopy},
          {s.IsActiveSession == 0, QStringLiteral("This is not an active user session"), firstCopy},
          {s.GUIType == 0, QStringLiteral("Function do not work on native ussd.")},
          {!c.Compiler.InProduction, ProductionText(mixedName)}};
}

// Asks consent; on exactly "1" sends Item and waits briefly for the terminal's answer.
void ConsentThenAct(TBuiltinCall& c, const TPromptTexts& prompt, const TActionItem& item) {
  if (!AccessConfirmation(c, prompt)) return;
  if (c.Result.ResultString != u"1") return;
  interp::TUssdMenu& menu = ActionScreen(c, item);
  c.Result.TypeResult = QStringLiteral("STRING");
  c.Result.ResultString = QStringLiteral("1");
  c.Result.ResultInteger = 1;
  TerminalRequest(c, menu, {false, kActionTimeOut});
}

void SaveContacts(TBuiltinCall& c) {
  const QString countText =
      kCountPrefix + QStringLiteral(
                         "(Contacts : String; Seperator : String))*//Return String //Contact "
                         "Format: FirstName:::LastName:::FullName:::Phone:::Email:::Country:::"
                         "City]");
  if (Refused(c, {{c.Count() != 2, countText, TRefusalCopy::Text}})) return;
  std::vector<TRefusal> refusals = SessionRefusals(c, "DeviceSaveContacts", TRefusalCopy::Text);
  refusals.push_back({c.Text(0).isEmpty(), QStringLiteral("Invalid contacts list.")});
  refusals.push_back({c.Text(1).isEmpty(), QStringLiteral("Invalid contacts seperator.")});
  if (Refused(c, refusals)) return;
  // Every piece counts, the empty one after a trailing separator too.
  const QString n = QString::number(c.Text(0).split(c.Text(1)).size());
  const TPromptTexts prompt =
      SessionOf(c.Compiler).AppID == 0
          ? TPromptTexts{QStringLiteral(" wants wants to add ") + n +
                             QStringLiteral(" contacts to your device"),
                         QStringLiteral(" veut ajouter  ") + n +
                             QStringLiteral("  contacts a votre peripherique")}
          : TPromptTexts{
                QStringLiteral(" wants to add ") + n + QStringLiteral(" contacts to your device"),
                QStringLiteral(" veut ajouter ") + n +
                    QStringLiteral(" contacts a votre peripherique")};
  ConsentThenAct(c, prompt, {c.Text(0), c.Text(1), QStringLiteral("31"), {}});
}

QString StorageLabel(const QString& type) {
  static const char* const kLabels[] = {"Local Messages", "Local Social Notifications",
                                        "Local Apps Notifications", "Local Activities"};
  for (int i = 0; i < 4; ++i)
    if (type == QString::number(i + 1)) return QLatin1StringView(kLabels[i]);
  return {};
}

void ClearStorage(TBuiltinCall& c) {
  const QString countText =
      kCountPrefix + QStringLiteral("(StorageType : String))*//Return String]");
  if (Refused(c, {{c.Count() != 1, countText}})) return;
  const QString label = StorageLabel(c.Text(0));
  std::vector<TRefusal> refusals = SessionRefusals(c, "DeviceClearStorage", TRefusalCopy::None);
  refusals.push_back({label.isEmpty(), QStringLiteral("Invalid StorageType.")});
  if (Refused(c, refusals)) return;
  const TPromptTexts prompt{
      QStringLiteral(" wants wants to clear ") + label + QStringLiteral(" on your device"),
      QStringLiteral(" veut vider ") + label + QStringLiteral(" de votre peripherique"), label};
  ConsentThenAct(c, prompt, {c.Text(0), {}, QStringLiteral("32"), {}});
}

}  // namespace

std::vector<TBuiltinRow> DeviceActionRows() {
  using enum TCountRule;
  using enum TExceptionForm;
  // The count messages name no built-in: each body checks its own count.
  return {UntypedRow({"DEVICESAVECONTACTS"}, AtLeast, 0, ")]", Outer, &SaveContacts),
          UntypedRow({"DEVICECLEARSTORAGE"}, AtLeast, 0, ")]", Outer, &ClearStorage)};
}

}  // namespace zr::builtins
