// The vote editor: its own controls, the items and competitions tabs and the
// save's confirmations; the shell does opening, load and save.
#include "votes/editor/windows/UssdVoteForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>

#include "apps/common/AccessPointSave.h"
#include "apps/inquiry/windows/TagRow.h"
#include "core/login/Login.h"
#include "core/windows/ScrollingBody.h"
#include "core/windows/logic/DialogProvider.h"
#include "ui_UssdVoteForm.h"
#include "votes/competitions/windows/VoteCompetitionsTab.h"
#include "votes/editor/VoteRequests.h"
#include "votes/items/windows/VoteItemsTab.h"

namespace zr::votes {
namespace {

// Builds the vote editor's window and supplies the steps in which a vote differs from the shell's
// other services. A load reply goes to the items tab and into record_, and ShowRecord then copies
// the record to the controls. A save runs the other way: PrepareSave works on record_, so the
// controls must have been copied into it by Snapshot beforehand. The items stay in their own tab
// and join the record only when the slots are laid out.
constexpr int kVoteChoices = 1000;
const QString kBackquoteQuestion =
    QStringLiteral("Backquotes (`) are removed when these settings are saved. Save anyway?");

const apps::inquiry::TServiceEditorTraits kVoteTraits{
    apps::TServiceType::Vote,
    "BX",
    "CheckBoxReqPin",
    {"PanelMenuColourBox", "PanelMenuBorderColourBox", "PanelMenuTextColourBox"},
    &ImportedLines};

}  // namespace

TUssdVoteForm::TUssdVoteForm(TUssdVoteFormOpeners openers, QWidget* parent)
    : TServiceEditor(kVoteTraits, record_, std::move(openers), parent),
      ui_(std::make_unique<Ui::TUssdVoteForm>()) {
  ui_->setupUi(this);
  BindShell(ui_->ImageLoading);
  setFixedSize(1024, 720);
  itemsTab_ = new TVoteItemsTab(ui_->TabItems);
  ui_->LayoutItemsTab->addWidget(itemsTab_);
  // Its columns are wider than the fixed window: they scroll sideways.
  core::windows::ScrollBody(itemsTab_);
  // The tab gets a function rather than a number, so it sees the current id_ each time it asks,
  // also after another vote is opened in this form.
  competitionsTab_ = new TVoteCompetitionsTab([this] { return id_; }, {}, ui_->TabCompetitions);
  ui_->LayoutTabCompetitions->insertWidget(0, competitionsTab_, 1);
  contactTags_ = new apps::inquiry::TTagRow(record_.Phones, ui_->ScrollBoxContacts, this);
  ui_->CheckBoxGrantAllAccess->hide();
  busy_.EndAll();
  // The choosers are filled before the connections below are made, so filling them cannot set off
  // those handlers.
  FillChoosers();
  ui_->TabControlMain->setCurrentWidget(ui_->TabItems);
  ConnectShared();
  ConnectMain();
  ConnectLists();
}

TUssdVoteForm::~TUssdVoteForm() = default;

void TUssdVoteForm::FillChoosers() {
  // Position n shows the number n, so the saved index is the number itself, 0 to 999. The table's
  // Count for this control, 1000, must stay equal to kVoteChoices.
  for (int n = 0; n < kVoteChoices; ++n) ui_->ComboBoxNumberOfVotes->addItem(QString::number(n));
  ui_->ComboBoxNumberOfVotes->setCurrentIndex(0);
  using apps::TAccessPointEnum;
  // The slot table gives 3, 5 and 4 as the entry counts of these three choosers, and loaded
  // positions are read against those counts, so a changed enumeration needs the table changed too.
  ui_->ComboBoxPromptType->addItems(apps::Enumeration(TAccessPointEnum::PromptType).Entries);
  ui_->ComboBoxGateway->addItems(apps::Enumeration(TAccessPointEnum::Gateway).Entries);
  ui_->ComboBoxMenuIconsType->addItems(apps::Enumeration(TAccessPointEnum::MenuIconsType).Entries);
  ui_->ComboBoxMenuIconsType->setCurrentIndex(2);
}

void TUssdVoteForm::ConnectMain() {
  connect(ui_->BRequest, &QPushButton::clicked, this, [this] { openers_.CodesList(); });
  connect(ui_->BOpenControl, &QPushButton::clicked, this,
          [this] { EditScript(ui_->MemoControlExpression); });
  connect(ui_->BOpenBeforeVote, &QPushButton::clicked, this,
          [this] { EditScript(ui_->MemoBeforeVote); });
  connect(ui_->BOpenAfterVote, &QPushButton::clicked, this,
          [this] { EditScript(ui_->MemoAfterVote); });
}

void TUssdVoteForm::ResetForOpening(qint64 AppID) {
  ui_->EditName->clear();
  ui_->MemoDescription->clear();
  ui_->EditVoteMsg->clear();
  itemsTab_->Empty();
  // With false the odds lists are left as they are; only the competitions lists are emptied.
  competitionsTab_->Empty(false);
  ui_->TabControlMain->setCurrentWidget(ui_->TabItems);
  ResetShared(AppID);
}

TVoteContext TUssdVoteForm::Context() const {
  TVoteContext ctx;
  ctx.ID = id_;
  ctx.AccountID = SessionAccount();
  ctx.AppIDs = appIDs_;
  // Date and time come from a single reading of the clock, so they cannot fall on different sides
  // of midnight.
  const QDateTime now = clock_();
  ctx.Today = now.date();
  // Rebuilt without milliseconds, so 14:05:09.730 becomes 14:05:09; this value can end up as the
  // vote's stop time.
  ctx.Now = QTime(now.time().hour(), now.time().minute(), now.time().second());
  ctx.Format = core::Login().FormatSettings.Get();
  return ctx;
}

void TUssdVoteForm::Fill(const core::Reply& reply) {
  itemsTab_->Fill(reply);
  FillVoteRecord(record_, reply, Context());
  ShowRecord();
}

std::optional<apps::TAccessPointSave> TUssdVoteForm::PrepareSave() {
  if (const std::optional<TValidation> refused = ValidateVote(record_)) {
    Message(refused->Message, refused->Title);
    return std::nullopt;
  }
  // The edit is changed along with the record so that the user sees the rate that is sent. It
  // stays "0" even if the question below is declined.
  if (NormaliseRate(record_)) ui_->EditRate->setText(QStringLiteral("0"));
  if (ScriptsHoldBackquote(record_) && !core::windows::DialogProvider()->SelectAction(
                                           kBackquoteQuestion, QStringLiteral("Confirmation"), 0))
    return std::nullopt;
  // Done after the last question, so a user who backs out finds the items unchanged.
  itemsTab_->Normalise();
  return PrepareVoteSave(record_, Context(), itemsTab_->Items());
}

}  // namespace zr::votes
