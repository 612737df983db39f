// The poll loop and the reply handling of the QR sign-in.
#include "core/signin/QrSignIn.h"

#include <QCoreApplication>
#include <QPointer>
#include <utility>

#include "core/login/Login.h"
#include "core/login/LoginConfig.h"
#include "core/records/ReferenceLists.h"
#include "core/signin/QrPoll.h"
#include "core/signin/SignInFields.h"
#include "core/windows/logic/DialogProvider.h"
#include "platform/log/Log.h"
#include "platform/settings/Settings.h"
#include "platform/threads/PoolTask.h"

namespace zr::core::signin {
namespace {

constexpr auto kLogCategory = "core.signin";

// An empty message opens no box, so callers can pass the reply's Message without checking it.
void ShowPlatformMessage(const QString& message) {
  if (!message.isEmpty())
    windows::DialogProvider()->ShowMessage(message, QStringLiteral("Server response"), 0, 0, -1);
}

}  // namespace

// The abort flag lives in a shared pointer because a pool task may outlast this object and still
// read it. No timer runs yet: polling begins with FormShow or PollAhead.
TQrSignIn::TQrSignIn(IQrSignInView& view, TPostLoginWindows windows, TQrSignInOptions options,
                     QObject* parent)
    : QObject(parent),
      view_(view),
      windows_(std::move(windows)),
      options_(options),
      abort_(std::make_shared<std::atomic<bool>>(false)) {
  TimerQR_.setSingleShot(true);  // re-armed after each reply, so polls never overlap
  TimerQR_.setInterval(options_.SignedOutIntervalMs);
  connect(&TimerQR_, &QTimer::timeout, this, &TQrSignIn::TimerQRTimer);
}

// Does not wait for a running poll. The task sees the flag through its own shared pointer, and a
// delivery already queued finds its QPointer null.
TQrSignIn::~TQrSignIn() {
  *abort_ = true;
}

// For example, "12" and "AB34" give "12*****AB34".
QString TQrSignIn::CodeContent(const QString& QRNEng, const QString& QRCode) {
  return QRNEng + QStringLiteral("*****") + QRCode;
}

// With a restored code the next polls carry it, and a "True" reply naming an account signs in
// without a scan. The restored code itself is not displayed, since ReadCode runs only while
// QRCode_ is empty.
void TQrSignIn::FormCreate() {
  QRCode_.clear();
  try {
    const TLoginParameters parameters =
        ReadLoginParameters(settings::Settings::instance().ConfigFilePath());
    const bool save = parameters.SaveSession == 1;
    if (save) {
      const TQRSession saved = Login().SavedQRSession();
      QRCode_ = saved.QRCode;
      QRSessionID_ = saved.QRSessionID;
      QRNEng_ = saved.QRNEng;
    }
    view_.SetSaveSessionChecked(save);
    CheckDeployment();
  } catch (const std::exception& error) {
    ShowPlatformMessage(QString::fromLocal8Bit(error.what()));
  }
}

// A missing host takes precedence in the line shown to the user; the log lists all the missing
// names.
void TQrSignIn::CheckDeployment() {
  const QStringList missing = MissingDeploymentValues(Login());
  if (missing.isEmpty()) return;
  const QString problem =
      missing.contains(u"ActiveHost")
          ? QStringLiteral("No platform host is configured")
          : QStringLiteral("The deployment value %1 is missing").arg(missing.join(u", "));
  log::Warn(QString::fromLatin1(kLogCategory), QStringLiteral("Deployment"),
            QStringLiteral("missing: ") + missing.join(u", "));
  // RunQrPoll reports a missing host in the same words, so the failing polls that follow neither
  // log nor show it again.
  ShowProblem(problem);
}

void TQrSignIn::FormShow() {
  // Must be cleared before Deliver, which would otherwise put the held answer straight back.
  holdUntilShown_ = false;
  // The exchange empties held_ before the handling starts, so the answer is handled once even if
  // the window is shown again meanwhile.
  if (held_) return Deliver(*std::exchange(held_, std::nullopt));
  // A poll in flight starts the timer itself when its reply is handled.
  if (terminating_ || pollInFlight_) return;
  // The first poll leaves as soon as the window is up; the next ones keep their pace.
  if (!firstPollStarted_) {
    firstPollStarted_ = true;
    // start(0) also sets the timer's interval to 0. TimerQRTimer sets the regular interval again
    // before the next start(), which keeps the polls from running without pause.
    TimerQR_.start(0);
    return;
  }
  TimerQR_.start();
}

// Calls the timer's handler directly, so this poll counts towards the withdrawal like the others.
// Does nothing once a first poll has been started.
void TQrSignIn::PollAhead() {
  if (terminating_ || firstPollStarted_) return;
  firstPollStarted_ = true;
  holdUntilShown_ = true;
  TimerQRTimer();
}

// The flag stops a running transfer, while terminating_ makes replies already queued on the main
// thread fall through unhandled.
void TQrSignIn::Terminate() {
  terminating_ = true;
  *abort_ = true;
  TimerQR_.stop();
}

// One tick: picks the interval for the next start, then either withdraws the code or sends a poll.
// A sign-in therefore changes the pace one tick late: the wait after its reply is still the
// signed-out one.
void TQrSignIn::TimerQRTimer() {
  if (terminating_) return;
  // Needed when PollAhead calls this without a timeout.
  TimerQR_.stop();
  if (Login().UserConnected) {
    TimerQR_.setInterval(options_.SignedInIntervalMs);
  } else {
    TimerQR_.setInterval(options_.SignedOutIntervalMs);
    // With the default of 30, ticks 1 to 30 send polls and tick 31 withdraws the code. Replies do
    // not reset the counter, and failed polls count too.
    if (++CheckCounter_ > options_.PollsBeforeWithdrawal) {
      QRCode_.clear();
      QRNEng_.clear();
      QRSessionID_.clear();
      CheckCounter_ = 0;
      view_.WithdrawCode();
      return;  // the reload image starts the polls again
    }
  }
  HttpRequest();
}

// Everything the task needs is copied on the main thread, so the worker never reads this object's
// members.
bool TQrSignIn::HttpRequest() {
  if (terminating_) return false;
  Log(QStringLiteral("HttpRequest IN : Self.QRCode = ") + Redact(QRCode_, nullptr));
  TQrPollRequest request;
  request.QRCode = QRCode_;
  request.QRSessionID = QRSessionID_;
  request.QRNEng = QRNEng_;
  request.SaveSession = view_.SaveSessionChecked();
  request.UserConnected = Login().UserConnected;
  QPointer<TQrSignIn> self(this);
  // Stays set until the reply is handled, also while an answer is held for FormShow, so the reload
  // image cannot start a second poll.
  pollInFlight_ = true;
  threads::StartInGlobalPool([self, request, abort = abort_] {
    const TQrPollOutcome outcome = RunQrPoll(request, abort.get());
    // After Terminate or destruction the outcome is dropped in the worker.
    if (*abort) return;
    // Posting to the application object moves the handling to the main thread, where self can be
    // tested and used without this object being destroyed in between.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [self, outcome] {
          if (self) self->Deliver(outcome);
        },
        Qt::QueuedConnection);
  });
  emit PollSent();
  return false;
}

