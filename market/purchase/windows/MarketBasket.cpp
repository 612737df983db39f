// Basket window. Every request runs in its own task; the page load, the
// save and "Remove all" share the window's indicator, a row's buy and
// removal its own.
#include "market/purchase/windows/MarketBasket.h"

#include <QPointer>
#include <algorithm>

#include "apps/common/OperationReply.h"
#include "apps/common/PagerReader.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/FocusWalk.h"
#include "core/windows/FormButtons.h"
#include "core/windows/logic/DialogProvider.h"
#include "market/purchase/windows/BasketRow.h"
#include "ui_MarketBasket.h"
#include "wallet/common/PrivilegePairs.h"

namespace zr::market {
namespace {

// Shows an account's basket one page at a time and sends its saves, purchases and removals as
// tasks. ActionLoad clears the rows and requests the page held in block_; Display turns the reply
// into row widgets and ties their signals back to the window. The window's busy state guards
// loading, saving and emptying, while each row's own guards its purchase or removal. A successful
// purchase passes its row on to RowRemove. A removed row is only marked and stays in rows_ until
// the next load, so saving and keyboard moves skip marked rows.
core::TSessionIdentity Identity() {
  return core::Login().Identity.Get();
}

bool Ask(const QString& text) {
  return core::windows::DialogProvider()->SelectAction(text, QStringLiteral("Confirmation"), 0);
}

}  // namespace

TMarketBasket::TMarketBasket(TMarketBasketHooks hooks, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TMarketBasket>()),
      hooks_(std::move(hooks)),
      pager_(new core::windows::TFormButtons(this)) {
  ui_->setupUi(this);
  // Replaces the default busy state only now, because the indicator widget does not exist before
  // setupUi.
  busy_ = core::windows::TBusyState(ui_->ImageLoading);
  core::windows::PrepareDialogWindow(this);
  resize(620, 600);
  // Display calls this hook without testing it, so it must be filled here.
  if (!hooks_.Pictures) hooks_.Pictures = core::home::ImageServicePictures();
  ui_->LayoutPager->addWidget(pager_);
  // A loaded page decides whether the pager and "Remove all" appear. Save waits for a changed
  // answer, and done() takes a hidden Save to mean there is nothing to ask.
  const std::initializer_list<QWidget*> hidden{pager_, ui_->ImageLoading, ui_->BRemoveAll,
                                               ui_->BSave};
  for (QWidget* widget : hidden) widget->hide();
  connect(ui_->BClose, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->BSearch, &QPushButton::clicked, this, &TMarketBasket::Search);
  connect(ui_->EditSearch, &QLineEdit::returnPressed, this, &TMarketBasket::Search);
  connect(ui_->BSave, &QPushButton::clicked, this, &TMarketBasket::ActionSave);
  connect(ui_->BRemoveAll, &QPushButton::clicked, this, &TMarketBasket::ActionRemoveAll);
  connect(pager_, &core::windows::TFormButtons::clicked, this, &TMarketBasket::PageClicked);
}

TMarketBasket::~TMarketBasket() = default;

bool TMarketBasket::Busy() const {
  return busy_.Busy();
}

void TMarketBasket::Changed() {
  // Calling an empty std::function throws, so a window made without this hook needs the test.
  if (hooks_.BasketChanged) hooks_.BasketChanged();
}

bool TMarketBasket::LoadBasket() {
  ui_->EditSearch->clear();
  ActionLoad();
  // exec() runs its own event loop, so the load started above finishes while the dialog shows. If
  // the window is already visible, the call returns with that load still under way.
  if (!isVisible()) exec();
  return true;
}

void TMarketBasket::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  LoadOperators();
}

void TMarketBasket::ClearRows() {
  // deleteLater frees a row only once control is back in the event loop, so each is hidden at once
  // to leave the screen before then.
  for (auto it = rows_.rbegin(); it != rows_.rend(); ++it) {
    (*it)->hide();
    (*it)->deleteLater();
  }
  rows_.clear();
}

void TMarketBasket::ActionLoad() {
  // A load asked for while another runs is dropped, not queued.
  if (displaying_ || Busy()) return;
  displaying_ = true;
  ClearRows();
  busy_.Begin();
  // Account, search text and block are copied into the task, so the request does not read the
  // widgets or the window.
  const core::TSessionIdentity id = Identity();
  core::StartRequestTask(
      this,
      [account = id.AccountID, root = id.UserIDRoot, search = ui_->EditSearch->text(),
       block = block_](core::TServerObject& server) {
        return ReadBasketPage(RequestBasketPage(server, account, root, search, block));
      },
      [](TMarketBasket& window, std::optional<TBasketPage> page) {
        // With no page read, the list stays empty, since the rows were cleared before the request,
        // and block_ still holds the page asked for.
        if (!page) return;
        window.ui_->BRemoveAll->setVisible(!page->Rows.empty());
        // Fresh rows carry no changed answers yet.
        window.ui_->BSave->hide();
        window.Display(std::move(*page));
      },
      [](TMarketBasket& window) {
        // Both guards are released in a callback of their own, not in the reply handler, which
        // returns early when no page was read.
        window.busy_.EndAll();
        window.displaying_ = false;
      });
}

