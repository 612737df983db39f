// Billing list window. Loads have no guard: the reply applied last shows.
#include "apps/billing/windows/ZRServicesBillingList.h"

#include "apps/billing/BillingRequests.h"
#include "apps/billing/windows/BillingWindows.h"
#include "apps/common/windows/PagedGrid.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/FormButtons.h"
#include "core/windows/logic/DialogProvider.h"
#include "ui_ZRServicesBillingList.h"

namespace zr::apps {

TZRServicesBillingList::TZRServicesBillingList(QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TZRServicesBillingList>()),
      openPlan_(&OpenBillingPlan) {
  ui_->setupUi(this);
  busy_ = core::windows::TBusyState(ui_->AniIndicator);
  core::windows::PrepareDialogWindow(this);
  resize(638, 444);
  grid_ = new TPagedGrid(
      ui_->StringGridList, ui_->LayoutPager, kBillingGridHeaders,
      [this](int block) { ActionLoad(block); }, this);
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->BClose, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->BReload, &QPushButton::clicked, grid_, &TPagedGrid::FirstLoad);
  connect(ui_->BAdd, &QPushButton::clicked, this, &TZRServicesBillingList::Add);
  connect(ui_->BEdit, &QPushButton::clicked, this, &TZRServicesBillingList::Edit);
  connect(grid_, &TPagedGrid::rowDoubleClicked, this, &TZRServicesBillingList::Edit);
  connect(ui_->BDelete, &QPushButton::clicked, this, &TZRServicesBillingList::Delete);
}

TZRServicesBillingList::~TZRServicesBillingList() = default;

void TZRServicesBillingList::Open(qint64 AccessPointNEng, int AccessPointType) {
  Prepare(AccessPointNEng, AccessPointType);
  exec();
}

void TZRServicesBillingList::Prepare(qint64 AccessPointNEng, int AccessPointType) {
  accessPointNEng_ = AccessPointNEng;
  accessPointType_ = AccessPointType;
  grid_->Reset();
  grid_->FirstLoad();
}

void TZRServicesBillingList::ActionLoad(int block) {
  busy_.Begin();
  core::StartRequestTask(
      this,
      [account = core::Login().Identity.Get().AccountID, point = accessPointNEng_, block](
          core::TServerObject& server) { return LoadBillingList(server, account, point, block); },
      [](TZRServicesBillingList& window, std::optional<TPagedReply> list) {
        if (list) window.grid_->Show(BillingGridRows(*list), list->Pages);
      },
      [](TZRServicesBillingList& window) { window.busy_.EndAll(); });
}

void TZRServicesBillingList::Add() {
  openPlan_(0, accessPointNEng_, accessPointType_);
  grid_->FirstLoad();
}

void TZRServicesBillingList::Edit() {
  const QString key = grid_->CurrentKey();
  if (key.isEmpty()) return;
  if (openPlan_(key.toLongLong(), accessPointNEng_, accessPointType_)) grid_->FirstLoad();
}

void TZRServicesBillingList::Delete() {
  const QString key = grid_->CurrentKey();
  if (key.isEmpty()) return;
  if (!core::windows::DialogProvider()->SelectAction(QStringLiteral("Delete this entry?"),
                                                     QStringLiteral("Confirmation"), -1))
    return;
  busy_.Begin();
  core::StartRequestTask(
      this,
      [plan = key.toLongLong()](core::TServerObject& server) {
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
