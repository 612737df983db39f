// The registration of phone users: the users that already own a phone number, else a new personal
// account with its root user, under a database lock on the number.
#pragma once

#include <QString>
#include <memory>

#include "script/interpreter/BuiltinInterface.h"
#include "script/payments/query/PaymentQuery.h"

namespace zr::runtime {
class TServerObjectLight;
}

namespace zr::payments {

using interp::TAllResultTypeExtended;

struct TUssdRegistrationArgs {
  QString CountryPhoneCode, UssdPhoneNumber;
  qint64 VirtualAccountID = 0, ThisUserID = 0;
  bool CheckOnly = false, RootUserOnly = false;
};

class TUssdRegistration final {
 public:
  explicit TUssdRegistration(runtime::TServerObjectLight& Object);
  ~TUssdRegistration();

  // Never raises.
  TAllResultTypeExtended Run(const TUssdRegistrationArgs& Args);

 private:
  void Steps();
  // False when the look-up ends the call.
  bool LookedUp();
  void OneUser();
  void SeveralUsers(int Rows);
  bool CountryChecked();
  void Create();
  qint64 PostAccount();
  qint64 PostUser(qint64 AccountID);
  void End();

  runtime::TServerObjectLight& object_;
  const TUssdRegistrationArgs* args_ = nullptr;
  TAllResultTypeExtended result_;
  std::unique_ptr<TPaymentQuery> users_, query_;
  QString countryName_, currency_, language_, timeZone_, countryCode_;
  int ownTransaction_ = -1;
  bool locked_ = false;
};

}  // namespace zr::payments
