// "Billing list": the billing plans of one access point, paged, with add,
// edit, delete and reload.
#pragma once

#include <functional>
#include <memory>

#include "apps/common/windows/PagedListWindow.h"

namespace Ui {
class TZRServicesBillingList;
}

namespace zr::apps {

class TZRServicesBillingList final : public TPagedListWindow {
  Q_OBJECT

 public:
  // Opens the plan editor: (plan, access point, type) -> its Validated.
  using TPlanOpener = std::function<bool(qint64 ID, qint64 AccessPointNEng, int AccessPointType)>;

  explicit TZRServicesBillingList(QWidget* parent = nullptr);
  ~TZRServicesBillingList() override;

  // Prepares and shows modally.
  void Open(qint64 AccessPointNEng, int AccessPointType);
  // Everything before the modal show: the access point stored, the first
  // block's load started.
  void Prepare(qint64 AccessPointNEng, int AccessPointType);

  void SetPlanOpener(TPlanOpener opener) { openPlan_ = std::move(opener); }
  Ui::TZRServicesBillingList& Form() { return *ui_; }

  void ActionLoad(int block) override;
  void Add() override;
  void Edit() override;
  void Delete() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<Ui::TZRServicesBillingList> ui_;
  TPlanOpener openPlan_;
  qint64 accessPointNEng_ = 0;
  int accessPointType_ = 0;
};

}  // namespace zr::apps
