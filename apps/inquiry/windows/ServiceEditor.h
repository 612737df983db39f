// The shell of the USSD service editors (inquiry and vote): opening, load,
// save, activation and the lists both forms carry under the same control
// names. A stored service is saved only over its own load, never over another
// one's or the defaults.
#pragma once

#include <QDateTime>
#include <QDialog>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

#include "apps/inquiry/ServiceRecord.h"
#include "apps/record/AccessPointEnums.h"
#include "core/request/RequestResult.h"
#include "core/windows/BusyState.h"

class QLineEdit;
class QListWidget;

namespace zr::apps {
class TAccessPointSave;
struct TOperationReply;
}  // namespace zr::apps

namespace zr::apps::inquiry {

class TTagRow;

// The windows the editor opens; each defaults to the shared window.
struct TServiceEditorOpeners {
  std::function<void(qint64 ID, int AccessPointType)> BillingList;
  std::function<void()> CodesList;
  std::function<void(qint64 AccountID, qint64 ID, int ServiceType)> Activate;
};

// Where the two forms differ in names or rules.
struct TServiceEditorTraits {
  TServiceType Service;
  const char* CloseButton;
  const char* PinCheck;  // the last requirement's box
  std::array<const char*, 3> ColourPanels;
  QStringList (*DecodeImport)(const QByteArray& bytes);
};

// A control's text, whatever kind of edit it is.
QString ControlText(const QWidget* root, const QString& name);
void SetControlText(QWidget* root, const QString& name, const QString& text);

class TServiceEditor : public QDialog {
  Q_OBJECT

 public:
  ~TServiceEditor() override;

  // Prepares, shows modally and returns Validated.
  bool Open(qint64 ID, qint64 AppID);
  // Everything before the modal show. A stored line (ID above 0) can be saved
  // only once its load answered "OK".
  void Prepare(qint64 ID, qint64 AppID);

  bool Busy() const { return busy_.Busy(); }
  bool Validated() const { return validated_; }
  // Today and now for the load's fallbacks.
  void SetClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

  void ActionLoad();
  void ActionSave();
  void Activate();
  void OpenBillingList();

  // Lists (ServiceEditorLists.cpp).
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

 protected:
  TServiceEditor(const TServiceEditorTraits& traits, TServiceRecord& record,
                 TServiceEditorOpeners openers, QWidget* parent);

  // Right after the form's set-up: the busy indicator and the dialog chrome.
  void BindShell(QWidget* busyIndicator);
  // The buttons and lists both forms carry.
  void ConnectShared();
  // The form's own part of a new opening; calls ResetShared.
  virtual void ResetForOpening(qint64 AppID) = 0;
  // The window from an "OK" load reply, but the save button.
  virtual void Fill(const core::Reply& reply) = 0;
  // The controls into the record, before a save or a reload.
  virtual void Snapshot() = 0;
  // Validation and the save's slots; none when refused or not ready.
  virtual std::optional<TAccessPointSave> PrepareSave() = 0;
  virtual void SnapshotLists();
  virtual void ShowLists();

  void ResetShared(qint64 AppID);
  // The controls both forms carry, to and from the record.
  void SnapshotShared();
  void ShowShared();
  // The currency and the access code, after the form's own choosers.
  void ShowChoices();
  void ShowColours();
  void showEvent(QShowEvent* event) override;

  static qint64 SessionAccount();
  static void Message(const QString& text, const QString& title);
  QString AreaCode() const;
  template <class T>
  T* Control(const char* name) const {
    return findChild<T*>(QString::fromLatin1(name));
  }

  TServiceEditorOpeners openers_;
  core::windows::TBusyState busy_;
  TTagRow* contactTags_ = nullptr;
  std::function<QDateTime()> clock_;
  QStringList appIDs_;
  qint64 id_ = 0;

 private:
  void ConnectShell();
  void ConnectLists();
  void ConnectColours();
  void Loaded(const core::RequestResult& result);
  void Saved(const TOperationReply& reply);
  TBillingNumbers& BillingList(int which);
  QLineEdit* BillingEntry(int which) const;
  QListWidget* BillingView(int which) const;
  QStringList ImportLines();

  TServiceEditorTraits traits_;
  TServiceRecord& shared_;
  bool validated_ = false;
  // Raised by every Prepare: a load answered for an earlier opening is dropped.
  quint64 generation_ = 0;
};

}  // namespace zr::apps::inquiry
