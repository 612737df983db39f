// Publication editor window. Values are read from the controls on the main
// thread when the save starts; the task only sends them.
#include "market/publications/windows/ProductPublishNew.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QTime>

#include "apps/common/ParallelColumnModel.h"
#include "apps/common/windows/ColumnGroup.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/neighbours/Neighbours.h"
#include "core/services/TextHelpers.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/EnterButton.h"
#include "core/windows/ScrollingBody.h"
#include "core/windows/logic/CalendarLogic.h"
#include "core/windows/logic/DialogProvider.h"
#include "market/publications/PublicationRequests.h"
#include "market/publications/PublicationTags.h"
#include "market/publications/windows/PublicationLines.h"
#include "platform/settings/RegionalSettings.h"
#include "ui_ProductPublishNew.h"
#include "wallet/common/MoneyMessages.h"
#include "wallet/common/PrivilegePairs.h"
#include "wallet/common/windows/ListWindowParts.h"

namespace zr::market {
namespace {

// Column numbers of the tag table. The order must match the headings in TTagDay and the list views
// in the constructor, which are picked by these numbers.
enum { kTagName, kTagExpiry, kTagCost };

// The tag time box shows this until a tag is taken back.
const QTime kDefaultTagTime(9, 45);

// Switches travel as the texts "1" and "0"; ShowRecord compares against the same texts.
QString On(bool on) {
  return on ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

// One market day's boxes and its three parallel lists.
struct TProductPublishNew::TTagDay {
  TTagDay(QLineEdit* name, QTimeEdit* time, QLineEdit* cost) : Name(name), Time(time), Cost(cost) {}
  QLineEdit* Name;
  QTimeEdit* Time;
  QLineEdit* Cost;
  // Row n of the three columns together makes one tag, so entries are added and removed across all
  // three.
  apps::TParallelTable Table{{"Names", "Expiries", "Costs"}};
  apps::TColumnGroup* Group = nullptr;
  std::vector<apps::TParallelColumnModel*> Models;
  // It is -1 when the boxes hold a new tag. The row stays in the table during the edit, so
  // dropping the edit loses nothing.
  int Editing = -1;  // the row taken back into the boxes
};

// Builds the window once for repeated use; Prepare sets the state for each opening. The product
// group starts hidden, as lines need a publication that has an identifier.
TProductPublishNew::TProductPublishNew(core::home::TPictureLoader pictures, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TProductPublishNew>()) {
  ui_->setupUi(this);
  core::windows::SetEnterButton(this, ui_->BValidate);
  // From the publication's group to the lines' buttons: on a short screen the
  // footer's buttons stay in sight.
  core::windows::ScrollBody(ui_->LayoutMain, 2, 4);
  core::windows::PrepareDialogWindow(this);
  resize(800, 960);
  setWindowTitle(QStringLiteral("Details"));
  saving_ = core::windows::TBusyState(ui_->AniIndicatorSavePub, {ui_->BValidate});
  loading_ = core::windows::TBusyState(ui_->ImageLoading);
  ui_->AniIndicatorSavePub->hide();
  ui_->ImageLoading->hide();
  ui_->GroupProducts->hide();
  // The lines get functions rather than values: pubID_ changes on each Prepare and after a first
  // save, and a copy taken here would stay 0. The second function lets a change to the lines count
  // as a change of the publication.
  lines_ = new TPublicationLines(
      this, *ui_, {[this] { return pubID_; }, [this] { validated_ = true; }}, loading_,
      pictures ? std::move(pictures) : core::home::ImageServicePictures());
  day1_ = std::make_unique<TTagDay>(ui_->EditTagName1, ui_->TimeEditTag1, ui_->EditTagCost1);
  day2_ = std::make_unique<TTagDay>(ui_->EditTagName2, ui_->TimeEditTag2, ui_->EditTagCost2);
  // The views stand in column order: names, expiries, costs.
  const std::pair<int, std::array<QListView*, 3>> views[] = {
      {1, {ui_->ListBoxTagNames1, ui_->ListBoxTagExpiries1, ui_->ListBoxTagCosts1}},
      {2, {ui_->ListBoxTagNames2, ui_->ListBoxTagExpiries2, ui_->ListBoxTagCosts2}}};
  // Both days are wired by the same code. The handlers capture the day number and look the day up
  // again through Day.
  for (const auto& [n, lists] : views) {
    TTagDay& day = Day(n);
    day.Group = new apps::TColumnGroup(this);
    for (int column = kTagName; column <= kTagCost; ++column) {
      // One model per column, all three over the same table; the group ties the three lists
      // together as one set of rows.
      auto* model = new apps::TParallelColumnModel(day.Table, column, -1, this);
      day.Models.push_back(model);
      day.Group->Add(lists[size_t(column)], model);
    }
    day.Time->setTime(kDefaultTagTime);
    day.Cost->setText(QStringLiteral("0"));
    connect(day.Group, &apps::TColumnGroup::rowDoubleClicked, this,
            [this, n](int row) { TakeBackTag(n, row); });
    // Enter in the name or cost box adds the tag. KeepOwnEnter leaves that key to these boxes, as
    // the dialog's Enter is tied to BValidate.
    connect(day.Name, &QLineEdit::returnPressed, this, [this, n] { InsertTag(n); });
    connect(day.Cost, &QLineEdit::returnPressed, this, [this, n] { InsertTag(n); });
    for (QWidget* tagField : {static_cast<QWidget*>(day.Name), static_cast<QWidget*>(day.Cost)})
      core::windows::KeepOwnEnter(tagField);
  }
  connect(ui_->ImageTagInsert1, &QPushButton::clicked, this, [this] { InsertTag(1); });
  connect(ui_->ImageTagInsert2, &QPushButton::clicked, this, [this] { InsertTag(2); });
  connect(ui_->ImageTagRemove1, &QPushButton::clicked, this, [this] { RemoveTag(1); });
  connect(ui_->ImageTagRemove2, &QPushButton::clicked, this, [this] { RemoveTag(2); });
  connect(ui_->BSelectDebut, &QPushButton::clicked, this, [this] { PickDate(true); });
  connect(ui_->BSelectFin, &QPushButton::clicked, this, [this] { PickDate(false); });
  connect(ui_->BValidate, &QPushButton::clicked, this, &TProductPublishNew::ActionSavePub);
  connect(ui_->BMinimize, &QPushButton::clicked, this,
          [this] { core::neighbours::MinimiseToIcon(this); });
  wallet::ConnectCloseControls(this, ui_->CornerButton3, ui_->SwitchClose);
  const settings::FormatSettings fs = settings::Regional();
  const QDate today = Today();
  ui_->EditStartDate->setText(today.toString(fs.ShortDateFormat));
  ui_->EditStopDate->setText(today.addDays(3650).toString(fs.ShortDateFormat));
}

TProductPublishNew::~TProductPublishNew() = default;

// Any number other than 2 gives the first day.
TProductPublishNew::TTagDay& TProductPublishNew::Day(int day) {
  return day == 2 ? *day2_ : *day1_;
}

// Blocks in exec until the window closes. The result does not depend on how it was closed: it is
// true once a save succeeded or the lines reported a change.
bool TProductPublishNew::LoadPublicationInfos(qint64 PubID) {
  if (isVisible()) return false;
  Prepare(PubID);
  exec();
  return validated_;
}

void TProductPublishNew::Prepare(qint64 PubID) {
  ui_->TabControlOptions->setCurrentWidget(ui_->TabMarketDays);
  // Set before LoadDetails, whose task copies the id, and before the lines open, as they read it
  // through their callback.
  pubID_ = PubID;
  validated_ = false;
  // An existing publication shows its products at once, while its record is still loading. Zero
  // means a new one, which starts from defaults.
  if (PubID != 0) {
    LoadDetails();
    ui_->GroupProducts->show();
  } else {
    ResetNew();
  }
  lines_->Open();
}

void TProductPublishNew::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ui_->SwitchClose->setChecked(true);
}

void TProductPublishNew::ResetNew() {
  const settings::FormatSettings fs = settings::Regional();
  const QDate today = Today();
  ui_->EditPublishText->clear();
  ui_->EditStartDate->setText(today.toString(fs.ShortDateFormat));
  // Twelve months plus 3650 days puts the default stop date a little under eleven years ahead.
  ui_->EditStopDate->setText(today.addMonths(12).addDays(3650).toString(fs.ShortDateFormat));
  ui_->ComboBoxStartHours->setCurrentIndex(0);
  // Start boxes take their first entry and stop boxes their last, which gives the widest span the
  // lists offer.
  ui_->ComboBoxStoptHours->setCurrentIndex(ui_->ComboBoxStoptHours->count() - 1);
  ui_->ComboBoxStartMins->setCurrentIndex(0);
  ui_->ComboBoxStopMins->setCurrentIndex(ui_->ComboBoxStopMins->count() - 1);
  // CheckBoxDisabled belongs in this list: ticked means the publication is enabled, as the record
  // field holds the opposite value.
  for (QCheckBox* box :
       {ui_->CheckBoxMon, ui_->CheckBoxTursDay, ui_->CheckBoxWednesDay, ui_->CheckBoxTuesDay,
        ui_->CheckBoxFriday, ui_->CheckBoxSaturDay, ui_->CheckBoxSunDay, ui_->CheckBoxDisabled})
    box->setChecked(true);
  for (int n : {1, 2}) {
    SetTags(Day(n), {});
    Day(n).Name->clear();
    Day(n).Cost->setText(QStringLiteral("0"));
  }
  ui_->MemoInfo->clear();
  ui_->EditMinMarketDayGap->setText(QStringLiteral("0"));
  ui_->EditMaxBookingDay->setText(QStringLiteral("7"));
  ui_->EditMinBookingDay->setText(QStringLiteral("0"));
  ui_->GroupProducts->hide();
}

// Fetches the record for the current id in a task. The last callback ends the busy state apart
// from the result handler, which acts only when a record was read.
void TProductPublishNew::LoadDetails() {
  loading_.Begin();
  core::StartRequestTask(
      this,
      [pub = pubID_](core::TServerObject& server) {
        return ReadPublicationInfos(RequestPublicationInfos(server, pub));
      },
      [](TProductPublishNew& window, const std::optional<TPublicationRecord>& record) {
        // A failed load leaves the controls as they were.
        if (record) window.ShowRecord(*record);
      },
      [](TProductPublishNew& window) { window.loading_.End(); });
}

void TProductPublishNew::ShowRecord(const TPublicationRecord& r) {
  ui_->EditPublishText->setText(r[kPubName]);
  ui_->EditStartDate->setText(r[kPubStartDate]);
  ui_->EditStopDate->setText(r[kPubStopDate]);
  // In a box that is not editable, setCurrentText with a text missing from the list keeps the
  // current entry.
  ui_->ComboBoxStartHours->setCurrentText(r[kPubStartHour]);
  ui_->ComboBoxStoptHours->setCurrentText(r[kPubStopHour]);
  ui_->ComboBoxStartMins->setCurrentText(r[kPubStartMinute]);
  ui_->ComboBoxStopMins->setCurrentText(r[kPubStopMinute]);
  ui_->MemoInfo->setPlainText(r[kPubDescription]);
  // The pairing counts, not the control names: CheckBoxTursDay carries Tuesday and CheckBoxTuesDay
  // carries Thursday. ReadRecord uses the same pairs, and both must change together.
  const std::pair<QCheckBox*, TPublicationField> switches[] = {
      {ui_->CheckBoxMon, kPubMonday},
      {ui_->CheckBoxTursDay, kPubTuesday},
      {ui_->CheckBoxWednesDay, kPubWednesday},
      {ui_->CheckBoxTuesDay, kPubThursday},
      {ui_->CheckBoxFriday, kPubFriday},
      {ui_->CheckBoxSaturDay, kPubSaturday},
      {ui_->CheckBoxSunDay, kPubSunday},
      {ui_->CheckBoxDisableDefaultCost, kPubHideCost},
      {ui_->CheckBoxForceInputAmount, kPubForceAmount}};
  // Any text other than "1", an empty one included, unticks the box.
  for (const auto& [box, field] : switches) box->setChecked(r[field] == QLatin1String("1"));
  // Inverted: "0" in the disabled field ticks the box, and any other text unticks it.
  ui_->CheckBoxDisabled->setChecked(r[kPubDisabled] == QLatin1String("0"));
  ui_->EditDoubleDateSelectTitle->setText(r[kPubDoubleDateTitle]);
  ui_->EditMarketDateLabel->setText(r[kPubMarketDayLabel]);
  ui_->EditMaxBookingDay->setText(r[kPubMaxBookingDays]);
  ui_->EditMinBookingDay->setText(r[kPubMinBookingDays]);
  ui_->EditMinMarketDayGap->setText(r[kPubMinMarketDayGap]);
  SetTags(Day(1), ReadTags(r, 1));
  SetTags(Day(2), ReadTags(r, 2));
}

// The counterpart of ShowRecord: a field shown there must be read back here, or an edit would send
// it empty.
TPublicationRecord TProductPublishNew::ReadRecord() const {
  TPublicationRecord r;
  r[kPubName] = ui_->EditPublishText->text();
  r[kPubStartDate] = ui_->EditStartDate->text();
  r[kPubStopDate] = ui_->EditStopDate->text();
  r[kPubStartHour] = ui_->ComboBoxStartHours->currentText();
  r[kPubStopHour] = ui_->ComboBoxStoptHours->currentText();
  r[kPubStartMinute] = ui_->ComboBoxStartMins->currentText();
  r[kPubStopMinute] = ui_->ComboBoxStopMins->currentText();
  r[kPubDescription] = ui_->MemoInfo->toPlainText();
  r[kPubMonday] = On(ui_->CheckBoxMon->isChecked());
  r[kPubTuesday] = On(ui_->CheckBoxTursDay->isChecked());
  r[kPubWednesday] = On(ui_->CheckBoxWednesDay->isChecked());
  r[kPubThursday] = On(ui_->CheckBoxTuesDay->isChecked());
  r[kPubFriday] = On(ui_->CheckBoxFriday->isChecked());
  r[kPubSaturday] = On(ui_->CheckBoxSaturDay->isChecked());
  r[kPubSunday] = On(ui_->CheckBoxSunDay->isChecked());
  // Inverted back: a ticked box is written as "0", not disabled.
  r[kPubDisabled] = On(!ui_->CheckBoxDisabled->isChecked());
  r[kPubDoubleDateTitle] = ui_->EditDoubleDateSelectTitle->text();
  r[kPubMarketDayLabel] = ui_->EditMarketDateLabel->text();
  r[kPubHideCost] = On(ui_->CheckBoxDisableDefaultCost->isChecked());
  r[kPubMaxBookingDays] = ui_->EditMaxBookingDay->text();
  r[kPubMinBookingDays] = ui_->EditMinBookingDay->text();
  r[kPubForceAmount] = On(ui_->CheckBoxForceInputAmount->isChecked());
  r[kPubMinMarketDayGap] = ui_->EditMinMarketDayGap->text();
  // Only tags in the tables are saved. Text still in the tag boxes is left out, and a row being
  // edited goes with its old values.
  WriteTags(r, 1, Tags(*day1_));
  WriteTags(r, 2, Tags(*day2_));
  return r;
}

// Replaces all rows of one day. Editing is reset because a row number from the old table may now
// mean another tag; the refresh comes last, when all three columns are filled.
void TProductPublishNew::SetTags(TTagDay& day, const TPublicationTags& tags) {
  day.Table.Clear();
  day.Table.SetColumn(kTagName, tags.Names);
  day.Table.SetColumn(kTagExpiry, tags.Expiries);
  day.Table.SetColumn(kTagCost, tags.Costs);
  day.Editing = -1;
  day.Group->Refresh();
}

TPublicationTags TProductPublishNew::Tags(const TTagDay& day) const {
  return {day.Table.Column(kTagName), day.Table.Column(kTagExpiry), day.Table.Column(kTagCost)};
}

// Adds the boxes' content as a tag, or works on the row named by Editing when one was taken back.
// It changes a copy of the tags and writes that to the table only on success.
void TProductPublishNew::InsertTag(int n) {
  TTagDay& day = Day(n);
  TPublicationTags tags = Tags(day);
  QString cost = day.Cost->text();
  const bool added =
      AddTag(tags, day.Name->text(),
             day.Time->time().toString(settings::Regional().ShortTimeFormat), cost, day.Editing);
  // The cost goes back to its box as AddTag left it. This shows only when the tag is refused,
  // since a successful add resets the box to "0" below.
  if (!day.Name->text().isEmpty()) day.Cost->setText(cost);
  if (!added) return;
  SetTags(day, tags);
  day.Name->clear();
  day.Cost->setText(QStringLiteral("0"));
  day.Time->setTime(kDefaultTagTime);
}

// Has two uses: during an edit it only drops the edit, emptying the name and cost boxes and
// leaving the table alone; otherwise it removes the selected row.
void TProductPublishNew::RemoveTag(int n) {
  TTagDay& day = Day(n);
  if (day.Editing != -1) {
    day.Name->clear();
    day.Cost->clear();
    day.Editing = -1;
    return;
  }
  const int row = day.Group->CurrentRow();
  if (row < 0) return;
  TPublicationTags tags = Tags(day);
  // The qualifier is needed: inside the class, plain RemoveTag finds the member and hides the free
  // function.
  market::RemoveTag(tags, row);
  SetTags(day, tags);
}

void TProductPublishNew::TakeBackTag(int n, int row) {
  TTagDay& day = Day(n);
  // Rejects a row outside the table: with 3 tags, rows 0 to 2 pass.
  if (row < 0 || row >= day.Table.Size(kTagName)) return;
  day.Editing = row;
  day.Name->setText(day.Table.Entry(kTagName, row));
  day.Cost->setText(day.Table.Entry(kTagCost, row));
  const QTime time =
      QTime::fromString(day.Table.Entry(kTagExpiry, row), settings::Regional().ShortTimeFormat);
  // An expiry that does not parse in the current short time format leaves the time box as it was.
  if (time.isValid()) day.Time->setTime(time);
}

void TProductPublishNew::PickDate(bool start) {
  QLineEdit* edit = start ? ui_->EditStartDate : ui_->EditStopDate;
  const QString picked = core::windows::DialogProvider()->GetDdate(
      edit->text(), {}, {},
      start ? QStringLiteral("Select publication start date.")
            : QStringLiteral("Select publication stop date."));
  // An empty answer keeps the old date.
  if (!picked.isEmpty()) edit->setText(picked);
}

void TProductPublishNew::ActionSavePub() {
  // A second click during a running save is ignored. The privilege and the required fields are
  // checked before the busy state begins, so these early returns have nothing to end.
  if (Saving()) return;
  if (!wallet::CheckPrivilegePair(&core::TPrivilegeSet::CanPublishProduct)) return;
  if (ui_->EditPublishText->text().isEmpty() || ui_->EditStartDate->text().isEmpty() ||
      ui_->EditStopDate->text().isEmpty()) {
    wallet::Tell(QStringLiteral("Field value missing..."), QStringLiteral("Alert"));
    return;
  }
  saving_.Begin();
  core::StartRequestTask(
      this,
      [pub = pubID_, record = ReadRecord(), session = core::Login().Identity.Get(),
       fs = settings::Regional()](core::TServerObject& server) {
        return SavePublication(server, session, pub, record, fs);
      },
      [](TProductPublishNew& window, const TPublicationSave& save) { window.Saved(save); },
      [](TProductPublishNew& window) { window.saving_.End(); });
}

void TProductPublishNew::Saved(const TPublicationSave& save) {
  // A first save goes out with id 0. If the reply brings 42, the next save sends 42 and so
  // addresses the same publication, and the lines see the new id too.
  pubID_ = save.PubID;
  if (save.Saved) {
    validated_ = true;
    // Products can be added from now on without closing the window.
    ui_->GroupProducts->show();
  }
  wallet::Tell(save.Message.value_or(QString()), QStringLiteral("Response"));
}

// QDialog sends both accept and reject through here, so the cleanup runs either way. The base call
// comes last, as it hides the dialog and ends exec.
void TProductPublishNew::done(int result) {
  ui_->GroupProducts->hide();
  ui_->EditPublishText->clear();
  for (QCheckBox* box :
       {ui_->CheckBoxMon, ui_->CheckBoxTursDay, ui_->CheckBoxWednesDay, ui_->CheckBoxTuesDay,
        ui_->CheckBoxFriday, ui_->CheckBoxSaturDay, ui_->CheckBoxSunDay})
    box->setChecked(false);
  // A new publication that was never saved still has id 0 and records nothing.
  if (pubID_ != 0) {
    // Recorded at every close; its reply is not read and no control changes.
    core::StartRequestTask(
        this,
        [pub = pubID_, session = core::Login().Identity.Get()](core::TServerObject& server) {
          return bool(RequestPublishActivity(server, session, pub));
        },
        [](TProductPublishNew&, bool) {});
  }
  QDialog::done(result);
}

}  // namespace zr::market
