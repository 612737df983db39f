// The message writers: queued SMS and billed in-platform messages, messenger rows between users
// and direct messages with their notification.
#pragma once

#include <QHash>
#include <QString>

namespace zr::runtime {
class TServerObjectLight;
class TiTable;
}  // namespace zr::runtime

namespace zr::payments {

class TMessageRows final {
 public:
  explicit TMessageRows(runtime::TServerObjectLight& Object) : object_(Object) {}

  // Each writer answers true when its row was inserted; failures are logged, never raised.
  bool WriteSMS(qint64 AccountID, const QString& Recipient, const QString& SMSBody,
                const QString& Sender, int MsgType, int SkeepBilling, int GateWay, int SupportAds);
  bool WriteZRSPaid(qint64 AccountID, const QString& Recipient, const QString& ZRSBody,
                    int SkeepBilling, const QString& ImageID, int ThirdPartyID,
                    int ThirdPartyIDType, bool RootLogin = false);
  bool WriteZRS(qint64 FromAccountID, qint64 ToAccountID, qint64 FromUserID, qint64 ToUserID,
                const QString& ZRSBody, const QString& ImagesIDs, QString ThirdPartyID,
                QString ThirdPartyIDType, qint64 GroupID, const QString& AdsID, int SystemMsg,
                const QString& AutoDestroyDateTime, int ItemSharedLinkID);
  // The account's root user as the caller read it already (0: it has none): the rows take it
  // instead of looking it up again.
  void KnowRootUser(qint64 AccountID, qint64 UserID) { knownRootUsers_.insert(AccountID, UserID); }
  // Nothing is reported; a failure leaves what was already written.
  void ZRInsertUserDirectMessage(qint64 AccountID, qint64 UserID, const QString& MessageBody,
                                 int MessageRelavance);

 private:
  runtime::TiTable& Begin(const QString& Table);
  void Stamps(const QString& Suffix = {});
  void Post();
  struct TBody {
    QString Text, Length;
    int Recipients = 0;
  };
  // The body filtered for USSD with its length text, and the recipient count.
  TBody Filtered(const QString& Body, const QString& Recipient);
  qint64 RootUser(qint64 AccountID);
  qint64 AnyUser(qint64 AccountID);
  qint64 AccountOfUser(qint64 UserID);
  void AutoDestroyColumns(const QString& AutoDestroyDateTime);
  void Failed(const char* Prefix, const std::exception& Error);

  runtime::TServerObjectLight& object_;
  runtime::TiTable* table_ = nullptr;
  QHash<qint64, qint64> knownRootUsers_;
};

}  // namespace zr::payments
