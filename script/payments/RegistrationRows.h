// What both registrations write: rows through the object's row inserters, with every notice and
// permission flag on, stamps, the stored password and the access expiry.
#pragma once

#include <QString>

#include "script/payments/query/PaymentQuery.h"

namespace zr::runtime {
class TServerObjectLight;
class TiTable;
}  // namespace zr::runtime

namespace zr::payments {

// The user row sets "SMSSystem" first; the account row takes them in the same order.
extern const char* const kSmsFlags[12];
extern const char* const kPermissionFlags[14];

// One row being filled: a NULL text is written empty.
struct TRegistrationRow {
  runtime::TiTable& Table;
  void operator()(const char* Name, const QString& Value) const;
};

// Starts a row of the table on the inserter (the object's iTableSMDR or iTable).
TRegistrationRow BeginRow(runtime::TServerObjectLight& Object,
                          std::unique_ptr<runtime::TiTable>& Inserter, const QString& Table);
void SetFlags(const TRegistrationRow& Set, bool RootUser);
void SetStamps(runtime::TServerObjectLight& Object, const TRegistrationRow& Set);
void SetAccessExpiration(runtime::TServerObjectLight& Object, const TRegistrationRow& Set);
// Posts the row and answers its new identifier, read from the connection's own insert.
qint64 PostNew(TPaymentQuery& Query, const TRegistrationRow& Set);
void PostRow(const TRegistrationRow& Set);
// The stored form of a clear password, computed by the database.
QString StoredPassword(TPaymentQuery& Query, const QString& Clear);
// The platform's own page account; 0 without one.
qint64 PlatformPageAccount(TPaymentQuery& Query);
void WriteSubscription(runtime::TServerObjectLight& Object,
                       std::unique_ptr<runtime::TiTable>& Inserter, qint64 UserID, qint64 AccountID,
                       qint64 PageAccountID);

}  // namespace zr::payments
