// The alerts window. Save stays off until this show's load answered whole,
// so defaults never overwrite the stored scripts.
#include "apps/alerts/windows/SMSSettings.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "apps/common/OperationReply.h"
#include "apps/common/windows/Expander.h"
#include "apps/common/windows/SharedWindow.h"
#include "apps/record/AccessPointRequests.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/logic/DialogProvider.h"
#include "script/runtime/editor/ScriptEditor.h"
#include "ui_SMSSettings.h"

namespace zr::apps::alerts {
namespace {

const QString kBackquoteQuestion =
    QStringLiteral("Backquotes (`) are removed when these settings are saved. Save anyway?");
const QString kSocialGroup = QStringLiteral("On new social action (Fan, Comment, Share, Sponsor)");
const QString kGamesGroup = QStringLiteral("Games Tikets and Votes");
// Must equal the caption of a hook in SmsHooks that gets its own group, since BuildGroups looks
// the group up by this text and uses the result unchecked.
const QString kHiddenGroup = QStringLiteral("On After Product Gateway Selected");
// The one script that can be typed straight into its memo; the others are read-only there and
// change through the script editor.
const QString kTypedHook = QStringLiteral("MemoOnAvailableBillCompleted");
// The groups that only a business account uses.
const QStringList kBusinessGroups{QStringLiteral("On new sale"), QStringLiteral("On new paid bill"),
                                  QStringLiteral("On new available bill")};

// The alert switches each of the first three groups holds, customer first.
struct TAlertGroup {
  QString Caption, Customer, Self;
};
// Each caption is also the key of a hook: BuildGroups dereferences what HookWithCaption finds, so
// a caption that differs from the hook table by one character would give a null pointer.
const TAlertGroup kAlertGroups[] = {
    {"On new paid bill", "SwitchPaidBillCustomerSMS", "SwitchPaidBillSelfCustomerSMS"},
    {"On new available bill", "SwitchNewBillCustomerSMS", "SwitchNewBillSelfCustomerSMS"},
    {"On new sale", "SwitchSaleCustomerSMS", "SwitchSaleSelfSMS"},
};

// A control that is not in the general table is shown under its own name.
QString GeneralCaption(const QString& control) {
  for (const TSmsGeneral& general : SmsGenerals())
    if (general.Field.Control == control) return general.Caption;
  return control;
}

// Compares the whole caption, case included, and returns null when no hook has it. The pointer
// leads into the static hook table, so it stays valid and must not be deleted.
const TSmsHook* HookWithCaption(const QString& caption) {
  for (const TSmsHook& hook : SmsHooks())
    if (hook.Caption == caption) return &hook;
  return nullptr;
}

// The seven hooks without a group of their own.
bool InGamesGroup(const TSmsHook& hook) {
  // BuildGroups asks this twice, once to gather these hooks in the shared group and once to keep
  // them from getting groups of their own.
  static const QStringList games{"MemoOnTicketWin",      "MemoOnTicketLoose",
                                 "MemoOnNewTicket",      "MemoOnTicketAddCompetition",
                                 "MemoOnEnterBetAmount", "MemoOnCompetitionStatus",
                                 "MemoOnUserVote"};
  return games.contains(hook.Memo);
}

}  // namespace

TSMSSettings::TSMSSettings(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TSMSSettings>()) {
  ui_->setupUi(this);
  // Has to follow setupUi, which creates the ImageLoading widget.
  busy_ = core::windows::TBusyState(ui_->ImageLoading);
  core::windows::PrepareDialogWindow(this);
  resize(400, 750);
  BuildGroups();
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::reject);
  // Turning the switch off closes the window as a cancel; showEvent turns it on again for the next
  // show, which does not trigger this branch.
  connect(ui_->SwitchClose, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) reject();
  });
  connect(ui_->BOpen, &QPushButton::clicked, this, &TSMSSettings::ActionSave);
  ui_->BOpen->setEnabled(false);
}

// Defined here because the header only forward-declares the Ui class, and unique_ptr needs the
// complete type to delete it.
TSMSSettings::~TSMSSettings() = default;

// The caption is the lookup key in groups_, so it must be unique: a second group with the same
// caption would replace the first in the map while both stay on screen. ScrollBody is the parent
// and deletes the group.
TExpander* TSMSSettings::AddGroup(const QString& caption) {
  auto* group = new TExpander(caption, ui_->ScrollBody);
  groups_.insert(caption, group);
  ui_->LayoutGroups->addWidget(group);
  return group;
}

// The name has to match the field's Control text, because Loaded and Snapshot find the box through
// it.
void TSMSSettings::AddSwitch(TExpander* group, const QString& name, const QString& caption) {
  auto* box = new QCheckBox(caption, group->BodyWidget());
  box->setObjectName(name);
  switches_.insert(name, box);
  group->Body()->addWidget(box);
}

