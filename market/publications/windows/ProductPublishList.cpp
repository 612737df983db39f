// Published products list. Each load owns its reply: one older than the
// last started load is dropped, so two replies never mix.
#include "market/publications/windows/ProductPublishList.h"

#include <QDate>

#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/neighbours/Neighbours.h"
#include "core/services/ProductServices.h"
#include "core/threads/PublishStatusThread.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/logic/DialogProvider.h"
#include "market/catalogue/windows/CatalogueWindows.h"
#include "market/catalogue/windows/SellerChoiceBoxes.h"
#include "market/publications/windows/PublicationPager.h"
#include "market/publications/windows/PublicationWindows.h"
#include "market/publications/windows/PublishedRows.h"
#include "platform/clock/Clock.h"
#include "platform/settings/RegionalSettings.h"
#include "ui_ProductPublishList.h"
#include "wallet/common/MoneyMessages.h"
#include "wallet/common/windows/ListWindowParts.h"

namespace zr::market {
namespace {

// The session's publication lists without the deleted one.
void ForgetPublication(const QString& PubID) {
  // Names and ids are parallel lists, where entry n of one belongs to entry n of the other. With
  // ids 5, 8, 9 and PubID 8, at is 1 and entry 1 leaves both copies.
  core::TReferenceLists& lists = core::Login().ReferenceLists;
  QStringList names = lists.Get(core::TRefList::AccountPubsAll);
  QStringList ids = lists.Get(core::TRefList::AccountPubsIDAll);
  const qsizetype at = ids.indexOf(PubID);
  // An id the session does not hold ends here, and nothing is published.
  if (at < 0) return;
  ids.removeAt(at);
  // The name list may be shorter than the id list; then only the id is removed.
  if (at < names.size()) names.removeAt(at);
  // Both lists go out in one call, because a new id list beside the old names would pair ids with
  // the wrong names.
  lists.Publish({{core::TRefList::AccountPubsAll, names}, {core::TRefList::AccountPubsIDAll, ids}});
}

}  // namespace

// Sets up the controls and wires them to actions. Filter buttons go to the pager, which calls
// ActionLoad back with a block number, so the pager and the rows agree on the block shown. An
// empty picture loader is replaced here, so pictures_ can be called without a check.
TProductPublishList::TProductPublishList(core::home::TPictureLoader pictures, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TProductPublishList>()),
      pictures_(pictures ? std::move(pictures) : core::home::ImageServicePictures()) {
  ui_->setupUi(this);
  core::windows::PrepareDialogWindow(this);
  resize(765, 755);
  // Must follow setupUi, which creates LayoutPager, and precede the connects below that name
  // pager_ as receiver.
  pager_ = new TPublicationPager(this, ui_->LayoutPager, [this](int block) { ActionLoad(block); });
  busy_ = core::windows::TBusyState(ui_->ImageLoading);
  ui_->EditMarketDay->setText(clock::Today().toString(settings::Regional().ShortDateFormat));
  connect(ui_->BLoad, &QPushButton::clicked, pager_, &TPublicationPager::FirstLoad);
  connect(ui_->SwitchShowDisabled, &QCheckBox::toggled, pager_, &TPublicationPager::FirstLoad);
  connect(ui_->BNew, &QPushButton::clicked, this, &TProductPublishList::ActionNew);
  connect(ui_->BOpenPub, &QPushButton::clicked, this, &TProductPublishList::ActionOpenPub);
  connect(ui_->BDeletePub, &QPushButton::clicked, this, &TProductPublishList::ActionDeletePub);
  connect(ui_->SpeedButton3, &QPushButton::clicked, this, &TProductPublishList::ActionReloadPubs);
  connect(ui_->BSelectDebutEnregistrement, &QPushButton::clicked, this,
          &TProductPublishList::PickMarketDay);
  connect(ui_->BClose, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->BMinimize, &QPushButton::clicked, this,
          [this] { core::neighbours::MinimiseToIcon(this); });
  wallet::ConnectCloseControls(this, ui_->CornerButton3, ui_->SwitchClose);
}

TProductPublishList::~TProductPublishList() = default;

void TProductPublishList::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ui_->SwitchClose->setChecked(true);
  // Products are asked for only while their box is empty; families, categories and publications
  // are asked for again at each show.
  const unsigned products = ui_->ComboBoxProdNames->count() == 0 ? kChooseProducts : 0u;
  core::StartRequestTask(
      this,
      [products](core::TServerObject&) {
        return LoadSellerChoices(products | kChooseFamilies | kChooseCategories |
                                 kChoosePublications);
      },
      [](TProductPublishList& window, const TSellerChoices& c) { window.ShowChoices(c); });
  // Does not wait for the choices: this load uses whatever the boxes hold now.
  pager_->FirstLoad();
}

