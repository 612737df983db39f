// Password, financial code and code check requests.
#include "wallet/account/PasswordRequests.h"

#include "core/request/LoggedRequest.h"
#include "core/wire/FieldLists.h"

namespace zr::wallet {
namespace {

// Builds and sends the requests that change a password or financial code and that check a code.
// Each request function fills its slots with the matching builder and passes them to
// core::SendLogged. ChangeInputProblem is not called by them, so the caller runs it before sending
// a change.
const QString kCategory = QStringLiteral("wallet");

}  // namespace

QStringList ChangePasswordSlots(const TPasswordChange& c) {
  QStringList s;
  core::InitializeDataBuffer(s, 12);
  s[0] = QString::number(c.UserID);
  s[1] = c.UserLogin;
  s[2] = c.AccountName;
  s[3] = c.Current;
  s[4] = c.New;
  s[5] = QString::number(c.AccountID);
  // The kind is sent as its number, 1 for login and 2 for financial, so the enum values are part
  // of the request format.
  s[6] = QString::number(static_cast<int>(c.Kind));
  return s;
}

// Empty fields are reported before a mismatch, and the current password is only checked for being
// present.
std::optional<QString> ChangeInputProblem(const QString& current, const QString& next,
                                          const QString& retype) {
  if (current.isEmpty() || retype.isEmpty() || next.isEmpty())
    return QStringLiteral("Field value missing...");
  if (next != retype) return QStringLiteral("Inconherent new password typed...");
  return std::nullopt;
}

QStringList CodeAccessSlots(const TCodeCheck& c) {
  QStringList s;
  core::InitializeDataBuffer(s, 12);
  s[0] = QString::number(c.AccountID);
  s[1] = QString::number(c.UserID);
  s[2] = QString::number(c.CodeType);
  s[3] = c.Code;
  return s;
}

core::RequestResult RequestChangePassword(core::TServerObject& server,
                                          const TPasswordChange& change) {
  return core::SendLogged(server, kCategory, kChangePasswordCommand, ChangePasswordSlots(change));
}

core::RequestResult RequestCheckCodeAccess(core::TServerObject& server, const TCodeCheck& check) {
  return core::SendLogged(server, kCategory, kCheckCodeAccessCommand, CodeAccessSlots(check));
}

}  // namespace zr::wallet
