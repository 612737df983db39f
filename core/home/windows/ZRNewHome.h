// The window the user works from after signing in: the account's
// applications as tiles, the page information and the session menu.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/home/AppletList.h"
#include "core/home/NotificationBar.h"
#include "core/home/SocialPageInfos.h"
#include "core/home/windows/HomePictures.h"
#include "core/signin/SignInWindows.h"
#include "core/threads/InternetBanner.h"

namespace Ui {
class ZRNewHome;
}

namespace zr::core::windows {
class TRebuiltRows;
}

namespace zr::core::home {

class TDataRepeaterApplet;
class TFlowLayout;
class TUserConnectedPage;

struct THomeContext {
  std::function<signin::IQrSignInWindow*()> QrWindow;
  std::function<TUserConnectedPage*()> ConnectedUserPage;
  std::function<QWidget*()> PasswordWindow;
  // The notification centre's bar, hosted in the header; none without it.
  std::function<INotificationBar*()> NotificationBar;
  TPictureLoader Pictures = ImageServicePictures();
};

class TZRNewHome final : public QWidget, public signin::IHomeWindow, public INoConnectionMark {
  Q_OBJECT

 public:
  explicit TZRNewHome(THomeContext context, QWidget* parent = nullptr);
  ~TZRNewHome() override;

  void InitDev() override;
  void ShowHome() override;
  bool HomeVisible() const override;
  void CloseHome() override;

  void ShowNoConnectionMark() override;
  void HideNoConnectionMark() override;
  bool NoConnectionMarkVisible() const override;

  void ActionLoad();
  void ActionGetPageInfos();
  // "X": asks first unless the platform forced the sign-out.
  void CornerButton3Click();
  void CreateAppletClick();
  void BReloadClick();
  void ButtonAboutEditClick();
  void SearchEnter();
  // `fromClick`: the pointer left the box for the tiles, and the keyboard
  // goes to "Reload"; otherwise a user typing or tabbing keeps it.
  void SearchExit(bool fromClick = false);
  // Takes the connected-user page's menus into the home window (back from
  // the social page, which borrows them).
  void MovePanelsIn();
  // Takes the notification bar into the header, whoever borrows it (the
  // social page closing sends it home).
  void HostNotificationBar();

  int Block() const { return Block_; }
  int NBCount() const { return NBCount_; }
  const std::vector<TDataRepeaterApplet*>& Applets() const { return Applets_; }
  const TZRSocialPageInfos& SocialPageInfos() const { return SocialPageInfos_; }
  Ui::ZRNewHome& Form() const { return *ui_; }
  int FlowTileRowHeight() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* NotificationPanel() const;
  void ClearTiles();
  void LoadDone(int generation, std::optional<TAppletList> list);
  void Display();
  TDataRepeaterApplet* AddTile(const TAppletTile& applet);
  void PageInfosDone(const Reply& reply, qint64 UserID);
  void LoadAccountPage();
  void SearchChanged(const QString& text);
  void TimerSearchTimer();
  void AppletOpen(qint64 NEng);
  void AppletEdit(qint64 NEng);

  std::unique_ptr<Ui::ZRNewHome> ui_;
  THomeContext context_;
  TFlowLayout* flow_ = nullptr;
  windows::TRebuiltRows* rebuilt_ = nullptr;  // child of the tiles' panel
  TDataRepeaterApplet* createApplet_ = nullptr;
  QTimer TimerSearch_;
  bool placed_ = false;
  int Block_ = 0;
  int NBCount_ = 0;
  int NBBlock_ = 0;
  int loadGeneration_ = 0;
  bool searchWide_ = false;
  TAppletList Fields_;
  std::vector<TDataRepeaterApplet*> Applets_;
  TZRSocialPageInfos SocialPageInfos_;
};

}  // namespace zr::core::home
