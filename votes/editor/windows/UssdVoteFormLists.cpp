// The vote editor's lists (phone tags, codes, shares, billing numbers), its
// script memos and its colour boxes.
#include <QColorDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QToolButton>
#include <array>
#include <utility>

#include "apps/inquiry/windows/ImportFile.h"
#include "apps/inquiry/windows/TagRow.h"
#include "core/windows/logic/DialogProvider.h"
#include "script/runtime/editor/ScriptEditor.h"
#include "ui_UssdVoteForm.h"
#include "votes/editor/windows/UssdVoteForm.h"

namespace zr::votes {

void TUssdVoteForm::ConnectLists() {
  connect(ui_->ImageAddContact, &QToolButton::clicked, this, &TUssdVoteForm::AddContactEntry);
  connect(ui_->EditContact, &QLineEdit::returnPressed, this, &TUssdVoteForm::AddContactEntry);
  connect(ui_->ImageImportContacts, &QToolButton::clicked, this, &TUssdVoteForm::ImportContacts);
  connect(ui_->BClearContacts, &QPushButton::clicked, this, &TUssdVoteForm::ClearContacts);
  connect(ui_->ImageAddCode, &QToolButton::clicked, this, &TUssdVoteForm::AddCode);
  connect(ui_->EditCode, &QLineEdit::returnPressed, this, &TUssdVoteForm::AddCode);
  connect(ui_->ImageImportCodes, &QToolButton::clicked, this, &TUssdVoteForm::ImportCodes);
  connect(ui_->BClearCodes, &QPushButton::clicked, this, [this] {
    record_.Codes.Clear();
    ShowLists();
  });
  connect(ui_->ImageAddShare, &QToolButton::clicked, this, &TUssdVoteForm::AddShare);
  connect(ui_->ImageDeleteShare, &QToolButton::clicked, this, &TUssdVoteForm::DeleteShare);
  connect(ui_->BClearShares, &QPushButton::clicked, this, [this] {
    SnapshotLists();
    record_.Shares.Clear();
    ShowLists();
  });
  for (const int which : {0, 1}) {
    const QString suffix = which == 0 ? QStringLiteral("BillOnly") : QStringLiteral("DoNotBill");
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
    connect(BillingView(which), &QListWidget::itemDoubleClicked, this,
            [this, which] { EditBillingNumber(which); });
  }
}

void TUssdVoteForm::AddContact(const QString& PhoneNumber) {
  if (record_.Phones.Import({PhoneNumber}) > 0) contactTags_->Refresh();
}

void TUssdVoteForm::AddContactEntry() {
  const QString entry = ui_->EditContact->text();
  if (entry.isEmpty() || entry == AreaCode()) return;
  AddContact(entry);
  ui_->EditContact->setText(AreaCode());
}

QStringList TUssdVoteForm::ImportLines() {
  return ImportedLines(apps::inquiry::ChooseImportFile());
}

void TUssdVoteForm::ImportContacts() {
  if (record_.Phones.Import(ImportLines()) > 0) contactTags_->Refresh();
}

void TUssdVoteForm::ClearContacts() {
  record_.Phones.Clear();
  contactTags_->Refresh();
}

void TUssdVoteForm::AddCode() {
  SnapshotLists();
  if (!record_.Codes.Add(ui_->EditCode->text())) return;
  ShowLists();
  ui_->EditCode->clear();
  ui_->EditCode->setFocus();
}

void TUssdVoteForm::ImportCodes() {
  SnapshotLists();
  if (record_.Codes.Import(ImportLines()) > 0) ShowLists();
}

void TUssdVoteForm::AddShare() {
  const core::records::TAllResultType chosen =
      core::windows::DialogProvider()->GetAccountName(QString());
  if (!chosen.ResultBoolean) return;
  SnapshotLists();
  record_.Shares.Add(chosen.ResultString, chosen.ResultInteger);
  ShowLists();
}

void TUssdVoteForm::DeleteShare() {
  SnapshotLists();
  record_.Shares.Remove(ui_->ListWidgetShares->currentRow());
  ShowLists();
}

apps::inquiry::TBillingNumbers& TUssdVoteForm::BillingList(int which) {
  return which == 0 ? record_.BillOnly : record_.DoNotBill;
}

QLineEdit* TUssdVoteForm::BillingEntry(int which) const {
  return which == 0 ? ui_->EditBillOnly : ui_->EditDoNotBill;
}

QListWidget* TUssdVoteForm::BillingView(int which) const {
  return which == 0 ? ui_->ListWidgetBillOnly : ui_->ListWidgetDoNotBill;
}

void TUssdVoteForm::AddBillingNumber(int which) {
  using O = apps::inquiry::TBillingNumbers::TOutcome;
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

void TUssdVoteForm::EditBillingNumber(int which) {
  const QString number = BillingList(which).EditRow(BillingView(which)->currentRow());
  if (!number.isEmpty()) BillingEntry(which)->setText(number);
}

void TUssdVoteForm::CancelBillingNumber(int which) {
  BillingList(which).Cancel();
  BillingEntry(which)->setText(AreaCode());
}

void TUssdVoteForm::RemoveBillingNumber(int which) {
  if (!BillingList(which).Remove(BillingView(which)->currentRow())) return;
  BillingView(which)->clear();
  BillingView(which)->addItems(BillingList(which).Numbers());
}

void TUssdVoteForm::ClearBillingNumbers(int which) {
  BillingList(which).Clear();
  BillingView(which)->clear();
}

void TUssdVoteForm::EditScript(QPlainTextEdit* memo) {
  runtime::editor::IScriptEditor* editor = runtime::editor::ScriptEditor();
  if (!editor) return;
  editor->SetScriptText(memo->toPlainText());
  if (editor->ShowModalValidated()) memo->setPlainText(editor->ScriptText());
}

void TUssdVoteForm::ConnectColours() {
  const std::array<std::pair<QToolButton*, QLineEdit*>, 3> colours{
      {{ui_->PanelMenuColourBox, ui_->EditMenuColour},
       {ui_->PanelMenuBorderColourBox, ui_->EditMenuBorderColour},
       {ui_->PanelMenuTextColourBox, ui_->EditMenuTextColour}}};
  for (size_t k = 0; k < colours.size(); ++k) {
    auto [box, edit] = colours[k];
    connect(box, &QToolButton::clicked, this, [this, k, edit] {
      const QColor chosen = QColorDialog::getColor(QColor::fromRgba(quint32(record_.Colours[k])),
                                                   this, QString(), QColorDialog::ShowAlphaChannel);
      if (!chosen.isValid()) return;
      record_.Colours[k] = qint32(chosen.rgba());
      ShowColours();
      edit->setText(apps::ColourText(record_.Colours[k]));
    });
    // The text colour edit does not drive its box.
    if (k == 2) continue;
    connect(edit, &QLineEdit::textEdited, this, [this, k, edit](const QString& text) {
      if (!edit->hasFocus()) return;
      if (const std::optional<qint32> colour = apps::ReadColour(text)) {
        record_.Colours[k] = *colour;
        ShowColours();
      }
    });
  }
}

}  // namespace zr::votes
