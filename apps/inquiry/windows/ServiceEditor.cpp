// The service editors' shell: opening, load, save and activation.
#include "apps/inquiry/windows/ServiceEditor.h"

#include <Qsci/qsciscintilla.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "apps/activation/windows/ServiceActivation.h"
#include "apps/billing/windows/BillingWindows.h"
#include "apps/codes/windows/UssdListCodes.h"
#include "apps/common/AccessPointSave.h"
#include "apps/inquiry/windows/TagRow.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/logic/DialogProvider.h"
#include "platform/clock/Clock.h"

namespace zr::apps::inquiry {
namespace {

// Fills only the openers left empty, so a caller can replace one window and keep the others.
// Calling an empty std::function throws, and the buttons call these without a check.
TServiceEditorOpeners WithDefaults(TServiceEditorOpeners openers) {
  if (!openers.BillingList) openers.BillingList = &apps::OpenBillingList;
  if (!openers.CodesList) openers.CodesList = &apps::ShowUssdListCodes;
  if (!openers.Activate)
    openers.Activate = [](qint64 AccountID, qint64 ID, int type) {
      ActivateService(AccountID, ID, type);
    };
  return openers;
}

}  // namespace

// A control that isn't found, or is of another kind, fails each cast and gives an empty text, so a
// misspelt name looks the same as an empty edit.
QString ControlText(const QWidget* root, const QString& name) {
  QWidget* widget = root->findChild<QWidget*>(name);
  if (auto* line = qobject_cast<QLineEdit*>(widget)) return line->text();
  if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) return memo->toPlainText();
  if (auto* code = qobject_cast<QsciScintilla*>(widget)) return code->text();
  return {};
}

void SetControlText(QWidget* root, const QString& name, const QString& text) {
  QWidget* widget = root->findChild<QWidget*>(name);
  if (auto* line = qobject_cast<QLineEdit*>(widget)) line->setText(text);
  if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) memo->setPlainText(text);
  if (auto* code = qobject_cast<QsciScintilla*>(widget)) code->setText(text);
}

// The record is held by reference and must outlive the window's use of it, while the traits are
// copied. The clock is clock::Now until SetClock replaces it.
TServiceEditor::TServiceEditor(const TServiceEditorTraits& traits, TServiceRecord& record,
                               TServiceEditorOpeners openers, QWidget* parent)
    : QDialog(parent),
      openers_(WithDefaults(std::move(openers))),
      clock_(&clock::Now),
      traits_(traits),
      shared_(record) {}

TServiceEditor::~TServiceEditor() = default;

qint64 TServiceEditor::SessionAccount() {
  return core::Login().Identity.Get().AccountID;
}

void TServiceEditor::Message(const QString& text, const QString& title) {
  core::windows::DialogProvider()->ShowMessage(text, title, 0, 0, -1);
}

QString TServiceEditor::AreaCode() const {
  return core::Login().Locations.Get().ZRClientResidentLocationInfos.AREACODE;
}

void TServiceEditor::BindShell(QWidget* busyIndicator) {
  busy_ = core::windows::TBusyState(busyIndicator);
  core::windows::PrepareDialogWindow(this);
}

// Controls are looked up by name once, here, so the form must have created and named them before
// this runs.
void TServiceEditor::ConnectShared() {
  ConnectShell();
  ConnectLists();
  ConnectColours();
}

void TServiceEditor::ConnectShell() {
  connect(Control<QAbstractButton>(traits_.CloseButton), &QAbstractButton::clicked, this,
          &QDialog::reject);
  // The switch acts as a close button: turning it off rejects the dialog. showEvent turns it on
  // again, which this slot ignores.
  connect(Control<QCheckBox>("SwitchClose"), &QCheckBox::toggled, this, [this](bool on) {
    if (!on) reject();
  });
  connect(Control<QPushButton>("BSave"), &QPushButton::clicked, this, &TServiceEditor::ActionSave);
  connect(Control<QPushButton>("BReload"), &QPushButton::clicked, this,
          &TServiceEditor::ActionLoad);
  connect(Control<QPushButton>("BActivate"), &QPushButton::clicked, this,
          &TServiceEditor::Activate);
  connect(Control<QPushButton>("BBillingList"), &QPushButton::clicked, this,
          &TServiceEditor::OpenBillingList);
}

bool TServiceEditor::Open(qint64 ID, qint64 AppID) {
  Prepare(ID, AppID);
  exec();
  return validated_;
}

