// The QR sign-in window's behaviour without its widgets: the poll loop, the
// code's life and the handling of the platform's replies.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <memory>
#include <optional>

#include "core/signin/PostLogin.h"
#include "core/signin/QrPoll.h"
#include "core/signin/SignInFields.h"

namespace zr::core::signin {

class TQrPollReply;

struct TQrSignInOptions {
  int SignedOutIntervalMs = 2000;
  int SignedInIntervalMs = 6000;
  // Polls without a scan before the code is withdrawn.
  int PollsBeforeWithdrawal = 30;
};

// What the window shows and asks for.
class IQrSignInView {
 public:
  virtual ~IQrSignInView() = default;
  // Renders and shows the code's content (UpdateQR).
  virtual void DisplayCode(const QString& content) = 0;
  // The code hidden, the placeholder and the reload image shown.
  virtual void WithdrawCode() = 0;
  virtual bool SaveSessionChecked() const = 0;
  virtual void SetSaveSessionChecked(bool checked) = 0;
  // The setup download as its image's click starts it (asking first).
  virtual void StartSetupDownload() = 0;
  // One line under the code telling why no code comes; empty clears it.
  virtual void ShowProblem(const QString& problem) = 0;
};

class TQrSignIn final : public QObject {
  Q_OBJECT

 public:
  TQrSignIn(IQrSignInView& view, TPostLoginWindows windows, TQrSignInOptions options = {},
            QObject* parent = nullptr);
  ~TQrSignIn() override;

  // The symbol's text: the prefix, five asterisks and the code.
  static QString CodeContent(const QString& QRNEng, const QString& QRCode);

  // Window creation: the save-session box and a saved code restored.
  void FormCreate();
  // Window shown: polling starts, or a first poll's answer held for the showing is handled.
  void FormShow();
  // The first poll leaves before the window shows (while the splash does); its answer waits
  // for FormShow, so the window behaves as if the poll had left then.
  void PollAhead();
  // The application is terminating: no poll and no reply handling from now.
  void Terminate();

  void TimerQRTimer();
  // Starts one poll in a pool task; always false.
  bool HttpRequest();
  // The reply's handling on the main thread, then the timer runs again.
  void HandleReply(const QString& replyText);
  // A poll that got no answer: the reason under the code, the timer again.
  void HandleFailure(const QString& problem);
  void ImageReloadClick();
  // After a sign-out (SignOutDeliberately): no code, counter 0.
  void ClearQrSession();
  // "Save Session" ticked: without a keyring the user hears, once, that the
  // session cannot be remembered.
  void SaveSessionTicked();

  const QString& QRCode() const { return QRCode_; }
  const QString& QRSessionID() const { return QRSessionID_; }
  const QString& QRNEng() const { return QRNEng_; }
  int CheckCounter() const { return CheckCounter_; }
  const QTimer& TimerQR() const { return TimerQR_; }

 signals:
  void PollSent();
  void ReplyHandled();

 private:
  void Deliver(const TQrPollOutcome& outcome);
  void ProcessReply(const QString& replyText);
  void ForceSignOut();
  void CheckDeployment();
  void ShowProblem(const QString& problem);
  void ReadCode(const TQrPollReply& reply);
  void SignIn(const TQrPollReply& reply);
  std::optional<QString> RefusedSignIn(const TQrPollReply& reply, const TSignInItem& item) const;
  // Queued: shown once the current event is done, never holding up the caller.
  void TellNoKeyringOnce(bool queued = false);
  void Log(const QString& line) const;
  QString Redact(const QString& text, const TQrPollReply* reply) const;

  IQrSignInView& view_;
  TPostLoginWindows windows_;
  TQrSignInOptions options_;
  QTimer TimerQR_;
  QString QRCode_;
  QString QRSessionID_;
  QString QRNEng_;
  int CheckCounter_ = 0;
  QString shownProblem_;
  bool terminating_ = false;
  bool pollInFlight_ = false;
  bool firstPollStarted_ = false;
  bool holdUntilShown_ = false;
  std::optional<TQrPollOutcome> held_;
  bool toldNoKeyring_ = false;
  std::shared_ptr<std::atomic<bool>> abort_;
};

}  // namespace zr::core::signin
