// Operator identifiers window. A removed row only hides: the others keep
// their places until the next load.
#include "wallet/users/windows/FinancialOperatorsIdentifiers.h"

#include "apps/common/OperationReply.h"
#include "apps/common/windows/PagerBinding.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/FormButtons.h"
#include "ui_FinancialOperatorsIdentifiers.h"
#include "ui_OperatorIdentifierRow.h"
#include "wallet/common/MoneyMessages.h"

namespace zr::wallet {

// Lists the account's identifiers at the financial operators and lets the user add, save and
// remove them; each server call runs as a task that answers to the widget that started it. Showing
// the window loads the operator popup and the identifier rows, and a successful add loads the rows
// again. The window and its rows have separate busy states, so a row's save does not hold up the
// window. This struct carries the reply of an add, a save or a removal back from its task.
struct TOperationOutcome {
  apps::TOperationReply Reply;
};

namespace {

const QString kResponseTitle = QStringLiteral("Response");
const QString kOperatorsCategory = QStringLiteral("wallet.users");

}  // namespace

TDataRepeaterOP::TDataRepeaterOP(int DisplayIndex, const TOperatorIdentifier& row, QWidget* parent)
    : QFrame(parent),
      ui_(std::make_unique<Ui::TDataRepeaterOP>()),
      displayIndex_(DisplayIndex),
      neng_(row.NEng) {
  ui_->setupUi(this);
  // The indicator exists only after setupUi, so the busy state is bound here and not in the
  // initializer list.
  busy_ = core::windows::TBusyState(ui_->AniIndicatorOperatorProto);
  ui_->TextOperatorNameProto->setText(row.OperatorName);
  ui_->EditOperatorIdentifierProto->setText(row.Identifier);
  ui_->CheckBoxIdentifierDisabledProto->setChecked(row.Disabled);
  connect(ui_->BOperatorSaveIdentifierProto, &QPushButton::clicked, this,
          &TDataRepeaterOP::SaveThreaded);
  connect(ui_->BOperatorRemoveIdentifierProto, &QPushButton::clicked, this,
          &TDataRepeaterOP::RemoveThreaded);
}

// Defaulted here, where the Ui class is complete: unique_ptr needs the full type to delete it, and
// the header only declares it.
TDataRepeaterOP::~TDataRepeaterOP() = default;

void TDataRepeaterOP::SaveThreaded() {
  if (!busy_.TryBegin()) return;
  ui_->BOperatorSaveIdentifierProto->hide();
  // The second field stays empty: a save sends the key, the typed text and the box state. The task
  // gets a copy of this row and so reads no widget.
  const TOperatorIdentifier row{neng_,
                                {},
                                ui_->EditOperatorIdentifierProto->text(),
                                ui_->CheckBoxIdentifierDisabledProto->isChecked()};
  core::StartRequestTask(
      this,
      [row](core::TServerObject& server) {
        return TOperationOutcome{apps::ReadOperationReply(RequestSaveIdentifier(server, row))};
      },
      [](TDataRepeaterOP& self, const TOperationOutcome& o) { self.Answered(false, o); },
      [](TDataRepeaterOP& self) {
        self.busy_.End();
        self.ui_->BOperatorSaveIdentifierProto->show();
      });
}

void TDataRepeaterOP::RemoveThreaded() {
  if (!busy_.TryBegin()) return;
  ui_->BOperatorRemoveIdentifierProto->hide();
  // The last callback only ends the busy state. The button comes back in Answered, and only after
  // a failed removal, because a removed row stays hidden.
  core::StartRequestTask(
      this,
      [neng = neng_](core::TServerObject& server) {
        return TOperationOutcome{apps::ReadOperationReply(RequestRemoveIdentifier(server, neng))};
      },
      [](TDataRepeaterOP& self, const TOperationOutcome& o) { self.Answered(true, o); },
      [](TDataRepeaterOP& self) { self.busy_.End(); });
}

void TDataRepeaterOP::Answered(bool removal, const TOperationOutcome& outcome) {
  const apps::TOperationReply& reply = outcome.Reply;
  if (removal && reply.Ok) {
    hide();
    return;
  }
  if (removal) ui_->BOperatorRemoveIdentifierProto->show();
  // A request that got no answer is not reported here; a message appears only when the server
  // replied and refused.
  if (reply.Answered && !reply.Ok) Tell(reply.Message, kResponseTitle);
}

TFinancialOperatorsIdentifiers::TFinancialOperatorsIdentifiers(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFinancialOperatorsIdentifiers>()) {
  ui_->setupUi(this);
  core::windows::PrepareDialogWindow(this);
  setWindowTitle(QStringLiteral("Operators Identifiers"));
  busy_ = core::windows::TBusyState(ui_->ImageLoading);
  // The bar has no page handler: every load asks for the first block.
  blocks_ = new core::windows::TFormButtons(ui_->PanelBlocks);
  ui_->PanelBlocks->layout()->addWidget(blocks_);
  connect(ui_->BAddOperator, &QPushButton::clicked, this,
          &TFinancialOperatorsIdentifiers::ActionAddOperator);
  connect(ui_->Breload, &QPushButton::clicked, this,
          &TFinancialOperatorsIdentifiers::ActionLoadIdentifiers);
  connect(ui_->BClose, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::reject);
}

TFinancialOperatorsIdentifiers::~TFinancialOperatorsIdentifiers() = default;

void TFinancialOperatorsIdentifiers::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The operators must go first: their load gives up when the window is busy, while the identifier
  // load begins regardless. In the opposite order the popup would stay unfilled.
  ActionLoadOperators();
  ActionLoadIdentifiers();
}

