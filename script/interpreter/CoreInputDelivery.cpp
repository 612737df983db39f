// The first prompt of a run, sent to the terminal as the answer to the request that started the
// run: cut for a native handset, then written by the session's API type.
#include "script/interpreter/Compiler.h"
#include "script/interpreter/JsonText.h"
#include "script/interpreter/RuntimeServices.h"
#include "script/interpreter/TerminalUserSession.h"
#include "script/interpreter/UssdMenu.h"

namespace zr::interp {
namespace {

// Turns one prompt text into a reply on the channel its session uses. SendFirstPrompt shortens the
// text where the session asks for it and hands it to DeliverPrompt, which chooses the connection
// objects, write type and text form by APIType. A std::exception on the way is logged and goes no
// further, so TerminalInput carries on as if the prompt had gone out.
const QString kCRLF = QStringLiteral("\r\n");

// The inner objects are built first as finished JSON text and then placed in the outer one with
// the third field set, the same mark that the bare literal true carries.
QString OperatorReply(const QString& prompt, const TTerminalUserSession& s, IServiceProtocol& p,
                      const QString& link) {
  const QString data = JsonObjectText({{QStringLiteral("inboundResponse"), prompt},
                                       {QStringLiteral("userInputRequired"), "true", true},
                                       {QStringLiteral("messageType"), QStringLiteral("1")},
                                       {QStringLiteral("serviceCode"), s.serviceCode},
                                       {QStringLiteral("msisdn"), s.msIsdn},
                                       {QStringLiteral("sessionId"), s.SessionID}});
  const QString self = JsonObjectText({{QStringLiteral("href"), link}});
  return JsonObjectText(
      {{QStringLiteral("statusCode"), QStringLiteral("0000")},
       {QStringLiteral("statusMessage"), QStringLiteral("Successfull")},
       {QStringLiteral("transactionId"), p.CreateGuidZR2()},
       {QStringLiteral("data"), data, true},
       {QStringLiteral("_link"), JsonObjectText({{QStringLiteral("self"), self, true}}), true}});
}

}  // namespace

void TiCompiler::SendFirstPrompt(const QString& prompt) {
  try {
    const TTerminalUserSession& s = ServerObjectLight->TerminalUserSession();
    QString text = prompt;
    if (s.GUIType == 0) {
      // The menu is a throw-away object, made only because USSD_NEXT needs one to work on.
      TUssdMenu scratch(s.LanguageID, s.VirtualAccountID, s.GUIType);
      if (s.TruncateMenus && text.size() > s.MaxChar) {
        const QString next = ServerObjectLight->Protocol().USSD_NEXT(scratch, true);
        // Room is kept for the "next" line plus 20 characters. With a MaxChar of 160 and a
        // 10-character line, 130 characters stay, and the line break brings the total to 142. The
        // floor of 0 matters because QString::left returns the whole string for a negative length.
        const qsizetype keep = std::max<qsizetype>(0, s.MaxChar - next.size() - 20);
        text = text.left(keep) + kCRLF + next;
      }
    }
    DeliverPrompt(text);
  } catch (const std::exception& e) {
    const QString message =
        QStringLiteral("Compiler Input error 1 :") + QString::fromUtf8(e.what());
    if (DEBUG) ServerObjectLight->WriteStationMessageSec(message, kServerIpw, QString());
    InputLog(QStringLiteral("Compiler Input error 1"), message);
  }
}

// An APIType without a case of its own sends nothing and raises no error.
void TiCompiler::DeliverPrompt(const QString& prompt) {
  IServiceObject& so = *ServerObjectLight;
  const TTerminalUserSession& s = so.TerminalUserSession();
  const auto write = [&](IHostObject* sender, IHostObject* param, int type, const QString& data,
                         IHostObject* response, const QStringList& headers) {
    so.WriteHttpConnection(sender, param, type, data, response, headers, nullptr, 200, QString());
  };
  // Used by types 3 and 6, whose write type depends on the connection; the other HTTP cases have a
  // fixed one.
  const int byKind = so.IsDataConnection(s.HttpConnection) ? 1 : 2;
  // Types 1, 2 and 4 expect this prefix in front of the prompt, while the remaining ones send the
  // text without it.
  const QString ok = QStringLiteral("OK,") + prompt;
  switch (s.APIType) {
    case 0:
      so.Protocol().SendUSSD(s.msIsdn, s.receiveCB, s.SessionID, prompt, 1, 36, s.serviceCode);
      break;
    case 1:
      write(s.HttpConnection, nullptr, 1, ok, nullptr, {});
      break;
    case 2:
      write(s.HttpConnection, s.HttpConnection1, 2, ok, nullptr, {});
      break;
    case 3: {
      QString text = prompt;
      // Only full CR LF pairs are replaced, so "Menu\r\n1" goes out as "Menu~1" while a lone line
      // feed stays.
      text.replace(kCRLF, QStringLiteral("~"));
      write(s.HttpConnection, s.HttpConnection1, byKind, text, nullptr, {});
      break;
    }
    case 4:
      // No sender is passed here; the reply goes out through the session's response object
      // instead.
      write(nullptr, s.HttpConnection1, 4, ok, s.AResponseInfo, {});
      break;
    case 5: {
      // The writer escapes CR LF as \r\n, quotes and backslashes as JSON requires.
      const QString link = host_.RuntimeLayer ? host_.RuntimeLayer->OperatorUssdLink() : QString();
      write(s.HttpConnection, nullptr, 1, OperatorReply(prompt, s, so.Protocol(), link), nullptr,
            {});
      break;
    }
    case 6: {
      // The flow and charge headers are fixed, but cpRefId gets a newly created identifier for
      // each reply.
      const QStringList headers = {QStringLiteral("Content-Type:text/html;charset=UTF-8"),
                                   QStringLiteral("Freeflow:FC"), QStringLiteral("charge:N"),
                                   QStringLiteral("amount:0"),
                                   QStringLiteral("cpRefId:") + so.Protocol().CreateGuidZR2()};
      write(s.HttpConnection, s.HttpConnection1, byKind, prompt, nullptr, headers);
      break;
    }
    default:
      break;
  }
}

}  // namespace zr::interp
