// Sponsor dialog. The typed code leaves with the dialog; nothing of it is
// logged or kept.
#include "social/feed/dialogs/windows/SocialSponsor.h"

#include <QCoreApplication>
#include <QPointer>

#include "apps/activation/ActivationRequests.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/EnterButton.h"
#include "platform/settings/RegionalSettings.h"
#include "social/feed/dialogs/SponsorNotices.h"
#include "ui_SocialSponsor.h"
#include "wallet/common/MoneyMessages.h"
#include "wallet/common/NoDefaultCode.h"
#include "wallet/common/PrivilegePairs.h"

namespace zr::social::dialogs {
namespace {

const QString kInformation = QStringLiteral("Information");
const QString kServerResponse = QStringLiteral("Server response");

void SelectFirst(QComboBox* box) {
  // Index -1 leaves an empty box with no selection, which TakeSponsoring later refuses.
  box->setCurrentIndex(box->count() > 0 ? 0 : -1);
}

}  // namespace

TSocialSponsor::TSocialSponsor(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TSocialSponsor>()) {
  ui_->setupUi(this);
  core::windows::SetEnterButton(this, ui_->BSponsor);
  core::windows::PrepareDialogWindow(this);
  setWindowTitle(QStringLiteral("Sponsor"));
  resize(430, 372);
  ui_->ImagePendingProto->hide();
  ui_->EditCode->setPlaceholderText(apps::FinancialCodePrompt(QStringLiteral("Code (5 digits)")));
  busy_ = core::windows::TBusyState(ui_->ImagePendingProto);
  // The toggled signal fires both when the button is checked and when it is unchecked, so this one
  // connection covers a switch in either direction.
  connect(ui_->RadioButtonMoney, &QRadioButton::toggled, this,
          &TSocialSponsor::RadioButtonMoneyChange);
  connect(ui_->BSponsor, &QPushButton::clicked, this, &TSocialSponsor::BSponsorClick);
  connect(ui_->BCancel, &QPushButton::clicked, this, [this] {
    validated_ = false;
    reject();
  });
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::reject);
  // No toggle has happened yet, so the fields' first visibility is set by hand.
  RadioButtonMoneyChange();
}

TSocialSponsor::~TSocialSponsor() = default;

// Shows the dialog modally and packs its outcome. Unless the sponsoring succeeded, everything but
// ResultBoolean keeps its default. With 25 typed and Hidden ticked, a success gives ResultDouble
// 25 and ResultInteger1 1, next to the sponsoring's ID, the comment and the currency.
core::records::TAllResultTypeExtended TSocialSponsor::SponsorLink(const TSponsoredItem& item) {
  core::records::TAllResultTypeExtended result;
  if (!Prepare(item)) return result;
  exec();
  result.ResultBoolean = validated_;
  if (!validated_) return result;
  result.ResultInteger = sponsorID_;
  // The widgets outlive the modal loop, and closing clears only the code, so the amount and the
  // comment can still be read here.
  const std::optional<double> amount = settings::TextToFloat(ui_->EditAmount->text().trimmed());
  if (!amount) return result;
  result.ResultDouble = *amount;
  result.ResultString = ui_->MemoComment->toPlainText();
  result.ResultString1 = lastCurrency_;
  result.ResultInteger1 = ui_->CheckBoxHidden->isChecked() ? 1 : 0;
  return result;
}

bool TSocialSponsor::Prepare(const TSponsoredItem& item) {
  // Without an item ID nothing is reset or loaded, and SponsorLink returns without showing the
  // dialog.
  if (item.ItemID == 0) return false;
  // The same dialog serves one item after another, so each opening gets a number that its requests
  // carry along. A reply started in opening 3 that arrives during opening 4 finds 3 against 4 and
  // is dropped.
  ++opening_;
  sponsorID_ = 0;
  item_ = item;
  validated_ = false;
  lastCurrency_.clear();
  ui_->EditAmount->clear();
  ui_->MemoComment->clear();
  ui_->EditCode->clear();
  ui_->PopupBoxOperator->setCurrentIndex(ui_->PopupBoxOperator->count() > 0 ? 0 : -1);
  RadioButtonMoneyChange();
  // The operators must come before the credit types: their load gives up when the dialog is
  // already busy, while the credit types' load begins regardless.
  ActionLoadOperators();
  ActionLoadCreditTypes();
  FillCurrencies();
  return true;
}