void TMarketBasket::Display(TBasketPage page) {
  // Worked out from the block that was requested, so it must come before block_ is reset below.
  const apps::TPagerState pager =
      apps::PagerAfterReply(block_, page.Pages, pager_->PageIndex(), pager_->isVisibleTo(this));
  // Only a first load sets the page count and index; after a page click the pager keeps its own.
  if (block_ == apps::kFirstLoadBlock) {
    pager_->SetNBPage(page.Pages);
    pager_->SetPageIndex(pager.PageIndex);
  }
  pager_->setVisible(pager.Visible);
  pager_->SetDisplayText(pager.Text);
  block_ = apps::kFirstLoadBlock;
  int index = 0;
  for (const TBasketRow& data : page.Rows) {
    auto* row = new TDataRepeater(data, index, ui_->ScrollBoxContents);
    // The row gets its index before the increment, then the same number as its layout position: 0,
    // 1, 2 in reply order, ahead of anything else the layout holds.
    ui_->LayoutScrollBoxContents->insertWidget(index++, row);
    rows_.push_back(row);
    hooks_.Pictures(row->Form().ImageLeft,
                    {data.ProdID, 3, 1, data.ProfileImageID, true, false, 0});
    // The connection ends with its sender, so the captured row pointer cannot be used after the
    // row is gone.
    connect(row, &TDataRepeater::buyClicked, this, [this, row] { RowBuy(row); });
    connect(row, &TDataRepeater::removeClicked, this, [this, row] { RowRemove(row); });
    connect(row, &TDataRepeater::answerClicked, ui_->BSave, &QWidget::show);
  }
}

void TMarketBasket::Search() {
  // A page number from the previous search means nothing for a new one.
  block_ = apps::kFirstLoadBlock;
  ActionLoad();
}

void TMarketBasket::PageClicked() {
  // Set before ActionLoad, which takes the page to request from block_.
  block_ = pager_->PageIndex();
  pager_->SetDisplayText(apps::PagerText(block_, pager_->NBPages(), true));
  ActionLoad();
}

void TMarketBasket::ActionSave() {
  if (Busy()) return;
  busy_.Begin();
  // Hidden as the save starts, so closing the window meanwhile does not ask about the same changes
  // again.
  ui_->BSave->hide();
  TBasketAnswers answers;
  for (const TDataRepeater* row : rows_) {
    // A removed row is left out of all three collections together, which keeps them in step: with
    // three rows and the second removed, each gets two additions, the last from the third row.
    if (row->Removed()) continue;
    answers.NEngs.push_back(row->Row().NEng);
    answers.Answers1.append(row->Answer1());
    answers.Answers2.append(row->Answer2());
  }
  core::StartRequestTask(
      this,
      [answers](core::TServerObject& server) {
        return apps::ReadOperationReply(RequestBasketSave(server, answers));
      },
      [](TMarketBasket&, const apps::TOperationReply& reply) {
        if (reply.Ok)
          core::windows::DialogProvider()->ShowMessage(reply.Message, QStringLiteral("Response"), 0,
                                                       0, -1);
      },
      [](TMarketBasket& window) { window.busy_.EndAll(); });
}

void TMarketBasket::ActionRemoveAll() {
  // Busy is tested after the answer, so work begun while the question stood open also stops the
  // removal.
  if (!Ask(QStringLiteral("Do you want to empty your basket?")) || Busy()) return;
  busy_.Begin();
  core::StartRequestTask(
      this,
      [account = Identity().AccountID](core::TServerObject& server) {
        // No line number means the whole basket; RowRemove passes one to remove a single line.
        return apps::ReadOperationReply(RequestBasketRemove(server, account, std::nullopt));
      },
      [](TMarketBasket& window, const apps::TOperationReply& reply) {
        if (!reply.Ok) return;
        window.ActionLoad();
        window.Changed();
      },
      [](TMarketBasket& window) { window.busy_.EndAll(); });
}

