// "Inquiry Form": the modal editor of one inquiry access point with its
// texts, script, CRM data, menu, authorisations, administrators, billing and
// display options.
#pragma once

#include <QDateTime>
#include <QDialog>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

#include "apps/inquiry/InquiryForm.h"
#include "core/windows/BusyState.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QsciLexer;

namespace Ui {
class TUssdForm;
}

namespace zr::runtime::editor {
class TScriptLexer;
}

namespace zr::apps {
class TFormSnapshot;
class TInquiryMenuTab;
struct TOperationReply;
}  // namespace zr::apps

namespace zr::apps::inquiry {

class TTagRow;

// The windows the editor opens; each defaults to the shared window.
struct TUssdFormOpeners {
  std::function<void(qint64 ID, int AccessPointType)> BillingList;
  std::function<void()> CodesList;
  std::function<void(qint64 AccountID, qint64 ID, int ServiceType)> Activate;
};

class TUssdForm final : public QDialog {
  Q_OBJECT

 public:
  explicit TUssdForm(TUssdFormOpeners openers = {}, QWidget* parent = nullptr);
  ~TUssdForm() override;

  // Prepares, shows modally and returns Validated.
  bool Open(qint64 ID, qint64 AppID);
  // Everything before the modal show. A stored line (ID above 0) can be saved
  // only once its load answered "OK".
  void Prepare(qint64 ID, qint64 AppID);

  Ui::TUssdForm& Form() { return *ui_; }
  TInquiryMenuTab& MenuTab() { return *menuTab_; }
  const TInquiryForm& Model() const { return form_; }
  bool Busy() const { return busy_.Busy(); }
  bool Validated() const { return validated_; }
  // Today and now for the load's fallbacks.
  void SetClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

  void ActionLoad();
  void ActionSave();
  void RequestCode();
  void Activate();
  void OpenBillingList();
  void OpenCrmTable();

  // Lists (UssdFormLists.cpp).
  void AddContact();
  void AddAdminContact();
  void ImportContacts();
  void ClearContacts();
  void ClearAdmins();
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
  void MoveCrmField(int step);
  void SelectAllCrmFields(bool checked);

  // Scripts (UssdFormScripts.cpp).
  void EditScript();
  void EditExpression();
  void EditControlExpression();
  void Download();
  void InsertHintField(int index);
  void ApplyMemoStyler();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ConnectMain();
  void ConnectLists();
  void ConnectScripts();
  void FillChoosers();
  void ResetForOpening(qint64 AppID);
  void Loaded(const core::RequestResult& result);
  void Saved(const TOperationReply& reply);
  void CodeAnswered(const TOperationReply& reply);
  void ShowActiveTabForType();
  TInquiryContext Context() const;
  void Snapshot();
  void ShowForm();
  void SnapshotLists();
  void ShowLists();
  void ShowCrmFields();
  QString AreaCode() const;
  TBillingNumbers& BillingList(int which);
  QLineEdit* BillingEntry(int which) const;
  QListWidget* BillingView(int which) const;
  QStringList ImportLines();

  std::unique_ptr<Ui::TUssdForm> ui_;
  core::windows::TBusyState busy_;
  std::unique_ptr<TFormSnapshot> design_;  // what every opening starts from
  TUssdFormOpeners openers_;
  TInquiryMenuTab* menuTab_;
  TInquiryForm form_;
  TTagRow* contactTags_;
  TTagRow* adminTags_;
  runtime::editor::TScriptLexer* scriptLexer_;
  std::unique_ptr<QsciLexer> stockLexer_;
  std::function<QDateTime()> clock_;
  QStringList crmFileIDs_, appIDs_;
  qint64 id_ = 0;
  bool validated_ = false;
  // Raised by every Prepare: a load answered for an earlier opening is dropped.
  quint64 generation_ = 0;
};

// The shared window, made on first use: Open on it.
bool OpenUssdForm(qint64 ID, qint64 AppID);

}  // namespace zr::apps::inquiry
