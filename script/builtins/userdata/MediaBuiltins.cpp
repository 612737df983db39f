// Media uploads from the graphical terminal: one request item and the context items; the
// terminal's answer, the uploaded media's identifiers, is the result as received.
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/CaughtException.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/frame/TerminalScreens.h"
#include "script/builtins/shared/ConsentSteps.h"
#include "script/builtins/userdata/UserDataBuiltins.h"

namespace zr::builtins {
namespace {

// Opens a bracket that each caller's signature text closes with its final "]".
const QString kCountPrefix = QStringLiteral("Invalid parameters count for function call [");

// The request item and the name its failures are logged under.
struct TMediaRequest {
  // The code that tells the terminal which upload is wanted: "63" and "93" for products, "70" for
  // applets.
  QString Input;
  // The product's identifier, or for applets all the numeric settings joined into one text.
  QString RawText;
  // The media type for products, the options for applets.
  QString Text;
  // Filled only by ProductAddMedias2, with the open type; the others leave it empty.
  QString SelectID;
  // Used only in the debug message of SendMediaRequest and not sent to the terminal.
  QString LogName;
};

// The checks in order; the messages quote the built-in's name and leave ResultString alone.
bool MediaRefused(TBuiltinCall& c, bool countFits, const QString& countSignature) {
  const interp::TTerminalUserSession& s = SessionOf(c.Compiler);
  const QString quoted = u'"' + c.Name + u'"';
  // The caller works out countFits because the rules differ: exactly two arguments, at least two,
  // or at least four. A true return must end the built-in, since its next step reads those
  // arguments without checking them.
  return Refused(
      c, {{!countFits, kCountPrefix + countSignature},
          {s.IsActiveSession == 0, QStringLiteral("This is not an active user session")},
          {s.GUIType == 0, QStringLiteral("Alerte : ") + quoted +
                               QStringLiteral(" is supported only on graphical session.")},
          {!c.Compiler.InProduction,
           QStringLiteral("Alerte : ") + quoted +
               QStringLiteral(" works only on production With real user session... Simulation "
                              "can not work due to lack of user authorization.")}});
}

// Any failure while the screen is built or sent keeps the result as it stood.
void SendMediaRequest(TBuiltinCall& c, const TMediaRequest& request) {
  try {
    interp::TUssdMenu& menu = ScreenMenu(c);
    // The request item goes in before the context items. The arguments are positional: the select
    // text is third and the input code fifth, so a field moved by one place would still compile.
    menu.AddItem(request.RawText, request.Text, request.SelectID, {}, request.Input, {}, {}, {}, {},
                 {}, {});
    AddContextItems(c, menu);
    TerminalRequest(c, menu);
  } catch (...) {
    interp::IServiceObject* service = c.Compiler.ServerObjectLight;
    // Failures are reported only in debug mode and only when a service object is set; otherwise
    // the exception ends here silently and the script sees the unchanged result.
    if (c.Compiler.DEBUG && service)
      service->WriteStationMessage(QStringLiteral("Compiler ") + request.LogName +
                                       QStringLiteral(" received : ") + CurrentException().Message,
                                   QStringLiteral("Server ipw"), QString());
  }
}

const QString kProductLog = QStringLiteral("Product Medias");

void ProductAddMedias(TBuiltinCall& c) {
  // An exact count, so a third argument is refused here, whereas ProductAddMedias2 takes it as the
  // open type.
  if (MediaRefused(c, c.Count() == 2,
                   QStringLiteral("(ProdID : String, MediaType Integer) /*Return Array of String "
                                  "(ImageID1,ImageID2,ImageID3...)*/]")))
    return;
  SendMediaRequest(c, {QStringLiteral("63"), c.Text(0), c.Text(1), {}, kProductLog});
}

void ProductAddMedias2(TBuiltinCall& c) {
  if (MediaRefused(c, c.Count() >= 2,
                   QStringLiteral("(ProdID : String, MediaType Integer, OpenType : Integer = 0) "
                                  "/*Return JSON {\"ImagesIDs\":\"\", \"ImagesNEng\":\"\"}*/]")))
    return;
  // A call with two arguments sends "0", the default its signature text announces.
  const QString openType = c.Count() > 2 ? c.Text(2) : QStringLiteral("0");
  SendMediaRequest(c, {QStringLiteral("93"), c.Text(0), c.Text(1), openType, kProductLog});
}

void AppletAddMedias(TBuiltinCall& c) {
  if (MediaRefused(c, c.Count() >= 4,
                   QStringLiteral("(MediaType, MaxCount, CanPickLive, CanPickFromStorage, "
                                  "CanPickFrontOrBack : Integer, Options : String) /*Return Array "
                                  "of String (ImageID1,ImageID2,ImageID3...)*/]")))
    return;
  // These four are covered by the count check; the fifth and sixth arguments are optional and get
  // their defaults below.
  QStringList fields{c.Text(0), c.Text(1), c.Text(2), c.Text(3)};
  // The default keeps the joined text at five fields: 1, 5, 1, 0 without a fifth argument is sent
  // as 1:::::5:::::1:::::0:::::0.
  fields << (c.Count() > 4 ? c.Text(4) : QStringLiteral("0"));
  const QString options = c.Count() > 5 ? c.Text(5) : QString();
  // Options travel in an item text of their own and not in the joined one, so separators inside
  // them cannot shift the numeric fields.
  SendMediaRequest(c, {QStringLiteral("70"),
                       fields.join(QStringLiteral(":::::")),
                       options,
                       {},
                       QStringLiteral("Applet Medias")});
}

}  // namespace

std::vector<TBuiltinRow> MediaRows() {
  using enum TCountRule;
  using enum TExceptionForm;
  // The count messages name no built-in: each body checks its own count.
  return {UntypedRow({"PRODUCTADDMEDIAS"}, AtLeast, 0, ")]", Outer, &ProductAddMedias),
          UntypedRow({"PRODUCTADDMEDIAS2"}, AtLeast, 0, ")]", Outer, &ProductAddMedias2),
          UntypedRow({"APPLETADDMEDIAS"}, AtLeast, 0, ")]", Outer, &AppletAddMedias)};
}

}  // namespace zr::builtins
