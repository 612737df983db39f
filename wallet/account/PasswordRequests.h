// The login password and financial code change and the code check: their
// slots, the change window's input check and the typed requests.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::wallet {

inline constexpr auto kChangePasswordCommand = "USER_CHANGE_PASSWORD";
inline constexpr auto kCheckCodeAccessCommand = "ZR_CHECK_CODE_ACCESS";

// The kind slot of a change and the code type of a check share the values.
enum class TCodeKind : int { Login = 1, Financial = 2 };

struct TPasswordChange {
  qint64 UserID = 0;
  QString UserLogin, AccountName;
  QString Current;  // the login password authorises both kinds
  QString New;
  qint64 AccountID = 0;
  TCodeKind Kind = TCodeKind::Login;
};
// 12 slots.
QStringList ChangePasswordSlots(const TPasswordChange& change);

// The message that refuses a change before sending, none when it may go:
// a missing field, or a retyped value that differs (case counts).
std::optional<QString> ChangeInputProblem(const QString& current, const QString& next,
                                          const QString& retype);

struct TCodeCheck {
  qint64 AccountID = 0;
  qint64 UserID = 0;
  int CodeType = 0;  // sent as given, even outside 1 and 2
  QString Code;
};
// 12 slots.
QStringList CodeAccessSlots(const TCodeCheck& check);

// Failures are logged (the command and why, never the slots) and returned.
core::RequestResult RequestChangePassword(core::TServerObject& server,
                                          const TPasswordChange& change);
core::RequestResult RequestCheckCodeAccess(core::TServerObject& server, const TCodeCheck& check);

}  // namespace zr::wallet
