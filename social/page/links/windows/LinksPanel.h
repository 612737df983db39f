// The linked accounts panel of the page's messenger side: the list with
// its rows, "New", "Delete", the notification badges and preview, and the
// switch to a linked account. One busy indicator serves all its requests:
// the list load and the notification check test whether it runs, the add
// and the delete whether it shows.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "core/records/ClientRecords.h"
#include "social/page/PageCodes.h"
#include "social/page/links/AccountLinks.h"

namespace Ui {
class LinksPanel;
}

namespace zr::social::page {
class TAccountSocialForm;
}

namespace zr::social::page::links {

class TDataRepeaterLink;

// What the panel reaches outside the page; empty members take the
// program's windows through the page's context.
struct TLinksHooks {
  // The sign-in dialog checking the account to link (TAccountOpen, 1).
  std::function<core::records::TAllResultType()> SignInToLink;
  // TUserConnectedPage.PrepareDisconnect(true).
  std::function<void()> ReleaseSession;
  // TClientMain.DoConnection with the linked user.
  std::function<void(qint64 UserIDLink)> SignInAs;
};

class TLinksPanel final : public QObject {
  Q_OBJECT

 public:
  // Builds the panel into the form's messenger side.
  TLinksPanel(TAccountSocialForm& form, TLinksHooks hooks);
  ~TLinksPanel() override;

  void ActionLoadAccountsLinks();
  void ActionLoadLinksNotifs();
  void TextLinkNewClick();
  void BhideLinkNotifClick();
  void ListBoxLinksNotifPreviewClick();
  Ui::LinksPanel& Form() const { return *ui_; }

  // The dispatcher's side: codes 34 to 37 stop the indicator first.
  void Stop();
  void DisPlayLinks();
  void LinkAdded(const TPageMessage& m);
  void LinkDeleted(const TPageMessage& m);
  void LinksNotifsLoaded();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Attach();
  void ActionAccountLinkAdd(const core::records::TAllResultType& link);
  void DoDelete(TDataRepeaterLink& row);
  void OnClick(TDataRepeaterLink& row);
  void RoundPreviewEnter(TDataRepeaterLink& row);
  void TimerLinkSwitchTimer();
  void FreeRows();
  std::vector<TDataRepeaterLink*> Rows() const;
  // The indicator: running tests the list and the check, shown the others.
  bool Running() const { return running_; }
  bool Shown() const;
  void Start(bool show);
  void Report(int code, const QString& VarStr1 = {}, const QString& VarStr2 = {},
              QObject* row = nullptr);
  void ReportFailure(int code);

  TAccountSocialForm& form_;
  TLinksHooks hooks_;
  std::unique_ptr<Ui::LinksPanel> ui_;
  QPointer<QWidget> panel_;
  bool running_ = false;
  // The last list's rows until shown, the last check's texts until applied.
  std::vector<TLinkRow> loaded_;
  std::vector<std::pair<qint64, QStringList>> notifs_;
  // The row a switch asks about (the timer's tag and tag text).
  qint64 switchUser_ = 0;
  QString switchName_;
};

}  // namespace zr::social::page::links