void TFinancialOperatorsIdentifiers::ActionLoadOperators() {
  if (!busy_.TryBegin()) return;
  core::StartRequestTask(
      this,
      [account = core::Login().Identity.Get().AccountID](core::TServerObject& server) {
        return apps::ReadOperators(
            apps::RequestPaymentOperators(server, kOperatorsCategory, account));
      },
      [](TFinancialOperatorsIdentifiers& window, std::optional<apps::TPaymentOperators> ops) {
        // Without a list, the popup and operators_ keep their former entries.
        if (ops) window.ApplyOperators(std::move(*ops));
      },
      [](TFinancialOperatorsIdentifiers& window) { window.busy_.End(); });
}

void TFinancialOperatorsIdentifiers::ApplyOperators(apps::TPaymentOperators operators) {
  // ActionAddOperator uses the popup position as an index into operators_.IDs, so names and IDs
  // are replaced together and the names must keep their order.
  operators_ = std::move(operators);
  ui_->PopupBoxOperator->clear();
  ui_->PopupBoxOperator->addItems(operators_.Names);
  ui_->PopupBoxOperator->setCurrentIndex(operators_.Names.isEmpty() ? -1 : 0);
}

void TFinancialOperatorsIdentifiers::ClearRows() {
  // ScrollBoxContent is the parent of the rows and rows_ only points to them. Deletion waits for
  // the event loop, so a row is not destroyed inside a call that is still running.
  for (TDataRepeaterOP* row : rows_) row->deleteLater();
  rows_.clear();
}

void TFinancialOperatorsIdentifiers::ActionLoadIdentifiers() {
  ClearRows();
  // Not refused while another load runs: each reload starts afresh.
  busy_.Begin();
  core::StartRequestTask(
      this,
      [account = core::Login().Identity.Get().AccountID,
       block = block_](core::TServerObject& server) {
        return ReadOperatorIdentifiers(RequestOperatorIdentifiers(server, account, block));
      },
      [](TFinancialOperatorsIdentifiers& window, const std::optional<TOperatorIdentifiers>& list) {
        if (list) window.DisPlay2(*list);
      },
      [](TFinancialOperatorsIdentifiers& window) { window.busy_.End(); });
}

void TFinancialOperatorsIdentifiers::DisPlay2(const TOperatorIdentifiers& list) {
  // Loads may overlap, and an earlier answer may have added rows since ActionLoadIdentifiers
  // cleared them. Clearing again keeps the two lists from showing together.
  ClearRows();
  apps::ShowPagerAfterReply(blocks_, block_, list.Blocks);
  // isVisibleTo ignores whether the panel itself is hidden. With isVisible, a panel hidden once
  // would count its bar as hidden too and never come back.
  ui_->PanelBlocks->setVisible(blocks_->isVisibleTo(ui_->PanelBlocks));
  block_ = -1;
  auto* rowsLayout = static_cast<QBoxLayout*>(ui_->ScrollBoxContent->layout());
  for (int i = 0; i < int(list.Rows.size()); ++i) {
    auto* row = new TDataRepeaterOP(i, list.Rows[i], ui_->ScrollBoxContent);
    // Inserts before the layout's last item, which stays at the bottom. With one such item, the
    // first row goes to index 0 and the second, at count 2, to index 1, so the server's order is
    // kept.
    rowsLayout->insertWidget(rowsLayout->count() - 1, row);
    rows_.push_back(row);
  }
}

void TFinancialOperatorsIdentifiers::ActionAddOperator() {
  const int chosen = ui_->PopupBoxOperator->currentIndex();
  // Covers an empty popup (-1) and a name without an ID: with three names and two IDs, position 2
  // is refused.
  if (chosen < 0 || chosen >= operators_.IDs.size()) return;
  if (!busy_.TryBegin()) return;
  const core::TSessionIdentity session = core::Login().Identity.Get();
  core::StartRequestTask(
      this,
      [account = session.AccountID, user = session.UserID,
       op = operators_.IDs[chosen]](core::TServerObject& server) {
        return TOperationOutcome{
            apps::ReadOperationReply(RequestAddOperator(server, account, user, op))};
      },
      [](TFinancialOperatorsIdentifiers& window, const TOperationOutcome& o) {
        if (o.Reply.Ok)
          window.ActionLoadIdentifiers();
        else if (o.Reply.Answered)
          Tell(o.Reply.Status, kResponseTitle);
      },
      [](TFinancialOperatorsIdentifiers& window) { window.busy_.End(); });
}

}  // namespace zr::wallet
