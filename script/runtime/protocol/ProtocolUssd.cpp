// The protocol object's USSD, menu-item and list helpers.
#include <algorithm>
#include <utility>

#include "core/wire/FieldLists.h"
#include "platform/http/HttpPost.h"
#include "script/interpreter/CodeModel.h"
#include "script/interpreter/ListText.h"
#include "script/interpreter/UssdMenu.h"
#include "script/runtime/protocol/ServerObjectProtocol.h"
#include "script/runtime/protocol/UssdGateway.h"
#include "script/runtime/protocol/UssdText.h"
#include "script/services/UssdMenuItems.h"

namespace zr::runtime {
namespace {

// Sends USSD messages through an HTTP gateway and offers the menu, list and variable helpers that
// scripts use beside it. A send passes three gates in order: the operator number, the service row
// for the code, and a gateway address for that row's port; the envelope is built and posted only
// after them. Most of the other methods forward to free functions, adding the object's own
// formats, menu characters or scratch list.
constexpr int kServedOperator = 36;

}  // namespace

bool TServerObjectProtocol::SendUSSD(const QString& msIsdn, const QString& senderCB,
                                     const QString& receiveCB, const QString& Msg, int ussdOpType,
                                     int OrperatorID, const QString& serviceCode) {
  if (OrperatorID != kServedOperator) return false;
  // One snapshot of the peers serves the whole send, so the service row, gateway, envelope and CA
  // file agree with each other.
  const TProtocolPeers peers = Peers();
  const TUssdService service = UssdServiceFor(serviceCode, peers);
  // The row's port is the key: code "019" gives 5656, an unknown code gives 5757. A port without
  // an entry yields an empty address and nothing is posted.
  const QString gateway = peers.UssdGateways.value(service.Port);
  if (gateway.isEmpty()) return false;
  const TUssdMessage message{msIsdn, senderCB, receiveCB, Msg, ussdOpType};
  http::HttpPostRequest request;
  request.Url = (gateway + QLatin1String(kSendUssdPath)).toUtf8();
  request.Body = UssdEnvelope(message, service, GetTimeStamp(), peers).toUtf8();
  request.ContentType = "text/xml; charset=utf-8";
  request.CaFile = peers.CaFile.toUtf8();
  // The reply body is not read; an error status fails as the transfer does.
  return http::HttpPost(request).Ok;
}

QString TServerObjectProtocol::USSDStringFilter(const QString& InputString) {
  return UssdFilterText(InputString, Formats().ThousandSeparator);
}

QString TServerObjectProtocol::USSD_GoBack(interp::TUssdMenu& UssdMenu, bool SkipGraphic) {
  return builtins::UssdGoBack(UssdMenu, SkipGraphic, USSD_GoBack_Char);
}

QString TServerObjectProtocol::USSD_NEXT(interp::TUssdMenu& UssdMenu, bool SkipGraphic) {
  const QString label = builtins::MenuLanguageLabel(UssdMenu, "Next", "Suiv");
  if (label.isEmpty()) return {};
  // With the default character and the label "Next" this gives "01.Next". SkipGraphic only keeps
  // the item out of the menu; the text is returned either way.
  const QString text = USSD_NEXT_Char + u'.' + label;
  if (!SkipGraphic) UssdMenu.AddItem(text, label, USSD_NEXT_Char, {}, {}, {}, {}, {}, {}, {}, {});
  return text;
}

QString TServerObjectProtocol::ZRGetDelimitedText(const QStringList& List,
                                                  const QString& CustomDelimiter,
                                                  const QString& QuotedChar) const {
  return interp::ZRGetDelimitedText(List, CustomDelimiter, QuotedChar);
}

QString TServerObjectProtocol::ZRGetQuotedList(const QString& List, const QString& InputDelimiter,
                                               const QString& OutputDelimiter,
                                               const QString& QuotedCharOutput) {
  // Set0 is a member used as scratch space, so its earlier content does not survive this call.
  GetIDListDyn(List, &Set0, InputDelimiter, false, false, false, 0);
  QString out;
  for (QString item : std::as_const(Set0)) {
    // Quote characters inside an item are removed, not doubled: items a and b'c with quote ' and
    // delimiter , give 'a','bc'. The loop takes each item by value, so Set0 keeps the unedited
    // text.
    if (!QuotedCharOutput.isEmpty()) item.remove(QuotedCharOutput);
    if (!out.isEmpty()) out += OutputDelimiter;
    out += QuotedCharOutput + item + QuotedCharOutput;
  }
  return out;
}

void TServerObjectProtocol::GetIDListDyn(const QString& StringList, QStringList* Liste,
                                         const QString& Separator, bool DenyEmpty, bool DenyZero,
                                         bool ApplyTrim, int Occurence) const {
  if (Liste)
    core::GetIDListDyn(StringList, *Liste, Separator, DenyEmpty, DenyZero, ApplyTrim, Occurence);
}

void TServerObjectProtocol::InitCompilerVariables(interp::TiCodeSource& iCodeSource,
                                                  int NBVariables) const {
  // The clamp must come before the cast, because a negative count would turn into a huge size_t.
  // Resizing keeps the records already there, which is why the loop then clears them.
  iCodeSource.Variables.resize(size_t(std::max(0, NBVariables)));
  for (interp::TiVariableRecord& variable : iCodeSource.Variables) {
    variable.Nom.clear();
    variable.Valeur.clear();
    variable.TypeVariable.clear();
  }
}

}  // namespace zr::runtime