// The single entry for outcomes from the pool: holds the answer until the window is shown, or
// passes it on by kind.
void TQrSignIn::Deliver(const TQrPollOutcome& outcome) {
  if (holdUntilShown_) {
    held_ = outcome;
    return;
  }
  outcome.Ok() ? HandleReply(outcome.Reply) : HandleFailure(outcome.Problem);
}

void TQrSignIn::HandleFailure(const QString& problem) {
  pollInFlight_ = false;
  if (terminating_) return;
  // Compared before ShowProblem overwrites shownProblem_, so a platform that stays down logs one
  // warning and not one per poll.
  if (problem != shownProblem_)
    log::Warn(QString::fromLatin1(kLogCategory), QStringLiteral("QR poll"), problem);
  ShowProblem(problem);
  // The timer is single-shot, so without this one failed poll would end the polling.
  TimerQR_.start();
  emit ReplyHandled();
}

void TQrSignIn::ShowProblem(const QString& problem) {
  if (problem == shownProblem_) return;
  shownProblem_ = problem;
  view_.ShowProblem(problem);
}

// Whatever the reply contains, its arrival clears the problem line. Exceptions are logged and not
// passed on, because the timer must be armed again below for the polling to continue.
void TQrSignIn::HandleReply(const QString& replyText) {
  pollInFlight_ = false;
  if (terminating_) return;
  ShowProblem({});
  try {
    ProcessReply(replyText);
  } catch (const std::exception& error) {
    log::Write(QString::fromLatin1(kLogCategory), QStringLiteral("QR reply"),
               QString::fromLocal8Bit(error.what()));
  } catch (...) {
    log::Write(QString::fromLatin1(kLogCategory), QStringLiteral("QR reply"),
               QStringLiteral("failed"));
  }
  // Tested again because ProcessReply opens message boxes and calls the windows, during which
  // Terminate may have run.
  if (!terminating_) TimerQR_.start();
  emit ReplyHandled();
}

