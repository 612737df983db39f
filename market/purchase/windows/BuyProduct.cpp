// Buy window. The product and the reference lists load in a pool task while
// the caller waits in a local event loop, so the window shows filled and the
// program keeps painting; the platform prices the delivery and authorises
// the purchase.
#include "market/purchase/windows/BuyProduct.h"

#include <QEventLoop>
#include <QPointer>

#include "apps/activation/ActivationRequests.h"
#include "apps/common/OperationReply.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/services/ProductServices.h"
#include "core/threads/TerminalConnection.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/EnterButton.h"
#include "core/windows/logic/DialogProvider.h"
#include "platform/settings/RegionalSettings.h"
#include "platform/settings/Settings.h"
#include "platform/threads/PoolTask.h"
#include "ui_BuyProduct.h"
#include "wallet/common/PrivilegePairs.h"

namespace zr::market {

// Fills the buy dialog for one product, prices its delivery and sends the purchase.
// LoadProductInfos has Prepare load the data and fill the widgets, then runs the dialog, whose
// showEvent starts loading the financial and delivery operators. The operator boxes hold names
// only; the index chosen there selects the identifier in financial_ or delivery_, so box and list
// must change together. busy_ is shared by the product load, the financial operators and the
// purchase. Bought sets validated_, which LoadProductInfos returns once the dialog closes.
struct TBuyProduct::TLoaded {
  QStringList Currencies, Countries, Families, FamilyIDs;
  std::optional<TProductInfos> Product;
};

namespace {

using core::TRefList;

void ShowInformation(const QString& text) {
  core::windows::DialogProvider()->ShowMessage(text, QStringLiteral("Information"), 0, 0, -1);
}

// An empty list doesn't wipe a box that already has entries, so a load that brought nothing leaves
// the earlier choices. A refill loses the selection, so callers select afterwards.
void Refill(QComboBox* box, const QStringList& items) {
  if (items.isEmpty() && box->count() > 0) return;
  box->clear();
  box->addItems(items);
}

int PrefixIndex(const QComboBox* box, const QString& prefix) {
  for (int i = 0; i < box->count(); ++i)
    if (!prefix.isEmpty() && box->itemText(i).startsWith(prefix, Qt::CaseInsensitive)) return i;
  return -1;
}

QString ResidentCountry() {
  return core::Login().Locations.Get().ZRClientResidentLocationInfos.CountryName;
}

// The code appears only as a placeholder. ActionBuy sends the box's own text, so a box left
// untouched sends an empty code.
QString CodePrompt() {
  const QString code = settings::Settings::instance().Deployment(
      QString::fromLatin1(apps::kFinancialCodeHintKey),
      QString::fromLatin1(apps::kFinancialCodeHintDefault));
  return QStringLiteral("Code (5 digits) (default %1)").arg(code);
}

// Runs on the pool.
std::optional<TBuyProduct::TLoaded> LoadOnPool(qint64 ProdID, qint64 PubProdID) {
  core::TLogin& session = core::Login();
  session.LoadCurrencies();
  session.LoadCountries();
  session.LoadProductsFamillies(false, QString(), false);
  TBuyProduct::TLoaded loaded;
  // Read after the three loads above. A list that comes back empty isn't treated as a failure
  // here, since Refill can keep what a box already shows.
  loaded.Currencies = session.ReferenceLists.Get(TRefList::CurrenciesAll);
  loaded.Countries = session.ReferenceLists.Get(TRefList::CountriesAll);
  loaded.Families = session.ReferenceLists.Get(TRefList::ProdFamilliesAll);
  loaded.FamilyIDs = session.ReferenceLists.Get(TRefList::ProdFamilliesIDAll);
  // A ProdID of -1 asks for the lists alone: Product stays empty and Prepare skips FillProduct.
  if (ProdID == -1) return loaded;
  QStringList reply;
  if (!core::services::GetProductInfos(&reply, ProdID, PubProdID, true)) return std::nullopt;
  loaded.Product = ReadProductInfos(reply);
  // A reply too short to read counts as a failed load, so Prepare changes none of the fields.
  if (!loaded.Product) return std::nullopt;
  return loaded;
}

}  // namespace

TBuyProduct::TBuyProduct(TBuyProductHooks hooks, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TBuyProduct>()), hooks_(std::move(hooks)) {
  ui_->setupUi(this);
  core::windows::SetEnterButton(this, ui_->BSave);
  busy_ = core::windows::TBusyState(ui_->ImagePendingProto);
  core::windows::PrepareDialogWindow(this);
  resize(700, 730);
  // Only hooks the caller left empty are filled in here.
  if (!hooks_.TerminalConnected)
    hooks_.TerminalConnected = [] {
      return core::TerminalConnection().TerminalConnected(core::Login());
    };
  if (!hooks_.Pictures) hooks_.Pictures = core::home::ImageServicePictures();
  ui_->EditCode->setPlaceholderText(CodePrompt());
  ui_->LabelCode->hide();
  ui_->EditCode->hide();
  ui_->AniIndicatorLoadDeliveryCost->hide();
  ui_->ImagePendingProto->hide();
  connect(ui_->BClose, &QPushButton::clicked, this, &QDialog::reject);
  // The switch is on while the window is open, and turning it off closes the window. showEvent
  // turns it on again for the next showing.
  connect(ui_->SwitchClose, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) reject();
  });
  connect(ui_->BSave, &QPushButton::clicked, this, &TBuyProduct::ActionBuy);
  // textChanged is also emitted for setText, so a new quantity written by FillProduct can ask for
  // a cost just as typing does.
  connect(ui_->EditQuantity, &QLineEdit::textChanged, this, &TBuyProduct::ActionDeliveryCost);
  connect(ui_->PopupBoxDeliveryOperators, &QComboBox::currentIndexChanged, this,
          &TBuyProduct::ActionDeliveryCost);
}

