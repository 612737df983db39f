// Finds the account services on a service object; the stand-in raises for each operation.
#include "script/services/AccountServices.h"

#include "script/interpreter/BuiltinInterface.h"

namespace zr::builtins {
namespace {

[[noreturn]] void Unavailable(const char* operation) {
  throw interp::EZRException(QString::fromLatin1(operation) +
                             QStringLiteral(" is not available on this client"));
}

}  // namespace

TAllResultTypeExtended TAccountServicesStandIn::ZR_ACTIVITIES_POST_PUBLISH_USSD(
    qint64, qint64, qint64, const QString&, const QString&, qint64, qint64, const QString&, int,
    const QString&, const QString&, const QString&, int) {
  Unavailable("ZR_ACTIVITIES_POST_PUBLISH_USSD");
}
TAllResultTypeExtended TAccountServicesStandIn::ACCOUNT_REGISTRATION_USSD(const QString&,
                                                                          const QString&, int, int,
                                                                          bool, bool) {
  Unavailable("ACCOUNT_REGISTRATION_USSD");
}
void TAccountServicesStandIn::CollectCredit(const TCollection&, TAllResultTypeExtended&) {
  Unavailable("CollectCredit");
}
// The string list is a non-const reference, yet nothing is added to or removed from it before the
// throw.
TAllResultTypeExtended TAccountServicesStandIn::ACCOUNT_REGISTRATION(QStringList&, qint64, int) {
  Unavailable("ACCOUNT_REGISTRATION");
}
TAllResultTypeExtended TAccountServicesStandIn::GetFinancialOperatorLastTransactionID(qint64) {
  Unavailable("GetFinancialOperatorLastTransactionID");
}
TAllResultTypeExtended TAccountServicesStandIn::GetUpdatedIDs(const QString&, const QString&,
                                                              const QString&, const QString&,
                                                              const QString&) {
  Unavailable("GetUpdatedIDs");
}
TAllResultTypeExtended TAccountServicesStandIn::CheckPaymentStatus(qint64, qint64) {
  Unavailable("CheckPaymentStatus");
}
TAllResultTypeExtended TAccountServicesStandIn::MTNSubscribeProduct(const QString&, const QString&,
                                                                    const QString&, const QString&,
                                                                    const QString&, const QString&,
                                                                    const QString&,
                                                                    const QString&) {
  Unavailable("MTNSubscribeProduct");
}
TAllResultTypeExtended TAccountServicesStandIn::MTNUnSubscribeProduct(
    const QString&, const QString&, const QString&, const QString&, const QString&, const QString&,
    const QString&, const QString&) {
  Unavailable("MTNUnSubscribeProduct");
}
TAllResultTypeExtended TAccountServicesStandIn::ApiSwitchRequest(const QString&, const QString&,
                                                                 const QString&, const QString&) {
  Unavailable("ApiSwitchRequest");
}
void TAccountServicesStandIn::GetUsersFromPhoneNumber(const QString&, int, const QString&,
                                                      TAllResultTypeExtended&) {
  Unavailable("GetUsersFromPhoneNumber");
}
void TAccountServicesStandIn::GetUserBalance(qint64, const QString&, int, TAllResultTypeExtended&) {
  Unavailable("GetUserBalance");
}
void TAccountServicesStandIn::ACCOUNT_TRANSFER_FINAL_USSD(const TTransfer&,
                                                          TAllResultTypeExtended&) {
  Unavailable("ACCOUNT_TRANSFER_FINAL_USSD");
}

// No false is returned: a caller that tests only the bool does not see this case, since it arrives
// as an exception. The same holds for the Write operations below that return bool.
bool TAccountServicesStandIn::UpdateUserBalance(qint64, const QString&, int) {
  Unavailable("UpdateUserBalance");
}
TAllResultTypeExtended TAccountServicesStandIn::GetCurrencyRate(const QString&, const QString&) {
  Unavailable("GetCurrencyRate");
}
TAllResultTypeExtended TAccountServicesStandIn::GetCurrencyRateAmount(const QString&,
                                                                      const QString&, double) {
  Unavailable("GetCurrencyRateAmount");
}
TAllResultTypeExtended TAccountServicesStandIn::ZRLockTransactionIntegrityID(const QString&,
                                                                             const QString&) {
  Unavailable("ZRLockTransactionIntegrityID");
}
// The exception takes the place of an empty or made-up ID, so a caller cannot carry on with a text
// that identifies nothing.
QString TAccountServicesStandIn::ZRTransactionIntegrityID(const QString&, const QString&,
                                                          const QString&, const QString&,
                                                          const QString&, const QString&,
                                                          const QString&, const QString&,
                                                          const QString&, const QString&) {
  Unavailable("ZRTransactionIntegrityID");
}
TAllResultTypeExtended TAccountServicesStandIn::DuplicateTableLine(const QString&, const QString&) {
  Unavailable("DuplicateTableLine");
}
TAllResultTypeExtended TAccountServicesStandIn::GetDataBaseConnectionStr(const QStringList&) {
  Unavailable("GetDataBaseConnectionStr");
}
bool TAccountServicesStandIn::WriteSMS(qint64, const QString&, const QString&, const QString&, int,
                                       int, int, int) {
  Unavailable("WriteSMS");
}
bool TAccountServicesStandIn::WriteZRSPaid(qint64, const QString&, const QString&, int,
                                           const QString&, int, int) {
  Unavailable("WriteZRSPaid");
}
bool TAccountServicesStandIn::WriteZRSPaidRoot(qint64, const QString&, const QString&, int,
                                               const QString&, int, int) {
  Unavailable("WriteZRSPaidRoot");
}
bool TAccountServicesStandIn::WriteZRS(qint64, qint64, qint64, qint64, const QString&,
                                       const QString&, const QString&, const QString&, qint64,
                                       const QString&, int, const QString&, int) {
  Unavailable("WriteZRS");
}
// With neither a return value nor a result record, the exception is the only sign that no message
// was inserted.
void TAccountServicesStandIn::ZRInsertUserDirectMessage(qint64, qint64, const QString&, int) {
  Unavailable("ZRInsertUserDirectMessage");
}
TAllResultTypeExtended TAccountServicesStandIn::SettleTransferToken(qint64) {
  Unavailable("SettleTransferToken");
}
TAllResultTypeExtended TAccountServicesStandIn::GetExternalPayLink(const TPayLink&) {
  Unavailable("GetExternalPayLink");
}

IAccountServices& AccountServicesOf(interp::IServiceObject* Object) {
  if (!Object) throw interp::EZRException(QStringLiteral("No service object for this run"));
  // A cross-cast: the object may implement both interfaces, and then the returned reference is the
  // object itself and lives no longer than it does. This case wins even if the object is also a
  // source.
  if (auto* services = dynamic_cast<IAccountServices*>(Object)) return *services;
  if (auto* source = dynamic_cast<IAccountServicesSource*>(Object))
    if (IAccountServices* services = source->AccountServices()) return *services;
  static TAccountServicesStandIn standIn;
  return standIn;
}

}  // namespace zr::builtins
