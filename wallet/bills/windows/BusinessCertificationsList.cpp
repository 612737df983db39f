// Business certifications list.
#include "wallet/bills/windows/BusinessCertificationsList.h"

#include "apps/common/OperationReply.h"
#include "apps/common/windows/PagedGrid.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/services/TextHelpers.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/logic/DialogProvider.h"
#include "platform/clock/Clock.h"
#include "ui_BusinessCertificationsList.h"
#include "wallet/bills/windows/ListDialogs.h"
#include "wallet/common/MoneyMessages.h"
#include "wallet/common/PrivilegePairs.h"
#include "wallet/common/windows/ListLoad.h"
#include "wallet/common/windows/PeriodEdits.h"

namespace zr::wallet {

// Lists certifications by page and offers to delete one or add new ones. Loads go from the grid's
// callback to ActionLoad, which turns the form into a filter and hands the request to RunListLoad.
// Deleting asks for the right and a confirmation before its own request task starts, and a
// successful change asks the grid for its first page again. Loads and deletes share busy_, so
// neither starts while the other runs.
TBusinessCertificationsList::TBusinessCertificationsList(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TBusinessCertificationsList>()) {
  ui_->setupUi(this);
  core::windows::PrepareDialogWindow(this);
  resize(1024, 722);
  setWindowTitle(QStringLiteral("Business Certifications List"));
  grid_ = MakeListGrid(
      ui_->StringGridList, ui_->LayoutPager, CertificationListColumns(),
      [this](int block) { ActionLoad(block); }, this);
  period_ = new TPeriodEdits({ui_->EditDebutEnregistrement, ui_->BDebut, "Select start date"},
                             {ui_->EditFinEnregistrement, ui_->BFin, "Select stop date"}, this);
  busy_ = core::windows::TBusyState(ui_->ImageLoading);
  // Comes after period_ is created, because SetToday writes the dates through it.
  SetToday(clock::Today());
  connect(ui_->BLoad, &QPushButton::clicked, grid_, &apps::TPagedGrid::FirstLoad);
  connect(ui_->BDelete, &QPushButton::clicked, this, &TBusinessCertificationsList::ActionDelete);
  connect(ui_->BNewBusiness, &QPushButton::clicked, this,
          &TBusinessCertificationsList::NewBusiness);
  // Hidden by the form; it still answers when a layout shows it.
  connect(ui_->BNewUser, &QPushButton::clicked, this, &TBusinessCertificationsList::NewUser);
  ConnectCloseControls(this, ui_->CornerButton3, ui_->SwitchClose);
}

// The owned form and dialogs are only declared in the header; their complete types are known here,
// as the unique_ptr destructors need.
TBusinessCertificationsList::~TBusinessCertificationsList() = default;

void TBusinessCertificationsList::SetToday(const QDate& today) {
  period_->SetDates(today, today);
}

void TBusinessCertificationsList::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ui_->SwitchClose->setChecked(true);
}

void TBusinessCertificationsList::LoadAndShow() {
  // The load has to start before exec(), which does not return until the window closes.
  grid_->FirstLoad();
  if (!isVisible()) exec();
}

TCertificationFilter TBusinessCertificationsList::Filter(int block) const {
  TCertificationFilter f;
  // A group with no choice reports -1, which is sent as 0, the same as the first option; an index
  // of 2 stays 2.
  f.Type = std::max(0, ui_->RadioGroupType->currentIndex());
  f.Issuer = std::max(0, ui_->RadioGroupIssuer->currentIndex());
  f.Begin = ListDateText(ui_->EditDebutEnregistrement->text(), settings::Regional());
  f.End = ListDateText(ui_->EditFinEnregistrement->text(), settings::Regional());
  f.Search = ui_->EditSearch->text();
  f.Block = block;
  return f;
}

void TBusinessCertificationsList::ActionLoad(int block) {
  if (!busy_.TryBegin()) return;
  // Filter(block) is evaluated while the lambda is being built, so the widgets are read here and
  // the task works on a copy. This method has no End of its own: busy_ and generation_ are passed
  // by address to RunListLoad.
  RunListLoad(this, grid_, &busy_, &generation_,
              [account = core::Login().Identity.Get().AccountID, f = Filter(block),
               fs = settings::Regional()](core::TServerObject& server) {
                return ReadListOutcome(CertificationListColumns(),
                                       RequestCertificationList(server, account, f), fs);
              });
}

// The platform judges the delete too; the client asks the same rights as
// for a new certification before it asks the user.
void TBusinessCertificationsList::ActionDelete() {
  const int row = grid_->CurrentRow();
  // A negative row means that nothing is chosen, and the click is then ignored without a message.
  if (Busy() || row < 0) return;
  if (!CheckPrivilegePair(&core::TPrivilegeSet::CanCertifyAccount)) return;
  // The question names the row by its first cell, while the request below identifies it by the
  // row's key.
  if (!core::windows::DialogProvider()->SelectAction(
          DeleteCertificationQuestion(grid_->Model().Cell(row, 0)), QStringLiteral("Confirmation"),
          0))
    return;
  // Raised only after the user has confirmed, so declining leaves nothing to release.
  busy_.Begin();
  core::StartRequestTask(
      this,
      [id = grid_->Model().Key(row)](core::TServerObject& server) {
        return apps::ReadOperationReply(RequestDeleteCertification(server, id));
      },
      [](TBusinessCertificationsList& window, const apps::TOperationReply& reply) {
        window.Deleted(reply.Ok, reply.Answered, reply.Message);
      },
      [](TBusinessCertificationsList& window) { window.busy_.End(); });
}

void TBusinessCertificationsList::Deleted(bool ok, bool answered, const QString& message) {
  // The message is shown for refusals as well as for successes; without an answer there is nothing
  // to show.
  if (answered) Tell(message, QStringLiteral("Server response"));
  if (ok) grid_->FirstLoad();
}

void TBusinessCertificationsList::NewBusiness() {
  // The right is checked before the dialog is built, so a user without it never gets to fill in
  // the form.
  if (!CheckPrivilegePair(&core::TPrivilegeSet::CanCertifyAccount)) return;
  if (!certification_) certification_ = std::make_unique<TNewAccountCertification>();
  if (certification_->Execute()) grid_->FirstLoad();
}

void TBusinessCertificationsList::NewUser() {
  const int row = grid_->CurrentRow();
  if (row < 0) return;
  if (!CheckPrivilegePair(&core::TPrivilegeSet::CanCertifyUser)) return;
  bool ok = false;
  // The key is text and has to be a whole 64-bit number: "1042" opens the dialog for certification
  // 1042, while "10x" clears ok and the method returns without opening it.
  const qint64 certification = grid_->Model().Key(row).toLongLong(&ok);
  if (!ok) return;
  if (!userCertification_) userCertification_ = std::make_unique<TNewUserCertification>();
  if (userCertification_->Execute(certification)) grid_->FirstLoad();
}

}  // namespace zr::wallet