TBuyProduct::~TBuyProduct() = default;

std::optional<TBuyProduct::TLoaded> TBuyProduct::FetchProduct(qint64 ProdID, qint64 PubProdID) {
  // Held by shared_ptr because the pool task may finish after this method has returned, when a
  // local variable would be gone.
  auto result = std::make_shared<std::optional<TLoaded>>();
  QEventLoop loop;
  QPointer<QEventLoop> waiting(&loop);
  threads::StartInGlobalPool([result, waiting, ProdID, PubProdID] {
    auto loaded = LoadOnPool(ProdID, PubProdID);
    // Posting to the application object brings the result back to the main thread, where the loop
    // runs. Being queued, it waits for the loop to process events, so a load that ends before
    // exec() starts doesn't lose its quit().
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [result, waiting, loaded = std::move(loaded)]() mutable {
          *result = std::move(loaded);
          // The pointer is null once the loop is gone, for example when the application quit
          // during the load.
          if (waiting) waiting->quit();
        },
        Qt::QueuedConnection);
  });
  // Clicks and keys are still delivered while this waits, which is why Prepare raises busy_ first
  // and ActionBuy tests it. If the loop ends early, the result is still empty and reads as a
  // failed load.
  loop.exec();
  return std::move(*result);
}

bool TBuyProduct::Prepare(qint64 PubProdID, qint64 ProdID, qint64 PubID, qint64 SellerID,
                          const QDate& MarketDay) {
  if (!hooks_.TerminalConnected()) {
    core::windows::DialogProvider()->ShowMessage(
        QString::fromLatin1(core::kNoTerminalConnectionText), QStringLiteral("Alert"), 0, 0, -1);
    return false;
  }
  busy_.Begin();
  const std::optional<TLoaded> loaded = FetchProduct(ProdID, PubProdID);
  busy_.End();
  // The identifiers below change only after a successful load, so a failed one leaves the earlier
  // product and its identifiers together.
  if (!loaded) return false;
  pubProdID_ = PubProdID;
  prodID_ = ProdID;
  pubID_ = PubID;
  sellerID_ = SellerID;
  marketDay_ = MarketDay;
  // The lists go first, because FillProduct selects entries by searching the boxes filled here.
  FillLists(*loaded);
  if (loaded->Product) FillProduct(*loaded->Product, loaded->FamilyIDs);
  return true;
}

bool TBuyProduct::LoadProductInfos(qint64 PubProdID, qint64 ProdID, qint64 PubID, qint64 SellerID,
                                   const QDate& MarketDay) {
  // With the window already open, the product is replaced in place. The earlier call is still
  // inside exec() and will return the outcome, so this one returns false whether or not the load
  // worked.
  if (isVisible()) {
    Prepare(PubProdID, ProdID, PubID, SellerID, MarketDay);
    return false;
  }
  if (!Prepare(PubProdID, ProdID, PubID, SellerID, MarketDay)) return false;
  if (ProdID != -1) hooks_.Pictures(ui_->ImageProduct, {ProdID, 3, 2, -1, true, false, 0});
  // Blocks until the dialog is accepted or rejected. showEvent clears validated_ at the start, so
  // the value returned belongs to this showing.
  exec();
  return validated_;
}

