// Access codes list. Loads have no guard: the reply applied last shows.
#include "apps/codes/windows/UssdListCodes.h"

#include "apps/activation/windows/ServiceActivation.h"
#include "apps/codes/CodeRequests.h"
#include "apps/common/OperationReply.h"
#include "apps/common/windows/PagedGrid.h"
#include "apps/common/windows/SharedWindow.h"
#include "apps/record/AccessPointRequests.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/logic/DialogProvider.h"
#include "ui_UssdListCodes.h"

namespace zr::apps {
namespace {

qint64 SessionAccount() {
  return core::Login().Identity.Get().AccountID;
}

}  // namespace

TUssdListCodes::TUssdListCodes(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TUssdListCodes>()) {
  ui_->setupUi(this);
  busy_ = core::windows::TBusyState(ui_->AniIndicator);
  core::windows::PrepareDialogWindow(this);
  resize(650, 466);
  grid_ = new TPagedGrid(
      ui_->StringGridList, ui_->LayoutPager, kCodesGridHeaders,
      [this](int block) { ActionLoad(block); }, this);
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->BClose, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->BReload, &QPushButton::clicked, grid_, &TPagedGrid::FirstLoad);
  connect(ui_->BAdd, &QPushButton::clicked, this, &TUssdListCodes::Add);
  connect(ui_->BEdit, &QPushButton::clicked, this, &TUssdListCodes::Edit);
  connect(grid_, &TPagedGrid::rowDoubleClicked, this, &TUssdListCodes::Edit);
  connect(ui_->BDelete, &QPushButton::clicked, this, &TUssdListCodes::Delete);
}

TUssdListCodes::~TUssdListCodes() = default;

void TUssdListCodes::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  grid_->Reset();
  grid_->FirstLoad();
}

void TUssdListCodes::ActionLoad(int block) {
  busy_.Begin();
  core::StartRequestTask(
      this,
      [account = SessionAccount(), filter = ui_->PopupBoxType->currentIndex(), block](
          core::TServerObject& server) { return LoadCodesList(server, account, filter, block); },
      [](TUssdListCodes& window, std::optional<TPagedReply> list) {
        if (list) window.grid_->Show(CodesGridRows(*list), list->Pages);
      },
      [](TUssdListCodes& window) { window.busy_.EndAll(); });
}

void TUssdListCodes::Add() {
  const int filter = ui_->PopupBoxType->currentIndex();
  if (filter == AllCodes) {
    core::windows::DialogProvider()->ShowMessage(QStringLiteral("Select Access code type."),
                                                 QStringLiteral("Alert"), 0, 0, -1);
    return;
  }
  if (filter == InquiryCodes || filter == VoteCodes) ActivateService(SessionAccount(), 0, filter);
  grid_->FirstLoad();
}

void TUssdListCodes::Edit() {
  const QString key = grid_->CurrentKey();
  if (key.isEmpty()) return;
  // Every renewal is bought as an inquiry code, whatever the row's type.
  ActivateService(SessionAccount(), key.toLongLong(), InquiryCodes);
  grid_->FirstLoad();
}

void TUssdListCodes::Delete() {
  const QString key = grid_->CurrentKey();
  if (key.isEmpty()) return;
  if (!core::windows::DialogProvider()->SelectAction(QStringLiteral("Delete this entry?"),
                                                     QStringLiteral("Confirmation"), -1))
    return;
  busy_.Begin();
  core::StartRequestTask(
      this,
      [code = key.toLongLong(), filter = ui_->PopupBoxType->currentIndex()](
          core::TServerObject& server) { return DeleteCode(server, code, filter); },
      [](TUssdListCodes& window, const TOperationReply& reply) { window.Deleted(reply); },
      [](TUssdListCodes& window) { window.busy_.EndAll(); });
}

void TUssdListCodes::Deleted(const TOperationReply& reply) {
  if (!reply.Answered) return;
  core::windows::DialogProvider()->ShowMessage(reply.Message, QStringLiteral("Server Repport"), 0,
                                               0, -1);
  if (reply.Ok) grid_->FirstLoad();
}

void ShowUssdListCodes() {
  SharedWindow<TUssdListCodes>().exec();
}

}  // namespace zr::apps
