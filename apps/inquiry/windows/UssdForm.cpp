// The inquiry editor: opening, load, save and code request. A stored line is
// saved only over its own load, never over another line's or the defaults.
#include "apps/inquiry/windows/UssdForm.h"

#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimeEdit>

#include "apps/activation/windows/ServiceActivation.h"
#include "apps/billing/windows/BillingWindows.h"
#include "apps/codes/windows/UssdListCodes.h"
#include "apps/common/AccessPointSave.h"
#include "apps/common/windows/FormSnapshot.h"
#include "apps/common/windows/SharedWindow.h"
#include "apps/inquiry/InquiryControls.h"
#include "apps/inquiry/InquiryRequests.h"
#include "apps/inquiry/windows/TagRow.h"
#include "apps/menu/windows/InquiryMenuTab.h"
#include "apps/neighbours/CrmList.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/logic/DialogProvider.h"
#include "script/runtime/editor/windows/ScriptLexer.h"
#include "ui_UssdForm.h"

namespace zr::apps::inquiry {
namespace {

constexpr int kServiceType = int(TServiceType::Inquiry);

qint64 SessionAccount() {
  return core::Login().Identity.Get().AccountID;
}

void Message(const QString& text, const QString& title) {
  core::windows::DialogProvider()->ShowMessage(text, title, 0, 0, -1);
}

TUssdFormOpeners WithDefaults(TUssdFormOpeners openers) {
  if (!openers.BillingList) openers.BillingList = &apps::OpenBillingList;
  if (!openers.CodesList) openers.CodesList = &apps::ShowUssdListCodes;
  if (!openers.Activate)
    openers.Activate = [](qint64 AccountID, qint64 ID, int type) {
      ActivateService(AccountID, ID, type);
    };
  return openers;
}

void FillCombo(QComboBox* combo, const QStringList& entries, int chosen) {
  combo->clear();
  combo->addItems(entries);
  combo->setCurrentIndex(chosen);
}

}  // namespace

TUssdForm::TUssdForm(TUssdFormOpeners openers, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TUssdForm>()),
      openers_(WithDefaults(std::move(openers))),
      clock_([] { return QDateTime::currentDateTime(); }) {
  ui_->setupUi(this);
  busy_ = core::windows::TBusyState(ui_->ImageLoading);
  core::windows::PrepareDialogWindow(this);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    resize(screen->geometry().width(), screen->availableGeometry().height());
  menuTab_ = new TInquiryMenuTab(ui_->TabMenu);
  ui_->LayoutMenuTab->addWidget(menuTab_);
  contactTags_ = new TTagRow(form_.Phones, ui_->ScrollBoxContacts, this);
  adminTags_ = new TTagRow(form_.Admins, ui_->ScrollBoxAdmins, this);
  scriptLexer_ = new runtime::editor::TScriptLexer(this);
  ui_->MemoCode->setLexer(scriptLexer_);
  ui_->MemoCode->setMarginLineNumbers(0, true);
  ui_->ComboBoxRestriction->setEnabled(false);
  ui_->BOpenRestriction->setEnabled(false);
  ui_->BActivate->hide();
  busy_.EndAll();
  FillChoosers();
  ui_->TabControlMain->setCurrentWidget(ui_->TabStaticText);
  design_ = std::make_unique<TFormSnapshot>(this);
  ConnectMain();
  ConnectLists();
  ConnectScripts();
}

TUssdForm::~TUssdForm() = default;

void TUssdForm::FillChoosers() {
  for (const TIndexControl& index : IndexControls()) {
    auto* combo = findChild<QComboBox*>(index.Control);
    combo->addItems(Enumeration(index.Enum).Entries);
    combo->setCurrentIndex(0);
  }
  ui_->ComboBoxMenuIconsType->setCurrentIndex(2);  // "Theme II"
  ui_->ComboBoxHintFields->addItems({"Select field", "Name", "Title", "CustomerCode", "Category",
                                     "CountryPhoneCode", "Phone_Number", "EMail", "Product_Name",
                                     "Product_Value", "Sale_Date", "Expiry_Date", "Date_Of_Birth",
                                     "Country", "City"});
  for (QToolButton* panel :
       {ui_->PanelMenuColour, ui_->PanelMenuBorderColour, ui_->PanelMenuTextColour})
    panel->setStyleSheet(QStringLiteral("background-color: #FFFFFF;"));
}

void TUssdForm::ConnectMain() {
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->SwitchClose, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) reject();
  });
  connect(ui_->BSave, &QPushButton::clicked, this, &TUssdForm::ActionSave);
  connect(ui_->BReload, &QPushButton::clicked, this, &TUssdForm::ActionLoad);
  connect(ui_->BRequestCode, &QPushButton::clicked, this, &TUssdForm::RequestCode);
  connect(ui_->BActivate, &QPushButton::clicked, this, &TUssdForm::Activate);
  connect(ui_->BBillingList, &QPushButton::clicked, this, &TUssdForm::OpenBillingList);
  connect(ui_->BOpenTable, &QPushButton::clicked, this, &TUssdForm::OpenCrmTable);
  for (QComboBox* combo : {ui_->ComboBoxType, ui_->ComboBoxPromptType, ui_->ComboBoxGateway})
    connect(combo, &QComboBox::currentIndexChanged, this, [this] {
      if (menuTab_->Menu().Count() == 0) ShowActiveTabForType();
    });
}