void TBuyProduct::FillLists(const TLoaded& loaded) {
  // Noted before Refill, after which the box may no longer be empty. The default currency is
  // chosen only on the first fill.
  const bool hadCurrencies = ui_->ComboBoxCurrency->count() > 0;
  Refill(ui_->ComboBoxCurrency, loaded.Currencies);
  if (!hadCurrencies) {
    const QString preferred = core::Login().Identity.Get().DefaultCurrency;
    ui_->ComboBoxCurrency->setCurrentIndex(ui_->ComboBoxCurrency->findText(preferred));
  }
  Refill(ui_->ComboBoxCountries, loaded.Countries);
  Refill(ui_->ComboBoxFamilies, loaded.Families);
}

void TBuyProduct::FillProduct(const TProductInfos& p, const QStringList& familyIDs) {
  Ui::TBuyProduct& ui = *ui_;
  ui.EditProductName->setText(p.Name);
  // Families and their identifiers are parallel lists, so a position in familyIDs is also the row
  // in the box. An unknown identifier gives -1 and no selection.
  ui.ComboBoxFamilies->setCurrentIndex(int(familyIDs.indexOf(p.FamilyID)));
  ui.EditCategory->setText(p.Category);
  ui.EditReference->setText(p.Reference);
  ui.EditType->setText(p.Type);
  ui.ComboBoxUnitName->setCurrentIndex(ui.ComboBoxUnitName->findText(p.UnitName));
  ui.EditPrice->setText(p.Price);
  // The product's currency is matched against the start of each entry, not the whole text.
  ui.ComboBoxCurrency->setCurrentIndex(PrefixIndex(ui.ComboBoxCurrency, p.Currency));
  ui.MemoInfos->setPlainText(p.Informations);
  ui.EditWeight->setText(p.Weight);
  ui.CheckBoxElectronicDelivery->setChecked(p.ElectronicDelivery);
  ui.CheckBoxPhysicalDelevery->setChecked(p.PhysicalDelivery);
  const int deliveryTab = ui.TabControlDetails->indexOf(ui.TabItemDelivery);
  ui.TabControlDetails->setTabVisible(deliveryTab, p.PhysicalDelivery);
  // A cost shown for another product never travels with this one.
  ui.EditDeliveryCost->clear();
  const struct {
    bool asked;
    QLabel* label;
    QLineEdit* box;
    QString text;
  } requirements[] = {
      {!p.RequestLabel1.isEmpty(), ui.LabelRequestID1, ui.EditRequestID1, p.RequestLabel1},
      {!p.RequestLabel2.isEmpty(), ui.LabelRequestID2, ui.EditRequestID2, p.RequestLabel2},
      {p.AsksTelephone, ui.LabelCellNumber, ui.EditRequestCellNumber, ui.LabelCellNumber->text()},
  };
  bool anyAsked = false;
  // The telephone entry carries its label's own text, so writing it back changes nothing and one
  // loop serves all three. With only the first label filled, the first pair is shown, the other
  // two are hidden and the tab appears.
  for (const auto& r : requirements) {
    r.label->setText(r.text);
    r.label->setVisible(r.asked);
    r.box->setVisible(r.asked);
    if (r.asked) r.box->clear();
    anyAsked = anyAsked || r.asked;
  }
  ui.TabControlDetails->setTabVisible(ui.TabControlDetails->indexOf(ui.TabItemRequiments),
                                      anyAsked);
  // Set after the weight, the currency and the delivery flags, because a changed quantity calls
  // ActionDeliveryCost, which reads them.
  ui.EditQuantity->setText(QStringLiteral("1"));
  FillDeliveryDefaults();
  ui.TabControlDetails->setCurrentWidget(ui.TabItemPayment);
}

// These values come from the session, not the product, so each product filled in replaces delivery
// details typed for the one before. A country not in the box leaves it with no selection.
void TBuyProduct::FillDeliveryDefaults() {
  ui_->EditDeliveryName->setText(core::Login().Identity.Get().AccountName);
  ui_->EditDeliveryTelephone->setText(core::Login().Alerts.Get().SMSAlertNumberUser);
  const auto resident = core::Login().Locations.Get().ZRClientResidentLocationInfos;
  ui_->ComboBoxCountries->setCurrentIndex(ui_->ComboBoxCountries->findText(resident.CountryName));
  ui_->EditDeliveryCity->setText(resident.CITY);
}

