// Billing plan editor. A stored plan is saved only over its own load: a
// failed or foreign load never turns into an overwrite.
#include "apps/billing/windows/ZRServicesBilling.h"

#include <QDateTime>

#include "apps/billing/BillingRequests.h"
#include "apps/common/OperationReply.h"
#include "apps/record/AccessPointRequests.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/services/TextHelpers.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/EnterButton.h"
#include "core/windows/logic/DialogProvider.h"
#include "platform/clock/Clock.h"
#include "ui_ZRServicesBilling.h"

namespace zr::apps {
namespace {

// Runs a modal editor that loads one billing plan in a request task, shows it and sends the edited
// controls back. Prepare stores the arguments and starts ActionLoad; the reply reaches Loaded,
// which calls ShowPlan or ShowNoPlan. ActionSave gathers ReadControls into a request whose answer
// ends in Saved, and success closes the dialog. Load and save both refuse to start while the busy
// state is held, and the enabled state of BSave doubles as the permission to write this plan.
void Refill(QComboBox* box, const QStringList& names, int chosen) {
  box->clear();
  box->addItems(names);
  box->setCurrentIndex(chosen);
}

// The first entry beginning with the prefix; -1 when none does.
int LocateEntry(const QComboBox* box, const QString& prefix) {
  QStringList entries;
  for (int i = 0; i < box->count(); ++i) entries << box->itemText(i);
  return core::services::LocateItemIndexFromPrefix(entries, prefix);
}

}  // namespace

TZRServicesBilling::TZRServicesBilling(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TZRServicesBilling>()) {
  ui_->setupUi(this);
  core::windows::SetEnterButton(this, ui_->BSave);
  // The indicator exists only after setupUi, so the busy state cannot be given it in the
  // initialiser list.
  busy_ = core::windows::TBusyState(ui_->AniIndicator);
  core::windows::PrepareDialogWindow(this);
  resize(560, 657);
  const settings::FormatSettings fs = settings::Regional();
  ui_->DateFrom->setDisplayFormat(fs.ShortDateFormat);
  ui_->DateTo->setDisplayFormat(fs.ShortDateFormat);
  ui_->TimeFrom->setDisplayFormat(fs.LongTimeFormat);
  ui_->TimeTo->setDisplayFormat(fs.LongTimeFormat);
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->SwitchClose, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) reject();
  });
  connect(ui_->BSave, &QPushButton::clicked, this, &TZRServicesBilling::ActionSave);
  connect(ui_->BReload, &QPushButton::clicked, this, &TZRServicesBilling::ActionLoad);
  // Refill also changes the index, so the rule runs while ShowPlan is still filling the form, not
  // just on a user's choice.
  connect(ui_->PopupBoxLink, &QComboBox::currentIndexChanged, this, &TZRServicesBilling::LinkRule);
}

TZRServicesBilling::~TZRServicesBilling() = default;

bool TZRServicesBilling::Open(qint64 ID, qint64 AccessPointNEng, int AccessPointType) {
  Prepare(ID, AccessPointNEng, AccessPointType);
  // A window closed through this switch still has it off. Left so, the next click would turn it on
  // and not close the dialog.
  ui_->SwitchClose->setChecked(true);
  exec();
  return validated_;
}

void TZRServicesBilling::Prepare(qint64 ID, qint64 AccessPointNEng, int AccessPointType) {
  id_ = ID;
  accessPointNEng_ = AccessPointNEng;
  accessPointType_ = AccessPointType;
  // Must rise before ActionLoad copies it, so that a load still running for the previous opening
  // no longer matches.
  ++generation_;
  // After the generation change an earlier load no longer ends the busy state itself. Without this
  // call TryBegin in ActionLoad could refuse the new load.
  busy_.EndAll();
  ui_->BSave->setEnabled(ID <= 0);
  for (QLineEdit* edit : {ui_->EditZRCredit, ui_->EditExtCredit, ui_->EditXValue})
    edit->setText(QStringLiteral("0"));
  for (QCheckBox* box : {ui_->CheckBoxAllDays, ui_->CheckBoxAllDates, ui_->CheckBoxAllTimes})
    box->setChecked(true);
  // Comes before the load because ShowPlan looks up the plan's currency among the entries of this
  // box.
  FillCurrencies();
  ActionLoad();
}