// Registers the switch and the memo under the names used in SmsFields, which is what connects them
// to load and save. The extra caption label is for hooks that share one group; elsewhere the
// group's own caption is enough.
void TSMSSettings::AddHook(TExpander* group, const TSmsHook& hook, bool captioned) {
  QWidget* body = group->BodyWidget();
  if (captioned) group->Body()->addWidget(new QLabel(hook.Caption, body));
  auto* row = new QHBoxLayout();
  auto* enable = new QCheckBox(QStringLiteral("Enabled"), body);
  enable->setObjectName(hook.Switch);
  switches_.insert(hook.Switch, enable);
  auto* picture = new QToolButton(body);
  picture->setObjectName(hook.Picture);
  picture->setText(QStringLiteral("..."));
  picture->setToolTip(QStringLiteral("Edit script"));
  // The memo is looked up by name at click time, so the connection can be made before the memo
  // exists.
  connect(picture, &QToolButton::clicked, this, [this, memo = hook.Memo] { EditHook(memo); });
  row->addWidget(enable);
  row->addStretch();
  row->addWidget(picture);
  group->Body()->addLayout(row);
  auto* memo = new QPlainTextEdit(body);
  memo->setObjectName(hook.Memo);
  // Read-only stops typing alone; Loaded and EditHook can still replace the text.
  memo->setReadOnly(hook.Memo != kTypedHook);
  memo->setMinimumHeight(90);
  memos_.insert(hook.Memo, memo);
  group->Body()->addWidget(memo);
}

void TSMSSettings::AddCostPanel() {
  auto* panel = new QWidget(ui_->ScrollBody);
  panel->setObjectName(QStringLiteral("PanelSMSCost"));
  auto* form = new QFormLayout(panel);
  const auto edit = [this, panel](const QString& name, const QString& text) {
    auto* line = new QLineEdit(text, panel);
    line->setObjectName(name);
    edits_.insert(name, line);
    return line;
  };
  QLineEdit* cost = edit(QStringLiteral("EditSMSCost"), QStringLiteral("25"));
  // Disabled for the user, yet its text is still part of the snapshot and is sent with every save.
  cost->setEnabled(false);
  auto* costRow = new QHBoxLayout();
  costRow->addWidget(cost);
  costRow->addWidget(edit(QStringLiteral("TextCostCurrency"), QStringLiteral("XAF")));
  edits_.value(QStringLiteral("TextCostCurrency"))->setReadOnly(true);
  form->addRow(QStringLiteral("SMS Cost"), costRow);
  QLineEdit* header = edit(QStringLiteral("EditSMSHeader"), QString());
  // A placeholder is not part of text(), so an untouched empty header is saved as empty.
  header->setPlaceholderText(QStringLiteral("Default: Zandorel"));
  form->addRow(QStringLiteral("SMS Header"), header);
  form->addRow(QString(), new QLabel(QStringLiteral("Not free if changed"), panel));
  ui_->LayoutGroups->addWidget(panel);
}

// The order of the steps is the order on screen and also decides which hooks are left for the last
// loop. Of 24 hooks, 3 go into the alert groups and 7 into the games group, so 14 get a group of
// their own.
void TSMSSettings::BuildGroups() {
  for (const TAlertGroup& alert : kAlertGroups) {
    TExpander* group = AddGroup(alert.Caption);
    AddSwitch(group, alert.Customer, GeneralCaption(alert.Customer));
    AddSwitch(group, alert.Self, GeneralCaption(alert.Self));
    AddHook(group, *HookWithCaption(alert.Caption), false);
  }
  TExpander* social = AddGroup(kSocialGroup);
  AddSwitch(social, QStringLiteral("Switch2"), QStringLiteral("Alert me"));
  // Switch2 is in neither settings table, so it is never loaded or saved and keeps this fixed
  // state.
  switches_.value(QStringLiteral("Switch2"))->setChecked(true);
  switches_.value(QStringLiteral("Switch2"))->setEnabled(false);
  AddSwitch(AddGroup(QStringLiteral("Business Name")), QStringLiteral("SwitchDisabledBusinessName"),
            GeneralCaption(QStringLiteral("SwitchDisabledBusinessName")));
  TExpander* games = AddGroup(kGamesGroup);
  for (const TSmsHook& hook : SmsHooks())
    if (InGamesGroup(hook)) AddHook(games, hook, true);
  AddCostPanel();
  for (const TSmsHook& hook : SmsHooks()) {
    // A memo already registered marks a hook placed by the alert groups above; without this test
    // those three would appear twice and the second memo would take over the map entry.
    if (InGamesGroup(hook) || memos_.contains(hook.Memo)) continue;
    AddHook(AddGroup(hook.Caption), hook, false);
  }
  // Hidden but still built, so its script and switch are loaded and sent back unchanged instead of
  // being blanked by a save.
  groups_.value(kHiddenGroup)->setVisible(false);
  ui_->LayoutGroups->addStretch();
}

