// The payment gateways' reply readers and body encoders on any text. Readers agree with each
// other on what a reply holds; an encoded value never opens a field, member or element of its
// own and reads back whole; a redacted secret is gone from the logged text.
#include <QUrl>

#include "fuzz/FuzzSupport.h"
#include "platform/json/JsonReader.h"
#include "script/builtins/extpayments/PaymentReplies.h"
#include "script/payments/gateways/GatewayBodies.h"
#include "script/payments/gateways/GatewayReplies.h"

using namespace zr::payments;

namespace {

void CheckReaders(const QString& reply) {
  const std::optional<TWalletStatus> status = ReadWalletStatus(reply);
  if (status) {
    ZR_FUZZ_CHECK(ReplyInnerMember(reply, QStringLiteral("data"), QStringLiteral("txnid")) ==
                  status->TxnID);
    ZR_FUZZ_CHECK(ReplyMember(reply, QStringLiteral("data")).has_value());
  }
  const TInitReply init = ReadInitReply(reply);
  if (init.PayToken) ZR_FUZZ_CHECK(ReplyMember(reply, QStringLiteral("data")).has_value());
  const TSettlementReply settlement = ReadSettlementReply(reply);
  if (settlement.ResultString || settlement.ResultBoolean)
    ZR_FUZZ_CHECK(zr::json::ReadJson(reply).Value.has_value());
  const TStatusAnswer answer = ReadStatusAnswer(reply);
  if (!answer.Status.isEmpty()) ZR_FUZZ_CHECK(reply.contains(QStringLiteral("<status>")));
  const TSubscriptionAnswer sub = ReadSubscriptionAnswer(reply);
  if (!sub.Result.isEmpty()) ZR_FUZZ_CHECK(reply.contains(QStringLiteral("<result>")));
}

void CheckEncoders(const QString& value) {
  const QByteArray form = FormBody({{"a", value}, {"serviceKey", value}});
  const QList<QByteArray> fields = form.split('&');
  ZR_FUZZ_CHECK(fields.size() == 2);
  const QByteArray encoded = fields.at(0).mid(2);
  ZR_FUZZ_CHECK(QUrl::fromPercentEncoding(QByteArray(encoded).replace('+', ' ')) == value);
  const QString logged = RedactedForm(QString::fromUtf8(form), QStringLiteral("serviceKey"));
  ZR_FUZZ_CHECK(logged.endsWith(QStringLiteral("&serviceKey=***")));
  const QByteArray json = JsonStringsBody({{"pin", value}, {"b", value}});
  const zr::json::TJsonReadResult read = zr::json::ReadJson(QString::fromUtf8(json));
  ZR_FUZZ_CHECK(read.Value && read.Value->Members.size() == 2);
  ZR_FUZZ_CHECK(read.Value->Members.at(1).Value.Text == value);
  const QString redacted = RedactedJsonMember(QString::fromUtf8(json), QStringLiteral("pin"));
  ZR_FUZZ_CHECK(redacted.startsWith(QStringLiteral("{\"pin\":\"***\",\"b\":")));
  const QString escaped = XmlEscaped(value);
  ZR_FUZZ_CHECK(!escaped.contains(u'<') && !escaped.contains(u'>') && !escaped.contains(u'"'));
}

// The mobile-money readings: a placement keeps only text of the reply, a status has no "|" left,
// and a query value never opens a key of its own.
void CheckMobileMoney(const QString& reply) {
  const QString placed = zr::builtins::PlacementResult(reply);
  if (!reply.startsWith(u'1')) {
    ZR_FUZZ_CHECK(placed == reply);
  } else {
    ZR_FUZZ_CHECK(placed.startsWith(QStringLiteral("1:")));
    ZR_FUZZ_CHECK(!placed.mid(2).contains(u',') && reply.mid(2).contains(placed.mid(2)));
  }
  const QString status = zr::builtins::StatusResult(reply);
  ZR_FUZZ_CHECK(status.size() == reply.size() && !status.contains(u'|'));
  const QByteArray query = zr::builtins::MobileMoneyQuery({{"a", reply}, {"b", reply}});
  const QList<QByteArray> keys = query.mid(1).split('&');
  ZR_FUZZ_CHECK(keys.size() == 2 && keys.at(1).startsWith("b="));
  ZR_FUZZ_CHECK(QUrl::fromPercentEncoding(keys.at(0).mid(2)) == reply);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QList<QByteArray> parts = zr::fuzz::Parts(data, size);
  CheckReaders(QString::fromUtf8(parts.at(0)));
  CheckMobileMoney(QString::fromUtf8(parts.at(0)));
  CheckEncoders(QString::fromUtf8(parts.size() > 1 ? parts.at(1) : parts.at(0)));
  return 0;
}
