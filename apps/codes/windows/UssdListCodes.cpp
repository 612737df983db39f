// Access codes list.
#include "apps/codes/windows/UssdListCodes.h"

#include "apps/activation/windows/ServiceActivation.h"
#include "apps/codes/CodeRequests.h"
#include "apps/common/OperationReply.h"
#include "apps/common/windows/PagedGrid.h"
#include "apps/common/windows/SharedWindow.h"
#include "apps/record/AccessPointRequests.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/logic/DialogProvider.h"
#include "ui_UssdListCodes.h"

namespace zr::apps {
namespace {

// Runs the access code list window: each showing empties the grid and loads the first block, and
// ActionLoad sends the list request for the session's account and the chosen type. The index of
// the type box serves both as list filter and as service type for a purchase. Add and Edit go
// through ActivateService and then reload; Delete runs as a request task whose reply comes back to
// Deleted.
qint64 SessionAccount() {
  return core::Login().Identity.Get().AccountID;
}

}  // namespace

TUssdListCodes::TUssdListCodes(QWidget* parent)
    : TPagedListWindow(parent), ui_(std::make_unique<Ui::TUssdListCodes>()) {
  ui_->setupUi(this);
  WirePagedList(kCodesGridHeaders);
  resize(650, 466);
}

// Defaulted here because the unique_ptr needs the complete Ui type, which the header only
// declares.
TUssdListCodes::~TUssdListCodes() = default;

void TUssdListCodes::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The shared window is reused, so rows of an earlier showing are emptied before the new load.
  grid_->Reset();
  grid_->FirstLoad();
}

void TUssdListCodes::ActionLoad(int block) {
  StartPagedLoad(
      [account = SessionAccount(), filter = ui_->PopupBoxType->currentIndex(), block](
          core::TServerObject& server) { return LoadCodesList(server, account, filter, block); },
      &CodesGridRows);
}

void TUssdListCodes::Add() {
  const int filter = ui_->PopupBoxType->currentIndex();
  // "All" is only a filter and names no service type that could be activated.
  if (filter == AllCodes) {
    core::windows::DialogProvider()->ShowMessage(QStringLiteral("Select Access code type."),
                                                 QStringLiteral("Alert"), 0, 0, -1);
    return;
  }
  // Types 1 and 3 are activated with 0 where Edit passes the code's identifier; type 2 activates
  // nothing and only reloads the list.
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
  const QString key = KeyToDelete();
  if (key.isEmpty()) return;
  // Balanced by EndAll in the last callback of the task.
  busy_.Begin();
  core::StartRequestTask(
      this,
      [code = key.toLongLong(), filter = ui_->PopupBoxType->currentIndex()](
          core::TServerObject& server) { return DeleteCode(server, code, filter); },
      [](TUssdListCodes& window, const TOperationReply& reply) { window.Deleted(reply); },
      [](TUssdListCodes& window) { window.busy_.EndAll(); });
}

// An unanswered delete shows nothing here, a refused one shows its message and keeps the rows, and
// a successful one also reloads from the first block.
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