void TZRServicesBilling::FillCurrencies() {
  core::TLogin& session = core::Login();
  const bool loadedNow = session.LoadCurrencies();
  // Entries from an earlier opening are kept unless LoadCurrencies returns true or the box is
  // still empty.
  if (loadedNow || ui_->PopupBoxCurrency->count() == 0) {
    ui_->PopupBoxCurrency->clear();
    ui_->PopupBoxCurrency->addItems(session.ReferenceLists.Get(core::TRefList::CurrenciesAll));
  }
  // The selection is set anew at each opening. When no entry begins with the default currency the
  // index becomes -1, which ActionSave refuses.
  ui_->PopupBoxCurrency->setCurrentIndex(
      LocateEntry(ui_->PopupBoxCurrency, session.Identity.Get().DefaultCurrency));
}

void TZRServicesBilling::ActionLoad() {
  if (!busy_.TryBegin()) return;
  // Both callbacks compare this copy with the window's current number: a load started at 3 that
  // answers after a reopening raised it to 4 is ignored.
  const quint64 generation = generation_;
  core::StartRequestTask(
      this,
      [plan = id_, account = core::Login().Identity.Get().AccountID](core::TServerObject& server) {
        core::RequestResult result = RequestBillingLoad(server, plan, account);
        return result ? std::optional<core::Reply>(*result) : std::nullopt;
      },
      [generation](TZRServicesBilling& window, const std::optional<core::Reply>& reply) {
        if (reply && generation == window.generation_) window.Loaded(*reply);
      },
      [generation](TZRServicesBilling& window) {
        // Needs the same guard as the reply: an old load finishing late would otherwise end the
        // busy state of the newer one and let another request start beside it.
        if (generation == window.generation_) window.busy_.EndAll();
      });
}

void TZRServicesBilling::Loaded(const core::Reply& reply) {
  iDataBuffer_ = reply;
  // One clock reading supplies both the date and the time, so the two fallbacks cannot fall on
  // either side of midnight.
  const QDateTime now = clock::Now();
  const std::optional<TLoadedBillingPlan> loaded = ReadBillingPlan(reply, now.date(), now.time());
  if (loaded) {
    ShowPlan(*loaded);
    // ShowNoPlan leaves the button as it was: on for a new plan, and still off for a stored one
    // that has not loaded yet.
    ui_->BSave->setEnabled(true);
  } else {
    ShowNoPlan();
  }
  LinkRule();
}

// Touches check boxes only; the credits, dates and selectors keep what they hold.
void TZRServicesBilling::ShowNoPlan() {
  ui_->CheckBoxDisabled->setChecked(false);
  for (QCheckBox* box : {ui_->CheckBoxAllDays, ui_->CheckBoxMon, ui_->CheckBoxTur, ui_->CheckBoxWed,
                         ui_->CheckBoxTue, ui_->CheckBoxFri, ui_->CheckBoxSat, ui_->CheckBoxSun,
                         ui_->CheckBoxAllDates, ui_->CheckBoxAllTimes})
    box->setChecked(true);
}

