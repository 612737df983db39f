// Pure readers of the outside gateways' replies: nothing here trusts the reply's shape.
#pragma once

#include <QString>
#include <optional>

namespace zr::payments {

// A top-level member of a JSON object reply; none when absent or when the text is not JSON.
std::optional<QString> ReplyMember(const QString& Reply, const QString& Name);
// Member Inner of the object held by member Outer.
std::optional<QString> ReplyInnerMember(const QString& Reply, const QString& Outer,
                                        const QString& Inner);

// The wallet API's payment initialisation: its message, and the pay token of its data.
struct TInitReply {
  std::optional<QString> Message;
  std::optional<QString> PayToken;  // none when "data" or its "payToken" is missing
};
TInitReply ReadInitReply(const QString& Reply);

// The wallet API's payment status: all three members or nothing.
struct TWalletStatus {
  QString TxnID, Status, ConfirmMessage;
  std::optional<QString> InitMessage;
};
std::optional<TWalletStatus> ReadWalletStatus(const QString& Reply);

// The settlement script's reply: each member only when present.
struct TSettlementReply {
  std::optional<QString> ResultString, ResultBoolean;
};
TSettlementReply ReadSettlementReply(const QString& Reply);

// The mobile-money status gateway's answer: the status word and transaction id (empty when
// their elements are missing).
struct TStatusAnswer {
  QString Status, TransactionID;
};
TStatusAnswer ReadStatusAnswer(const QString& Reply);

// The subscription gateway's result and its description (empty when missing).
struct TSubscriptionAnswer {
  QString Result, Description;
};
TSubscriptionAnswer ReadSubscriptionAnswer(const QString& Reply);

}  // namespace zr::payments
