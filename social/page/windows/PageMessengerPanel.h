// The page's own messenger: the sliding contacts panel at the right edge
// (contacts, chat groups, phone and services), the chat strip and the
// circle activities in the footer, the left ads panel's sliding and the
// own messenger status; with the dispatcher codes of its loads.
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

#include "social/page/MessengerRecords.h"
#include "social/page/PageCodes.h"
#include "social/page/panels/GroupPanel.h"

class QAction;
class QMenu;
class QPixmap;
class QVBoxLayout;
class QHBoxLayout;

namespace Ui {
class MessengerPanel;
class MessengerPanelContents;
class PageFooter;
}  // namespace Ui

namespace zr::social::page {

class TAccountSocialForm;
class TMessengerContactRow;
class TMessengerChatRow;

class TPageMessengerPanel final : public QObject {
  Q_OBJECT

 public:
  explicit TPageMessengerPanel(TAccountSocialForm& form);
  ~TPageMessengerPanel() override;

  // The loads: ActionLoadMessengerContacts (a QAction of the page),
  // ActionMessengerChatsGroups, ActionMessengerUsersStatus and the two
  // status saves.
  QAction* ActionLoadMessengerContacts() const { return loadContacts_; }
  void LoadMessengerContacts();
  void MessengerChatsGroups();
  void ActionMessengerUsersStatus();
  void SaveMessengerStatus(bool on);
  void UpdateMessengerOnlineStatus(int status);
  // TimerOthers: the loader's flag when no contacts are there.
  void ContactsToReload();
  // The first contacts display is done.
  bool ContactsLoaded() const;

  // The chat strip.
  void OpenChat(qint64 ContactUserID, const QString& name, int OpenMode = 0);
  // A group row's chat: the panel slides out, the message alert stops.
  void OpenGroupChat(const panels::TGroupChatSelect& chat);
  void FlipActiveTchats(bool RaiseReduice, qint64 UserID, int OpenMode);
  void SizeTchatClick();
  void CloseTchatClick();

  // The sliding panels.
  void TextShowChatClick();
  void MessengerHide();
  void AdsLeftHide();
  void AdsLeftToggle();
  // Hovering the "Ads" tab slides the panel in.
  void AdsLeftPeek();
  void MessengerSlideOut() { SlidePanel(false); }
  // The width sliding out would give the page's column (0 when slid out).
  int SlideOutRoom() const;
  bool PanelShown() const;
  bool PanelSlidIn() const { return slidIn_; }
  bool AdsLeftSlidIn() const { return adsLeftSlidIn_; }
  void BlinkMessengerTab();

  // The panel's controls.
  void SearchContacts(const QString& text);
  void OnlineOnlyChanged();
  void ReloadClick();
  void NewChatGroupClick();
  void StatusMenu();
  void ExpandPhone(bool expanded);
  void OpenPhoneNow();

  // The circle activities.
  void CircleActivitiesExpanded(bool expanded);
  void BlinkCircleAlert();

  void RegisterCodes();

  Ui::MessengerPanel& Panel() const { return *panel_; }
  Ui::MessengerPanelContents& Contents() const { return *contents_; }
  Ui::PageFooter& Footer() const { return *footer_; }
  QMenu* PopupMenuOnlineStatus() const { return statusMenu_; }
  std::vector<TMessengerContactRow*> ContactRows() const;
  std::vector<TMessengerChatRow*> ChatSlots() const;
  std::vector<TMessengerChatRow*> ChatGroupRows() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildStatusMenu();
  void ConnectControls();
  void BuildAdsLeftTab();
  void RegisterReleaseSteps();
  void SlidePanel(bool in);
  void ShowAdsLeft(bool shown);
  void FitPanelWidth();
  int SlidOutWidth() const;
  int AroundRows() const;
  QPixmap StatusMark(int status) const;
  void ContactSelect(TMessengerContactRow& row);
  void DisPlayMessengerContacts();
  void DisPlayGroupsChatMessenger();
  void PresenceLoaded();
  void StatusSaved(const TPageMessage& m);
  void StatusFailed(const TPageMessage& m);
  void ContactsPositionsUpdate();
  void Report(int code, int VarInt2, bool ok, const QString& failedStr2 = {});

  TAccountSocialForm& form_;
  std::unique_ptr<Ui::MessengerPanel> panel_;
  std::unique_ptr<Ui::MessengerPanelContents> contents_;
  std::unique_ptr<Ui::PageFooter> footer_;
  QAction* loadContacts_ = nullptr;
  QMenu* statusMenu_ = nullptr;
  QVBoxLayout* contactRows_ = nullptr;
  QVBoxLayout* chatGroupRows_ = nullptr;
  QHBoxLayout* chatSlots_ = nullptr;
  int chatGroupsTag_ = 0;
  bool slidIn_ = true;
  bool adsLeftSlidIn_ = false;
  QPointer<QWidget> adsLeftTab_;
};

}  // namespace zr::social::page