void TZRServicesBilling::ShowPlan(const TLoadedBillingPlan& loaded) {
  const TBillingPlan& plan = loaded.Plan;
  ui_->EditZRCredit->setText(plan.ZRCredit);
  ui_->EditExtCredit->setText(plan.ExtCredit);
  ui_->EditXValue->setText(plan.XValue);
  ui_->DateFrom->setDate(plan.From);
  ui_->DateTo->setDate(plan.To);
  ui_->TimeFrom->setTime(plan.HourFrom);
  ui_->TimeTo->setTime(plan.HourTo);
  ShowFlags(plan);
  QRadioButton* channels[] = {ui_->RadioBothAccesses, ui_->RadioNativeUssdOnly,
                              ui_->RadioTerminalOnly};
  // The channel serves as an index, so it must stay within 0 to 2: a 2 checks RadioTerminalOnly,
  // and -1 leaves the current choice.
  if (loaded.Channel >= 0) channels[loaded.Channel]->setChecked(true);
  // Identifiers and names come from the same reply and share positions, because ReadControls turns
  // the chosen index back into an identifier: index 2 is saved as linkIDs_[2]. Replace the list
  // and the box together; the operators below work the same way.
  linkIDs_ = loaded.LinkIDs;
  Refill(ui_->PopupBoxLink, loaded.LinkNames, loaded.Link);
  // A currency that no entry begins with clears the selection, so ActionSave refuses until the
  // user picks one.
  if (!loaded.Currency.isEmpty())
    ui_->PopupBoxCurrency->setCurrentIndex(LocateEntry(ui_->PopupBoxCurrency, loaded.Currency));
  if (loaded.Expiry >= 0) ui_->PopupBoxExpiry->setCurrentIndex(loaded.Expiry);
  operatorIDs_ = loaded.OperatorIDs;
  Refill(ui_->PopupBoxOperator, loaded.OperatorNames, loaded.Operator);
  SetSections(ApplyStatusLock(Sections(), loaded.StatusLock));
}

void TZRServicesBilling::ShowFlags(const TBillingPlan& plan) {
  ui_->CheckBoxAllDates->setChecked(plan.AllDates);
  ui_->CheckBoxAllDays->setChecked(plan.AllDays);
  // Position decides the day, Monday first, not the widget's name: CheckBoxTur is at 1 and
  // CheckBoxTue at 3. ReadControls must list the boxes in this same order, or a load followed by a
  // save would move days.
  QCheckBox* days[] = {ui_->CheckBoxMon, ui_->CheckBoxTur, ui_->CheckBoxWed, ui_->CheckBoxTue,
                       ui_->CheckBoxFri, ui_->CheckBoxSat, ui_->CheckBoxSun};
  for (int day = 0; day < 7; ++day) days[day]->setChecked(plan.Days[size_t(day)]);
  ui_->CheckBoxAllTimes->setChecked(plan.AllTimes);
  ui_->CheckBoxDisabled->setChecked(plan.Disabled);
  ui_->CheckBoxFirstAccess->setChecked(plan.FirstAccessOnly);
  ui_->CheckBoxEachAccess->setChecked(plan.EachAccess);
  ui_->CheckBoxDenyMultiple->setChecked(plan.DenyMultiple);
}

// Reads the controls of disabled sections as well, so a locked value is still part of the saved
// record.
TBillingPlan TZRServicesBilling::ReadControls() const {
  TBillingPlan plan;
  plan.Disabled = ui_->CheckBoxDisabled->isChecked();
  plan.AllDates = ui_->CheckBoxAllDates->isChecked();
  plan.From = ui_->DateFrom->date();
  plan.To = ui_->DateTo->date();
  plan.AllDays = ui_->CheckBoxAllDays->isChecked();
  const QCheckBox* days[] = {ui_->CheckBoxMon, ui_->CheckBoxTur, ui_->CheckBoxWed, ui_->CheckBoxTue,
                             ui_->CheckBoxFri, ui_->CheckBoxSat, ui_->CheckBoxSun};
  for (int day = 0; day < 7; ++day) plan.Days[size_t(day)] = days[day]->isChecked();
  plan.ZRCredit = ui_->EditZRCredit->text();
  plan.Currency = ui_->PopupBoxCurrency->currentText();
  plan.Expiry = ui_->PopupBoxExpiry->currentIndex();
  plan.XValue = ui_->EditXValue->text();
  plan.FirstAccessOnly = ui_->CheckBoxFirstAccess->isChecked();
  plan.EachAccess = ui_->CheckBoxEachAccess->isChecked();
  plan.ExtCredit = ui_->EditExtCredit->text();
  plan.AllTimes = ui_->CheckBoxAllTimes->isChecked();
  plan.HourFrom = ui_->TimeFrom->time();
  plan.HourTo = ui_->TimeTo->time();
  // The numbers match the positions of the channels array in ShowPlan. With no button checked the
  // result is 0.
  plan.Channel = ui_->RadioNativeUssdOnly->isChecked() ? 1
                 : ui_->RadioTerminalOnly->isChecked() ? 2
                                                       : 0;
  plan.DenyMultiple = ui_->CheckBoxDenyMultiple->isChecked();
  // value() gives an empty string for an index outside the list, so calling this without a
  // selection does no harm; ActionSave refuses an index of -1 beforehand.
  plan.LinkID = linkIDs_.value(ui_->PopupBoxLink->currentIndex());
  plan.OperatorID = operatorIDs_.value(ui_->PopupBoxOperator->currentIndex());
  return plan;
}

