// The session's requests of the home window family: "QR_USER_LOGOUT", both
// forms of "USER_LOGIN" and "GET_SEND_DOCUMENTS_ID".
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/records/ClientRecords.h"
#include "core/request/RequestResult.h"

namespace zr::core {
class TLogin;
class TServerObject;
}  // namespace zr::core

namespace zr::core::home {

struct TLogoutRequest {
  qint64 UserID = 0;
  qint64 AccountID = 0;
  qint64 ConnectionID = 0;
  qint64 QRConnectionID = 0;
};
TLogoutRequest LogoutRequestOf(const TLogin& session);
QStringList LogoutSlots(const TLogoutRequest& request);
RequestResult RequestLogout(TServerObject& server, const TLogoutRequest& request);

// "USER_LOGIN" from the password sign-in window (22 slots).
struct TPasswordSignIn {
  QString User;
  QString Password;  // secret
  bool SaveSession = false;
  QString SavedPassword;  // secret; sent only with SaveSession
  qint64 LinkTag = 0;     // a linked-account switch's user; 0 none
};
QStringList PasswordSignInSlots(const TPasswordSignIn& request);
RequestResult RequestPasswordSignIn(TServerObject& server, const TPasswordSignIn& request);

// "USER_LOGIN" from the authentication dialog (12 slots): slot 8 "1" checks
// the user only, empty signs the session in.
QStringList AuthenticationSlots(const QString& User, const QString& Password, bool CheckOnly);
RequestResult RequestAuthentication(TServerObject& server, const QString& User,
                                    const QString& Password, bool CheckOnly);

// How a password sign-in ended.
enum class TSignInOutcome {
  NoAnswer = 0,  // offline or no reply
  SignedIn = 1,
  Refused = 2,
};

// Applies a "USER_LOGIN" reply to the session (any thread). On a refusal
// ServerMessage takes slot 1 unless it equals the typed password.
TSignInOutcome ApplyUserLogin(TLogin& session, const RequestResult& result, const QString& User,
                              const QString& Password, QString& ServerMessage);

// An authentication check's result: slots 1 and 2 as 64-bit numbers, slot 3
// as text (at most 255 characters).
records::TAllResultType AuthenticationResult(const Reply& reply);

// "GET_SEND_DOCUMENTS_ID".
QStringList DocumentsReceiverSlots(qint64 AccountID);
struct TDocumentsReceiver {
  QString Status;  // slot 0 as sent
  bool Ok = false;
  QString Message;
  qint64 ContactUserID = 0;
  QString ContactName;
};
TDocumentsReceiver ReadDocumentsReceiver(const Reply& reply);
// None when the request failed (it is logged).
std::optional<TDocumentsReceiver> LoadDocumentsReceiver(TServerObject& server, qint64 AccountID);

}  // namespace zr::core::home