void TSocialSponsor::RadioButtonMoneyChange() {
  // Credit shows the code, credit type and currency; money shows only the operator. Hiding changes
  // no selection, and ActionDoSponsor reads the hidden boxes too.
  const bool credit = ui_->RadioButtonCredit->isChecked();
  for (QWidget* w :
       {static_cast<QWidget*>(ui_->LabelCode), static_cast<QWidget*>(ui_->EditCode),
        static_cast<QWidget*>(ui_->LabelCreditType), static_cast<QWidget*>(ui_->PopupBoxCreditType),
        static_cast<QWidget*>(ui_->LabelCurrency), static_cast<QWidget*>(ui_->ComboBoxCurrency)})
    w->setVisible(credit);
  ui_->LabelOperator->setVisible(!credit);
  ui_->PopupBoxOperator->setVisible(!credit);
}

void TSocialSponsor::ActionLoadOperators() {
  if (!busy_.TryBegin()) return;
  core::StartRequestTask(
      this,
      [account = core::Login().Identity.Get().AccountID](core::TServerObject& server) {
        return LoadSponsorOperators(server, account);
      },
      [opening = opening_](TSocialSponsor& dialog,
                           std::optional<apps::TPaymentOperators> operators) {
        if (operators && opening == dialog.opening_) dialog.ApplyOperators(std::move(*operators));
      },
      [](TSocialSponsor& dialog) { dialog.busy_.End(); });
}

void TSocialSponsor::ActionLoadCreditTypes() {
  // Begin and not TryBegin: the operators' load has just marked the dialog busy, and TryBegin
  // would refuse.
  busy_.Begin();
  core::StartRequestTask(
      this,
      [account = core::Login().Identity.Get().AccountID](core::TServerObject& server) {
        return LoadSponsorCreditTypes(server, account);
      },
      [opening = opening_](TSocialSponsor& dialog, std::optional<wallet::TCreditTypes> types) {
        if (types && opening == dialog.opening_) dialog.ApplyCreditTypes(std::move(*types));
      },
      [](TSocialSponsor& dialog) { dialog.busy_.End(); });
}

void TSocialSponsor::ApplyOperators(apps::TPaymentOperators operators) {
  // The box is filled from the list stored here, in the same order, because the box's index is
  // later used to pick the operator's ID and currency. Change both together.
  operators_ = std::move(operators);
  ui_->PopupBoxOperator->clear();
  ui_->PopupBoxOperator->addItems(operators_.Names);
  SelectFirst(ui_->PopupBoxOperator);
}

void TSocialSponsor::ApplyCreditTypes(wallet::TCreditTypes types) {
  // As with the operators, the box's index is used as an index into these IDs, so the two must
  // stay in step.
  creditTypes_ = std::move(types);
  ui_->PopupBoxCreditType->clear();
  ui_->PopupBoxCreditType->addItems(creditTypes_.Names);
  SelectFirst(ui_->PopupBoxCreditType);
}

void TSocialSponsor::FillCurrencies() {
  core::TLogin& session = core::Login();
  session.LoadCurrencies();
  QStringList currencies = session.ReferenceLists.Get(core::TRefList::CurrenciesUsed);
  // The check is needed because removeFirst must not be called on an empty list.
  if (!currencies.isEmpty()) currencies.removeFirst();  // the session's empty entry
  ui_->ComboBoxCurrency->clear();
  ui_->ComboBoxCurrency->addItems(currencies);
  SelectFirst(ui_->ComboBoxCurrency);
}

// Checks what the user typed, the amount first and then the comment, and stops at the first
// problem. The choices in the boxes are checked in ActionDoSponsor.
void TSocialSponsor::BSponsorClick() {
  if (!SponsorAmountValid(ui_->EditAmount->text())) {
    wallet::Tell(QStringLiteral("Invalid Amount."), kInformation);
    return;
  }
  if (ui_->MemoComment->toPlainText().isEmpty()) {
    wallet::Tell(QStringLiteral("Insert a comment."), kInformation);
    return;
  }
  ActionDoSponsor();
}