// The widgets themselves hold the section state. Qt reports a group as disabled while a parent is
// disabled too, so read this only with the window enabled.
TBillingSections TZRServicesBilling::Sections() const {
  return {ui_->GroupStatus->isEnabled(), ui_->GroupPeriod->isEnabled(),
          ui_->GroupWeekDays->isEnabled(), ui_->GroupCost->isEnabled(),
          ui_->GroupType->isEnabled()};
}

void TZRServicesBilling::SetSections(const TBillingSections& sections) {
  ui_->GroupStatus->setEnabled(sections.Status);
  ui_->GroupPeriod->setEnabled(sections.Period);
  ui_->GroupWeekDays->setEnabled(sections.WeekDays);
  ui_->GroupCost->setEnabled(sections.Cost);
  ui_->GroupType->setEnabled(sections.Type);
}

// An index of 1 or more counts as linked. Index 0, and the -1 that occurs while the box is being
// refilled, count as not linked.
void TZRServicesBilling::LinkRule() {
  SetSections(ApplyLinkRule(Sections(), ui_->PopupBoxLink->currentIndex()));
}

void TZRServicesBilling::ActionSave() {
  // The button is tested too because this method is public and can be called without a click,
  // which would get past a disabled button.
  if (busy_.Busy() || !ui_->BSave->isEnabled()) return;
  // The first entry counts as no currency and gets a message, while -1 in any of the three
  // selectors returns silently below.
  if (ui_->PopupBoxCurrency->currentIndex() == 0) {
    core::windows::DialogProvider()->ShowMessage(QStringLiteral("Select valid currency..."),
                                                 QStringLiteral("Alert"), 0, 0, -1);
    return;
  }
  if (ui_->PopupBoxCurrency->currentIndex() < 0 || ui_->PopupBoxLink->currentIndex() < 0 ||
      ui_->PopupBoxOperator->currentIndex() < 0)
    return;
  const core::TSessionIdentity id = core::Login().Identity.Get();
  const TBillingPlanKey key{id_, id.AccountID, id.UserID, accessPointNEng_, accessPointType_};
  // Begins only after the checks that return early, since nothing but the task's final callback
  // ends it.
  busy_.Begin();
  // The key and the controls are copied into the request, so edits made while it runs do not alter
  // what is sent.
  core::StartRequestTask(
      this,
      [key, plan = ReadControls()](core::TServerObject& server) {
        return SaveBillingPlan(server, key, plan);
      },
      [](TZRServicesBilling& window, const TOperationReply& reply) { window.Saved(reply); },
      [](TZRServicesBilling& window) { window.busy_.EndAll(); });
}

void TZRServicesBilling::Saved(const TOperationReply& reply) {
  // Without an answer nothing is shown, and the dialog stays open with the edits in place for
  // another try.
  if (!reply.Answered) return;
  core::windows::DialogProvider()->ShowMessage(reply.Message, QStringLiteral("Server response"), 0,
                                               0, -1);
  if (!reply.Ok) return;
  // accept ends the exec in Open, which then returns this field. A refused save never gets here
  // and leaves the dialog open.
  validated_ = true;
  accept();
}

}  // namespace zr::apps
