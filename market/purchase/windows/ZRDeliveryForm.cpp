// Delivery window. A load owns its reply: one started later wins.
#include "market/purchase/windows/ZRDeliveryForm.h"

#include "apps/common/OperationReply.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/OnClick.h"
#include "core/windows/logic/DialogProvider.h"
#include "market/neighbours/PublicationViewer.h"
#include "ui_ZRDeliveryForm.h"

namespace zr::market {
namespace {

// Shows one sale and takes the code that confirms its delivery. LoadProductInfos starts the load
// and then runs the dialog, so the reply fills the fields through ShowInfos while the window is
// open. ActionSubmitCode sends the code for saleID_; an accepted one sets validated_, which
// LoadProductInfos returns after closing. loaded_ is empty until a load succeeds, and the photo
// click depends on it.
void Alert(const QString& text) {
  core::windows::DialogProvider()->ShowMessage(text, QStringLiteral("Alert"), 0, 0, -1);
}

}  // namespace

TZRDeliveryForm::TZRDeliveryForm(TZRDeliveryFormHooks hooks, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TZRDeliveryForm>()), hooks_(std::move(hooks)) {
  ui_->setupUi(this);
  core::windows::PrepareDialogWindow(this);
  resize(1110, 760);
  if (!hooks_.Pictures) hooks_.Pictures = core::home::ImageServicePictures();
  if (!hooks_.OpenViewer)
    hooks_.OpenViewer = [](const TDeliveryPhotoClick& click) {
      neighbours::TViewerItem item;
      item.ItemID = click.ItemID;
      item.ItemPubID = click.PubID;
      item.ItemAccountID = click.AccountID;
      item.ImageID = click.ImageID;
      neighbours::OpenInViewer(item, QStringLiteral("Delivery photo"));
    };
  busy_ = core::windows::TBusyState(ui_->ImageLoading);
  core::windows::OnClick(ui_->ImageProductPhoto, [this] { PhotoClick(); });
  connect(ui_->BDelivery, &QPushButton::clicked, this, &TZRDeliveryForm::ActionSubmitCode);
  connect(ui_->EditDeliveryCode, &QLineEdit::returnPressed, this,
          &TZRDeliveryForm::ActionSubmitCode);
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::reject);
  // Only switching off closes the window, so showEvent can switch it on again for the next
  // opening.
  connect(ui_->SwitchClose, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) reject();
  });
}

TZRDeliveryForm::~TZRDeliveryForm() = default;

bool TZRDeliveryForm::LoadProductInfos(qint64 SaleID) {
  // Started first, because exec() does not return until the dialog closes.
  StartLoad(SaleID);
  exec();
  return validated_;
}

void TZRDeliveryForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ui_->SwitchClose->setChecked(true);
  ui_->EditDeliveryCode->clear();
  // Until the reply arrives loaded_ is empty, so an operator sees the panel at once; ShowDelivered
  // hides it if the sale turns out to be delivered.
  ui_->PanelDelivery->setVisible(core::Login().Identity.Get().zrdeliveryoperators == 1 &&
                                 !(loaded_ && loaded_->Delivered));
}

void TZRDeliveryForm::StartLoad(qint64 SaleID) {
  saleID_ = SaleID;
  // The window can be reused for several sales, so the last one's result and data must go before
  // the new load.
  validated_ = false;
  loaded_.reset();
  busy_.Begin();
  core::StartRequestTask(
      this,
      [SaleID](core::TServerObject& server) {
        const core::RequestResult result = RequestDeliveryInfos(server, SaleID);
        return result ? ReadDeliveryInfos(*result) : std::nullopt;
      },
      [mine = ++generation_](TZRDeliveryForm& window, std::optional<TDeliveryInfosReply> reply) {
        window.busy_.End();
        if (mine != window.generation_ || !reply) return;
        // A reply without details carries the failure text; when nothing could be read at all, the
        // line above returns without a message.
        if (!reply->Infos) return Alert(reply->Failure);
        window.ShowInfos(*reply->Infos);
      });
}

// Hides the code panel but never shows it, so for an undelivered sale the choice made in showEvent
// stands and users who are not operators do not get the panel.
void TZRDeliveryForm::ShowDelivered(bool delivered) {
  ui_->ImageOk->setVisible(delivered);
  ui_->ImageNO->setVisible(!delivered);
  // A delivered sale takes no code.
  if (delivered) ui_->PanelDelivery->hide();
}

void TZRDeliveryForm::ShowInfos(const TDeliveryInfos& d) {
  // Kept for PhotoClick and for showEvent, which both need the sale after the fields are filled.
  loaded_ = d;
  ShowDelivered(d.Delivered);
  ui_->EditProductName->setText(d.ProductName);
  ui_->EditQuantity->setText(d.Quantity);
  ui_->EditWeight->setText(d.Weight);
  ui_->EditDeliveryName->setText(d.DeliveryName);
  ui_->EditSellerFullNames->setText(d.SellerFullNames);
  ui_->EditSellerTelephone->setText(d.Telephone);
  ui_->EditDeliveryCountry->setText(d.DeliveryCountry);
  ui_->EditDeliveryCity->setText(d.DeliveryCity);
  ui_->MemoDeliveryAddress->setPlainText(d.DeliveryAddress);
  hooks_.Pictures(ui_->ImageSellerPhoto, {d.SellerAccountID, 1, 2, -1, false, true, 0});
  hooks_.Pictures(ui_->ImageBuyerPhoto, {d.BuyerAccountID, 1, 2, -1, false, true, 0});
  hooks_.Pictures(ui_->ImageProductPhoto, {d.ProdID, 3, 2, -1, false, true, 0});
}

void TZRDeliveryForm::ActionSubmitCode() {
  const QString code = ui_->EditDeliveryCode->text();
  // The empty test comes first, so a blank code does not take the busy state. A code entered while
  // the sale still loads is dropped.
  if (code.isEmpty() || !busy_.TryBegin()) return;
  core::StartRequestTask(
      this,
      [SaleID = saleID_, code,
       account = core::Login().Identity.Get().AccountID](core::TServerObject& server) {
        return apps::ReadOperationReply(RequestDeliveryCode(server, SaleID, code, account));
      },
      [](TZRDeliveryForm& window, const apps::TOperationReply& answer) {
        window.busy_.End();
        if (!answer.Answered) return;
        if (answer.Ok) {
          window.ShowDelivered(true);
          // The window stays open after an accepted code; this flag carries the success to the
          // caller when the user closes it.
          window.validated_ = true;
        }
        // Shown for acceptance and refusal alike; only a missing answer stays silent.
        Alert(answer.Message);
      });
}

// Nothing before a sale is loaded.
void TZRDeliveryForm::PhotoClick() {
  if (loaded_)
    hooks_.OpenViewer(
        {loaded_->ProdID, loaded_->PubID, loaded_->SellerAccountID, loaded_->ImageID});
}

}  // namespace zr::market
