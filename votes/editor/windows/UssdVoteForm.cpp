// The vote editor: opening, load, save and activation. A stored vote service
// is saved only over its own load, never over another one's or the defaults.
#include "votes/editor/windows/UssdVoteForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>

#include "apps/activation/windows/ServiceActivation.h"
#include "apps/billing/windows/BillingWindows.h"
#include "apps/codes/windows/UssdListCodes.h"
#include "apps/common/AccessPointSave.h"
#include "apps/inquiry/windows/TagRow.h"
#include "apps/record/AccessPointEnums.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/logic/DialogProvider.h"
#include "ui_UssdVoteForm.h"
#include "votes/competitions/windows/VoteCompetitionsTab.h"
#include "votes/editor/VoteRequests.h"
#include "votes/items/windows/VoteItemsTab.h"

namespace zr::votes {
namespace {

constexpr int kServiceType = int(apps::TServiceType::Vote);
constexpr int kVoteChoices = 1000;
const QString kBackquoteQuestion =
    QStringLiteral("Backquotes (`) are removed when these settings are saved. Save anyway?");

qint64 SessionAccount() {
  return core::Login().Identity.Get().AccountID;
}

void Message(const QString& text, const QString& title) {
  core::windows::DialogProvider()->ShowMessage(text, title, 0, 0, -1);
}

TUssdVoteFormOpeners WithDefaults(TUssdVoteFormOpeners openers) {
  if (!openers.BillingList) openers.BillingList = &apps::OpenBillingList;
  if (!openers.CodesList) openers.CodesList = &apps::ShowUssdListCodes;
  if (!openers.Activate)
    openers.Activate = [](qint64 AccountID, qint64 ID, int type) {
      apps::ActivateService(AccountID, ID, type);
    };
  return openers;
}

}  // namespace

TUssdVoteForm::TUssdVoteForm(TUssdVoteFormOpeners openers, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TUssdVoteForm>()),
      openers_(WithDefaults(std::move(openers))),
      clock_([] { return QDateTime::currentDateTime(); }) {
  ui_->setupUi(this);
  busy_ = core::windows::TBusyState(ui_->ImageLoading);
  core::windows::PrepareDialogWindow(this);
  setFixedSize(1024, 720);
  itemsTab_ = new TVoteItemsTab(ui_->TabItems);
  ui_->LayoutItemsTab->addWidget(itemsTab_);
  competitionsTab_ = new TVoteCompetitionsTab([this] { return id_; }, {}, ui_->TabCompetitions);
  ui_->LayoutTabCompetitions->insertWidget(0, competitionsTab_, 1);
  contactTags_ = new apps::inquiry::TTagRow(record_.Phones, ui_->ScrollBoxContacts, this);
  ui_->CheckBoxGrantAllAccess->hide();
  busy_.EndAll();
  FillChoosers();
  ui_->TabControlMain->setCurrentWidget(ui_->TabItems);
  ConnectMain();
  ConnectLists();
  ConnectColours();
}

TUssdVoteForm::~TUssdVoteForm() = default;

void TUssdVoteForm::FillChoosers() {
  for (int n = 0; n < kVoteChoices; ++n) ui_->ComboBoxNumberOfVotes->addItem(QString::number(n));
  ui_->ComboBoxNumberOfVotes->setCurrentIndex(0);
  using apps::TAccessPointEnum;
  ui_->ComboBoxPromptType->addItems(apps::Enumeration(TAccessPointEnum::PromptType).Entries);
  ui_->ComboBoxGateway->addItems(apps::Enumeration(TAccessPointEnum::Gateway).Entries);
  ui_->ComboBoxMenuIconsType->addItems(apps::Enumeration(TAccessPointEnum::MenuIconsType).Entries);
  ui_->ComboBoxMenuIconsType->setCurrentIndex(2);
}

void TUssdVoteForm::ConnectMain() {
  connect(ui_->BX, &QToolButton::clicked, this, &QDialog::reject);
  connect(ui_->SwitchClose, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) reject();
  });
  connect(ui_->BSave, &QPushButton::clicked, this, &TUssdVoteForm::ActionSave);
  connect(ui_->BReload, &QPushButton::clicked, this, &TUssdVoteForm::ActionLoad);
  connect(ui_->BActivate, &QPushButton::clicked, this, &TUssdVoteForm::Activate);
  connect(ui_->BRequest, &QPushButton::clicked, this, [this] { openers_.CodesList(); });
  connect(ui_->BBillingList, &QPushButton::clicked, this,
          [this] { openers_.BillingList(id_, kServiceType); });
  connect(ui_->BOpenControl, &QPushButton::clicked, this,
          [this] { EditScript(ui_->MemoControlExpression); });
  connect(ui_->BOpenBeforeVote, &QPushButton::clicked, this,
          [this] { EditScript(ui_->MemoBeforeVote); });
  connect(ui_->BOpenAfterVote, &QPushButton::clicked, this,
          [this] { EditScript(ui_->MemoAfterVote); });
}

bool TUssdVoteForm::Open(qint64 ID, qint64 AppID) {
  Prepare(ID, AppID);
  exec();
  return validated_;
}

