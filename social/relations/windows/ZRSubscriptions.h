// The subscriptions, subscribers, relations or a given list of users of an
// account, in pages and two columns of rows.
#pragma once

#include <QDialog>
#include <QFrame>
#include <functional>
#include <memory>
#include <vector>

#include "core/home/windows/HomePictures.h"
#include "core/windows/BusyState.h"
#include "social/relations/SubscriptionRequests.h"

namespace Ui {
class TZRSubscriptions;
class ZRSubscriptionsRow;
}  // namespace Ui

namespace zr::apps {
class TPagerBinding;
}

namespace zr::social::relations {

// The windows a row opens; each defaults to the registered window.
struct TSubscriptionsOpeners {
  std::function<int(qint64 UserIDRight, qint64 AccountIDRight)> Invite;
  std::function<void(qint64 ContactUserID, const QString& ContactName)> Message;
  std::function<void(qint64 AccountID)> SocialPage;
  core::home::TPictureLoader Pictures;
};

// One row: its record and look, its buttons handed to the window.
class TZRSubscriptionsRow final : public QFrame {
  Q_OBJECT

 public:
  TZRSubscriptionsRow(TMemberRecord record, const TMemberLook& look, QWidget* parent);
  ~TZRSubscriptionsRow() override;
  Ui::ZRSubscriptionsRow& Form() { return *ui_; }
  const TMemberRecord& Record() const { return record_; }
  int DisplayIndex = 0;

 signals:
  void ImageClicked();

 private:
  std::unique_ptr<Ui::ZRSubscriptionsRow> ui_;
  TMemberRecord record_;
};

class TZRSubscriptions final : public QDialog {
  Q_OBJECT

 public:
  explicit TZRSubscriptions(TSubscriptionsOpeners openers = {}, QWidget* parent = nullptr);
  ~TZRSubscriptions() override;

  // Shows modally unless shown already (the new list then loads into it);
  // nothing sets the result.
  bool LoadMembers(qint64 AccountID, qint64 UserID, int OpenType, const QString& UsersListDirect);
  void Prepare(qint64 AccountID, qint64 UserID, int OpenType, const QString& UsersListDirect);

  Ui::TZRSubscriptions& Form() { return *ui_; }
  bool Busy() const { return busy_.Busy(); }
  const std::vector<TZRSubscriptionsRow*>& Rows() const { return rows_; }

  void ActionLoadMembers(int block);

 private:
  void ClearRows();
  void ShowPage(TMembersPage page);
  void RowAction(TZRSubscriptionsRow& row);
  void ToggleSubscription(TZRSubscriptionsRow& row);
  void AskPicture(TZRSubscriptionsRow& row);

  std::unique_ptr<Ui::TZRSubscriptions> ui_;
  TSubscriptionsOpeners openers_;
  apps::TPagerBinding* pager_;
  core::windows::TBusyState busy_;
  std::vector<TZRSubscriptionsRow*> rows_;
  TMembersAsk ask_;
};

}  // namespace zr::social::relations
