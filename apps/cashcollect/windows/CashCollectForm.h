// The editor of a cash collect or market access point: its operator, the
// "Disabled" box, save and the paid activation.
#pragma once

#include <QDialog>
#include <QStringList>
#include <memory>

#include "core/request/RequestResult.h"
#include "core/windows/BusyState.h"

namespace Ui {
class TCashCollectForm;
}

namespace zr::apps {

struct TCashCollectLoaded;
struct TOperationReply;

class TCashCollectForm final : public QDialog {
  Q_OBJECT

 public:
  explicit TCashCollectForm(QWidget* parent = nullptr);
  ~TCashCollectForm() override;

  // Prepares, shows modally and returns Validated.
  bool Open(qint64 ID, int ServiceType);
  // Everything before the modal show: arguments stored, title set, the load
  // started. A stored line (ID above 0) can be saved only once its load
  // answered "OK".
  void Prepare(qint64 ID, int ServiceType);

  Ui::TCashCollectForm& Form() { return *ui_; }
  bool Busy() const { return busy_.Busy(); }
  bool Validated() const { return validated_; }

  void ActionLoad();
  void ActionSave();
  void Activate();

 private:
  void Loaded(const TCashCollectLoaded& loaded);
  void Saved(const TOperationReply& reply);

  std::unique_ptr<Ui::TCashCollectForm> ui_;
  core::windows::TBusyState busy_;
  qint64 id_ = 0;
  int serviceType_ = 4;
  bool validated_ = false;
  // Raised by every Prepare: a load answered for an earlier opening is dropped.
  quint64 generation_ = 0;
  QStringList operatorIDs_;
};

// The shared window, made on first use: Open on it.
bool OpenCashCollect(qint64 ID, int ServiceType);

}  // namespace zr::apps