// Each box is filled together with its own id list, which ChosenID later reads beside the box to
// turn the selection into an id.
void TProductPublishList::ShowChoices(const TSellerChoices& c) {
  FillChoiceBox(ui_->ComboBoxProdNames, c.Products, productIDs_);
  FillChoiceBox(ui_->ComboBoxFamilies, c.Families, familyIDs_);
  FillChoiceBox(ui_->ComboBoxCategories, c.Categories, categoryNames_);
  FillChoiceBox(ui_->ComboBoxPublication, c.Publications, pubIDs_);
}

// Deletes the publication rows, last one first. Line rows get no delete of their own, since
// AddLine handed each to its publication row; lines_ must be emptied too, or it would keep
// pointers to rows that are gone.
void TProductPublishList::ClearRows() {
  for (auto it = pubs_.rbegin(); it != pubs_.rend(); ++it) delete *it;
  pubs_.clear();
  lines_.clear();
}

// Reads the filters from the controls, then sends the request from a task. The old rows go first,
// so the list stays empty while loading and also when no page comes back.
void TProductPublishList::ActionLoad(int block) {
  ClearRows();
  TPublishedCriteria c;
  c.Search = ui_->EditSearch->text();
  // The day filter counts only while CheckBoxRealTime is ticked; otherwise MarketDay keeps its
  // default, whatever the box shows.
  if (ui_->CheckBoxRealTime->isChecked()) c.MarketDay = ui_->EditMarketDay->text();
  c.Product = ChosenID(ui_->ComboBoxProdNames, productIDs_);
  c.Familly = ChosenID(ui_->ComboBoxFamilies, familyIDs_);
  c.Category = ChosenID(ui_->ComboBoxCategories, categoryNames_);
  c.Publication = ChosenID(ui_->ComboBoxPublication, pubIDs_);
  c.Block = block;
  c.ShowDisabled = ui_->SwitchShowDisabled->isChecked();
  busy_.Begin();
  // Account, criteria and regional settings are captured by value before the task starts, so the
  // task reads no control.
  core::StartRequestTask(
      this,
      [account = core::Login().Identity.Get().AccountID, c,
       fs = settings::Regional()](core::TServerObject& server) -> std::optional<TPublishedPage> {
        const std::optional<QStringList> slotList = PublishedSlots(account, c, fs);
        // Without a slot list no request is sent, and the empty result leaves the list cleared.
        if (!slotList) return std::nullopt;
        return ReadPublishedProducts(RequestPublishedProducts(server, *slotList));
      },
      [mine = ++generation_](TProductPublishList& window,
                             const std::optional<TPublishedPage>& page) {
        // Ends the busy state for a dropped reply too, since its own load began it. With loads 1
        // and 2 started, generation_ is 2: reply 1 only ends its busy state, and reply 2 is
        // displayed.
        window.busy_.End();
        if (mine == window.generation_ && page) window.Display(*page);
      });
}

void TProductPublishList::Display(const TPublishedPage& page) {
  pager_->ApplyReply(page.Pages);
  ClearRows();
  const settings::FormatSettings fs = settings::Regional();
  for (const TPublicationSpan& span : GroupByPublication(page.Lines)) {
    AddPublication(page.Lines[span.Begin]);
    for (size_t i = span.Begin; i < span.End; ++i) AddLine(*pubs_.back(), page.Lines[i]);
  }
}

void TProductPublishList::AddPublication(const TPublishedLine& line) {
  auto* row = new published::TDataRepeaterPub(line, ui_->ScrollBoxDetailContents);
  // Before the closing spacer.
  ui_->LayoutDetail->insertWidget(ui_->LayoutDetail->count() - 1, row);
  // The layout's last item stays last: with two rows and the spacer the count is 3, so the new row
  // goes in at index 2.
  pubs_.push_back(row);
  pictures_(row->AccountImage(), {line.AccountID, 1, 2, -1, true, false, -1});
  // The id is copied, since line refers to an entry of the page, which need not outlive this call.
  const qint64 pub = line.PubID;
  connect(row, &published::TDataRepeaterPub::openRequested, this,
          [this, pub] { OpenPublication(pub); });
  connect(row, &published::TDataRepeaterPub::statusSwitched, this,
          [this, pub](bool disabled) { ChangeStatus(0, pub, disabled); });
  connect(row, &published::TDataRepeaterPub::deleteRequested, this, [this, row] {
    if (core::services::PublicationDelete(row->PubID(), row->PubName(), false))
      pager_->ReloadPage();
  });
}

