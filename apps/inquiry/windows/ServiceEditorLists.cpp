// The service editors' shared lists (phone tags, static codes, shares,
// billing numbers) and the controls both forms carry, to and from the record.
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimeEdit>
#include <QToolButton>
#include <utility>

#include "apps/common/windows/RowOpen.h"
#include "apps/inquiry/windows/ImportFile.h"
#include "apps/inquiry/windows/ServiceEditor.h"
#include "apps/inquiry/windows/TagRow.h"
#include "core/windows/logic/DialogProvider.h"

namespace zr::apps::inquiry {
namespace {

QStringList EntriesOf(const QComboBox* combo) {
  QStringList entries;
  for (int i = 0; i < combo->count(); ++i) entries << combo->itemText(i);
  return entries;
}

// The index is set last because adding entries to an empty combo box selects the first one; a
// Chosen of -1 then has to clear that selection again.
void ShowChoice(QComboBox* combo, const TChoice& choice) {
  combo->clear();
  combo->addItems(choice.Entries);
  combo->setCurrentIndex(choice.Chosen);
}

// The position in this array is the position in DisplayOptions, for SnapshotShared and ShowShared
// alike. Reordering the names would store each flag under another option.
constexpr std::array<const char*, 5> kDisplayOptionBoxes{
    "CheckBoxNavigationBar", "CheckBoxAccountImageHeader", "CheckBoxAccountImageHeaderDetails",
    "CheckBoxSocialCounters", "CheckBoxSocialActivity"};
// Left, top, right, bottom: SnapshotShared fills TMargins by this order. The spelling must match
// the widgets' object names, since a failed lookup gives a null pointer that is used unchecked.
constexpr std::array<const char*, 4> kMenuMarginEdits{"EditMarginLeft", "EditMarginTop",
                                                      "EditMarginRight", "EditMarginButtom"};
constexpr std::array<const char*, 4> kActivityMarginEdits{
    "EditActivityMarginLeft", "EditActivityMarginTop", "EditActivityMarginRight",
    "EditActivityMarginButtom"};

}  // namespace

void TServiceEditor::ConnectLists() {
  connect(Control<QToolButton>("ImageImportContacts"), &QToolButton::clicked, this,
          &TServiceEditor::ImportContacts);
  connect(Control<QPushButton>("BClearContacts"), &QPushButton::clicked, this,
          &TServiceEditor::ClearContacts);
  connect(Control<QToolButton>("ImageAddCode"), &QToolButton::clicked, this,
          &TServiceEditor::AddCode);
  connect(Control<QLineEdit>("EditCode"), &QLineEdit::returnPressed, this,
          &TServiceEditor::AddCode);
  connect(Control<QToolButton>("ImageImportCodes"), &QToolButton::clicked, this,
          &TServiceEditor::ImportCodes);
  connect(Control<QPushButton>("BClearCodes"), &QPushButton::clicked, this, [this] {
    SnapshotLists();
    shared_.Codes.Clear();
    ShowLists();
  });
  connect(Control<QToolButton>("ImageAddShare"), &QToolButton::clicked, this,
          &TServiceEditor::AddShare);
  connect(Control<QToolButton>("ImageDeleteShare"), &QToolButton::clicked, this,
          &TServiceEditor::DeleteShare);
  // Only the shares change, but ShowLists also rebuilds the codes from the record. Without the
  // snapshot, check marks set since the last one would jump back.
  connect(Control<QPushButton>("BClearShares"), &QPushButton::clicked, this, [this] {
    SnapshotLists();
    shared_.Shares.Clear();
    ShowLists();
  });
  for (const int which : {0, 1}) {
    const QString suffix = which == 0 ? QStringLiteral("BillOnly") : QStringLiteral("DoNotBill");
    // Joins prefix and suffix into the object name, so "ImageAdd" with "BillOnly" finds
    // "ImageAddBillOnly". The suffix may be held by reference because this runs only within the
    // same pass of the loop; the slots outlive it and so copy which.
    const auto button = [this, &suffix](const char* prefix) {
      return findChild<QAbstractButton*>(QString::fromLatin1(prefix) + suffix);
    };
    const auto add = [this, which] { AddBillingNumber(which); };
    connect(button("ImageAdd"), &QAbstractButton::clicked, this, add);
    connect(BillingEntry(which), &QLineEdit::returnPressed, this, add);
    connect(button("ImageCancel"), &QAbstractButton::clicked, this,
            [this, which] { CancelBillingNumber(which); });
    connect(button("ImageRemove"), &QAbstractButton::clicked, this,
            [this, which] { RemoveBillingNumber(which); });
    connect(button("ImageUpdate"), &QAbstractButton::clicked, this,
            [this, which] { EditBillingNumber(which); });
    connect(button("BClear"), &QAbstractButton::clicked, this,
            [this, which] { ClearBillingNumbers(which); });
    // The row passed in is ignored: EditBillingNumber takes the view's current row, the same as
    // the update button does.
    OnRowOpen(BillingView(which), [this, which](int) { EditBillingNumber(which); });
  }
}

// The form's traits supply the decoder, so the two editors can read the same kind of file
// differently. A cancelled dialog hands it empty bytes.
QStringList TServiceEditor::ImportLines() {
  return traits_.DecodeImport(ChooseImportFile());
}

void TServiceEditor::ImportContacts() {
  if (shared_.Phones.Import(ImportLines()) > 0) contactTags_->Refresh();
}

void TServiceEditor::ClearContacts() {
  shared_.Phones.Clear();
  contactTags_->Refresh();
}

// The snapshot comes before the add because ShowLists redraws the codes from the record. A code
// that is refused leaves the entry's text in place to be corrected; an accepted one clears it and
// keeps the focus for the next.
void TServiceEditor::AddCode() {
  SnapshotLists();
  auto* entry = Control<QLineEdit>("EditCode");
  if (!shared_.Codes.Add(entry->text())) return;
  ShowLists();
  entry->clear();
  entry->setFocus();
}

void TServiceEditor::ImportCodes() {
  // Taken before the import, while the widget's rows and the record's codes still match by
  // position. Nothing is redrawn when no code was added.
  SnapshotLists();
  if (shared_.Codes.Import(ImportLines()) > 0) ShowLists();
}

void TServiceEditor::AddShare() {
  const core::records::TAllResultType chosen =
      core::windows::DialogProvider()->GetAccountName(QString());
  // A cancelled chooser leaves the record and the lists untouched.
  if (!chosen.ResultBoolean) return;
  SnapshotLists();
  shared_.Shares.Add(chosen.ResultString, chosen.ResultInteger);
  ShowLists();
}

void TServiceEditor::DeleteShare() {
  SnapshotLists();
  // The current row is read before ShowLists clears the widget, which would lose the selection.
  shared_.Shares.Remove(Control<QListWidget>("ListWidgetShares")->currentRow());
  ShowLists();
}

// 0 is the first list and any other value the second. BillingEntry and BillingView make the same
// test, so one number picks a matching list, entry and view.
TBillingNumbers& TServiceEditor::BillingList(int which) {
  return which == 0 ? shared_.BillOnly : shared_.DoNotBill;
}

QLineEdit* TServiceEditor::BillingEntry(int which) const {
  return Control<QLineEdit>(which == 0 ? "EditBillOnly" : "EditDoNotBill");
}

QListWidget* TServiceEditor::BillingView(int which) const {
  return Control<QListWidget>(which == 0 ? "ListWidgetBillOnly" : "ListWidgetDoNotBill");
}

// Apply decides between appending and replacing by the list's own mode, which EditBillingNumber
// sets. A duplicate gives a message and keeps the typed text, while an ignored entry changes
// nothing on screen. Otherwise the view is rebuilt from the list and the entry goes back to the
// area code for the next number.
void TServiceEditor::AddBillingNumber(int which) {
  using O = TBillingNumbers::TOutcome;
  const O outcome = BillingList(which).Apply(BillingEntry(which)->text(), AreaCode());
  if (outcome == O::Ignored) return;
  if (outcome == O::Exists) {
    core::windows::DialogProvider()->ShowPlainMessage(QStringLiteral("Item in list already."));
    return;
  }
  BillingView(which)->clear();
  BillingView(which)->addItems(BillingList(which).Numbers());
  BillingEntry(which)->setText(AreaCode());
  BillingEntry(which)->setFocus();
}

// Puts the list into update mode: after opening row 2, the next AddBillingNumber replaces row 2
// instead of appending. With no row selected the number comes back empty and the entry keeps its
// text.
void TServiceEditor::EditBillingNumber(int which) {
  const QString number = BillingList(which).EditRow(BillingView(which)->currentRow());
  if (!number.isEmpty()) BillingEntry(which)->setText(number);
}

// Leaves update mode, so the next number is appended and doesn't replace the row opened before.
// The area code takes the place of the number being edited.
void TServiceEditor::CancelBillingNumber(int which) {
  BillingList(which).Cancel();
  BillingEntry(which)->setText(AreaCode());
}

void TServiceEditor::RemoveBillingNumber(int which) {
  // The view is rebuilt only when the list reports a removal, so a failed one keeps the selection.
  if (!BillingList(which).Remove(BillingView(which)->currentRow())) return;
  BillingView(which)->clear();
  BillingView(which)->addItems(BillingList(which).Numbers());
}

void TServiceEditor::ClearBillingNumbers(int which) {
  BillingList(which).Clear();
  BillingView(which)->clear();
}

// Rows are matched by position: the check mark of widget row 3 goes to code 3. This holds only
// while the widget still shows the codes as ShowLists last drew them, so call it before changing
// the codes, not after.
void TServiceEditor::SnapshotLists() {
  auto* codes = Control<QListWidget>("ListWidgetCodes");
  for (int i = 0; i < codes->count(); ++i)
    shared_.Codes.SetChecked(i, codes->item(i)->checkState() == Qt::Checked);
}

// Rebuilds the widgets from the record alone, so anything held only in a widget is lost unless
// SnapshotLists ran first. Selections are lost too.
void TServiceEditor::ShowLists() {
  contactTags_->Refresh();
  auto* codes = Control<QListWidget>("ListWidgetCodes");
  codes->clear();
  for (int i = 0; i < shared_.Codes.Codes().size(); ++i) {
    // Passing the list as parent appends the item and gives the list ownership, so clear deletes
    // it on the next redraw.
    auto* item = new QListWidgetItem(shared_.Codes.Codes()[i], codes);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(shared_.Codes.Checked(i) ? Qt::Checked : Qt::Unchecked);
  }
  auto* shares = Control<QListWidget>("ListWidgetShares");
  shares->clear();
  shares->addItems(shared_.Shares.Names);
  for (int which : {0, 1}) {
    BillingView(which)->clear();
    BillingView(which)->addItems(BillingList(which).Numbers());
  }
}

// The counterpart of ShowShared and ShowChoices: it reads the controls by the same names and
// positions, so a control added here needs its line there. SnapshotLists is virtual, so the call
// at the end also reaches a form's override.
void TServiceEditor::SnapshotShared() {
  shared_.StartDate = Control<QDateEdit>("DateEditStart")->date();
  shared_.StopDate = Control<QDateEdit>("DateEditStop")->date();
  shared_.StartTime = Control<QTimeEdit>("TimeEditStart")->time();
  shared_.StopTime = Control<QTimeEdit>("TimeEditStop")->time();
  // The position is the index in Requirements and must match the array in ShowShared. The last
  // box's name differs between the forms and comes from the traits.
  const std::array<const char*, 6> requirements{"CheckBoxReqName",  "CheckBoxReqCity",
                                                "CheckBoxReqAge",   "CheckBoxReqGender",
                                                "CheckBoxReqEMail", traits_.PinCheck};
  for (size_t k = 0; k < requirements.size(); ++k)
    shared_.Requirements[k] = Control<QCheckBox>(requirements[k])->isChecked();
  for (size_t k = 0; k < kDisplayOptionBoxes.size(); ++k)
    shared_.DisplayOptions[k] = Control<QCheckBox>(kDisplayOptionBoxes[k])->isChecked();
  const auto margins = [this](const std::array<const char*, 4>& edits) {
    return TMargins{Control<QLineEdit>(edits[0])->text(), Control<QLineEdit>(edits[1])->text(),
                    Control<QLineEdit>(edits[2])->text(), Control<QLineEdit>(edits[3])->text()};
  };
  shared_.MenuMargins = margins(kMenuMarginEdits);
  shared_.ActivityMargins = margins(kActivityMarginEdits);
  shared_.Application = Control<QComboBox>("ComboBoxApplication")->currentIndex();
  // Each pair ties a chooser in the record to its combo box. The entries are stored along with the
  // position because an index means nothing without the list it counts in.
  for (const auto& [choice, name] : {std::pair{&shared_.Currency, "ComboBoxCurrency"},
                                     std::pair{&shared_.AccessCode, "ComboBoxAccessCode"}}) {
    const auto* combo = Control<QComboBox>(name);
    *choice = {EntriesOf(combo), combo->currentIndex()};
  }
  SnapshotLists();
}

// Leaves out the choosers and the lists, which ShowChoices and ShowLists draw, so that a form can
// fill its own choosers in between.
void TServiceEditor::ShowShared() {
  Control<QDateEdit>("DateEditStart")->setDate(shared_.StartDate);
  Control<QDateEdit>("DateEditStop")->setDate(shared_.StopDate);
  Control<QTimeEdit>("TimeEditStart")->setTime(shared_.StartTime);
  Control<QTimeEdit>("TimeEditStop")->setTime(shared_.StopTime);
  const std::array<const char*, 6> requirements{"CheckBoxReqName",  "CheckBoxReqCity",
                                                "CheckBoxReqAge",   "CheckBoxReqGender",
                                                "CheckBoxReqEMail", traits_.PinCheck};
  for (size_t k = 0; k < requirements.size(); ++k)
    Control<QCheckBox>(requirements[k])->setChecked(shared_.Requirements[k]);
  for (size_t k = 0; k < kDisplayOptionBoxes.size(); ++k)
    Control<QCheckBox>(kDisplayOptionBoxes[k])->setChecked(shared_.DisplayOptions[k]);
  const auto showMargins = [this](const std::array<const char*, 4>& edits, const TMargins& m) {
    const std::array<QString, 4> texts{m.Left, m.Top, m.Right, m.Bottom};
    for (size_t k = 0; k < edits.size(); ++k) Control<QLineEdit>(edits[k])->setText(texts[k]);
  };
  showMargins(kMenuMarginEdits, shared_.MenuMargins);
  showMargins(kActivityMarginEdits, shared_.ActivityMargins);
  ShowColours();
}

// Only the currency's position is restored, against the entries the box already holds, while the
// access codes are replaced together with theirs.
void TServiceEditor::ShowChoices() {
  Control<QComboBox>("ComboBoxCurrency")->setCurrentIndex(shared_.Currency.Chosen);
  ShowChoice(Control<QComboBox>("ComboBoxAccessCode"), shared_.AccessCode);
}

void TServiceEditor::ConnectColours() {
  constexpr std::array<const char*, 3> edits{"EditMenuColour", "EditMenuBorderColour",
                                             "EditMenuTextColour"};
  for (size_t k = 0; k < edits.size(); ++k) {
    auto* edit = Control<QLineEdit>(edits[k]);
    connect(Control<QToolButton>(traits_.ColourPanels[k]), &QToolButton::clicked, this,
            [this, k, edit] {
              // Colours are kept as signed 32-bit values with alpha in the top byte. The cast to
              // unsigned keeps the bits: -1 becomes 0xFFFFFFFF, opaque white.
              const QColor chosen =
                  QColorDialog::getColor(QColor::fromRgba(quint32(shared_.Colours[k])), this,
                                         QString(), QColorDialog::ShowAlphaChannel);
              // Cancelling the dialog returns an invalid colour, and the stored one stays.
              if (!chosen.isValid()) return;
              shared_.Colours[k] = qint32(chosen.rgba());
              ShowColours();
              // setText does not emit textEdited, so writing the text here doesn't run the edit's
              // own slot below.
              edit->setText(ColourText(shared_.Colours[k]));
            });
    // The text colour edit does not drive its panel.
    if (k == 2) continue;
    connect(edit, &QLineEdit::textEdited, this, [this, k, edit](const QString& text) {
      if (!edit->hasFocus()) return;
      // A text that can't be read as a colour, such as one still being typed, leaves the last good
      // colour in the record and on the panel.
      if (const std::optional<qint32> colour = ReadColour(text)) {
        shared_.Colours[k] = *colour;
        ShowColours();
      }
    });
  }
}

// The mask drops the alpha byte because the style takes six digits and the width given to arg is
// only a minimum. So 0xFF0000FF becomes 0x0000FF and, padded with zeros, "#0000ff"; unmasked it
// would give eight digits. The record keeps its alpha.
void TServiceEditor::ShowColours() {
  for (size_t k = 0; k < traits_.ColourPanels.size(); ++k)
    Control<QToolButton>(traits_.ColourPanels[k])
        ->setStyleSheet(QStringLiteral("background-color: #%1;")
                            .arg(quint32(shared_.Colours[k]) & 0xFFFFFFu, 6, 16, QLatin1Char('0')));
}

}  // namespace zr::apps::inquiry