// Clears what the last showing left, the typed code and the outcome. Prepare has ended its busy
// state by the time exec() shows the window, so the financial load can begin one of its own.
void TBuyProduct::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ui_->SwitchClose->setChecked(true);
  validated_ = false;
  ui_->EditCode->clear();
  LoadFinancialOperators();
  LoadDeliveryOperators();
}

void TBuyProduct::LoadFinancialOperators() {
  if (!busy_.TryBegin()) return;
  core::StartRequestTask(
      this,
      [account = core::Login().Identity.Get().AccountID,
       country = ResidentCountry()](core::TServerObject& server) {
        return apps::ReadOperators(RequestFinancialOperators(server, account, country));
      },
      [](TBuyProduct& window, std::optional<apps::TPaymentOperators> read) {
        // A failed read keeps the earlier names and identifiers, which still match each other.
        if (!read) return;
        window.financial_ = std::move(*read);
        window.ui_->PopupBoxFinancialOperators->clear();
        window.ui_->PopupBoxFinancialOperators->addItems(window.financial_.Names);
      },
      [](TBuyProduct& window) { window.busy_.End(); });
}

// Doesn't take busy_, so it can run beside the financial load. A purchase doesn't need its result,
// as ActionBuy accepts having no deliverer.
void TBuyProduct::LoadDeliveryOperators() {
  core::StartRequestTask(
      this,
      [account = core::Login().Identity.Get().AccountID,
       country = ResidentCountry()](core::TServerObject& server) {
        return apps::ReadOperators(RequestDeliveryOperators(server, account, country));
      },
      [](TBuyProduct& window, std::optional<apps::TPaymentOperators> read) {
        if (!read) return;
        // Replaced before the box is touched: refilling the box emits currentIndexChanged, and
        // ActionDeliveryCost then looks up the new index in delivery_.
        window.delivery_ = std::move(*read);
        window.ui_->PopupBoxDeliveryOperators->clear();
        window.ui_->PopupBoxDeliveryOperators->addItems(window.delivery_.Names);
      },
      [](TBuyProduct&) {});
}

// Runs on each change of quantity or deliverer, so half-finished entries are normal and end it
// without a message. A price is asked only for physical delivery with a listed deliverer, a weight
// above 0 and a valid quantity.
void TBuyProduct::ActionDeliveryCost() {
  const int index = ui_->PopupBoxDeliveryOperators->currentIndex();
  if (index < 0 || index >= delivery_.IDs.size()) return;
  if (!ui_->CheckBoxPhysicalDelevery->isChecked()) return;
  const std::optional<int> weight = ReadWeight(ui_->EditWeight->text());
  const std::optional<int> quantity = ReadQuantity(ui_->EditQuantity->text());
  if (!weight || *weight == 0 || !quantity) return;
  const std::optional<QStringList> slotList = DeliveryCostSlots(
      {delivery_.IDs[index], *weight, *quantity, ui_->ComboBoxCurrency->currentText()});
  // Weight times quantity was too large to send.
  if (!slotList) return;
  ui_->AniIndicatorLoadDeliveryCost->show();
  core::StartRequestTask(
      this,
      [slotList = *slotList](core::TServerObject& server) {
        return apps::ReadOperationReply(RequestDeliveryCost(server, slotList));
      },
      [](TBuyProduct& window, const apps::TOperationReply& reply) {
        // On success the message is the cost itself. A refusal is shown to the buyer, and when no
        // answer came the field stays as it was.
        if (reply.Ok)
          window.ui_->EditDeliveryCost->setText(reply.Message);
        else if (reply.Answered)
          core::windows::DialogProvider()->ShowMessage(reply.Message, QStringLiteral("Alert"), 0, 0,
                                                       -1);
      },
      [](TBuyProduct& window) { window.ui_->AniIndicatorLoadDeliveryCost->hide(); });
}