void TServiceEditor::ResetShared(qint64 AppID) {
  shared_.Shares.Clear();
  shared_.Codes.Clear();
  shared_.Phones.Clear();
  core::TLogin& session = core::Login();
  appIDs_ = session.ReferenceLists.Get(core::TRefList::APFoldersIDs);
  auto* application = Control<QComboBox>("ComboBoxApplication");
  application->clear();
  application->addItems(session.ReferenceLists.Get(core::TRefList::APFoldersNames));
  // The names shown and the identifiers in appIDs_ are matched by position. An identifier that
  // isn't listed gives -1 from indexOf, which leaves no application chosen, as an AppID of 0 does.
  application->setCurrentIndex(AppID != 0 ? int(appIDs_.indexOf(QString::number(AppID))) : -1);
  auto* currency = Control<QComboBox>("ComboBoxCurrency");
  if (session.LoadCurrencies() || currency->count() == 0) {
    currency->clear();
    currency->addItems(session.ReferenceLists.Get(core::TRefList::CurrenciesAll));
  }
  // Read back from the box rather than from the session's list, because the box is not refilled on
  // every opening and the chosen index must fit what it holds now.
  QStringList currencies;
  for (int i = 0; i < currency->count(); ++i) currencies << currency->itemText(i);
  currency->setCurrentIndex(
      ChooseCurrency(currencies, session.Identity.Get().DefaultCurrency).value_or(-1));
}

// The order matters. Raising the generation makes the reply of an earlier opening stale, and
// EndAll releases the busy state that opening may still hold; without it TryBegin would refuse the
// new load. ActionLoad comes last because it copies id_ and generation_ as they stand.
void TServiceEditor::Prepare(qint64 ID, qint64 AppID) {
  id_ = ID;
  ++generation_;
  // A new entry can be saved at once. A stored one waits until Loaded accepts its reply, so
  // defaults can't overwrite it.
  Control<QPushButton>("BSave")->setEnabled(ID <= 0);
  ResetForOpening(AppID);
  ShowLists();
  busy_.EndAll();
  ActionLoad();
}

void TServiceEditor::showEvent(QShowEvent* event) {
  Control<QCheckBox>("SwitchClose")->setChecked(true);
  const QString area = AreaCode();
  for (const char* entry : {"EditContact", "EditBillOnly", "EditDoNotBill"})
    Control<QLineEdit>(entry)->setText(area);
  QDialog::showEvent(event);
}

// The identifier, account and type are copied into the request, so a later Prepare can't change
// what this load asks for. The generation is compared when the reply arrives: if it was 3 at the
// start and is 4 by then, the reply is dropped.
void TServiceEditor::ActionLoad() {
  if (!busy_.TryBegin()) return;
  const quint64 generation = generation_;
  core::StartRequestTask(
      this,
      [id = id_, account = SessionAccount(), type = traits_.Service](core::TServerObject& server) {
        return LoadAccessPoint(server, id, account, type);
      },
      [generation](TServiceEditor& window, const core::RequestResult& result) {
        if (generation == window.generation_) window.Loaded(result);
      },
      [](TServiceEditor& window) { window.busy_.EndAll(); });
}

void TServiceEditor::Loaded(const core::RequestResult& result) {
  // The window stays as the opening left it; for a stored entry the user
  // learns why, a new one has no record to bring.
  if (const std::optional<QString> refusal = LoadRefusal(result)) {
    if (id_ > 0) Message(*refusal, QStringLiteral("Alert"));
    return;
  }
  // Edits such as the check marks of the codes live only in the widgets until a snapshot, so the
  // record is brought level with the controls before Fill runs.
  Snapshot();
  Fill(*result);
  Control<QPushButton>("BSave")->setEnabled(true);
}

void TServiceEditor::ActionSave() {
  // The button's state is checked here as well because this method is public: a call that doesn't
  // come from the button must still not save a stored entry before its load.
  if (busy_.Busy() || !Control<QPushButton>("BSave")->isEnabled()) return;
  Snapshot();
  std::optional<TAccessPointSave> save = PrepareSave();
  if (!save) return;
  // Begun only after PrepareSave has returned a save, so a refused form leaves the window free for
  // another try.
  busy_.Begin();
  core::StartRequestTask(
      this,
      [save = std::move(*save)](core::TServerObject& server) {
        return SaveAccessPoint(server, save);
      },
      [](TServiceEditor& window, const TOperationReply& reply) { window.Saved(reply); },
      [](TServiceEditor& window) { window.busy_.EndAll(); });
}

// Without an answer nothing is shown here and the window stays. A refusal shows the server's
// message and also keeps the window, with the user's edits. Success sets validated_ before accept
// ends the modal loop, since Open reads it right after exec returns.
void TServiceEditor::Saved(const TOperationReply& reply) {
  if (!reply.Answered) return;
  Message(reply.Message, QStringLiteral("Server response"));
  if (!reply.Ok) return;
  validated_ = true;
  accept();
}

void TServiceEditor::Activate() {
  // Activation needs a stored identifier, and 0 means the entry has none yet.
  if (id_ == 0) {
    Message(QStringLiteral("Save settings first."), QStringLiteral("Alert"));
    return;
  }
  openers_.Activate(SessionAccount(), id_, int(traits_.Service));
}

void TServiceEditor::OpenBillingList() {
  openers_.BillingList(id_, int(traits_.Service));
}

}  // namespace zr::apps::inquiry
