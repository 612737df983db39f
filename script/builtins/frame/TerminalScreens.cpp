// Terminal screens: context items, the terminal request, the confirmation screen and the gates.
#include "script/builtins/frame/TerminalScreens.h"

#include <QStringList>
#include <memory>

#include "platform/settings/Settings.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/services/TextProtocol.h"
#include "script/services/UssdMenuItems.h"

namespace zr::builtins {
namespace {

// Builds terminal screens as lists of menu items, sends them to the user and leaves the answer in
// the call's result. ScreenMenu creates the menu inside the call, the form's lines and the context
// items are added, and TerminalRequest renders it and waits for input. The access and PIN
// confirmations share one layout and differ in their lines and options. The two gates at the end
// do not build a screen: they fill the result with an error when the run may not go on.
const QString kScreenCrLf = QStringLiteral("\r\n");
const QString kScreenCenter = QStringLiteral("center");

// An item with only these fields; the rest empty.
void AddScreenItem(interp::TUssdMenu& menu, const QString& rawText, const QString& text = {},
                   const QString& selectID = {}, const QString& input = {},
                   const QString& textAlign = {}) {
  menu.AddItem(rawText, text, selectID, {}, input, {}, {}, {}, textAlign, {}, {});
}

// The first main-code variable of exactly this name, in index order.
const interp::TiVariableRecord* ReturnedValueVariable(const TRunState& compiler) {
  // The pointer leads into the main code's own variable list, so it is for immediate use, before
  // that list can change.
  if (!compiler.iMainExpression) return nullptr;
  for (const interp::TiVariableRecord& v : compiler.iMainExpression->Variables)
    if (v.Nom == QLatin1StringView("EXTERNALRETURNEDVALUE")) return &v;
  return nullptr;
}

// Languages other than EN and FR get no answer lines.
void AddAnswerItems(interp::TUssdMenu& menu, const QString& language) {
  if (language == QLatin1StringView("EN")) {
    AddScreenItem(menu, QStringLiteral("1) Yes"), QStringLiteral("Yes"), QStringLiteral("1"));
    AddScreenItem(menu, QStringLiteral("2) No"), QStringLiteral("No"), QStringLiteral("2"));
  } else if (language == QLatin1StringView("FR")) {
    AddScreenItem(menu, QStringLiteral("1) Oui"), QStringLiteral("Oui"), QStringLiteral("1"));
    AddScreenItem(menu, QStringLiteral("2) Non"), QStringLiteral("Non"), QStringLiteral("2"));
  }
}

const QStringList kHolderLines{QStringLiteral("SELECT HolderName FROM zrAccounts"),
                               QStringLiteral("WHERE NEng=:NEng"), QStringLiteral("LIMIT 1")};
const QStringList kFolderLines{QStringLiteral("SELECT Name FROM zrussdaccesspointsfolders"),
                               QStringLiteral("WHERE NEng=:NEng"), QStringLiteral("LIMIT 1")};

// The column of the first row the lines find for the key; "" without a row.
QString NameOf(TRunState& compiler, const QStringList& lines, const QString& column,
               const QString& key) {
  interp::TZRSADOQuery& query = GeneralQuery(compiler);
  // The general query is shared and reopened for each name, so the value is taken out before
  // another lookup runs.
  if (OpenLines(query, lines, {{QStringLiteral("NEng"), key}}) == 0) return {};
  return query.FieldByName(column);
}

// "Enter Pin" and the field; the hint is a setting, since it names a PIN.
void AddPinLines(interp::TUssdMenu& menu, const QString& language, const QString& tail) {
  const bool english = language == QLatin1StringView("EN");
  // Without wording for the language neither the prompt nor the input field is added.
  if (!english && language != QLatin1StringView("FR")) return;
  const QString hint = settings::Settings::instance().Deployment(QStringLiteral("DefaultPinHint"),
                                                                 QStringLiteral("95273"));
  QString prompt = english ? QStringLiteral("Enter Pin") : QStringLiteral("Entrer Pin");
  // An empty hint drops the bracketed part, leaving just "Enter Pin".
  if (!hint.isEmpty())
    prompt += (english ? QStringLiteral(" (default ") : QStringLiteral(" (defaut ")) + hint + u')';
  AddScreenItem(menu, prompt);
  // The field's description is put together from a fixed start, the button label in the user's
  // language and the tail, which CreditAccessConfirmation picks by layout.
  AddScreenItem(menu, QStringLiteral("Pin"), {}, {},
                QStringLiteral("1:1:1::5:center::") +
                    (english ? QStringLiteral("Send") : QStringLiteral("Envoyer")) +
                    QStringLiteral(":::0:0:") + tail);
}

// Title, prompt, optional description, the form's own lines, go-back, then the context items.
template <typename Lines>
bool ConfirmationScreen(TBuiltinCall& call, const QString& prompt, const QString& description,
                        Lines addLines, TContextItems items, const TRequestOptions& options) {
  // The menu belongs to the call, so this reference holds until ScreenMenu is called again.
  interp::TUssdMenu& menu = ScreenMenu(call);
  const interp::TTerminalUserSession& s = SessionOf(call.Compiler);
  AddScreenItem(menu, QStringLiteral("Confirmation"), {}, {}, {}, kScreenCenter);
  AddScreenItem(menu, kScreenCrLf);
  AddScreenItem(menu, prompt, {}, {}, {}, kScreenCenter);
  AddScreenItem(menu, kScreenCrLf);
  if (!description.isEmpty()) {
    AddScreenItem(menu, description, {}, {}, {}, kScreenCenter);
    AddScreenItem(menu, kScreenCrLf);
  }
  addLines(menu, s.LanguageID);
  AddScreenItem(menu, kScreenCrLf);
  UssdGoBack(menu, false);
  // With GraphicOnly items, a plain text session does not get the context items.
  if (items == TContextItems::Always || IsGraphicLayout(s)) AddContextItems(call, menu);
  // The request comes last because it renders the items present at that moment; later ones would
  // not be shown.
  return TerminalRequest(call, menu, options);
}

// The requester's name is put in front for EN and FR only; the text for other languages stands
// alone.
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
  // The order is the format, since the values are joined by commas without names. The first two
  // come from the session and the rest are fixed.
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

QString RequesterName(TRunState& Compiler) {
  return RequesterName(Compiler, QString::number(SessionOf(Compiler).OwnerAccountID), false);
}

QString RequesterName(TRunState& Compiler, const QString& Account, bool WithHolder) {
  const interp::TTerminalUserSession& s = SessionOf(Compiler);
  // Outside an application the account holder is the requester, and WithHolder changes nothing.
  if (s.AppID == 0) return NameOf(Compiler, kHolderLines, QStringLiteral("HolderName"), Account);
  const QString name =
      NameOf(Compiler, kFolderLines, QStringLiteral("Name"), QString::number(s.AppID));
  if (!WithHolder) return name;
  // With folder "Shop" and holder "Ann" this gives "Shop - (Ann)". The folder name is already
  // stored, so the second lookup may reuse the query.
  return name + QStringLiteral(" - (") +
         NameOf(Compiler, kHolderLines, QStringLiteral("HolderName"), Account) + u')';
}

interp::TUssdMenu& ScreenMenu(TBuiltinCall& Call) {
  const interp::TTerminalUserSession& s = SessionOf(Call.Compiler);
  // Assigning destroys the call's previous menu, and references to it with it.
  Call.TempMenu = std::make_unique<interp::TUssdMenu>(s.LanguageID, s.VirtualAccountID, s.GUIType);
  return *Call.TempMenu;
}

void AddContextItems(TBuiltinCall& Call, interp::TUssdMenu& Menu) {
  AddProfileItems(Call, Menu);
  AddReturnedValueItem(Call, Menu);
}

void AddProfileItems(TBuiltinCall& Call, interp::TUssdMenu& Menu) {
  const interp::TTerminalUserSession& s = SessionOf(Call.Compiler);
  // The profile and the application number go in as raw text, each with its own code in the input
  // field.
  AddScreenItem(Menu, CallerProfile(s), {}, {}, QStringLiteral("14"));
  AddScreenItem(Menu, QString::number(s.AppID), {}, {}, QStringLiteral("19"));
}

void AddReturnedValueItem(TBuiltinCall& Call, interp::TUssdMenu& Menu) {
  // Main code that has no such variable adds no item; one with an empty value still does.
  if (const interp::TiVariableRecord* returned = ReturnedValueVariable(Call.Compiler))
    AddScreenItem(Menu, returned->Valeur, {}, {}, QStringLiteral("48"));
}

bool TerminalRequest(TBuiltinCall& Call, interp::TUssdMenu& Menu, const TRequestOptions& Options) {
  // Rendering comes before filtering, since the filter works on the finished text and not on
  // single items.
  Menu.Text = Menu.GetUssdParselledResult();
  if (Options.FilterText) Menu.Text = TextProtocolOf(Call.Compiler).USSDStringFilter(Menu.Text);
  const interp::IRuntimeLayer* layer = Call.Compiler.Host().RuntimeLayer;
  // Without a runtime layer the default timing applies.
  const interp::TInputTiming timing = layer ? layer->InputTiming() : interp::TInputTiming{};
  // A negative option means the layer's own time-out; zero is passed on as given.
  const int timeOut = Options.TimeOut >= 0 ? Options.TimeOut : timing.InputsTimeOutTerminal;
  Call.Compiler.GetCoreInput(Menu.Text, Menu.Text, Menu.Text, timeOut, QString(),
                             QStringLiteral(","), QStringLiteral("*"), QStringLiteral(":"),
                             Call.Result);
  // An abort ends the call only when the timing asks for it. Otherwise an aborted request still
  // returns true, with its result typed as a string.
  if (timing.InputsExitOnAbort && Call.Compiler.Aborted) return false;
  Call.Result.TypeResult = QStringLiteral("STRING");
  return true;
}

// True means that the request was completed, not that the user agreed: the answer itself is in the
// call's result.
bool AccessConfirmation(TBuiltinCall& Call, const TPromptTexts& Prompt, TContextItems Items,
                        const TRequestOptions& Options) {
  const QString requester = RequesterName(Call.Compiler);
  const QString& language = SessionOf(Call.Compiler).LanguageID;
  return ConfirmationScreen(Call, PromptFor(language, requester, Prompt), {}, &AddAnswerItems,
                            Items, Options);
}

TPinOutcome CreditAccessConfirmation(TBuiltinCall& Call, const TPinRequest& Request) {
  const QString requester =
      RequesterName(Call.Compiler, Request.RequestingAccount, Request.NameWithHolder);
  const interp::TTerminalUserSession& s = SessionOf(Call.Compiler);
  const QString asked = QStringLiteral(" (") + Request.Amount + u' ' + Request.Currency + u')';
  // A caller's own prompt replaces the default entirely, amount and currency included. The default
  // reads like "Ann wants to access your credit (500 USD)".
  const TPromptTexts texts =
      Request.Prompt.value_or(TPromptTexts{QStringLiteral(" wants to access your credit") + asked,
                                           QStringLiteral(" veut acceder a votre credit") + asked});
  const bool graphic = IsGraphicLayout(s);
  const QString tail = graphic ? Request.PinTail : QStringLiteral("4");
  // The tail is captured by reference, which holds because the screen is built and sent before
  // this function returns.
  const auto pinLines = [&tail](interp::TUssdMenu& menu, const QString& language) {
    AddPinLines(menu, language, tail);
  };
  // Only the plain layout has its text filtered; the time-out is left to the runtime layer.
  if (!ConfirmationScreen(Call, PromptFor(s.LanguageID, requester, texts), Request.Description,
                          pinLines, TContextItems::GraphicOnly, {!graphic, -1}))
    return TPinOutcome::Aborted;
  // "00" counts as going back only when the request asks for this test. The result is then
  // rewritten to "2", the choice that AddAnswerItems gives to No.
  if (Request.BackTest && Call.Result.ResultString == QLatin1StringView("00")) {
    Call.Result.ResultString = QStringLiteral("2");
    return TPinOutcome::Back;
  }
  // Entered says that input came back; the PIN is not compared here, so that remains with the
  // caller.
  return TPinOutcome::Entered;
}

bool RealSessionGate(TBuiltinCall& Call) {
  if (SessionOf(Call.Compiler).IsActiveSession != 0) return true;
  // The result's string is left as it was; only the error and the boolean report the refusal.
  Call.Result.Errors = QStringLiteral("Function \"") + Call.Name +
                       QStringLiteral("\" execute on real user session only");
  Call.Result.ResultBoolean1 = false;
  return false;
}

bool ProductionGate(TBuiltinCall& Call) {
  // Either condition is enough: a production run, or a stand-alone engine type above zero.
  if (Call.Compiler.InProduction || Call.Compiler.StandAloneEngineType > 0) return true;
  const QString text = QStringLiteral("Alerte : ") + Call.Name +
                       QStringLiteral(
                           " works only on production With real user session... "
                           "Simulation can not work due to lack of user "
                           "authorization.");
  Call.Result.Errors = text;
  // The same text also goes into the result string, so a script that prints the result shows the
  // alert.
  Call.Result.ResultString = text;
  Call.Result.ResultBoolean1 = false;
  return false;
}

}  // namespace zr::builtins