// Stops at the first entry that fails, so the buyer sees one message at a time. isHidden is used
// because a box on a tab that isn't selected is not visible, yet its answer is still required.
bool TBuyProduct::CheckEntries() {
  Ui::TBuyProduct& ui = *ui_;
  if (!wallet::CheckPrivilegePair(&core::TPrivilegeSet::CanBuy)) return false;
  if (!ui.EditRequestID1->isHidden() && ui.EditRequestID1->text().isEmpty()) {
    ShowInformation(QLatin1Char('[') + ui.LabelRequestID1->text() + QStringLiteral("] missing..."));
    return false;
  }
  if (!ui.EditRequestID2->isHidden() && ui.EditRequestID2->text().isEmpty()) {
    ui.TabControlDetails->setCurrentWidget(ui.TabItemRequiments);
    ShowInformation(QLatin1Char('[') + ui.LabelRequestID2->text() + QStringLiteral("] missing..."));
    return false;
  }
  if (!ReadQuantity(ui.EditQuantity->text())) {
    ui.TabControlDetails->setCurrentWidget(ui.TabItemRequiments);
    ShowInformation(QStringLiteral("Invalid purchase quantity..."));
    return false;
  }
  if (ui.PopupBoxFinancialOperators->count() == 0) {
    ShowInformation(QStringLiteral("Select a financial operator."));
    return false;
  }
  return true;
}

void TBuyProduct::ActionBuy() {
  if (busy_.Busy() || !CheckEntries()) return;
  Ui::TBuyProduct& ui = *ui_;
  // An empty weight counts as 0, but text that isn't a whole number ends the attempt at the test
  // below.
  const std::optional<int> weight =
      ReadWeight(ui.EditWeight->text().isEmpty() ? QStringLiteral("0") : ui.EditWeight->text());
  const int financial = ui.PopupBoxFinancialOperators->currentIndex();
  if (!weight || financial < 0 || financial >= financial_.IDs.size()) return;
  const int deliverer = ui.PopupBoxDeliveryOperators->currentIndex();
  // The deliverer is optional: without one, identifier 0 and an empty name are sent.
  const bool hasDeliverer = deliverer >= 0 && deliverer < delivery_.IDs.size();
  core::records::TZRPurchaseInfos p;
  p.BuyerAccountID = core::Login().Identity.Get().AccountID;
  p.OperatorID = financial_.IDs[financial].toLongLong();
  p.PubProdID = pubProdID_;
  // CheckEntries has just accepted this same text, so there is a value to read.
  p.Quantity = *ReadQuantity(ui.EditQuantity->text());
  p.FinancialCode = ui.EditCode->text();
  p.MarketDay = marketDay_.toString(core::Login().FormatSettings.Get().ShortDateFormat);
  p.ConsumerID1 = ui.EditRequestID1->text();
  p.ConsumerID2 = ui.EditRequestID2->text();
  p.Silent = true;  // the message is shown here, on the main thread
  p.DeliverCode = ui.CheckBoxDeleveryCode->isChecked();
  p.DelivererAccountID = hasDeliverer ? delivery_.IDs[deliverer].toLongLong() : 0;
  p.DeliveryOperatorName = hasDeliverer ? ui.PopupBoxDeliveryOperators->currentText() : QString();
  p.DeliveryFullNames = ui.EditDeliveryName->text();
  p.DeliveryTelephone = ui.EditDeliveryTelephone->text();
  p.DeliveryAddress = ui.MemoDeliveryAddress->toPlainText();
  p.DeliveryCountry = ui.ComboBoxCountries->currentText();
  p.DeliveryCity = ui.EditDeliveryCity->text();
  p.DeliveryInformation = ui.MemoDeliveryInfos->toPlainText();
  // A cost that is empty or can't be read as a number is sent as 0.
  p.DeliveryCost =
      settings::TextToFloat(ui.EditDeliveryCost->text().isEmpty() ? QStringLiteral("0")
                                                                  : ui.EditDeliveryCost->text())
          .value_or(0);
  p.Weigth = *weight;
  p.ElectronicDelivery = ui.CheckBoxElectronicDelivery->isChecked();
  p.PhysicalDelivery = ui.CheckBoxPhysicalDelevery->isChecked();
  // Raised only after the last early return, so a refused entry can't leave the window busy.
  busy_.Begin();
  core::StartPoolTask(
      this, [p] { return core::services::BuyProduct(p); },
      [](TBuyProduct& window, const core::records::TAllResultType& result) {
        // Ended before Bought, which shows a message and may close the window.
        window.busy_.End();
        window.Bought(result.ResultBoolean, result.ResultString);
      });
}

void TBuyProduct::Bought(bool ok, const QString& message) {
  // A success is always announced, a failure only when it brings a message.
  if (ok || !message.isEmpty())
    core::windows::DialogProvider()->ShowMessage(message, QStringLiteral("Server Repport"), 0, 0,
                                                 -1);
  // After a failure the window stays open with its entries, so the buyer can try again.
  if (!ok) return;
  // Set before accept(), which ends the exec() in LoadProductInfos that reads it next.
  validated_ = true;
  accept();
}

}  // namespace zr::market
