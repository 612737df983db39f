// Slots and replies of the session's requests. Sign-in slots carry a
// password: they are never logged, and failures are logged without them.
#include "core/home/SessionRequests.h"

#include "core/login/Login.h"
#include "core/request/LoggedRequest.h"
#include "core/signin/QrPoll.h"
#include "core/signin/SignInFields.h"
#include "core/wire/FieldLists.h"

namespace zr::core::home {
namespace {

// Builds the slot lists for sign-out, sign-in and the documents receiver, sends them, and turns
// the replies into session state or plain records. Both sign-in forms send the same command with
// the same first six slots; list length and later slots tell them apart. Sending never touches the
// session: it changes only when ApplyUserLogin is given the result. Slots are known by position,
// so each list is created at full length before single positions are filled.
constexpr int kLogoutSlotCount = 12;
constexpr int kPasswordSignInSlotCount = 22;
constexpr int kAuthenticationSlotCount = 12;
constexpr int kDocumentsSlotCount = 12;

RequestResult Send(TServerObject& server, const QString& command, const QStringList& slotList) {
  return SendLogged(server, QStringLiteral("core.home"), command, slotList);
}

QStringList Blank(int count) {
  QStringList slotList;
  InitializeDataBuffer(slotList, count);
  return slotList;
}

// Slots 0 to 5 of both sign-in forms.
void FillSignInHead(QStringList& slotList, const QString& User, const QString& Password) {
  // The list must already have at least six slots, because indexing does not grow it.
  slotList[0] = User;
  slotList[1] = Password;
  slotList[2] = QString();  // no fingerprint reader
  slotList[3] = QString::fromLatin1(signin::kClientBuildVersion);
  slotList[4] = QStringLiteral("1");
  slotList[5] = QStringLiteral("0");
}

// Clears the login, account and root user in a single Edit. Other identity fields, such as UserID
// and ConnectionID, keep their values.
void ResetRefusedSession(TLogin& session) {
  session.UserConnected = false;
  session.Identity.Edit([](TSessionIdentity& id) {
    id.UserLogin.clear();
    id.AccountName.clear();
    id.AccountID = 0;
    id.AccountType = 0;
    id.AccountBusinessSector = -1;
    id.RootUser = -1;
  });
}

}  // namespace

TLogoutRequest LogoutRequestOf(const TLogin& session) {
  // The numbers are taken from one snapshot, and the request keeps its own, so it can still be
  // sent after the session's identity has been reset.
  const TSessionIdentity id = session.Identity.Get();
  return {id.UserID, id.AccountID, id.ConnectionID, id.QRConnectionID};
}

QStringList LogoutSlots(const TLogoutRequest& request) {
  QStringList slotList = Blank(kLogoutSlotCount);
  slotList[0] = QString::number(request.UserID);
  slotList[3] = QString::number(request.AccountID);
  slotList[4] = QString::number(request.ConnectionID);
  slotList[5] = QString::number(request.QRConnectionID);
  return slotList;
}

RequestResult RequestLogout(TServerObject& server, const TLogoutRequest& request) {
  return Send(server, QStringLiteral("QR_USER_LOGOUT"), LogoutSlots(request));
}

QStringList PasswordSignInSlots(const TPasswordSignIn& request) {
  QStringList slotList = Blank(kPasswordSignInSlotCount);
  FillSignInHead(slotList, request.User, request.Password);
  slotList[6] = request.SaveSession ? QStringLiteral("1") : QStringLiteral("0");
  if (request.SaveSession) slotList[7] = request.SavedPassword;
  // With no linked account slot 9 stays as Blank left it; a "0" is not sent.
  if (request.LinkTag != 0) slotList[9] = QString::number(request.LinkTag);
  return slotList;
}

QStringList AuthenticationSlots(const QString& User, const QString& Password, bool CheckOnly) {
  QStringList slotList = Blank(kAuthenticationSlotCount);
  FillSignInHead(slotList, User, Password);
  if (CheckOnly) slotList[8] = QStringLiteral("1");
  return slotList;
}

RequestResult RequestPasswordSignIn(TServerObject& server, const TPasswordSignIn& request) {
  return Send(server, QStringLiteral("USER_LOGIN"), PasswordSignInSlots(request));
}

RequestResult RequestAuthentication(TServerObject& server, const QString& User,
                                    const QString& Password, bool CheckOnly) {
  return Send(server, QStringLiteral("USER_LOGIN"), AuthenticationSlots(User, Password, CheckOnly));
}

TSignInOutcome ApplyUserLogin(TLogin& session, const RequestResult& result, const QString& User,
                              const QString& Password, QString& ServerMessage) {
  // Without an answer the session stays exactly as it was, unlike after a refusal, which resets
  // it.
  if (!result || result->Size() == 0) return TSignInOutcome::NoAnswer;
  const Reply& reply = *result;
  // Only the exact text "OK" signs in; any other status counts as a refusal.
  if (reply.Text(0) != QStringLiteral("OK")) {
    ResetRefusedSession(session);
    // Slot 1 may repeat the typed password, which must not reach a message shown to the user. In
    // that case ServerMessage keeps whatever the caller put in it.
    if (reply.Text(1) != Password) ServerMessage = reply.Text(1);
    return TSignInOutcome::Refused;
  }
  session.UserConnected = true;
  // The callback supplies each field's value. Fields with a slot come from the reply, and a slot
  // the reply lacks gives no value, which differs from an empty text. Fields with a negative slot
  // come from what was typed: the password for "AccountPassword", the user name for the others.
  signin::ApplySignInFields(session, [&](const signin::TSignInField& field) {
    if (field.Slot >= 0)
      return reply.Has(field.Slot) ? std::optional<QString>(reply.Text(field.Slot)) : std::nullopt;
    const bool password = QLatin1String(field.Key) == QLatin1String("AccountPassword");
    return std::optional<QString>(password ? Password : User);
  });
  return TSignInOutcome::SignedIn;
}

records::TAllResultType AuthenticationResult(const Reply& reply) {
  records::TAllResultType result;
  // Slot 0 is not examined here, so this is true for whatever reply is passed in.
  result.ResultBoolean = true;
  result.ResultInteger = reply.Int64(1).value_or(0);
  result.ResultInteger1 = reply.Int64(2).value_or(0);
  result.TypeResult = reply.Text(3).left(255);
  return result;
}

QStringList DocumentsReceiverSlots(qint64 AccountID) {
  QStringList slotList = Blank(kDocumentsSlotCount);
  slotList[0] = QString::number(AccountID);
  slotList[1] = QStringLiteral("0");
  return slotList;
}

TDocumentsReceiver ReadDocumentsReceiver(const Reply& reply) {
  TDocumentsReceiver receiver;
  receiver.Status = reply.Text(0);
  // Status keeps the server's word as well, so a caller can tell apart answers other than "OK".
  receiver.Ok = receiver.Status == QStringLiteral("OK");
  receiver.Message = reply.Text(1);
  receiver.ContactUserID = reply.Int64(2).value_or(0);
  receiver.ContactName = reply.Text(3);
  return receiver;
}

std::optional<TDocumentsReceiver> LoadDocumentsReceiver(TServerObject& server, qint64 AccountID) {
  const RequestResult result =
      Send(server, QStringLiteral("GET_SEND_DOCUMENTS_ID"), DocumentsReceiverSlots(AccountID));
  // Only a failed request gives none; a reply with another status still returns a receiver, with
  // Ok false.
  if (!result) return std::nullopt;
  return ReadDocumentsReceiver(*result);
}

}  // namespace zr::core::home
