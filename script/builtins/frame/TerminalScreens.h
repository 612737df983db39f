// What terminal built-ins share to talk to the session's terminal: the one-screen menu, the
// context items that end a graphic screen, the terminal request, the access confirmation screen
// and the gates put in front of them.
#pragma once

#include <QString>
#include <optional>

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::interp {
class TUssdMenu;
struct TTerminalUserSession;
}  // namespace zr::interp

namespace zr::builtins {

// Graphic when the session's terminal type or virtual account is not 0.
bool IsGraphicLayout(const interp::TTerminalUserSession& Session);

// The caller profile the terminal reads: account, user, then the fixed protocol fields.
QString CallerProfile(const interp::TTerminalUserSession& Session);

// The holder of the script's owner account when no application runs, else the application
// folder's name; "" without a row. Values are bound; database errors pass to the caller.
QString RequesterName(TRunState& Compiler);
// The same for Account (as the script wrote it); in an application with WithHolder, the
// folder's name + " - (" + the account's holder + ")".
QString RequesterName(TRunState& Compiler, const QString& Account, bool WithHolder);

// A new screen in the call's scratch slot (freed by the frame's end) with the session's
// language, virtual account and terminal type.
interp::TUssdMenu& ScreenMenu(TBuiltinCall& Call);

// Items "14" (caller profile) and "19" (application).
void AddProfileItems(TBuiltinCall& Call, interp::TUssdMenu& Menu);
// Item "48" with the value of the main code's first variable EXTERNALRETURNEDVALUE; none without.
void AddReturnedValueItem(TBuiltinCall& Call, interp::TUssdMenu& Menu);
// The profile items, then the returned-value item; screens that place their own items between
// them or in another order call the two parts.
void AddContextItems(TBuiltinCall& Call, interp::TUssdMenu& Menu);

// How a screen is sent: a text layout through the USSD filter; the wait in seconds, by default
// the layer's terminal time-out.
struct TRequestOptions {
  bool FilterText = false;
  int TimeOut = -1;
};

// Renders the screen into Menu.Text, sends it and waits for the answer, which lands in the call's
// ResultString. False when the run was aborted and the built-in must return the input's result
// as it is.
bool TerminalRequest(TBuiltinCall& Call, interp::TUssdMenu& Menu,
                     const TRequestOptions& Options = {});

// The built-in's fixed prompt text after the requester's name, per session language; Other is
// the whole prompt of any other language.
struct TPromptTexts {
  QString English;
  QString French;
  QString Other = {};
};

enum class TContextItems { GraphicOnly, Always };

// Asks the user's consent on the confirmation screen (built in the scratch slot, which keeps it
// for a follow-up screen); the answer in ResultString. Returns as TerminalRequest does.
bool AccessConfirmation(TBuiltinCall& Call, const TPromptTexts& Prompt,
                        TContextItems Items = TContextItems::GraphicOnly,
                        const TRequestOptions& Options = {});

// The PIN form of the confirmation screen: who asks for how much of the user's credit.
struct TPinRequest {
  QString RequestingAccount;  // as the script wrote it
  bool NameWithHolder = false;
  QString Amount;  // shown as the script wrote them
  QString Currency;
  QString Description;                      // one more line when not empty
  QString PinTail = QStringLiteral("4");    // the field's last option on graphic layouts
  bool BackTest = true;                     // false: the go-back code counts as an entered PIN
  std::optional<TPromptTexts> Prompt = {};  // in place of the request line when given
};

enum class TPinOutcome { Entered, Back, Aborted };

// Asks for the PIN on the confirmation screen (in the scratch slot). Entered leaves the text in
// ResultString; Back sets it to "2"; Aborted leaves the input's result as it is.
TPinOutcome CreditAccessConfirmation(TBuiltinCall& Call, const TPinRequest& Request);

// The gates: false after failing the call with the gate's text.
bool RealSessionGate(TBuiltinCall& Call);
bool ProductionGate(TBuiltinCall& Call);

}  // namespace zr::builtins
