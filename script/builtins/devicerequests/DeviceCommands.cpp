// GETBARCODE and EXEZRCMD: a barcode scan and a terminal command sent to the user's device, the
// device's answer returned untouched.
#include "script/builtins/devicerequests/DeviceRequestWork.h"
#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/frame/TerminalScreens.h"
#include "script/builtins/shared/ConsentSteps.h"
#include "script/services/UssdMenuItems.h"

namespace zr::builtins {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The scan request with the parameters as the script wrote them, an OK line and go-back; the
// terminal reads no context items on this screen.
void BarcodeScreen(TBuiltinCall& c) {
  interp::TUssdMenu& menu = ScreenMenu(c);
  const QString parameters = c.Count() > 0 ? c.Text(0) : QString();
  const QString image = c.Count() > 1 ? c.Text(1) : QString();
  menu.AddItem(QStringLiteral("BarCode Request"), parameters, {}, {}, QStringLiteral("36"), {}, {},
               {}, QStringLiteral("center"), image, {});
  menu.AddItem(kCrLf, {}, {}, {}, {}, {}, {}, {}, {}, {}, {});
  menu.AddItem(QStringLiteral("1) OK"), QStringLiteral("OK"), QStringLiteral("1"), {}, {}, {}, {},
               {}, {}, {}, {});
  menu.AddItem(kCrLf, {}, {}, {}, {}, {}, {}, {}, {}, {}, {});
  UssdGoBack(menu, false);
  if (!TerminalRequest(c, menu)) return;
  c.Result.TypeResult = QStringLiteral("STRING");
}

// A stand-alone engine with a database counts as production here.
bool CommandProduction(const TRunState& compiler) {
  return compiler.InProduction ||
         (compiler.ZRPlatform == QLatin1StringView("PF_STAND_ALONE") && compiler.DatabaseEnabled);
}

}  // namespace

void GetBarcode(TBuiltinCall& c) {
  const interp::TTerminalUserSession& s = SessionOf(c.Compiler);
  const QString simulation = QStringLiteral(
      "Alerte : GetBarcode works only on production With real user session... Simulation can not "
      "work due to lack of user authorization.");
  if (Refused(c, {{s.IsActiveSession == 0, QStringLiteral("This is not an active user session"),
                   TRefusalCopy::Text},
                  {s.GUIType == 0,
                   QStringLiteral("Alerte : GetBarcode is supported only on graphical session."),
                   TRefusalCopy::Text},
                  {!c.Compiler.InProduction, simulation, TRefusalCopy::Text}}))
    return;
  c.Result.TypeResult = QStringLiteral("STRING");
  try {
    BarcodeScreen(c);
  } catch (...) {
    LogReceived(c, QStringLiteral("GetBarcode"));
  }
}

void ExeZRCmd(TBuiltinCall& c) {
  const interp::TTerminalUserSession& s = SessionOf(c.Compiler);
  const QString production = QStringLiteral("Function works only in production");
  if (Refused(c, {{!CommandProduction(c.Compiler), production},
                  {s.IsActiveSession == 0,
                   QStringLiteral("Function works only in active user session")},
                  {s.IsSimulationSession == 1, production},
                  {s.GUIType == 0 && s.VirtualAccountID == 0,
                   QStringLiteral("Function do not works on native ussd")}}))
    return;
  // A wait that is not a number ends the call through the frame's exception form.
  const int wait = c.Count() > 2 ? ArgToInt32(c.Text(2)) : 10;
  interp::TUssdMenu& menu = ScreenMenu(c);
  AddProfileItems(c, menu);
  menu.AddItem(c.Text(0), c.Text(1), {}, {}, QStringLiteral("79"), {}, {}, {}, {}, {}, {});
  TerminalRequest(c, menu, {false, wait});
}

}  // namespace zr::builtins
