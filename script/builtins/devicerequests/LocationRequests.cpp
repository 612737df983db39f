// GETUSERGEOLOCATION2 and GEOLOCATIONPICKER: the gates, the consent screen naming who asks, then
// on consent one request item whose answer is returned untouched.
#include "script/builtins/devicerequests/DeviceRequestWork.h"
#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/frame/TerminalScreens.h"
#include "script/builtins/shared/ConsentSteps.h"

namespace zr::builtins {
namespace {

// Asks the terminal for a location, but only after the user agrees. Both calls run the same steps
// in a fixed order: Refused checks the session, AccessConfirmation shows the prompt, Consented
// judges the answer, and ShareRequest sends the request. The consent answer travels in
// c.Result.ResultString, so nothing may overwrite that field between the prompt and Consented.
const QString kSimulation = QStringLiteral(
    " works only on production With real user session... Simulation can not work due to lack of "
    "user authorization.");
const QString kPickerSignature = QStringLiteral("(Header : String, PointsCount : Integer)]");

const TPromptTexts kLocationPrompt{QStringLiteral(" wants to access your current location"),
                                   QStringLiteral(" veut acceder a votre lieu")};

// Consent is an answer beginning with "1"; the refusal texts keep ResultBoolean1 as it was.
bool Consented(TBuiltinCall& c) {
  // Set before the test, so that the path that skips the prompt also has its type.
  c.Result.TypeResult = QStringLiteral("STRING");
  if (c.Result.ResultString.startsWith(u'1')) return true;
  c.Result.ResultString = QStringLiteral("0, Access Denied.");
  return false;
}

// Only the head office's own sessions may skip the consent screen.
qint32 SkipConsent(TBuiltinCall& c) {
  // For other owners the second argument is ignored and the consent screen is shown; with fewer
  // than two arguments it is shown to everyone.
  if (c.Count() < 2 || SessionOf(c.Compiler).OwnerAccountID != kPlatformAccountID) return 0;
  return ArgToInt32(c.Text(1));
}

}  // namespace

void UserGeoLocation2(TBuiltinCall& c) {
  const interp::TTerminalUserSession& s = SessionOf(c.Compiler);
  if (Refused(c,
              {{s.IsActiveSession == 0, QStringLiteral("This is not an active user session"),
                TRefusalCopy::ZeroComma},
               {s.GUIType == 0,
                QStringLiteral("Alerte : GetUserLocation is supported only on graphical session."),
                TRefusalCopy::ZeroComma},
               {!c.Compiler.InProduction, QStringLiteral("Alerte : GetUserLocation") + kSimulation,
                TRefusalCopy::ZeroComma}}))
    return;
  if (SkipConsent(c) != 0) {
    // Stands in for the user's "1", so the skipped prompt passes through the same Consented test
    // as a real answer.
    c.Result.ResultString = QStringLiteral("1");
  } else {
    c.Result.TypeResult = QStringLiteral("STRING");
    if (!AccessConfirmation(c, kLocationPrompt)) return;
  }
  if (!Consented(c)) return;
  // The row accepts a call without arguments, so a missing first argument becomes an empty text.
  const QString json = c.Count() > 0 ? c.Text(0) : QString();
  ShareRequest(c, {json, QStringLiteral("1"), QStringLiteral("82"), {}},
               QStringLiteral("User Location"));
}

void GeoLocationPicker(TBuiltinCall& c) {
  const QString& name = c.Name;
  const interp::TTerminalUserSession& s = SessionOf(c.Compiler);
  // The whole list is built before Refused runs, so both Args are read even if the first condition
  // already holds; the row's exact count of two makes that possible. Argument types come ahead of
  // the session conditions.
  if (Refused(c, {{c.Args[0].TypeVariable.text() != u"STRING",
                   QStringLiteral("Invalid Date parameters type for function call [") + name +
                       kPickerSignature,
                   TRefusalCopy::Text},
                  {c.Args[1].TypeVariable.text() != u"INTEGER",
                   QStringLiteral("Invalid Increment parameters type for function call [") + name +
                       kPickerSignature,
                   TRefusalCopy::Text},
                  {s.GUIType == 0, QStringLiteral("Alerte : ") + name +
                                       QStringLiteral(" is supported only on graphical session.")},
                  {!c.Compiler.InProduction, QStringLiteral("Alerte : ") + name + kSimulation}}))
    return;
  c.Result.TypeResult = QStringLiteral("STRING");
  // The order matters: Consented reads the answer that AccessConfirmation obtained, and is skipped
  // when that call returns false. Either way the result set so far is the script's answer.
  if (!AccessConfirmation(c, kLocationPrompt) || !Consented(c)) return;
  ShareRequest(c, {c.Text(0), c.Text(1), QStringLiteral("24"), {}},
               QStringLiteral("GeoLocationPicker"));
}

}  // namespace zr::builtins
