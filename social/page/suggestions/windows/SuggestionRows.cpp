// The suggestion rows and cards with their actions.
#include "social/page/suggestions/windows/SuggestionRows.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/threads/SocialRecordsThread.h"
#include "core/windows/logic/DialogProvider.h"
#include "social/page/PageCodes.h"
#include "social/page/SocialPageRequests.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "social/page/windows/AccountSocialForm.h"
#include "ui_SuggestionRow.h"

namespace zr::social::page::suggestions {
namespace {

const QString kRequestText =
    QStringLiteral("Please, accept my relationship request.\r\nYours Sincerely.");

// A failed exchange brings the row back; a refusal shows its text and
// leaves the row hidden.
void JoinGroup(TAccountSocialForm& form, QWidget* row, qint64 group) {
  const core::TSessionIdentity id = core::Login().Identity.Get();
  TLoadArgs args;
  args.INGroupID = group;
  args.UserIDRoot = id.UserIDRoot;
  args.AccountID = id.AccountID;
  row->hide();
  QPointer<QWidget> guarded(row);
  core::StartRequestTask(
      &form, [args](core::TServerObject& server) { return RequestGroupMemberJoin(server, args); },
      [guarded](TAccountSocialForm&, const core::RequestResult& result) {
        if (!result) {
          if (guarded) guarded->show();
          return;
        }
        if ((*result).Text(0) == QStringLiteral("OK")) return;
        if (auto dialogs = core::windows::DialogProvider())
          dialogs->ShowMessage((*result).Text(1), QStringLiteral("Alert"), 24, 0, -1);
      });
}

// Opens the suggested account's page from its picture or name.
class TOpenOnClick final : public QObject {
 public:
  TOpenOnClick(QObject* parent, TFormLookup form, qint64 account)
      : QObject(parent), form_(std::move(form)), account_(account) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonRelease) return false;
    TAccountSocialForm* page = form_ ? form_() : nullptr;
    if (!page) return false;
    core::neighbours::TSocialPageTarget target;
    target.AccountID = account_;
    page->LoadSocialPage(target);
    return true;
  }

 private:
  TFormLookup form_;
  qint64 account_;
};

void OpensPage(Ui::SuggestionRow& ui, QFrame* row, const TFormLookup& form, qint64 account) {
  auto* open = new TOpenOnClick(row, form, account);
  ui.ImageLeft->installEventFilter(open);
  ui.LabelName->installEventFilter(open);
}

// The fan request's report hides the row; a failed one offers the button again.
void SubscribeToPage(QFrame* row, QPushButton* button, qint64 page) {
  const core::TSessionIdentity id = core::Login().Identity.Get();
  button->setText(QStringLiteral("..."));
  button->hide();
  core::TSocialRecords record(core::Login());
  record.SocialAction = kSubscribeAction;
  record.ItemAccountID = page;
  record.UserID = id.UserID;
  record.UserLogin = id.UserLogin;
  record.AlertID = kCodeRowSubscribed;
  record.ImageType = kSubscribeImageType;
  record.NBImages = 0;
  core::LoadSocialRecordsThreaded(core::Login(), std::move(record), row,
                                  [row, button](const core::TSocialRecords&, bool completed) {
                                    if (completed) return row->hide();
                                    button->setText(QStringLiteral("Subscribe"));
                                    button->show();
                                  });
}

QFrame* NewRow(QWidget* parent, Ui::SuggestionRow& ui) {
  auto* row = new QFrame(parent);
  ui.setupUi(row);
  return row;
}

}  // namespace

QFrame* NewPersonRow(QWidget* parent, const TPersonSuggestion& p, const TFormLookup& form) {
  Ui::SuggestionRow ui;
  QFrame* row = NewRow(parent, ui);
  OpensPage(ui, row, form, p.ContactAccountID);
  ui.LabelName->setText(p.Name);
  ui.LabelInfos->setText(p.InCommon);
  ui.LabelCounts->hide();
  ui.BAction->setText(QStringLiteral("Add"));
  QPointer<QFrame> guarded(row);
  QObject::connect(ui.BAction, &QPushButton::clicked, row, [guarded, p] {
    // The row's own account type is never filled, so only the viewer's counts.
    const core::TSessionIdentity id = core::Login().Identity.Get();
    if (id.AccountType != 0) return;
    const auto& relations = PageNeighbours().Relations;
    if (!relations) return;
    const int answer = relations->LoadRequest(0, id.UserID, p.ContactUserID, p.ContactAccountID,
                                              kRequestText, false);
    if (answer == 1 && guarded) guarded->hide();
  });
  return row;
}

QFrame* NewCircleRow(QWidget* parent, const TCircleSuggestion& c, TSuggestionKind kind,
                     const TFormLookup& form) {
  const bool groups = kind == TSuggestionKind::Groups;
  Ui::SuggestionRow ui;
  QFrame* row = NewRow(parent, ui);
  ui.LabelName->setText(c.Name);
  ui.LabelInfos->setText(c.Description);
  ui.LabelInfos->setVisible(groups);
  ui.LabelCounts->setText(c.MemberCount + u'\n' + c.ActionCount);
  ui.BAction->setText(groups ? QStringLiteral("Join") : QStringLiteral("Subscribe"));
  if (!groups) {
    OpensPage(ui, row, form, c.ID);
    QObject::connect(
        ui.BAction, &QPushButton::clicked, row,
        [row, button = ui.BAction, page = c.ID] { SubscribeToPage(row, button, page); });
    return row;
  }
  QPointer<QFrame> guarded(row);
  QObject::connect(ui.BAction, &QPushButton::clicked, row, [form, guarded, group = c.ID] {
    TAccountSocialForm* page = form ? form() : nullptr;
    if (page && guarded) JoinGroup(*page, guarded, group);
  });
  return row;
}

}  // namespace zr::social::page::suggestions
