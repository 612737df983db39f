// SENDZRS and SENDZRSROOT (billed in-platform messages) and SENDZRSP2P and SENDZRSP2P2
// (messenger rows for the head office's scripts).
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/IntegerText.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/sms/SmsBuiltins.h"
#include "script/builtins/sms/SmsRequests.h"
#include "script/services/AccountServices.h"

namespace zr::builtins {
namespace {

// Places in-platform messages by one of two routes. Outside production a built-in joins its
// arguments into one "&" text and leaves the sending to PostSmsRequest; in production it writes
// the message itself through the account services. SendZrs and SendZrsRoot share SendZrsOn and
// differ in the first request field and in the service method called. The two P2P built-ins first
// pass SystemAccountOnly, then fill a TP2P and end in WriteP2P. The outcome is left in c.Result,
// with a text that starts with 1 or 0.
const QString kZero = QStringLiteral("0");

IAccountServices& Services(TBuiltinCall& c) {
  return AccountServicesOf(c.Compiler.ServerObjectLight);
}

QString OrZero(const QString& text) {
  return text.isEmpty() ? kZero : text;
}

struct TZrs {
  int Flag = 0;
  QString ImageID, ThirdParty, Text;
};

// Reads the arguments once for both routes. The request has seven fixed fields, and ThirdPartyOf
// depends on that layout: recipient "5" and text "Hi" with no options give "5&Hi&&0&1&&0:0". A
// flag text that is no integer raises here, before anything is posted or written.
TZrs ZrsOf(const TBuiltinCall& c, const QString& recipient) {
  TZrs z;
  z.Flag = c.Count() >= 3 ? SmsOptionFlag(c.Text(2)) : 0;
  z.ImageID = OptionalText(c, 3);
  z.ThirdParty = OptionalText(c, 4, QStringLiteral("0:0"));
  z.Text = SmsRequestText({recipient, c.Text(1), QString(), QString::number(z.Flag),
                           QStringLiteral("1"), z.ImageID, z.ThirdParty});
  return z;
}

// ThirdPartyID and ThirdPartyIDType from the request's seventh field; a piece that is missing or
// no integer stops the reading, the rest stays 0.
void ThirdPartyOf(const QString& text, int& id, int& type) {
  // The split keeps empty fields, which the count relies on: the third field is always empty and
  // the image is often empty too. With "5&Hi&&0&1&&12:3" the seventh field is "12:3", so id
  // becomes 12 and type 3.
  const QStringList fields = text.split(u'&');
  if (fields.size() < 7) return;
  const QStringList pieces = fields.at(6).split(u':');
  if (pieces.isEmpty() || !TryStrToInt32(pieces.at(0), id)) return;
  if (pieces.size() >= 2) TryStrToInt32(pieces.at(1), type);
}

// The field in firstField goes into the request text only; the production branch reads the
// recipient from argument 0 again.
void SendZrsOn(TBuiltinCall& c, const QString& firstField, bool root) {
  const TZrs z = ZrsOf(c, firstField);
  if (!c.Compiler.InProduction) return PostSmsRequest(c, "SMS", z.Text);
  c.Result.TypeResult = QStringLiteral("STRING");
  // Flag 12 asks for the account's own option, so a matching row must exist. With flag 0 the test
  // stops at its first half and no option query runs.
  if (z.Flag == 12 && !HasZrsOption(c)) {
    c.Result.ResultString = QStringLiteral(
        "0, No zrs option available for this account apart from paid zrs. remove last function "
        "parameter for paid zrs.");
    c.Result.Errors = c.Result.ResultString;
    return;
  }
  int id = 0, type = 0;
  ThirdPartyOf(z.Text, id, type);
  const qint64 owner = SessionOf(c.Compiler).OwnerAccountID;
  bool written = false;
  if (root) {
    // An empty recipient or "0" names nobody: the list has no first piece.
    const QString recipient = c.Text(0);
    CheckListIndex(0, recipient.isEmpty() || recipient == kZero ? 0 : 1);
    // Just the part before the first colon is passed on, so "77:88" is written for recipient "77".
    written = Services(c).WriteZRSPaidRoot(owner, recipient.section(u':', 0, 0), c.Text(1), z.Flag,
                                           z.ImageID, id, type);
  } else {
    written = Services(c).WriteZRSPaid(owner, c.Text(0), c.Text(1), z.Flag, z.ImageID, id, type);
  }
  c.Result.ResultBoolean = written;
  c.Result.ResultString =
      written ? QStringLiteral("1 Zrs Placed.") : QStringLiteral("0 Zrs Placed.");
}

// Fills in the whole refusal itself, so a caller has nothing to do but return when this is false.
bool SystemAccountOnly(TBuiltinCall& c) {
  if (SessionOf(c.Compiler).OwnerAccountID == kPlatformAccountID) return true;
  c.Result.Errors = QStringLiteral(
      "Your Business Account not permited to use this function. This is a system function");
  c.Result.ResultString = c.Result.Errors;
  c.Result.ResultBoolean1 = false;
  return false;
}

// The messenger row's values; ThirdParty pieces, AdsID and the rest as the built-in reads them.
struct TP2P {
  QString From, To, Body, ImageID, ThirdPartyID, ThirdPartyIDType, AdsID, GroupID, SystemMsg;
  // The "0" start value matters for SendZrsP2P, which never sets this field: WriteP2P converts it
  // to a number in either case.
  QString AutoDestroy, ItemSharedLinkID = kZero;
};

void WriteP2P(TBuiltinCall& c, const TP2P& m, const char* done, const char* failed) {
  // The conversions to numbers happen here, so the posted route sends the same fields as plain
  // text without converting them.
  const bool written = Services(c).WriteZRS(0, 0, StrToInt64(m.From), StrToInt64(m.To), m.Body,
                                            m.ImageID, m.ThirdPartyID, m.ThirdPartyIDType,
                                            StrToInt64(m.GroupID), m.AdsID, StrToInt32(m.SystemMsg),
                                            m.AutoDestroy, qint32(StrToInt64(m.ItemSharedLinkID)));
  c.Result.TypeResult = QStringLiteral("STRING");
  c.Result.ResultBoolean = written;
  c.Result.ResultString = QString::fromLatin1(written ? done : failed);
}

}  // namespace

void SendZrs(TBuiltinCall& c) {
  SendZrsOn(c, c.Text(0), false);
}

void SendZrsRoot(TBuiltinCall& c) {
  // The request names the recipient twice, so "5" is posted as "5:5".
  SendZrsOn(c, c.Text(0) + u':' + c.Text(0), true);
}

void SendZrsP2P(TBuiltinCall& c) {
  if (!SystemAccountOnly(c)) return;
  TP2P m;
  m.From = OrZero(c.Text(0));
  m.To = OrZero(c.Text(1));
  m.Body = c.Text(2);
  m.ImageID = c.Text(3);
  m.GroupID = OrZero(c.Text(5));
  m.SystemMsg = OrZero(OptionalText(c, 6));
  if (!c.Compiler.InProduction)
    return PostSmsRequest(
        c, "P2PSMS",
        SmsRequestText({m.From, m.To, m.Body, m.ImageID, c.Text(4), m.GroupID, m.SystemMsg}));
  // Argument 4 is posted whole but written in pieces. A piece beyond the end reads as empty and
  // then becomes "0": "9" gives 9, 0, 0 and "9::4" gives 9, 0, 4.
  const QStringList pieces = c.Text(4).split(u':');
  m.ThirdPartyID = OrZero(pieces.value(0));
  m.ThirdPartyIDType = OrZero(pieces.value(1));
  m.AdsID = OrZero(pieces.value(2));
  WriteP2P(c, m, "1 P2P Zrs Placed.", "0 P2P Zrs Placed.");
}

// Takes the third-party ID, its type and the AdsID as separate arguments, which moves GroupID from
// index 5 to 7 and SystemMsg from 6 to 8 compared with SendZrsP2P. Both post under the word
// "P2PSMS", this one with eleven fields instead of seven.
void SendZrsP2P2(TBuiltinCall& c) {
  if (!SystemAccountOnly(c)) return;
  TP2P m;
  m.From = OrZero(c.Text(0));
  m.To = OrZero(c.Text(1));
  m.Body = c.Text(2);
  m.ImageID = c.Text(3);
  m.ThirdPartyID = c.Text(4);
  m.ThirdPartyIDType = OrZero(c.Text(5));
  m.AdsID = c.Text(6);
  m.GroupID = c.Text(7);
  m.SystemMsg = OrZero(OptionalText(c, 8));
  m.AutoDestroy = OptionalText(c, 9);
  m.ItemSharedLinkID = OptionalText(c, 10, kZero);
  if (!c.Compiler.InProduction)
    return PostSmsRequest(
        c, "P2PSMS",
        SmsRequestText({m.From, m.To, m.Body, m.ImageID, m.ThirdPartyID, m.ThirdPartyIDType,
                        m.AdsID, m.GroupID, m.SystemMsg, m.AutoDestroy, m.ItemSharedLinkID}));
  WriteP2P(c, m, "1 P2P Zrs Placed Successfull.", "0 P2P Zrs Placed Failed.");
}

}  // namespace zr::builtins