void TUssdVoteForm::ResetForOpening(qint64 AppID) {
  ui_->EditName->clear();
  ui_->MemoDescription->clear();
  ui_->EditVoteMsg->clear();
  itemsTab_->Empty();
  competitionsTab_->Empty(false);
  record_.Shares.Clear();
  record_.Phones.Clear();
  record_.Codes.Clear();
  core::TLogin& session = core::Login();
  appIDs_ = session.ReferenceLists.Get(core::TRefList::APFoldersIDs);
  ui_->ComboBoxApplication->clear();
  ui_->ComboBoxApplication->addItems(session.ReferenceLists.Get(core::TRefList::APFoldersNames));
  ui_->ComboBoxApplication->setCurrentIndex(
      AppID != 0 ? int(appIDs_.indexOf(QString::number(AppID))) : -1);
  ui_->TabControlMain->setCurrentWidget(ui_->TabItems);
  if (session.LoadCurrencies() || ui_->ComboBoxCurrency->count() == 0) {
    ui_->ComboBoxCurrency->clear();
    ui_->ComboBoxCurrency->addItems(session.ReferenceLists.Get(core::TRefList::CurrenciesAll));
  }
  QStringList currencies;
  for (int i = 0; i < ui_->ComboBoxCurrency->count(); ++i)
    currencies << ui_->ComboBoxCurrency->itemText(i);
  ui_->ComboBoxCurrency->setCurrentIndex(
      apps::ChooseCurrency(currencies, session.Identity.Get().DefaultCurrency).value_or(-1));
}

void TUssdVoteForm::Prepare(qint64 ID, qint64 AppID) {
  id_ = ID;
  ++generation_;
  ui_->BSave->setEnabled(ID <= 0);
  ResetForOpening(AppID);
  ShowLists();
  busy_.EndAll();
  ActionLoad();
}

void TUssdVoteForm::showEvent(QShowEvent* event) {
  ui_->SwitchClose->setChecked(true);
  const QString area = AreaCode();
  for (QLineEdit* entry : {ui_->EditContact, ui_->EditBillOnly, ui_->EditDoNotBill})
    entry->setText(area);
  QDialog::showEvent(event);
}

QString TUssdVoteForm::AreaCode() const {
  return core::Login().Locations.Get().ZRClientResidentLocationInfos.AREACODE;
}

void TUssdVoteForm::ActionLoad() {
  if (!busy_.TryBegin()) return;
  const quint64 generation = generation_;
  core::StartRequestTask(
      this,
      [id = id_, account = SessionAccount()](core::TServerObject& server) {
        return apps::LoadAccessPoint(server, id, account, apps::TServiceType::Vote);
      },
      [generation](TUssdVoteForm& window, const core::RequestResult& result) {
        if (generation == window.generation_) window.Loaded(result);
      },
      [](TUssdVoteForm& window) { window.busy_.EndAll(); });
}

TVoteContext TUssdVoteForm::Context() const {
  TVoteContext ctx;
  ctx.ID = id_;
  ctx.AccountID = SessionAccount();
  ctx.AppIDs = appIDs_;
  const QDateTime now = clock_();
  ctx.Today = now.date();
  ctx.Now = QTime(now.time().hour(), now.time().minute(), now.time().second());
  ctx.Format = core::Login().FormatSettings.Get();
  return ctx;
}

void TUssdVoteForm::Loaded(const core::RequestResult& result) {
  if (!result || result->Text(0) != QStringLiteral("OK")) return;
  Snapshot();
  itemsTab_->Fill(*result);
  FillVoteRecord(record_, *result, Context());
  ShowRecord();
  ui_->BSave->setEnabled(true);
}

void TUssdVoteForm::ActionSave() {
  if (busy_.Busy() || !ui_->BSave->isEnabled()) return;
  Snapshot();
  if (const std::optional<TValidation> refused = ValidateVote(record_)) {
    Message(refused->Message, refused->Title);
    return;
  }
  if (NormaliseRate(record_)) ui_->EditRate->setText(QStringLiteral("0"));
  if (ScriptsHoldBackquote(record_) && !core::windows::DialogProvider()->SelectAction(
                                           kBackquoteQuestion, QStringLiteral("Confirmation"), 0))
    return;
  itemsTab_->Normalise();
  std::optional<apps::TAccessPointSave> save =
      PrepareVoteSave(record_, Context(), itemsTab_->Items());
  if (!save) return;
  busy_.Begin();
  core::StartRequestTask(
      this,
      [save = std::move(*save)](core::TServerObject& server) {
        return apps::SaveAccessPoint(server, save);
      },
      [](TUssdVoteForm& window, const apps::TOperationReply& reply) { window.Saved(reply); },
      [](TUssdVoteForm& window) { window.busy_.EndAll(); });
}

void TUssdVoteForm::Saved(const apps::TOperationReply& reply) {
  if (!reply.Answered) return;
  Message(reply.Message, QStringLiteral("Server response"));
  if (!reply.Ok) return;
  validated_ = true;
  accept();
}

void TUssdVoteForm::Activate() {
  if (id_ == 0) {
    Message(QStringLiteral("Save settings first."), QStringLiteral("Alert"));
    return;
  }
  openers_.Activate(SessionAccount(), id_, kServiceType);
}

}  // namespace zr::votes
