// Publication lines. Each load owns its reply: one older than the last
// started load is dropped, so two replies never mix. Offline, the insert,
// copy and line save only stop their indicators.
#include "market/publications/windows/PublicationLines.h"

#include "apps/common/OperationReply.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/services/ProductServices.h"
#include "core/windows/FormButtons.h"
#include "core/windows/logic/DialogProvider.h"
#include "market/catalogue/windows/CatalogueWindows.h"
#include "market/publications/windows/PublicationLineRow.h"
#include "market/publications/windows/PublicationPager.h"
#include "ui_ProductPublishNew.h"
#include "wallet/common/MoneyMessages.h"
#include "wallet/common/PrivilegePairs.h"

namespace zr::market {
namespace {

// Fills and edits the product lines shown in the publication editor. Open, the pager and the edits
// lead to Load, which empties the rows, asks for one block and passes the reply to Display; that
// updates the pager and builds one row widget per line. The rows' signals come back here to save a
// line, open its product or recount the selection. Insert and copy reload the page shown, while a
// removal returns to the first one. Product names, IDs and costs are matched to the combo box
// entries by position, so the lists must be replaced together.
struct TProductChoices {
  QStringList Names, IDs, Costs;
};

// The copy and the removal go on only when this returns true.
bool Confirmed(const QString& question) {
  return core::windows::DialogProvider()->SelectAction(question, QStringLiteral("Confirmation"), 0);
}

}  // namespace

// The pager only stores its callback while it is built, so Load does not run before the members
// declared after the pager exist. The loading state is a reference shared with the editor; the
// pending state belongs to this object and covers insert and copy.
TPublicationLines::TPublicationLines(QWidget* owner, Ui::TProductPublishNew& ui,
                                     TLinesEditor editor, core::windows::TBusyState& loading,
                                     core::home::TPictureLoader pictures)
    : QObject(owner),
      owner_(owner),
      ui_(ui),
      editor_(std::move(editor)),
      pictures_(std::move(pictures)),
      pager_(new TPublicationPager(owner, ui.LayoutPager, [this](int block) { Load(block); })),
      loading_(loading),
      pending_(ui.ImagePendingProto, {ui.BInsert}) {
  connect(ui_.BInsert, &QPushButton::clicked, this, &TPublicationLines::ActionInsert);
  connect(ui_.BCancelUpdate, &QPushButton::clicked, this, &TPublicationLines::ResetInsertion);
  connect(ui_.BRemoveAll, &QPushButton::clicked, this, &TPublicationLines::ActionRemove);
  connect(ui_.BLoad, &QPushButton::clicked, pager_, &TPublicationPager::FirstLoad);
  // Qt emits clicked for a user's click but not for setChecked, so Recount can set this box
  // without starting SelectAll again.
  connect(ui_.CheckBoxSelectAll, &QCheckBox::clicked, this, &TPublicationLines::SelectAll);
  connect(ui_.CheckBoxCopyFrom, &QCheckBox::clicked, this, &TPublicationLines::CopySwitched);
  connect(ui_.ComboBoxProduct, &QComboBox::activated, this, &TPublicationLines::ProductChosen);
}

TPublicationLines::~TPublicationLines() = default;

void TPublicationLines::Open() {
  LoadProducts();
  ResetInsertion();
  if (editor_.PubID() != 0) {
    pager_->FirstLoad();
  } else {
    ClearRows();
    pager_->Bar().hide();
  }
}

// Rows are deleted at once, so a row pointer held across a load must be guarded, as SaveLine does.
void TPublicationLines::ClearRows() {
  for (auto it = rows_.rbegin(); it != rows_.rend(); ++it) delete *it;
  rows_.clear();
  ui_.CheckBoxSelectAll->setChecked(false);
}

void TPublicationLines::Load(int block) {
  ClearRows();
  loading_.Begin();
  core::StartRequestTask(
      owner_,
      [pub = editor_.PubID(), block](core::TServerObject& server) {
        return ReadPublicationLines(RequestPublicationLines(server, pub, block));
      },
      [this, mine = ++generation_](QWidget&, const std::optional<TPublicationLinesPage>& page) {
        // Ended before the generation check, because a dropped reply must still balance its own
        // Begin. With two loads running as generations 1 and 2, reply 1 ends its count and is then
        // ignored; only reply 2 reaches Display.
        loading_.End();
        if (mine == generation_ && page) Display(*page);
      });
}

void TPublicationLines::Display(const TPublicationLinesPage& page) {
  pager_->ApplyReply(page.Pages);
  ClearRows();
  for (const TPublicationLine& line : page.Lines) AddRow(line);
}

// The scroll box contents own the row, and rows_ keeps a plain pointer in display order. The
// layout must already hold its closing item: with two rows and that item the count is 3, so the
// next row goes in at index 2.
void TPublicationLines::AddRow(const TPublicationLine& line) {
  auto* row = new publications::TDataRepeaterProd(line, ui_.ScrollBoxDetailContents);
  // Before the closing spacer.
  ui_.LayoutDetail->insertWidget(ui_.LayoutDetail->count() - 1, row);
  rows_.push_back(row);
  pictures_(row->ProdImage(), {line.ProdID, 3, 1, line.ProdProfileImageID, true, false, -1});
  connect(row, &publications::TDataRepeaterProd::openRequested, this,
          [this, prod = line.ProdID] { OpenProduct(prod); });
  connect(row, &publications::TDataRepeaterProd::saveRequested, this,
          [this, row] { SaveLine(row); });
  connect(row, &publications::TDataRepeaterProd::selectClicked, this, &TPublicationLines::Recount);
}

void TPublicationLines::LoadProducts() {
  core::StartRequestTask(
      owner_,
      [](core::TServerObject&) {
        TProductChoices c;
        core::services::GetProductsFromText(c.Names, c.IDs, &c.Costs, {}, false, true);
        return c;
      },
      [this](QWidget&, const TProductChoices& c) {
        ui_.ComboBoxProduct->clear();
        ui_.ComboBoxProduct->addItems(c.Names);
        // Qt selects the first entry when an empty combo box is filled. Going back to -1 leaves no
        // product chosen, which ActionInsert refuses until the user picks one.
        ui_.ComboBoxProduct->setCurrentIndex(-1);
        productIDs_ = c.IDs;
        productCosts_ = c.Costs;
      });
}

void TPublicationLines::ProductChosen(int index) {
  if (index < 0) return;
  // A missing cost gives an empty text here, and ActionInsert then reports a missing field unless
  // the user types one.
  ui_.EditCost->setText(productCosts_.value(index));
  ui_.EditQuantity->setText(QStringLiteral("1"));
}

void TPublicationLines::ResetInsertion() {
  ui_.BCancelUpdate->hide();
  ui_.BInsert->setText(QStringLiteral("Insert"));
  ui_.CheckBoxCopyFrom->setEnabled(true);
  // setChecked does not emit clicked, so CopySwitched is not run and the copy controls have to be
  // cleared and hidden here as well.
  ui_.CheckBoxCopyFrom->setChecked(false);
  ui_.ComboBoxCopyFrom->clear();
  ui_.ComboBoxCopyFrom->hide();
  ui_.LabelCopyFrom->hide();
}

void TPublicationLines::CopySwitched(bool on) {
  ui_.ComboBoxCopyFrom->clear();
  ui_.ComboBoxCopyFrom->setVisible(on);
  ui_.LabelCopyFrom->setVisible(on);
  if (!on) return;
  core::Login().ReferenceLists.Clear(
      {core::TRefList::AccountPubsAll, core::TRefList::AccountPubsIDAll});
  core::StartRequestTask(
      owner_,
      [](core::TServerObject&) {
        core::TLogin& session = core::Login();
        session.LoadAccountPubs(true, false);
        return std::make_pair(session.ReferenceLists.Get(core::TRefList::AccountPubsAll),
                              session.ReferenceLists.Get(core::TRefList::AccountPubsIDAll));
      },
      [this](QWidget&, const std::pair<QStringList, QStringList>& pubs) {
        // The user may have switched the copy off while the lists were loading; filling the hidden
        // box then would undo ResetInsertion.
        if (!ui_.CheckBoxCopyFrom->isChecked()) return;
        // Switching off and on quickly can leave two replies under way. Clearing again keeps the
        // second from adding its names after the first's, which would break the match with
        // copyFromIDs_.
        ui_.ComboBoxCopyFrom->clear();
        ui_.ComboBoxCopyFrom->addItems(pubs.first);
        copyFromIDs_ = pubs.second;
      });
}

// One button serves both the copy and the insertion. The busy check comes first so that a second
// click during either one sends nothing.
void TPublicationLines::ActionInsert() {
  if (pending_.Busy()) return;
  if (!wallet::CheckPrivilegePair(&core::TPrivilegeSet::CanPublishProduct)) return;
  // Qt selects entry 0 by itself when the box is filled, so only an index above 0 counts as a
  // chosen source. With entry 0 the code goes on to the plain insertion.
  if (ui_.CheckBoxCopyFrom->isChecked() && ui_.ComboBoxCopyFrom->isVisible() &&
      ui_.ComboBoxCopyFrom->currentIndex() > 0) {
    if (Confirmed(QStringLiteral("Do you confirm the copy?"))) Copy();
    return;
  }
  const int chosen = ui_.ComboBoxProduct->currentIndex();
  // The index is also checked against productIDs_, since it is used to read that list just below.
  if (chosen < 0 || chosen >= productIDs_.size() || ui_.EditCost->text().isEmpty() ||
      ui_.EditQuantity->text().isEmpty()) {
    wallet::Tell(QStringLiteral("Field value missing..."), QStringLiteral("Alert"));
    return;
  }
  TLineInsert insert{editor_.PubID(),
                     productIDs_[chosen].toLongLong(),
                     ui_.EditQuantity->text(),
                     ui_.EditCost->text(),
                     ui_.CheckBoxRenewStocksDaily->isChecked(),
                     ui_.CheckBoxDisableDefaultCost->isChecked()};
  pending_.Begin();
  core::StartRequestTask(
      owner_,
      [insert, session = core::Login().Identity.Get()](core::TServerObject& server) {
        return apps::ReadOperationReply(RequestInsertLine(server, session, insert));
      },
      [this](QWidget&, const apps::TOperationReply& reply) {
        Inserted(reply.Status, reply.Message);
      },
      [this](QWidget&) { pending_.End(); });
}

// The message is shown and the editor validated for a refusal too. Only "OK" reloads the lines and
// resets the copy controls, so a refused insertion leaves the form as it was for another try.
void TPublicationLines::Inserted(const QString& status, const QString& message) {
  wallet::Tell(message, QStringLiteral("Response"));
  editor_.Validate();
  if (status != QLatin1String("OK")) return;
  pager_->ReloadPage();
  ResetInsertion();
}

// The source is taken from copyFromIDs_ at the box's index before the task starts, so later
// changes to the box do not affect the request. Unlike an insertion, a successful copy shows no
// message.
void TPublicationLines::Copy() {
  const int index = ui_.ComboBoxCopyFrom->currentIndex();
  const QString from = copyFromIDs_.value(index);
  pending_.Begin();
  core::StartRequestTask(
      owner_,
      [pub = editor_.PubID(), from,
       session = core::Login().Identity.Get()](core::TServerObject& server) {
        return apps::ReadOperationReply(RequestCopyLines(server, session, pub, from));
      },
      [this](QWidget&, const apps::TOperationReply& reply) {
        // A failed copy only stops the indicator.
        if (!reply.Ok) return;
        pager_->ReloadPage();
        editor_.Validate();
        ResetInsertion();
      },
      [this](QWidget&) { pending_.End(); });
}

void TPublicationLines::SaveLine(publications::TDataRepeaterProd* row) {
  row->SetSaving(true);
  // A reload can delete the row before the reply comes. The guarded pointer then turns null and
  // the last callback leaves it alone.
  QPointer<publications::TDataRepeaterProd> target(row);
  core::StartRequestTask(
      owner_,
      [save = row->ReadSave()](core::TServerObject& server) {
        return apps::ReadOperationReply(RequestSaveLine(server, save));
      },
      [](QWidget&, const apps::TOperationReply& reply) {
        wallet::Tell(reply.Message, QStringLiteral("Server Repport"));
      },
      [target](QWidget&) {
        if (target) target->SetSaving(false);
      });
}

void TPublicationLines::OpenProduct(qint64 ProdID) {
  // The lines are read again only when the product window's call returns true.
  if (LoadProductInfos(ProdID, false)) pager_->FirstLoad();
}

void TPublicationLines::SelectAll(bool on) {
  for (publications::TDataRepeaterProd* row : rows_) row->SetSelected(on);
}

void TPublicationLines::Recount() {
  const auto selected =
      std::count_if(rows_.begin(), rows_.end(), [](const auto* row) { return row->Selected(); });
  // The box is checked only when every row is selected: 2 of 3 leaves it clear, and so does an
  // empty list, where 0 would otherwise equal 0.
  ui_.CheckBoxSelectAll->setChecked(!rows_.empty() && size_t(selected) == rows_.size());
}

// Only rows of the page shown can be removed, because each load replaces rows_ and the selection
// with it. The lines are identified by PubProdID, collected from the bottom up.
void TPublicationLines::ActionRemove() {
  QStringList ids;
  for (auto it = rows_.rbegin(); it != rows_.rend(); ++it)
    if ((*it)->Selected()) ids << QString::number((*it)->PubProdID());
  if (ids.isEmpty()) return;
  if (!Confirmed(QStringLiteral("Do you confirm de remove of (") + QString::number(ids.size()) +
                 QStringLiteral(") product(s)")))
    return;
  // A false result keeps the rows and their selection as they are.
  if (!core::services::PubProductsDelete(ids, ui_.EditPublishText->text(), false)) return;
  pager_->FirstLoad();
  editor_.Validate();
}

}  // namespace zr::market