void TSocialSponsor::ActionDoSponsor() {
  // Keeps a second press from sending the transfer twice. It also holds the sponsoring back,
  // without a message, while the lists are still loading.
  if (busy_.Busy()) return;
  if (!wallet::CheckPrivilegePair(&core::TPrivilegeSet::CanTransfer)) return;
  // Asked for credit too, although the operator's box is hidden then, because the transfer always
  // carries an operator ID.
  if (ui_->PopupBoxOperator->count() == 0) {
    wallet::Tell(QStringLiteral("Select a financial operator."), kInformation);
    return;
  }
  TSponsorForm form;
  form.Amount = ui_->EditAmount->text();
  form.Comment = ui_->MemoComment->toPlainText();
  form.Hidden = ui_->CheckBoxHidden->isChecked();
  form.Credit = ui_->RadioButtonCredit->isChecked();
  form.OperatorIndex = ui_->PopupBoxOperator->currentIndex();
  form.CreditTypeIndex = ui_->PopupBoxCreditType->currentIndex();
  form.Currency = ui_->ComboBoxCurrency->currentText();
  form.FinancialCode = ui_->EditCode->text();
  // Without a credit type (or, for credit, a currency) there is nothing to send.
  const std::optional<TSponsoring> sponsoring = TakeSponsoring(form, operators_, creditTypes_);
  if (!sponsoring) return;
  // Kept for SponsorLink, which reports it after the dialog has closed. For money this is the
  // operator's currency, not the one in the box.
  lastCurrency_ = sponsoring->Currency;
  // Comes after the last early return, so no refused attempt leaves the dialog busy.
  busy_.Begin();
  const core::TSessionIdentity identity = core::Login().Identity.Get();
  core::StartRequestTask(
      this,
      [from = TSponsorSender{identity.AccountID, identity.AccountName, identity.UserLogin,
                             identity.UserID},
       item = item_, s = *sponsoring](core::TServerObject& server) {
        return TransferSponsoring(server, from, item, s);
      },
      [opening = opening_](TSocialSponsor& dialog, const std::optional<TSponsorAnswer>& answer) {
        // Nothing is shown when the exchange failed, when the reply belongs to an earlier opening,
        // or when the dialog has been closed meanwhile.
        if (!answer || opening != dialog.opening_ || !dialog.isVisible()) return;
        // Stored because a refusal notice from the queue brings no text of its own to show;
        // ApplyNotice takes it from here.
        dialog.serverMessage_ = answer->Message;
        // Only a success sets the ID, which SponsorLink returns as ResultInteger; after a refusal
        // it keeps the 0 from Prepare.
        if (answer->Ok()) dialog.sponsorID_ = answer->Result;
        dialog.Sponsored(*answer);
      },
      [](TSocialSponsor& dialog) { dialog.busy_.End(); });
}

// Reached both from the transfer's reply and from a queue notice. Success closes the dialog as
// accepted; any other status leaves it open with its fields filled, so the user can correct them
// and try again.
void TSocialSponsor::Sponsored(const TSponsorAnswer& answer) {
  if (answer.Ok()) {
    wallet::Tell(answer.Message, kServerResponse);
    validated_ = true;
    accept();
    return;
  }
  validated_ = false;
  // This status gets an offer to change the financial code in place of the plain message.
  if (answer.NoDefaultCode()) {
    wallet::OfferFinancialCodeChange(answer.Message);
    return;
  }
  wallet::Tell(answer.Message, kServerResponse);
}

void TSocialSponsor::ActionMessagesExecute() {
  // The callback's answer comes from ApplyNotice: false once a notice has ended the scan, true
  // otherwise.
  core::Login().Messages().ConsumeReady(this, [this](const core::TZRMessagesQueue& notice) {
    bool goOn = true;
    ApplyNotice(notice, goOn);
    return goOn;
  });
}

// Carries out the steps that SponsorNotice chose; they are independent, and one notice may ask for
// several. For a success with VarInt1 of 2, the busy state ends, Sponsored handles the carried
// answer and goOn becomes false.
void TSocialSponsor::ApplyNotice(const core::TZRMessagesQueue& notice, bool& goOn) {
  const TSponsorNotice n =
      SponsorNotice(notice.VarInt1, notice.VarInt2, notice.VarStr1, notice.VarStr2);
  goOn = !n.EndScan;
  if (n.StopIndicator) busy_.EndAll();
  if (n.SelectFirstOperator) SelectFirst(ui_->PopupBoxOperator);
  if (n.SelectFirstCreditType) SelectFirst(ui_->PopupBoxCreditType);
  if (n.Realign) adjustSize();
  if (n.Answer) Sponsored(*n.Answer);
  if (n.ShowServerMessage) {
    validated_ = false;
    wallet::Tell(serverMessage_, kServerResponse);
  }
}

// QDialog's accept and reject both end here, so the code is cleared whichever way the dialog
// closes. A refused sponsoring does not close it, so the code stays in the field for the next try.
void TSocialSponsor::done(int result) {
  // The code is typed again at each sponsoring.
  ui_->EditCode->clear();
  QDialog::done(result);
}

TSocialSponsor& SocialSponsor() {
  // The QPointer turns null when the dialog is deleted, where a plain static pointer would dangle.
  // Callers get a reference, so they should ask again each time rather than keep it beyond the
  // application's end.
  static QPointer<TSocialSponsor> dialog;
  if (!dialog) {
    dialog = new TSocialSponsor();
    // It lives until the program ends, but never past the application.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, dialog.data(),
                     &QObject::deleteLater);
  }
  return *dialog;
}

}  // namespace zr::social::dialogs