// The checks run in a fixed order: a dropped reply, a running download, a demanded download, any
// other refusal, a forced sign-out, then a new code or a sign-in. Each branch returns, so a reply
// has one effect at most.
void TQrSignIn::ProcessReply(const QString& replyText) {
  const TQrPollReply reply = TQrPollReply::Parse(replyText);
  Log(QStringLiteral("HttpRequest OUT: ") + Redact(replyText, &reply));
  TLogin& session = Login();
  // The first reply after a forced sign-out is discarded unread; clearing the flag lets the next
  // one through.
  if (session.JustDisconnected) {
    session.JustDisconnected = false;
    return;
  }
  // Replies are ignored during a download, but HandleReply keeps the polls going.
  if (session.Downloading) return;
  const QString status = reply.Text(QStringLiteral("Status"));
  // Must precede the general refusal below, which would show the message and never start the
  // download.
  if (status == u"Failed" && reply.Text(QStringLiteral("RequestDownload")) == u"1") {
    ShowPlatformMessage(reply.Text(QStringLiteral("Message")));
    ForceSignOut();
    // The Home callback may be unset and may return null; both cases skip the closing.
    if (IHomeWindow* home = windows_.Home ? windows_.Home() : nullptr; home && home->HomeVisible())
      home->CloseHome();
    view_.StartSetupDownload();
    return;
  }
  // A reply that is no JSON object also ends here: its Status and Message read as empty, so
  // nothing is shown.
  if (status != u"True") {
    ShowPlatformMessage(reply.Text(QStringLiteral("Message")));
    return;
  }
  const QString force = reply.Text(QStringLiteral("ForceDisconnect"));
  if (force == u"1" || force == u"2") {
    ForceSignOut();
    return;
  }
  // Without a code of its own, the client takes the reply as the offer of a new one. Signing in
  // needs a later reply, received while QRCode_ is set.
  if (!session.UserConnected && QRCode_.isEmpty()) {
    ReadCode(reply);
    return;
  }
  if (session.UserConnected || QRCode_.isEmpty()) return;
  // A missing AccountID, "0" or the number 0 means no account yet, and the polling goes on.
  const auto account = reply.Value(QStringLiteral("AccountID"));
  if (account && *account != u"0") SignIn(reply);
}

// Only raises flags, and only for a connected session; UserConnected and the stored code are left
// as they are.
void TQrSignIn::ForceSignOut() {
  TLogin& session = Login();
  if (!session.UserConnected) return;
  session.ForceDisconnect = true;
  session.JustDisconnected = true;
}

void TQrSignIn::ReadCode(const TQrPollReply& reply) {
  const auto code = reply.Value(QStringLiteral("QRCode"));
  if (!code) return;
  QRCode_ = *code;
  const auto neng = reply.Value(QStringLiteral("QRNEng"));
  if (!neng) return;
  QRNEng_ = *neng;
  const auto sessionID = reply.Value(QStringLiteral("QRSessionID"));
  if (!sessionID) return;
  QRSessionID_ = *sessionID;
  Log(QStringLiteral("Display Code: ") + Redact(QRCode_, nullptr));
  // Displayed last, so a symbol appears only when the reply held the code, its prefix and the
  // session ID.
  view_.DisplayCode(CodeContent(QRNEng_, QRCode_));
}

// Every item is checked before the session changes: a refused reply leaves
// the client signed out, says so, and the next poll goes on as before.
std::optional<QString> TQrSignIn::RefusedSignIn(const TQrPollReply& reply,
                                                const TSignInItem& item) const {
  // SignIn later dereferences both conversions without a test, so these checks must stay ahead of
  // it. The first faulty name is the one reported.
  if (!SlotToInt(reply.Text(QStringLiteral("AccountID")))) return QStringLiteral("AccountID");
  if (!SlotToInt(QRNEng_)) return QStringLiteral("QRNEng");
  return FirstFaultySignInField(item);
}

