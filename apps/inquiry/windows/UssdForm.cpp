// The inquiry editor: its own controls, the menu tab, the code request and
// the CRM table; the shell does opening, load and save.
#include "apps/inquiry/windows/UssdForm.h"

#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimeEdit>

#include "apps/common/AccessPointSave.h"
#include "apps/common/windows/FormSnapshot.h"
#include "apps/common/windows/SharedWindow.h"
#include "apps/inquiry/InquiryControls.h"
#include "apps/inquiry/InquiryRequests.h"
#include "apps/inquiry/ScriptTexts.h"
#include "apps/inquiry/windows/TagRow.h"
#include "apps/menu/windows/InquiryMenuTab.h"
#include "apps/neighbours/CrmList.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/ScrollingBody.h"
#include "script/runtime/editor/windows/ScriptLexer.h"
#include "ui_UssdForm.h"

namespace zr::apps::inquiry {
namespace {

// Builds the inquiry window and carries an inquiry between server replies, form_ and the widgets.
// ResetForOpening puts the reused window back to its starting state, Fill turns a reply into form_
// and shows it, and PrepareSave turns form_ and the menu into a save request. Context gathers the
// IDs, catalogues and clock values that both loading and saving need. The menu tab holds the menu
// itself, so it has to be filled before anything reads its catalogues.
const TServiceEditorTraits kInquiryTraits{
    TServiceType::Inquiry,
    "CornerButton3",
    "CheckBoxPinSecurity",
    {"PanelMenuColour", "PanelMenuBorderColour", "PanelMenuTextColour"},
    &DecodeImportLines};

void FillCombo(QComboBox* combo, const QStringList& entries, int chosen) {
  combo->clear();
  combo->addItems(entries);
  combo->setCurrentIndex(chosen);
}

}  // namespace

// form_ is handed to the base class before it is constructed, since bases are built before
// members. The base constructor may keep the reference but must not read through it.
TUssdForm::TUssdForm(TUssdFormOpeners openers, QWidget* parent)
    : TServiceEditor(kInquiryTraits, form_, std::move(openers), parent),
      ui_(std::make_unique<Ui::TUssdForm>()) {
  ui_->setupUi(this);
  // Between the header and the footer: on a short screen, Save stays in sight.
  core::windows::ScrollBody(ui_->LayoutForm, 1, 2);
  BindShell(ui_->ImageLoading);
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
  // The choosers are filled before the Connect calls, so setting their first indexes triggers none
  // of the handlers connected below.
  FillChoosers();
  ui_->TabControlMain->setCurrentWidget(ui_->TabStaticText);
  // Taken once the choosers and their defaults are in place, as this is the state ResetForOpening
  // restores. A default set after this point would not be part of it.
  design_ = std::make_unique<TFormSnapshot>(this);
  ConnectShared();
  ConnectMain();
  ConnectLists();
  ConnectScripts();
}

TUssdForm::~TUssdForm() = default;

// Each Control in the table must be the object name of a combo box on the form, because the
// pointer from findChild is used directly.
void TUssdForm::FillChoosers() {
  for (const TIndexControl& index : IndexControls()) {
    auto* combo = findChild<QComboBox*>(index.Control);
    combo->addItems(Enumeration(index.Enum).Entries);
    combo->setCurrentIndex(0);
  }
  ui_->ComboBoxMenuIconsType->setCurrentIndex(2);  // "Theme II"
  // Entry 0 is a prompt, not a field: InsertHintField ignores it and returns to it after each
  // insertion.
  ui_->ComboBoxHintFields->addItems({"Select field", "Name", "Title", "CustomerCode", "Category",
                                     "CountryPhoneCode", "Phone_Number", "EMail", "Product_Name",
                                     "Product_Value", "Sale_Date", "Expiry_Date", "Date_Of_Birth",
                                     "Country", "City"});
  for (QToolButton* panel :
       {ui_->PanelMenuColour, ui_->PanelMenuBorderColour, ui_->PanelMenuTextColour})
    panel->setStyleSheet(QStringLiteral("background-color: #FFFFFF;"));
}

void TUssdForm::ConnectMain() {
  connect(ui_->BRequestCode, &QPushButton::clicked, this, &TUssdForm::RequestCode);
  connect(ui_->BOpenTable, &QPushButton::clicked, this, &TUssdForm::OpenCrmTable);
  for (QComboBox* combo : {ui_->ComboBoxType, ui_->ComboBoxPromptType, ui_->ComboBoxGateway})
    connect(combo, &QComboBox::currentIndexChanged, this, [this] {
      // Once the menu has entries, changing these combos no longer switches tabs, so a user at
      // work on a menu isn't moved away from it.
      if (menuTab_->Menu().Count() == 0) ShowActiveTabForType();
    });
}

// Restore comes first because the later steps refill what depends on the session. The CRM names
// and crmFileIDs_ come from parallel reference lists: a row of the table combo is also the index
// of its file ID.
void TUssdForm::ResetForOpening(qint64 AppID) {
  // The window is reused: a new line or a copy shows nothing of the last one.
  design_->Restore();
  ui_->MemoCode->clear();
  ui_->ComboBoxFileType->setCurrentIndex(0);
  form_.Crm.Clear();
  form_.Admins.Clear();
  core::TLogin& session = core::Login();
  crmFileIDs_ = session.ReferenceLists.Get(core::TRefList::CRMFilesIDs);
  const QStringList crmNames = session.ReferenceLists.Get(core::TRefList::CRMFilesNames);
  // Index -1 leaves no table chosen, while the restriction combo starts on its first entry.
  FillCombo(ui_->ComboBoxTableName, crmNames, -1);
  FillCombo(ui_->ComboBoxRestriction, crmNames, 0);
  menuTab_->Empty();
  ResetShared(AppID);
}

void TUssdForm::showEvent(QShowEvent* event) {
  // The area code is only a starting text; AddAdminContact treats an entry equal to it as nothing
  // typed.
  ui_->EditAdmin->setText(AreaCode());
  ui_->TabControlCrm->setCurrentWidget(ui_->TabCrmFields);
  TServiceEditor::showEvent(event);
}

TInquiryContext TUssdForm::Context() const {
  TInquiryContext ctx;
  ctx.ID = id_;
  ctx.AccountID = SessionAccount();
  ctx.CrmFileIDs = crmFileIDs_;
  ctx.AppIDs = appIDs_;
  ctx.Inquiries = menuTab_->Menu().Inquiries();
  ctx.Votes = menuTab_->Menu().Votes();
  // The clock is read once so that date and time belong to the same instant. Two reads around
  // midnight could pair the old date with the new day's time.
  const QDateTime now = clock_();
  ctx.Today = now.date();
  // Rebuilt from hours, minutes and seconds to drop the milliseconds: 14:05:09.730 becomes
  // 14:05:09.
  ctx.Now = QTime(now.time().hour(), now.time().minute(), now.time().second());
  ctx.Format = core::Login().FormatSettings.Get();
  return ctx;
}

void TUssdForm::Fill(const core::Reply& reply) {
  // Must run before Context, which takes the inquiry and vote catalogues from the menu this call
  // loads.
  const bool hasMenu = menuTab_->Fill(reply);
  FillInquiryForm(form_, reply, Context());
  ShowForm();
  ShowActiveTabForType();
  // Comes after the choice by type so that an inquiry with a menu opens on the menu tab whatever
  // its type.
  if (hasMenu) ui_->TabControlMain->setCurrentWidget(ui_->TabMenu);
}

// Index 1 leads to the static text tab and index 2 to the CRM tab; other values leave the current
// tab alone.
void TUssdForm::ShowActiveTabForType() {
  const int type = ui_->ComboBoxType->currentIndex();
  if (type == 1) ui_->TabControlMain->setCurrentWidget(ui_->TabStaticText);
  if (type == 2) ui_->TabControlMain->setCurrentWidget(ui_->TabCrm);
}

// Works on form_, not on the widgets, so the controls must have been snapshot into it beforehand.
// A refusal shows its message and returns nothing before Normalise runs, which leaves the menu as
// the user had it.
std::optional<TAccessPointSave> TUssdForm::PrepareSave() {
  if (const std::optional<TValidation> refused = ValidateInquiry(form_)) {
    Message(refused->Message, refused->Title);
    return std::nullopt;
  }
  menuTab_->Normalise();
  return PrepareInquirySave(form_, Context(), menuTab_->Menu());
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

// Without an answer nothing is shown. A refusal shows the server's message and opens the codes
// list. On success the message is the code itself: "512" is appended as "512-> Free Code" and
// selected as the last entry.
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

void TUssdForm::OpenCrmTable() {
  const int chosen = ui_->ComboBoxTableName->currentIndex();
  // The index is -1 when no table is chosen, and the upper bound covers a name list longer than
  // the ID list.
  if (chosen < 0 || chosen >= crmFileIDs_.size()) return;
  if (const auto list = neighbours::CrmList()) list->Open(crmFileIDs_[chosen].toLongLong());
}

bool OpenUssdForm(qint64 ID, qint64 AppID) {
  return SharedWindow<TUssdForm>().Open(ID, AppID);
}

}  // namespace zr::apps::inquiry
