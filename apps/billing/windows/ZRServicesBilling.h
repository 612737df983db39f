// "Access Point Billing": the editor of one billing plan.
#pragma once

#include <QDialog>
#include <QStringList>
#include <memory>

#include "apps/billing/BillingPlan.h"
#include "core/windows/BusyState.h"

namespace Ui {
class TZRServicesBilling;
}

namespace zr::apps {

struct TOperationReply;

class TZRServicesBilling final : public QDialog {
  Q_OBJECT

 public:
  explicit TZRServicesBilling(QWidget* parent = nullptr);
  ~TZRServicesBilling() override;

  // Prepares, shows modally and returns Validated.
  bool Open(qint64 ID, qint64 AccessPointNEng, int AccessPointType);
  // Everything before the modal show: arguments stored, defaults and
  // currencies set, the load started. A stored plan (ID above 0) can be
  // saved only once its load answered "OK".
  void Prepare(qint64 ID, qint64 AccessPointNEng, int AccessPointType);

  Ui::TZRServicesBilling& Form() { return *ui_; }
  bool Busy() const { return busy_.Busy(); }
  bool Validated() const { return validated_; }
  TBillingSections Sections() const;

  void ActionLoad();
  void ActionSave();

 private:
  void FillCurrencies();
  void Loaded(const core::Reply& reply);
  void ShowNoPlan();
  void ShowPlan(const TLoadedBillingPlan& loaded);
  void ShowFlags(const TBillingPlan& plan);
  TBillingPlan ReadControls() const;
  void SetSections(const TBillingSections& sections);
  void LinkRule();
  void Saved(const TOperationReply& reply);

  std::unique_ptr<Ui::TZRServicesBilling> ui_;
  core::windows::TBusyState busy_;
  qint64 id_ = 0;
  qint64 accessPointNEng_ = 0;
  int accessPointType_ = 0;
  bool validated_ = false;
  // Raised by every Prepare: a load answered for an earlier opening is dropped.
  quint64 generation_ = 0;
  core::Reply iDataBuffer_;
  QStringList linkIDs_;
  QStringList operatorIDs_;
};

}  // namespace zr::apps