bool TUssdForm::Open(qint64 ID, qint64 AppID) {
  Prepare(ID, AppID);
  exec();
  return validated_;
}

void TUssdForm::ResetForOpening(qint64 AppID) {
  // The window is reused: a new line or a copy shows nothing of the last one.
  design_->Restore();
  ui_->MemoCode->clear();
  ui_->ComboBoxFileType->setCurrentIndex(0);
  form_.Crm.Clear();
  form_.Shares.Clear();
  form_.Codes.Clear();
  form_.Phones.Clear();
  form_.Admins.Clear();
  core::TLogin& session = core::Login();
  crmFileIDs_ = session.ReferenceLists.Get(core::TRefList::CRMFilesIDs);
  const QStringList crmNames = session.ReferenceLists.Get(core::TRefList::CRMFilesNames);
  FillCombo(ui_->ComboBoxTableName, crmNames, -1);
  FillCombo(ui_->ComboBoxRestriction, crmNames, 0);
  appIDs_ = session.ReferenceLists.Get(core::TRefList::APFoldersIDs);
  FillCombo(ui_->ComboBoxApplication, session.ReferenceLists.Get(core::TRefList::APFoldersNames),
            AppID != 0 ? int(appIDs_.indexOf(QString::number(AppID))) : -1);
  menuTab_->Empty();
  if (session.LoadCurrencies() || ui_->ComboBoxCurrency->count() == 0) {
    ui_->ComboBoxCurrency->clear();
    ui_->ComboBoxCurrency->addItems(session.ReferenceLists.Get(core::TRefList::CurrenciesAll));
  }
  QStringList currencies;
  for (int i = 0; i < ui_->ComboBoxCurrency->count(); ++i)
    currencies << ui_->ComboBoxCurrency->itemText(i);
  ui_->ComboBoxCurrency->setCurrentIndex(
      ChooseCurrency(currencies, session.Identity.Get().DefaultCurrency).value_or(-1));
}

void TUssdForm::Prepare(qint64 ID, qint64 AppID) {
  id_ = ID;
  ++generation_;
  ui_->BSave->setEnabled(ID <= 0);
  ResetForOpening(AppID);
  ShowLists();
  busy_.EndAll();
  ActionLoad();
}

void TUssdForm::showEvent(QShowEvent* event) {
  ui_->SwitchClose->setChecked(true);
  const QString area = AreaCode();
  for (QLineEdit* entry : {ui_->EditContact, ui_->EditAdmin, ui_->EditBillOnly, ui_->EditDoNotBill})
    entry->setText(area);
  ui_->TabControlCrm->setCurrentWidget(ui_->TabCrmFields);
  QDialog::showEvent(event);
}

QString TUssdForm::AreaCode() const {
  return core::Login().Locations.Get().ZRClientResidentLocationInfos.AREACODE;
}

void TUssdForm::ActionLoad() {
  if (!busy_.TryBegin()) return;
  const quint64 generation = generation_;
  core::StartRequestTask(
      this,
      [id = id_, account = SessionAccount()](core::TServerObject& server) {
        return LoadAccessPoint(server, id, account, TServiceType::Inquiry);
      },
      [generation](TUssdForm& window, const core::RequestResult& result) {
        if (generation == window.generation_) window.Loaded(result);
      },
      [](TUssdForm& window) { window.busy_.EndAll(); });
}

