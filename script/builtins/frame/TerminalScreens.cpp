// Terminal screens: context items, the terminal request, the confirmation screen and the gates.
#include "script/builtins/frame/TerminalScreens.h"

#include <QStringList>
#include <memory>

#include "script/builtins/frame/SessionQueries.h"
#include "script/interpreter/Compiler.h"
#include "script/interpreter/ListText.h"
#include "script/interpreter/RuntimeServices.h"
#include "script/interpreter/TerminalUserSession.h"
#include "script/interpreter/UssdMenu.h"
#include "script/interpreter/ZRSADOQuery.h"
#include "script/services/TextProtocol.h"
#include "script/services/UssdMenuItems.h"

namespace zr::builtins {
namespace {

const QString kScreenCrLf = QStringLiteral("\r\n");
const QString kScreenCenter = QStringLiteral("center");

// An item with only these fields; the rest empty.
void AddScreenItem(interp::TUssdMenu& menu, const QString& rawText, const QString& text = {},
                   const QString& selectID = {}, const QString& input = {},
                   const QString& textAlign = {}) {
  menu.AddItem(rawText, text, selectID, {}, input, {}, {}, {}, textAlign, {}, {});
}

// The first main-code variable of exactly this name, in index order.
const interp::TiVariableRecord* ReturnedValueVariable(const TiCompiler& compiler) {
  if (!compiler.iMainExpression) return nullptr;
  for (const interp::TiVariableRecord& v : compiler.iMainExpression->Variables)
    if (v.Nom == QLatin1StringView("EXTERNALRETURNEDVALUE")) return &v;
  return nullptr;
}

void AddAnswerItems(interp::TUssdMenu& menu, const QString& language) {
  if (language == QLatin1StringView("EN")) {
    AddScreenItem(menu, QStringLiteral("1) Yes"), QStringLiteral("Yes"), QStringLiteral("1"));
    AddScreenItem(menu, QStringLiteral("2) No"), QStringLiteral("No"), QStringLiteral("2"));
  } else if (language == QLatin1StringView("FR")) {
    AddScreenItem(menu, QStringLiteral("1) Oui"), QStringLiteral("Oui"), QStringLiteral("1"));
    AddScreenItem(menu, QStringLiteral("2) Non"), QStringLiteral("Non"), QStringLiteral("2"));
  }
}

QString PromptFor(const QString& language, const QString& requester, const TPromptTexts& texts) {
  if (language == QLatin1StringView("EN")) return requester + texts.English;
  if (language == QLatin1StringView("FR")) return requester + texts.French;
  return texts.Other;
}

}  // namespace

bool IsGraphicLayout(const interp::TTerminalUserSession& Session) {
  return Session.GUIType != 0 || Session.VirtualAccountID != 0;
}

QString CallerProfile(const interp::TTerminalUserSession& Session) {
  const QStringList values{QString::number(Session.AccountID),
                           QString::number(Session.UserID),
                           QStringLiteral("00"),
                           QStringLiteral("01"),
                           QStringLiteral("02"),
                           QStringLiteral("000"),
                           QStringLiteral("2.0.0.0"),
                           QStringLiteral("0"),
                           QStringLiteral("0"),
                           QStringLiteral("*141*5#")};
  return interp::ZRGetDelimitedText(values, QStringLiteral(","), QString());
}

QString RequesterName(TiCompiler& Compiler) {
  const interp::TTerminalUserSession& s = SessionOf(Compiler);
  interp::TZRSADOQuery& query = GeneralQuery(Compiler);
  const bool account = s.AppID == 0;
  const QStringList lines =
      account ? QStringList{QStringLiteral("SELECT HolderName FROM zrAccounts"),
                            QStringLiteral("WHERE NEng=:NEng"), QStringLiteral("LIMIT 1")}
              : QStringList{QStringLiteral("SELECT Name FROM zrussdaccesspointsfolders"),
                            QStringLiteral("WHERE NEng=:NEng"), QStringLiteral("LIMIT 1")};
  const qint64 key = account ? s.OwnerAccountID : s.AppID;
  if (OpenLines(query, lines, {{QStringLiteral("NEng"), QString::number(key)}}) == 0) return {};
  return query.FieldByName(account ? QStringLiteral("HolderName") : QStringLiteral("Name"));
}

interp::TUssdMenu& ScreenMenu(TBuiltinCall& Call) {
  const interp::TTerminalUserSession& s = SessionOf(Call.Compiler);
  Call.TempMenu = std::make_unique<interp::TUssdMenu>(s.LanguageID, s.VirtualAccountID, s.GUIType);
  return *Call.TempMenu;
}

void AddSessionItems(TBuiltinCall& Call, interp::TUssdMenu& Menu) {
  const interp::TTerminalUserSession& s = SessionOf(Call.Compiler);
  AddScreenItem(Menu, CallerProfile(s), {}, {}, QStringLiteral("14"));
  AddScreenItem(Menu, QString::number(s.AppID), {}, {}, QStringLiteral("19"));
}

void AddReturnedValueItem(TBuiltinCall& Call, interp::TUssdMenu& Menu) {
  if (const interp::TiVariableRecord* returned = ReturnedValueVariable(Call.Compiler))
    AddScreenItem(Menu, returned->Valeur, {}, {}, QStringLiteral("48"));
}

void AddContextItems(TBuiltinCall& Call, interp::TUssdMenu& Menu) {
  AddSessionItems(Call, Menu);
  AddReturnedValueItem(Call, Menu);
}

bool TerminalRequest(TBuiltinCall& Call, interp::TUssdMenu& Menu, const TRequestOptions& Options) {
  Menu.Text = Menu.GetUssdParselledResult();
  if (Options.FilterText) Menu.Text = TextProtocolOf(Call.Compiler).USSDStringFilter(Menu.Text);
  const interp::IRuntimeLayer* layer = Call.Compiler.Host().RuntimeLayer;
  const interp::TInputTiming timing = layer ? layer->InputTiming() : interp::TInputTiming{};
  const int timeOut = Options.TimeOut >= 0 ? Options.TimeOut : timing.InputsTimeOutTerminal;
  Call.Compiler.GetCoreInput(Menu.Text, Menu.Text, Menu.Text, timeOut, QString(),
                             QStringLiteral(","), QStringLiteral("*"), QStringLiteral(":"),
                             Call.Result);
  if (timing.InputsExitOnAbort && Call.Compiler.Aborted) return false;
  Call.Result.TypeResult = QStringLiteral("STRING");
  return true;
}

bool AccessConfirmation(TBuiltinCall& Call, const TPromptTexts& Prompt, TContextItems Items,
                        const TRequestOptions& Options) {
  const QString requester = RequesterName(Call.Compiler);
  interp::TUssdMenu& menu = ScreenMenu(Call);
  const interp::TTerminalUserSession& s = SessionOf(Call.Compiler);
  AddScreenItem(menu, QStringLiteral("Confirmation"), {}, {}, {}, kScreenCenter);
  AddScreenItem(menu, kScreenCrLf);
  AddScreenItem(menu, PromptFor(s.LanguageID, requester, Prompt), {}, {}, {}, kScreenCenter);
  AddScreenItem(menu, kScreenCrLf);
  AddAnswerItems(menu, s.LanguageID);
  AddScreenItem(menu, kScreenCrLf);
  UssdGoBack(menu, false);
  if (Items == TContextItems::Always || IsGraphicLayout(s)) AddContextItems(Call, menu);
  return TerminalRequest(Call, menu, Options);
}

bool RealSessionGate(TBuiltinCall& Call) {
  if (SessionOf(Call.Compiler).IsActiveSession != 0) return true;
  Call.Result.Errors = QStringLiteral("Function \"") + Call.Name +
                       QStringLiteral("\" execute on real user session only");
  Call.Result.ResultBoolean1 = false;
  return false;
}

bool ProductionGate(TBuiltinCall& Call) {
  if (Call.Compiler.InProduction || Call.Compiler.StandAloneEngineType > 0) return true;
  const QString text = QStringLiteral("Alerte : ") + Call.Name +
                       QStringLiteral(
                           " works only on production With real user session... "
                           "Simulation can not work due to lack of user "
                           "authorization.");
  Call.Result.Errors = text;
  Call.Result.ResultString = text;
  Call.Result.ResultBoolean1 = false;
  return false;
}

}  // namespace zr::builtins