void TSMSSettings::showEvent(QShowEvent* event) {
  ui_->SwitchClose->setChecked(true);
  const bool business = core::Login().Identity.Get().AccountType != 0;
  // Disabling a group only blocks input; its values are still included in the snapshot.
  for (const QString& caption : kBusinessGroups) groups_.value(caption)->setEnabled(business);
  groups_.value(kSocialGroup)->setEnabled(true);
  // Raised before the load starts, because ActionLoadSettings copies the number to recognise its
  // own answer.
  ++generation_;
  // The window is reused, so it may still show the texts of an earlier show and a Save left
  // enabled could send them.
  ui_->BOpen->setEnabled(false);
  ActionLoadSettings();
  QDialog::showEvent(event);
}

void TSMSSettings::ActionLoadSettings() {
  if (!busy_.TryBegin()) return;
  const quint64 generation = generation_;
  // The account is read now and carried into the request. A failed load or one from an earlier
  // show changes nothing and leaves Save off, while the last callback releases the busy state.
  core::StartRequestTask(
      this,
      [account = core::Login().Identity.Get().AccountID](core::TServerObject& server) {
        return LoadSmsSettings(server, account);
      },
      [generation](TSMSSettings& window, const std::optional<TSmsValues>& values) {
        if (values && generation == window.generation_) window.Loaded(*values);
      },
      [](TSMSSettings& window) { window.busy_.EndAll(); });
}

// A text belongs to either a memo or a line edit; the lookup gives null in the other map and is
// skipped. Save is enabled last, once every value is in its control.
void TSMSSettings::Loaded(const TSmsValues& values) {
  for (auto it = values.Texts.begin(); it != values.Texts.end(); ++it) {
    if (QPlainTextEdit* memo = memos_.value(it.key())) memo->setPlainText(it.value());
    if (QLineEdit* edit = edits_.value(it.key())) edit->setText(it.value());
  }
  for (auto it = values.Switches.begin(); it != values.Switches.end(); ++it)
    if (QCheckBox* box = switches_.value(it.key())) box->setChecked(it.value());
  ui_->BOpen->setEnabled(true);
}

// The reverse of Loaded, but without null checks: every entry of SmsFields must have its widget,
// so a new table row also needs a control built in BuildGroups.
TSmsValues TSMSSettings::Snapshot() const {
  TSmsValues values;
  for (const TSmsField& field : SmsFields()) {
    if (field.Kind == TSmsKind::Switch)
      values.Switches.insert(field.Control, switches_.value(field.Control)->isChecked());
    else if (field.Kind == TSmsKind::Script)
      values.Texts.insert(field.Control, memos_.value(field.Control)->toPlainText());
    else
      values.Texts.insert(field.Control, edits_.value(field.Control)->text());
  }
  return values;
}

void TSMSSettings::ActionSave() {
  // The button state is tested as well because this method is public and can be called without a
  // click.
  if (busy_.Busy() || !ui_->BOpen->isEnabled()) return;
  // Taken before the question, so the values checked for backquotes are exactly the ones sent.
  const TSmsValues values = Snapshot();
  if (HoldsBackquote(values) && !core::windows::DialogProvider()->SelectAction(
                                    kBackquoteQuestion, QStringLiteral("Confirmation"), 0))
    return;
  busy_.Begin();
  core::StartRequestTask(
      this,
      [account = core::Login().Identity.Get().AccountID, values](core::TServerObject& server) {
        return SaveSmsSettings(server, account, values);
      },
      [](TSMSSettings& window, const TOperationReply& reply) { window.Saved(reply); },
      [](TSMSSettings& window) { window.busy_.EndAll(); });
}

// On refusal the window stays open with the edits intact and Save still enabled, so the user can
// try again.
void TSMSSettings::Saved(const TOperationReply& reply) {
  if (reply.Ok) accept();
}

void TSMSSettings::EditHook(const QString& memoName) {
  QPlainTextEdit* memo = memos_.value(memoName);
  if (!memo) return;
  // The editor works on a copy. It reaches the memo only when EditScript returns true, and the
  // server only with the next Save.
  QString text = memo->toPlainText();
  if (runtime::editor::EditScript(text)) memo->setPlainText(text);
}

void ShowSMSSettings() {
  // Every call runs showEvent again and so starts from freshly requested settings.
  SharedWindow<TSMSSettings>().exec();
}

}  // namespace zr::apps::alerts
