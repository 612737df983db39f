// SENDSMS and the retired SENDSMSFROMUSERCREDIT, and the family's table of rows.
#include "script/builtins/sms/SmsBuiltins.h"

#include "platform/codec/AnsiCodec.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/IntegerText.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/sms/SmsRequests.h"
#include "script/services/AccountServices.h"

namespace zr::builtins {
namespace {

// Takes SENDSMS from its arguments to a queued message, refuses the retired built-in and registers
// the whole family. SendSms checks the number and then the black list. Outside production it posts
// a request to the platform; in production WriteSms checks the account's option where one is asked
// for and hands the message to the account services. Failed checks put their text into the result
// and end the call before anything is queued.
void Fail(TBuiltinCall& c, const QString& text) {
  c.Result.Errors = text;
  c.Result.ResultString = text;
  c.Result.ResultBoolean1 = false;
}

// Without a runtime layer there is no list to consult, and no number counts as listed.
bool BlackListed(const TBuiltinCall& c, const QString& recipient) {
  const interp::IRuntimeLayer* layer = c.Compiler.Host().RuntimeLayer;
  return layer && layer->BlackListedSMSNumbers().contains(recipient);
}

// The first 11 characters of the header in the system code page.
QString SenderHeader(const QString& header) {
  // The cut falls on the encoded bytes, before decoding: "MYSHOP ONLINE" becomes "MYSHOP ONLI".
  return codec::AnsiToUnicode(codec::UnicodeToAnsi(header).left(11));
}

void WriteSms(TBuiltinCall& c, const QString& recipient, const QString& header, int flag) {
  // Flag 12 comes from SmsOptionFlag when the script asks to draw on an option. The look-up must
  // precede WriteSMS, so that an account without one queues nothing.
  if (flag == 12 && !HasSmsOption(c)) {
    c.Result.ResultString = QStringLiteral(
        "0, No sms option available for this account apart from paid sms. remove last function "
        "parameter for paid sms.");
    c.Result.Errors = c.Result.ResultString;
    return;
  }
  const qint64 owner = SessionOf(c.Compiler).OwnerAccountID;
  const bool written = AccountServicesOf(c.Compiler.ServerObjectLight)
                           .WriteSMS(owner, recipient, c.Text(1), header, 1, flag, 0, 0);
  c.Result.ResultBoolean = written;
  c.Result.ResultString =
      written ? QStringLiteral("1 sms inserted.") : QStringLiteral("0 Row inserted.");
}

void SendSms(TBuiltinCall& c) {
  const QString recipient = c.Text(0);
  qint64 number = 0;
  // The parse serves as a check: the text as given, not the parsed number, is what gets passed on.
  if (recipient.isEmpty() || !TryStrToInt64(recipient, number))
    return Fail(c, QStringLiteral("Invalid Phone Number"));
  c.Result.TypeResult = QStringLiteral("STRING");
  // Nothing is written or posted for a listed number, though the script is told that the message
  // is pending.
  if (BlackListed(c, recipient)) {
    c.Result.ResultString = QStringLiteral("1 sms pending.");
    return;
  }
  const QString header = SenderHeader(c.Text(2));
  // The fourth argument is optional; with three the flag is 0, and WriteSms skips the option
  // look-up.
  const int flag = c.Count() == 4 ? SmsOptionFlag(c.Text(3)) : 0;
  if (!c.Compiler.InProduction)
    return PostSmsRequest(
        c, "SMS",
        SmsRequestText({recipient, c.Text(1), header, QString::number(flag), QStringLiteral("0")}));
  WriteSms(c, recipient, header, flag);
}

void SendSmsFromUserCredit(TBuiltinCall& c) {
  Fail(c, QStringLiteral("Deprecated (Obsolete) function call [") + c.Name +
              QStringLiteral("(String(Phone number), String(SMS Body), String(SMS Header))]"));
}

// Counts are minimums, so a handler may read that many arguments unchecked; SENDSMS asks for 3
// because SendSms reads Text(0) to Text(2). CountExtra is set afterwards, as it is not among
// UntypedRow's arguments here.
TBuiltinRow Row(const char* name, int atLeast, const char* signature, TRowWork work) {
  TBuiltinRow row = UntypedRow({QString::fromLatin1(name)}, TCountRule::AtLeast, atLeast,
                               QString::fromLatin1(signature), TExceptionForm::Outer, work);
  row.CountExtra = TCountExtra::CopyMessage;
  return row;
}

}  // namespace

void RegisterSmsBuiltins(interp::TBuiltinRegistry& Registry) {
  RegisterRows(
      Registry,
      {
          Row("SENDSMS", 3, "(Phonenumber : String, String(SMS Body), String(SMS Header))]",
              &SendSms),
          Row("SENDZRS", 2,
              "(Phonenumber : String, SMSBody, SkipBilling : Integer; ImageID : String; "
              "ThirdParty: String (ThirdPartyID:ThirdPartyIDType))]",
              &SendZrs),
          Row("SENDZRSROOT", 2,
              "(UserIDTo : String, SMSBody, SkipBilling : Integer; ImageID : String; "
              "ThirdParty: String (ThirdPartyID:ThirdPartyIDType))]",
              &SendZrsRoot),
          Row("SENDZRSP2P", 6,
              "(FromUserID, ToUserID, Body : String; ImageID : String; ThirdParty: String "
              "(ThirdPartyID:ThirdPartyIDType:AdsID), GroupID : String, SystemMsg : String)]",
              &SendZrsP2P),
          Row("SENDZRSP2P2", 8,
              "(FromUserID, ToUserID, Body, ImageID, ThirdPartyID, ThirdPartyIDType, AdsID, "
              "GroupID, SystemMsg, AutoDestroyDateTime, ItemSharedLinkID : String)]",
              &SendZrsP2P2),
          // Retired: any count answers that it is obsolete.
          Row("SENDSMSFROMUSERCREDIT", 0, "", &SendSmsFromUserCredit),
      });
}

}  // namespace zr::builtins
