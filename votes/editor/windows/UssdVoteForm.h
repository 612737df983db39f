// "Vote Form:": the modal editor of one vote service with its items,
// authorisations, billing, sessions, display options and event scripts.
#pragma once

#include <QDateTime>
#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>

#include "core/windows/BusyState.h"
#include "votes/editor/VoteRecord.h"

class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace Ui {
class TUssdVoteForm;
}

namespace zr::apps {
struct TOperationReply;
}

namespace zr::apps::inquiry {
class TTagRow;
}

namespace zr::votes {

class TVoteCompetitionsTab;
class TVoteItemsTab;

// The windows the editor opens; each defaults to the shared window.
struct TUssdVoteFormOpeners {
  std::function<void(qint64 ID, int AccessPointType)> BillingList;
  std::function<void()> CodesList;
  std::function<void(qint64 AccountID, qint64 ID, int ServiceType)> Activate;
};

class TUssdVoteForm final : public QDialog {
  Q_OBJECT

 public:
  explicit TUssdVoteForm(TUssdVoteFormOpeners openers = {}, QWidget* parent = nullptr);
  ~TUssdVoteForm() override;

  // Prepares, shows modally and returns Validated.
  bool Open(qint64 ID, qint64 AppID);
  // Everything before the modal show. A stored vote service can be saved
  // only once its load answered "OK".
  void Prepare(qint64 ID, qint64 AppID);

  Ui::TUssdVoteForm& Form() { return *ui_; }
  TVoteItemsTab& ItemsTab() { return *itemsTab_; }
  TVoteCompetitionsTab& CompetitionsTab() { return *competitionsTab_; }
  const TVoteRecord& Record() const { return record_; }
  bool Busy() const { return busy_.Busy(); }
  bool Validated() const { return validated_; }
  // Today and now for the load's fallbacks.
  void SetClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

  void ActionLoad();
  void ActionSave();
  void Activate();

  // Lists (UssdVoteFormLists.cpp).
  void AddContact(const QString& PhoneNumber);
  void AddContactEntry();
  void ImportContacts();
  void ClearContacts();
  void AddCode();
  void ImportCodes();
  void AddShare();
  void DeleteShare();
  // Which: 0 "Bill Only These", 1 "Do not Bill These".
  void AddBillingNumber(int which);
  void EditBillingNumber(int which);
  void CancelBillingNumber(int which);
  void RemoveBillingNumber(int which);
  void ClearBillingNumbers(int which);
  // The access control, before-vote or after-vote memo through the script editor.
  void EditScript(QPlainTextEdit* memo);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ConnectMain();
  void ConnectLists();
  void ConnectColours();
  void FillChoosers();
  void ResetForOpening(qint64 AppID);
  void Loaded(const core::RequestResult& result);
  void Saved(const apps::TOperationReply& reply);
  TVoteContext Context() const;
  void Snapshot();
  void SnapshotLists();
  void ShowRecord();
  void ShowLists();
  void ShowColours();
  QString AreaCode() const;
  apps::inquiry::TBillingNumbers& BillingList(int which);
  QLineEdit* BillingEntry(int which) const;
  QListWidget* BillingView(int which) const;
  QStringList ImportLines();

  std::unique_ptr<Ui::TUssdVoteForm> ui_;
  core::windows::TBusyState busy_;
  TUssdVoteFormOpeners openers_;
  TVoteItemsTab* itemsTab_;
  TVoteCompetitionsTab* competitionsTab_;
  TVoteRecord record_;
  apps::inquiry::TTagRow* contactTags_;
  std::function<QDateTime()> clock_;
  QStringList appIDs_;
  qint64 id_ = 0;
  bool validated_ = false;
  // Raised by every Prepare: a load answered for an earlier opening is dropped.
  quint64 generation_ = 0;
};

}  // namespace zr::votes