void TMarketBasket::RowBuy(TDataRepeater* row) {
  // The row is marked busy only after these three checks pass, so none of the early returns has to
  // release it.
  if (row->BusyState().Busy()) return;
  const QString missing = row->MissingAnswer();
  if (!missing.isEmpty()) {
    row->ShowMessage(missing);
    return;
  }
  if (!wallet::CheckPrivilegePair(&core::TPrivilegeSet::CanBuy)) return;
  const core::TSessionIdentity id = Identity();
  const TBasketRow& data = row->Row();
  // The market day is read day first, so 5/3 is 5 March; text that does not fit gives a null date.
  const TBasketPurchase purchase{
      id.AccountID,   data.PubProdID,
      data.Quantity,  QDate::fromString(data.MarketDay, QStringLiteral("d/M/yyyy")),
      row->Answer1(), row->Answer2(),
      id.UserLogin,   id.UserID};
  row->BusyState().Begin();
  // Stays hidden while the purchase runs and comes back only on a refusal, so a bought line cannot
  // be paid twice from this row.
  row->Form().BPay->hide();
  // The task belongs to the row, so it reaches the window through a QPointer, which turns null if
  // the window is destroyed first.
  QPointer<TMarketBasket> basket(this);
  core::StartRequestTask(
      row,
      [purchase](core::TServerObject& server) {
        return apps::ReadOperationReply(RequestBasketPurchase(server, purchase));
      },
      [basket](TDataRepeater& row, const apps::TOperationReply& reply) {
        if (!reply.Ok) {
          row.ShowMessage(reply.Message);
          row.Form().BPay->show();
          return;
        }
        // Done before SetBought and RowRemove change the row, while the keyboard can still be
        // found inside it.
        if (basket && row.isAncestorOf(core::windows::KeyboardHeading()))
          basket->KeyboardPastBought(row);
        row.SetBought(reply.Message);
        if (basket) basket->RowRemove(&row);
      },
      [](TDataRepeater& row) { row.BusyState().End(); });
}

void TMarketBasket::KeyboardPastBought(const TDataRepeater& row) {
  // If a reload has dropped the row from rows_, the search starts at the end and finds nothing;
  // stepping past the end would be invalid. With the first row bought and the second removed, the
  // third gets the keyboard.
  const auto bought = std::find(rows_.begin(), rows_.end(), &row);
  const auto next = std::find_if(bought == rows_.end() ? bought : bought + 1, rows_.end(),
                                 [](const TDataRepeater* r) { return !r->Removed(); });
  // Null both when no row is left and when the next one offers no control; the scroll box then
  // takes the keyboard.
  QWidget* first = next == rows_.end() ? nullptr : core::windows::FirstControlIn(*next);
  core::windows::GiveKeyboard(first ? first : ui_->ScrollBoxDetail, Qt::OtherFocusReason);
}

void TMarketBasket::RowRemove(TDataRepeater* row) {
  // A second request on a row already at work is dropped.
  if (!row->BusyState().TryBegin()) return;
  row->Form().BRemove->hide();
  QPointer<TMarketBasket> basket(this);
  core::StartRequestTask(
      row,
      [account = Identity().AccountID, line = row->Row().NEng](core::TServerObject& server) {
        return apps::ReadOperationReply(RequestBasketRemove(server, account, line));
      },
      [basket](TDataRepeater& row, const apps::TOperationReply& reply) {
        if (reply.Ok && basket) basket->RowRemoved(row);
      },
      [](TDataRepeater& row) { row.BusyState().End(); });
}

void TMarketBasket::RowRemoved(TDataRepeater& row) {
  row.SetRemoved();
  Changed();
}

void TMarketBasket::LoadOperators() {
  core::StartRequestTask(
      this,
      [account = Identity().AccountID](core::TServerObject& server) {
        return apps::ReadOperators(RequestFinancialOperators(server, account, QString()));
      },
      [](TMarketBasket& window, std::optional<apps::TPaymentOperators> read) {
        if (!read) return;
        window.ui_->PopupBoxOperator->clear();
        window.ui_->PopupBoxOperator->addItems(read->Names);
        // Filling an empty combo box selects its first item, so the choice is cleared to make the
        // user pick an operator.
        window.ui_->PopupBoxOperator->setCurrentIndex(-1);
      },
      [](TMarketBasket&) {});
}

void TMarketBasket::done(int result) {
  // Closing by reject or accept passes through here. isHidden reads the button's own flag, so it
  // does not depend on the window being on screen. ActionSave only starts the request, and the
  // dialog closes without waiting for the reply.
  if (!ui_->BSave->isHidden() &&
      Ask(QStringLiteral("Do you  want to save the changes on your basket?")))
    ActionSave();
  QDialog::done(result);
}

}  // namespace zr::market