void TProductPublishList::AddLine(published::TDataRepeaterPub& pub, const TPublishedLine& line) {
  // Created without a parent here and handed to the publication row at once; lines_ keeps a plain
  // pointer for status messages.
  auto* row = new published::TDataRepeaterProd(line, settings::Regional());
  pub.AddLine(row);
  lines_.push_back(row);
  pictures_(row->ProdImage(), {line.ProdID, 3, 1, -1, true, false, -1});
  const qint64 prod = line.ProdID, pubProd = line.PubProdID;
  connect(row, &published::TDataRepeaterProd::openRequested, this,
          [this, prod] { OpenProduct(prod); });
  connect(row, &published::TDataRepeaterProd::statusSwitched, this,
          [this, pubProd](bool disabled) { ChangeStatus(pubProd, 0, disabled); });
  connect(row, &published::TDataRepeaterProd::removeRequested, this, [this, row] {
    if (core::services::PubProductDelete(row->PubProdID(), row->ProdName(), false))
      pager_->FirstLoad();
  });
}

// Serves both kinds of row: the id that does not apply is passed as 0. A product switch sends its
// PubProdID with PubID 0, a publication switch the reverse.
void TProductPublishList::ChangeStatus(qint64 PubProdID, qint64 PubID, bool disabled) {
  core::TPublishProdUpdateStatusThread::Start(core::Login(), PubProdID, disabled ? 1 : 0, this,
                                              PubID);
}

// Applies status notices to the rows on show. VarInt1 tells the kind, VarStr2 carries the id and
// VarStr1 the new status. An id that is not on the current page changes nothing.
void TProductPublishList::ActionMessagesExecute() {
  core::Login().Messages().ConsumeReady(this, [this](const core::TZRMessagesQueue& notice) {
    const qint64 id = notice.VarStr2.toLongLong();
    if (notice.VarInt1 == core::kMsgPublicationStatusChanged)
      for (published::TDataRepeaterPub* row : pubs_)
        if (row->PubID() == id) row->ApplyStatus(notice.VarStr1);
    if (notice.VarInt1 == core::kMsgProductStatusChanged)
      for (published::TDataRepeaterProd* row : lines_)
        if (row->PubProdID() == id) row->ApplyStatus(notice.VarStr1);
    return true;
  });
}

// Reloads the same page, and only when the editor reports a change; otherwise the rows stay as
// they are.
void TProductPublishList::OpenPublication(qint64 PubID) {
  if (LoadPublicationInfos(PubID)) pager_->ReloadPage();
}

void TProductPublishList::OpenProduct(qint64 ProdID) {
  if (LoadProductInfos(ProdID, false)) pager_->FirstLoad();
}

void TProductPublishList::ActionNew() {
  // Zero stands for a publication that has no identifier yet.
  if (LoadPublicationInfos(0)) pager_->FirstLoad();
}

void TProductPublishList::ActionOpenPub() {
  const QString id = ChosenID(ui_->ComboBoxPublication, pubIDs_);
  if (id.isEmpty()) {
    wallet::Tell(QStringLiteral("Select a publication to open."), QStringLiteral("Alert"));
    return;
  }
  if (LoadPublicationInfos(id.toLongLong())) pager_->FirstLoad();
}

void TProductPublishList::ActionDeletePub() {
  QComboBox* box = ui_->ComboBoxPublication;
  const QString id = ChosenID(box, pubIDs_);
  if (id.isEmpty()) {
    wallet::Tell(QStringLiteral("Select a publication to delete."), QStringLiteral("Alert"));
    return;
  }
  if (!core::services::PublicationDelete(id.toLongLong(), box->currentText(), false)) return;
  // The box and pubIDs_ share their indexes, so the entry must leave both, or later choices would
  // give a neighbour's id. The session lists are cut by ForgetPublication, or the next fill could
  // bring the entry back.
  const int index = box->currentIndex();
  pubIDs_.removeAt(index);
  box->removeItem(index);
  ForgetPublication(id);
  pager_->FirstLoad();
}

void TProductPublishList::ActionReloadPubs() {
  // Names and ids are cleared together, before the task asks for publications again.
  core::Login().ReferenceLists.Clear(
      {core::TRefList::AccountPubsAll, core::TRefList::AccountPubsIDAll});
  core::StartRequestTask(
      this, [](core::TServerObject&) { return LoadSellerChoices(kChoosePublications); },
      [](TProductPublishList& window, const TSellerChoices& c) {
        // A list that is absent or not fresh leaves the box, its selection and pubIDs_ untouched.
        if (c.Publications && c.Publications->Fresh)
          FillChoiceBox(window.ui_->ComboBoxPublication, c.Publications, window.pubIDs_);
      });
}

void TProductPublishList::PickMarketDay() {
  const QString picked = core::windows::DialogProvider()->GetDdate(
      ui_->EditMarketDay->text(), {}, {}, QStringLiteral("Select Market day"));
  // An empty answer keeps the day already shown. A picked day starts no load; it counts from the
  // next one.
  if (!picked.isEmpty()) ui_->EditMarketDay->setText(picked);
}

}  // namespace zr::market
