// The inquiry editor's lists: phone tags, static codes, shares, billing
// numbers and CRM fields.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolButton>

#include "apps/inquiry/ScriptTexts.h"
#include "apps/inquiry/windows/ImportFile.h"
#include "apps/inquiry/windows/TagRow.h"
#include "apps/inquiry/windows/UssdForm.h"
#include "core/windows/logic/DialogProvider.h"
#include "ui_UssdForm.h"

namespace zr::apps::inquiry {

void TUssdForm::ConnectLists() {
  connect(ui_->ImageAddContact, &QToolButton::clicked, this, &TUssdForm::AddContact);
  connect(ui_->EditContact, &QLineEdit::returnPressed, this, &TUssdForm::AddContact);
  connect(ui_->ImageImportContacts, &QToolButton::clicked, this, &TUssdForm::ImportContacts);
  connect(ui_->BClearContacts, &QPushButton::clicked, this, &TUssdForm::ClearContacts);
  connect(ui_->ImageAddAdmin, &QToolButton::clicked, this, &TUssdForm::AddAdminContact);
  connect(ui_->EditAdmin, &QLineEdit::returnPressed, this, &TUssdForm::AddAdminContact);
  connect(ui_->BClearAdmins, &QPushButton::clicked, this, &TUssdForm::ClearAdmins);
  connect(ui_->ImageAddCode, &QToolButton::clicked, this, &TUssdForm::AddCode);
  connect(ui_->EditCode, &QLineEdit::returnPressed, this, &TUssdForm::AddCode);
  connect(ui_->ImageImportCodes, &QToolButton::clicked, this, &TUssdForm::ImportCodes);
  connect(ui_->BClearCodes, &QPushButton::clicked, this, [this] {
    SnapshotLists();
    form_.Codes.Clear();
    ShowLists();
  });
  connect(ui_->ImageAddShare, &QToolButton::clicked, this, &TUssdForm::AddShare);
  connect(ui_->ImageDeleteShare, &QToolButton::clicked, this, &TUssdForm::DeleteShare);
  connect(ui_->BClearShares, &QPushButton::clicked, this, [this] {
    SnapshotLists();
    form_.Shares.Clear();
    ShowLists();
  });
  for (const int which : {0, 1}) {
    const QString suffix = which == 0 ? QStringLiteral("BillOnly") : QStringLiteral("DoNotBill");
    const auto button = [this, &suffix](const char* prefix) {
      return findChild<QAbstractButton*>(QString::fromLatin1(prefix) + suffix);
    };
    connect(button("ImageAdd"), &QAbstractButton::clicked, this,
            [this, which] { AddBillingNumber(which); });
    connect(BillingEntry(which), &QLineEdit::returnPressed, this,
            [this, which] { AddBillingNumber(which); });
    connect(button("ImageCancel"), &QAbstractButton::clicked, this,
            [this, which] { CancelBillingNumber(which); });
    connect(button("ImageRemove"), &QAbstractButton::clicked, this,
            [this, which] { RemoveBillingNumber(which); });
    connect(button("ImageUpdate"), &QAbstractButton::clicked, this,
            [this, which] { EditBillingNumber(which); });
    connect(button("BClear"), &QAbstractButton::clicked, this,
            [this, which] { ClearBillingNumbers(which); });
    connect(BillingView(which), &QListWidget::itemDoubleClicked, this,
            [this, which] { EditBillingNumber(which); });
  }
  connect(ui_->ImageUp, &QToolButton::clicked, this, [this] { MoveCrmField(-1); });
  connect(ui_->ImageDown, &QToolButton::clicked, this, [this] { MoveCrmField(1); });
  connect(ui_->CheckBoxSelectAll, &QCheckBox::clicked, this, &TUssdForm::SelectAllCrmFields);
  connect(ui_->ListWidgetCrmFields, &QListWidget::currentRowChanged, this,
          [this](int row) { ui_->ListWidgetExpressions->setCurrentRow(row); });
  connect(ui_->ListWidgetExpressions, &QListWidget::currentRowChanged, this,
          [this](int row) { ui_->ListWidgetCrmFields->setCurrentRow(row); });
  // Scrolling either column scrolls the other and the labels memo with it.
  QScrollBar* names = ui_->ListWidgetCrmFields->verticalScrollBar();
  QScrollBar* expressions = ui_->ListWidgetExpressions->verticalScrollBar();
  connect(names, &QScrollBar::valueChanged, expressions, &QScrollBar::setValue);
  connect(expressions, &QScrollBar::valueChanged, names, &QScrollBar::setValue);
  connect(names, &QScrollBar::valueChanged, ui_->MemoCrmLabels->verticalScrollBar(),
          &QScrollBar::setValue);
}

void TUssdForm::AddContact() {
  const QString entry = ui_->EditContact->text();
  if (entry.isEmpty() || entry == AreaCode()) return;
  form_.Phones.Add(entry, AreaCode());
  contactTags_->Refresh();
  ui_->EditContact->setText(AreaCode());
}

void TUssdForm::AddAdminContact() {
  const QString entry = ui_->EditAdmin->text();
  if (entry.isEmpty() || entry == AreaCode()) return;
  form_.Admins.Add(entry, AreaCode());
  adminTags_->Refresh();
  ui_->EditAdmin->setText(AreaCode());
}

QStringList TUssdForm::ImportLines() {
  return DecodeImportLines(ChooseImportFile());
}

void TUssdForm::ImportContacts() {
  if (form_.Phones.Import(ImportLines()) > 0) contactTags_->Refresh();
}

void TUssdForm::ClearContacts() {
  form_.Phones.Clear();
  contactTags_->Refresh();
}

void TUssdForm::ClearAdmins() {
  form_.Admins.Clear();
  adminTags_->Refresh();
}

void TUssdForm::AddCode() {
  SnapshotLists();
  if (!form_.Codes.Add(ui_->EditCode->text())) return;
  ShowLists();
  ui_->EditCode->clear();
  ui_->EditCode->setFocus();
}

void TUssdForm::ImportCodes() {
  SnapshotLists();
  if (form_.Codes.Import(ImportLines()) > 0) ShowLists();
}

void TUssdForm::AddShare() {
  const core::records::TAllResultType chosen =
      core::windows::DialogProvider()->GetAccountName(QString());
  if (!chosen.ResultBoolean) return;
  SnapshotLists();
  form_.Shares.Add(chosen.ResultString, chosen.ResultInteger);
  ShowLists();
}

void TUssdForm::DeleteShare() {
  SnapshotLists();
  form_.Shares.Remove(ui_->ListWidgetShares->currentRow());
  ShowLists();
}

TBillingNumbers& TUssdForm::BillingList(int which) {
  return which == 0 ? form_.BillOnly : form_.DoNotBill;
}

QLineEdit* TUssdForm::BillingEntry(int which) const {
  return which == 0 ? ui_->EditBillOnly : ui_->EditDoNotBill;
}

QListWidget* TUssdForm::BillingView(int which) const {
  return which == 0 ? ui_->ListWidgetBillOnly : ui_->ListWidgetDoNotBill;
}

void TUssdForm::AddBillingNumber(int which) {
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

void TUssdForm::EditBillingNumber(int which) {
  const QString number = BillingList(which).EditRow(BillingView(which)->currentRow());
  if (!number.isEmpty()) BillingEntry(which)->setText(number);
}

void TUssdForm::CancelBillingNumber(int which) {
  BillingList(which).Cancel();
  BillingEntry(which)->setText(AreaCode());
}

void TUssdForm::RemoveBillingNumber(int which) {
  if (!BillingList(which).Remove(BillingView(which)->currentRow())) return;
  BillingView(which)->clear();
  BillingView(which)->addItems(BillingList(which).Numbers());
}

void TUssdForm::ClearBillingNumbers(int which) {
  BillingList(which).Clear();
  BillingView(which)->clear();
}

void TUssdForm::MoveCrmField(int step) {
  const int row = ui_->ListWidgetCrmFields->currentRow();
  SnapshotLists();
  const int moved = step < 0 ? form_.Crm.MoveUp(row) : form_.Crm.MoveDown(row);
  if (moved == row) return;
  ShowCrmFields();
  ui_->ListWidgetCrmFields->setCurrentRow(moved);
}

void TUssdForm::SelectAllCrmFields(bool checked) {
  SnapshotLists();
  form_.Crm.CheckAll(checked);
  ShowCrmFields();
}

}  // namespace zr::apps::inquiry