// Validates the whole reply first, then fills the session and starts the post-login. The item
// lookup refers to the reply and is used only within this call.
void TQrSignIn::SignIn(const TQrPollReply& reply) {
  const TSignInItem item = [&reply](const TSignInField& field) {
    const QString key = QString::fromLatin1(field.Key);
    auto value = reply.Value(key);
    // Only a missing AccountCertified becomes "0"; a value that is present goes through the checks
    // unchanged. Other missing members get no default.
    if (!value && key == u"AccountCertified") value = QStringLiteral("0");
    return value;
  };
  if (const auto faulty = RefusedSignIn(reply, item)) {
    log::Warn(QString::fromLatin1(kLogCategory), QStringLiteral("QR sign-in refused"),
              QStringLiteral("the reply's %1 is missing or no number").arg(*faulty));
    // The platform's own message, when there is one, replaces the text naming the faulty member.
    const QString message = reply.Text(QStringLiteral("Message"));
    windows::DialogProvider()->ShowMessage(
        message.isEmpty() ? QStringLiteral("The sign-in failed: the platform's answer could not "
                                           "be read (%1).")
                                .arg(*faulty)
                          : message,
        QStringLiteral("Alert"), 0, 0, -1);
    return;
  }
  TLogin& session = Login();
  session.UserConnected = true;
  const qint32 account = *SlotToInt(reply.Text(QStringLiteral("AccountID")));
  // The connection number comes from the prefix stored with the code, not from this reply.
  const qint32 connection = *SlotToInt(QRNEng_);
  session.Identity.Edit([&](TSessionIdentity& id) {
    id.AccountID = account;
    id.QRConnectionID = connection;
  });
  ApplySignInFields(session, item);
  UpdateUssdTerminalUser(windows_);
  // Told after the post-login has started: a modal box must not hold the session's start.
  if (view_.SaveSessionChecked()) TellNoKeyringOnce(true);
  // Runs after the identity and the fields are in the session. The box queued above waits until
  // this event is done.
  RunQrPostLogin(windows_, {QRCode_, QRSessionID_, QRNEng_}, view_.SaveSessionChecked());
}

void TQrSignIn::SaveSessionTicked() {
  if (view_.SaveSessionChecked()) TellNoKeyringOnce();
}

// The session is then kept for this run only: never written in clear.
void TQrSignIn::TellNoKeyringOnce(bool queued) {
  // Once per object. With a working keyring the flag stays unset, so a later tick asks again.
  if (toldNoKeyring_) return;
  const QString problem = Login().KeyringProblem();
  if (problem.isEmpty()) return;
  // Set before the box opens, so ticking the option again while it is up cannot open a second one.
  toldNoKeyring_ = true;
  log::Warn(QString::fromLatin1(kLogCategory), QStringLiteral("No keyring"),
            QStringLiteral("the session cannot be saved: %1").arg(problem));
  // Captures nothing, so the queued call stays valid even if this object is gone by then.
  const auto tell = [] {
    windows::DialogProvider()->ShowMessage(
        QStringLiteral("This machine has no keyring, so the session cannot be remembered: "
                       "you will scan the code again at the next start."),
        QStringLiteral("Information"), 0, 0, -1);
  };
  if (queued)
    QMetaObject::invokeMethod(QCoreApplication::instance(), tell, Qt::QueuedConnection);
  else
    tell();
}

// After a withdrawal the timer is stopped, and this starts it again. With a poll in flight nothing
// is needed, since its reply restarts the timer.
void TQrSignIn::ImageReloadClick() {
  if (!terminating_ && !pollInFlight_) TimerQR_.start();
}

// Touches neither the view nor the timer. The empty code makes the next "True" reply of a
// signed-out client be read as a new code.
void TQrSignIn::ClearQrSession() {
  QRCode_.clear();
  QRNEng_.clear();
  QRSessionID_.clear();
  CheckCounter_ = 0;
}

// Every line reaches the log and so its history, which the log window shows
// whenever it is opened.
void TQrSignIn::Log(const QString& line) const {
  log::Write(QString::fromLatin1(kLogCategory), QStringLiteral("QR sign-in"), line);
}

// Two passes, because a reply is logged before ReadCode stores its values: the members cover the
// code already held, the reply's own values the secrets it brings. Outgoing lines pass null.
QString TQrSignIn::Redact(const QString& text, const TQrPollReply* reply) const {
  QString redacted = log::RedactSecrets(text, {QRCode_, QRSessionID_});
  if (reply) {
    redacted = log::RedactSecrets(redacted, {reply->Text(QStringLiteral("AccountPassword")),
                                             reply->Text(QStringLiteral("QRCode")),
                                             reply->Text(QStringLiteral("QRSessionID"))});
  }
  return redacted;
}

}  // namespace zr::core::signin
