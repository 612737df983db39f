// The connected-user page, never shown itself: its "Personal" and "Business"
// panels are the session menu the home window and the social page show, and
// it runs the sign-out.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "core/home/UserPageBadges.h"
#include "core/home/windows/HomePictures.h"
#include "core/session/MessagesQueue.h"
#include "core/signin/SignInWindows.h"
#include "core/signin/SignOut.h"

namespace Ui {
class UserConnectedPage;
}

class QGroupBox;
class QPushButton;

namespace zr::core::home {

class TAccountSettings;

struct TConnectedPageContext {
  std::function<signin::IQrSignInWindow*()> QrWindow;
  // The windows a full sign-out leaves open besides the presence alerts
  // (the splash and the QR window).
  std::function<QList<QWidget*>()> KeptWindows;
  // Closes and frees the session's chat windows.
  std::function<void()> FreeChatWindows;
  TPictureLoader Pictures = ImageServicePictures();
  // Where "logoff.wav" is; the program's folder by default.
  QString SoundFolder;
};

class TUserConnectedPage final : public QWidget,
                                 public signin::IConnectedUserPage,
                                 public IUserPageBadges,
                                 public IMessageConsumer {
  Q_OBJECT

 public:
  explicit TUserConnectedPage(TConnectedPageContext context, QWidget* parent = nullptr);
  ~TUserConnectedPage() override;

  void SetPageCaption(const QString& caption) override;
  void SetSettingsLinkVisible(bool visible) override;
  void SetBadgeCount(TBadge badge, const QString& count) override;

  QGroupBox* PersonalPanel() const;
  QGroupBox* BusinessPanel() const;
  void Expand(QWidget* panel, bool expanded);
  Ui::UserConnectedPage& Form() const { return *ui_; }

  // Returns before the platform answered; ReleaseOnly keeps the windows and
  // the session's data (an account switch signs in at once).
  void PrepareDisconnect(bool ReleaseOnly);
  void ActionSocial() override;
  void ActionMessagesExecute() override;
  void SettingsClick();

 signals:
  // The sign-out's answer was handled (tests wait for it).
  void SignOutFinished(bool applied);

 private:
  void ConnectEntries();
  void ConnectWallet();
  void ConnectMarketAndCrm();
  void ConnectApps();
  void UserDisconnect(signin::TSignOutTicket ticket);
  void LogoutDone(bool done, signin::TSignOutTicket ticket);
  void ResetNeighbours();
  void CloseSessionWindows();
  void MyApplicationsClick();

  std::unique_ptr<Ui::UserConnectedPage> ui_;
  TConnectedPageContext context_;
  QPointer<TAccountSettings> settings_;
  QString ServerResponse;
};

}  // namespace zr::core::home
