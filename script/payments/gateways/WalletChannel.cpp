// The wallet channel: one resolution of the identifiers for the pay request and the status check.
#include "script/payments/gateways/WalletChannel.h"

#include "script/payments/gateways/GatewayReplies.h"
#include "script/payments/query/PaymentQuery.h"
#include "script/runtime/service/ServerObjectLight.h"

namespace zr::payments {
namespace {

// Resolves the wallet identifiers of a receiving account and uses them to obtain an access token
// and build the call headers. FindWalletChannel reads the membership row and, where that row
// points to a shared identifier row, replaces the identifiers with the shared ones. The channel it
// returns then feeds WalletAccessToken, whose token goes with the same channel into
// WalletHeaderLines. Callers must test Refusal first, since a refused lookup can still hold
// identifiers.
void TakeIdentifiers(interp::TZRSADOQuery& Row, TWalletChannel& Channel) {
  Channel.ChannelMsisdn = Row.FieldByName(QStringLiteral("IdentifierID"));
  Channel.Credentials = Row.FieldByName(QStringLiteral("IdentifierID2"));
  Channel.AuthToken = Row.FieldByName(QStringLiteral("IdentifierID3"));
  Channel.Pin = Row.FieldByName(QStringLiteral("IdentifierID4"));
}

// The shared identifier row replaces the member's own when it exists once and is enabled.
bool TakeSharedIdentifiers(runtime::TServerObjectLight& Object, qint64 SharedID,
                           TWalletChannel& Channel) {
  TPaymentQuery shared(Object);
  shared.Open({QStringLiteral("SELECT NEng, Disabled, IdentifierID, IdentifierID2, IdentifierID3, "
                              "IdentifierID4"),
               QStringLiteral("FROM zrfinancialoperatorsmembers_globals_identifiers"),
               QStringLiteral("WHERE NEng=:NEng"), QStringLiteral("LIMIT 1")},
              {{"NEng", QString::number(SharedID)}});
  // Any non-zero Disabled value rules out a shared row, whereas the membership row is refused only
  // for exactly 1.
  if (shared.Rows().GetRecordCount() != 1 ||
      shared.Rows().FieldByNameInt64(QStringLiteral("Disabled")) != 0)
    return false;
  // All four values change together, so credentials from one row are never combined with the token
  // or PIN of another. MemberNEng keeps pointing to the membership row.
  TakeIdentifiers(shared.Rows(), Channel);
  return true;
}

}  // namespace

TChannelLookup FindWalletChannel(runtime::TServerObjectLight& Object, qint64 ReceiverAccountID) {
  TChannelLookup lookup;
  TPaymentQuery member(Object);
  member.Open({QStringLiteral("SELECT NEng, IdentifierID, IdentifierID2, IdentifierID3, "
                              "IdentifierID4, ExtIdenfiersID, Disabled"),
               QStringLiteral("FROM zrfinancialoperatorsmembers"),
               QStringLiteral("WHERE AccountID=:AccountID AND OperatorID=\"37\""),
               QStringLiteral("LIMIT 1")},
              {{"AccountID", QString::number(ReceiverAccountID)}});
  if (member.Empty()) {
    lookup.Refusal = TChannelRefusal::NoMembership;
    return lookup;
  }
  interp::TZRSADOQuery& row = member.Rows();
  if (row.FieldByNameInt64(QStringLiteral("Disabled")) == 1) {
    lookup.Refusal = TChannelRefusal::Disabled;
    return lookup;
  }
  lookup.Channel.MemberNEng = row.FieldByNameInt64(QStringLiteral("NEng"));
  TakeIdentifiers(row, lookup.Channel);
  const qint64 shared = row.FieldByNameInt64(QStringLiteral("ExtIdenfiersID"));
  // A shared ID takes precedence even when the member has credentials. With credentials and shared
  // 0 the member's own are used; with shared 5 row 5 must be usable, and there is no fallback to
  // the member's own; with neither the channel is refused.
  const bool own = !lookup.Channel.Credentials.isEmpty() && shared <= 0;
  if (!own && (shared <= 0 || !TakeSharedIdentifiers(Object, shared, lookup.Channel)))
    lookup.Refusal = TChannelRefusal::NoIdentifiers;
  // Catches a shared row that exists and is enabled but has empty credentials.
  if (lookup.Channel.Credentials.isEmpty()) lookup.Refusal = TChannelRefusal::NoIdentifiers;
  return lookup;
}

std::optional<QString> WalletAccessToken(const TWalletChannel& Channel, const QString& ApiUrl,
                                         int ReadTimeOutMs, TGatewayAnswer& Answer) {
  TGatewayCall call;
  call.Url = ApiUrl + QLatin1String("/token");
  call.HttpsOnly = true;
  call.ReadTimeOutMs = ReadTimeOutMs;
  call.Body = "grant_type=client_credentials";
  // The stored value is sent unchanged after "Basic", so it must already be in the Base64 form
  // that HTTP Basic authentication requires.
  call.HeaderLines = {"Authorization: Basic " + Channel.Credentials.toUtf8(),
                      "Content-Type: application/x-www-form-urlencoded"};
  // Answer is filled on both outcomes, which lets the caller tell a failed exchange from a reply
  // without a token.
  Answer = GatewayExchange(call);
  if (Answer.Failed()) return std::nullopt;
  return ReplyMember(Answer.Text, QStringLiteral("access_token"));
}

QList<QByteArray> WalletHeaderLines(const QString& Token, const TWalletChannel& Channel) {
  return {"Authorization:Bearer " + Token.toUtf8(), "Content-Type: application/json",
          "accept: application/json", "User-Agent: User-Agent",
          "X-AUTH-TOKEN:" + Channel.AuthToken.toUtf8()};
}

}  // namespace zr::payments
