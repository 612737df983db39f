// The password sign-in window, kept hidden: its fields hold the saved
// credentials, and its DoConnection signs in with "USER_LOGIN", also to
// switch the session to a linked account.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "core/home/SessionRequests.h"
#include "core/session/MessagesQueue.h"
#include "core/signin/PostLogin.h"

namespace Ui {
class ClientMain;
}

namespace zr::core::home {

struct TClientMainContext {
  signin::TPostLoginWindows Windows;
  std::function<neighbours::INewAccountForm*()> NewAccountForm;
  std::function<neighbours::IPresenceAlertWindow*()> PresenceAlert;
  // The modal "About" box, owned by `owner`.
  std::function<void(QWidget* owner)> ShowAbout;
  // Where "logon.wav" is; the program's folder by default.
  QString SoundFolder;
};

class TClientMain final : public QWidget, public IMessageConsumer {
  Q_OBJECT

 public:
  explicit TClientMain(TClientMainContext context, QWidget* parent = nullptr);
  ~TClientMain() override;

  // LinkTag 0: an ordinary sign-in; otherwise the linked account's tag.
  void DoConnection(qint64 LinkTag = 0);
  // Takes this window's notices off the queue; it acts on none.
  void ActionMessagesExecute() override;
  const QString& ServerMessage() const { return ServerMessage_; }
  Ui::ClientMain& Form() const { return *ui_; }

 signals:
  // The outcome was handled (tests wait for it).
  void SignInFinished(int outcome);

 private:
  void Outcome(TSignInOutcome outcome, qint64 LinkTag, const QString& user,
               const QString& password);

  std::unique_ptr<Ui::ClientMain> ui_;
  TClientMainContext context_;
  QString ServerMessage_;
};

}  // namespace zr::core::home
