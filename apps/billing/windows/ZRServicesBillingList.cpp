// Billing list window.
#include "apps/billing/windows/ZRServicesBillingList.h"

#include "apps/billing/BillingRequests.h"
#include "apps/billing/windows/BillingWindows.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/FormButtons.h"
#include "ui_ZRServicesBillingList.h"

namespace zr::apps {

// Shows the billing plans of one access point in a paged grid and reloads from the first block
// after changes. Prepare stores the access point that loads and the plan editor receive;
// ActionLoad fetches one block, which BillingGridRows turns into rows. The editor is reached
// through a replaceable function, OpenBillingPlan by default.
TZRServicesBillingList::TZRServicesBillingList(QWidget* parent)
    : TPagedListWindow(parent),
      ui_(std::make_unique<Ui::TZRServicesBillingList>()),
      openPlan_(&OpenBillingPlan) {
  ui_->setupUi(this);
  WirePagedList(kBillingGridHeaders);
  resize(638, 444);
}

TZRServicesBillingList::~TZRServicesBillingList() = default;

void TZRServicesBillingList::Open(qint64 AccessPointNEng, int AccessPointType) {
  Prepare(AccessPointNEng, AccessPointType);
  exec();
}

void TZRServicesBillingList::Prepare(qint64 AccessPointNEng, int AccessPointType) {
  // Stored before the load starts, because ActionLoad copies the access point into its request.
  accessPointNEng_ = AccessPointNEng;
  accessPointType_ = AccessPointType;
  grid_->Reset();
  grid_->FirstLoad();
}

void TZRServicesBillingList::ActionLoad(int block) {
  StartPagedLoad(
      [account = core::Login().Identity.Get().AccountID, point = accessPointNEng_, block](
          core::TServerObject& server) { return LoadBillingList(server, account, point, block); },
      &BillingGridRows);
}

void TZRServicesBillingList::Add() {
  // Plan 0 asks for a new plan. The list reloads whatever the editor returns, unlike in Edit.
  openPlan_(0, accessPointNEng_, accessPointType_);
  grid_->FirstLoad();
}

void TZRServicesBillingList::Edit() {
  const QString key = grid_->CurrentKey();
  // An empty key would convert to 0, which the editor takes as a new plan.
  if (key.isEmpty()) return;
  if (openPlan_(key.toLongLong(), accessPointNEng_, accessPointType_)) grid_->FirstLoad();
}

void TZRServicesBillingList::Delete() {
  const QString key = KeyToDelete();
  if (key.isEmpty()) return;
  busy_.Begin();
  core::StartRequestTask(
      this,
      [plan = key.toLongLong()](core::TServerObject& server) {
        // Reports only that the request was answered; the reloaded grid shows the result.
        return bool(RequestBillingDelete(server, plan));
      },
      [](TZRServicesBillingList& window, bool answered) {
        if (answered) window.grid_->FirstLoad();
      },
      [](TZRServicesBillingList& window) { window.busy_.EndAll(); });
}

void TZRServicesBillingList::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  grid_->Pager().hide();
}

}  // namespace zr::apps