TInquiryContext TUssdForm::Context() const {
  TInquiryContext ctx;
  ctx.ID = id_;
  ctx.AccountID = SessionAccount();
  ctx.CrmFileIDs = crmFileIDs_;
  ctx.AppIDs = appIDs_;
  ctx.Inquiries = menuTab_->Menu().Inquiries();
  ctx.Votes = menuTab_->Menu().Votes();
  const QDateTime now = clock_();
  ctx.Today = now.date();
  ctx.Now = QTime(now.time().hour(), now.time().minute(), now.time().second());
  ctx.Format = core::Login().FormatSettings.Get();
  return ctx;
}

void TUssdForm::Loaded(const core::RequestResult& result) {
  if (!result || result->Text(0) != QStringLiteral("OK")) return;
  Snapshot();
  const bool hasMenu = menuTab_->Fill(*result);
  FillInquiryForm(form_, *result, Context());
  ShowForm();
  ShowActiveTabForType();
  if (hasMenu) ui_->TabControlMain->setCurrentWidget(ui_->TabMenu);
  ui_->BSave->setEnabled(true);
}

void TUssdForm::ShowActiveTabForType() {
  const int type = ui_->ComboBoxType->currentIndex();
  if (type == 1) ui_->TabControlMain->setCurrentWidget(ui_->TabStaticText);
  if (type == 2) ui_->TabControlMain->setCurrentWidget(ui_->TabCrm);
}

void TUssdForm::ActionSave() {
  if (busy_.Busy() || !ui_->BSave->isEnabled()) return;
  Snapshot();
  if (const std::optional<TValidation> refused = ValidateInquiry(form_)) {
    Message(refused->Message, refused->Title);
    return;
  }
  menuTab_->Normalise();
  std::optional<TAccessPointSave> save = PrepareInquirySave(form_, Context(), menuTab_->Menu());
  if (!save) return;
  busy_.Begin();
  core::StartRequestTask(
      this,
      [save = std::move(*save)](core::TServerObject& server) {
        return SaveAccessPoint(server, save);
      },
      [](TUssdForm& window, const TOperationReply& reply) { window.Saved(reply); },
      [](TUssdForm& window) { window.busy_.EndAll(); });
}

void TUssdForm::Saved(const TOperationReply& reply) {
  if (!reply.Answered) return;
  Message(reply.Message, QStringLiteral("Server response"));
  if (!reply.Ok) return;
  validated_ = true;
  accept();
}

void TUssdForm::RequestCode() {
  core::StartRequestTask(
      this,
      [id = id_, account = SessionAccount()](core::TServerObject& server) {
        return RequestAccessCode(server, id, account);
      },
      [](TUssdForm& window, const TOperationReply& reply) { window.CodeAnswered(reply); },
      [](TUssdForm&) {});
}

void TUssdForm::CodeAnswered(const TOperationReply& reply) {
  if (!reply.Answered) return;
  if (!reply.Ok) {
    Message(reply.Message, QStringLiteral("Alert"));
    openers_.CodesList();
    return;
  }
  ui_->ComboBoxAccessCode->addItem(reply.Message + QStringLiteral("-> Free Code"));
  ui_->ComboBoxAccessCode->setCurrentIndex(ui_->ComboBoxAccessCode->count() - 1);
  Message(QStringLiteral("Your free Code is : ") + reply.Message, QStringLiteral("Alert"));
}

void TUssdForm::Activate() {
  if (id_ == 0) {
    Message(QStringLiteral("Save settings first."), QStringLiteral("Alert"));
    return;
  }
  openers_.Activate(SessionAccount(), id_, kServiceType);
}

void TUssdForm::OpenBillingList() {
  openers_.BillingList(id_, kServiceType);
}

void TUssdForm::OpenCrmTable() {
  const int chosen = ui_->ComboBoxTableName->currentIndex();
  if (chosen < 0 || chosen >= crmFileIDs_.size()) return;
  if (const auto list = neighbours::CrmList()) list->Open(crmFileIDs_[chosen].toLongLong());
}

bool OpenUssdForm(qint64 ID, qint64 AppID) {
  return SharedWindow<TUssdForm>().Open(ID, AppID);
}

}  // namespace zr::apps::inquiry
