// The suggestion rows and cards with their actions.
#include "social/page/suggestions/windows/SuggestionRows.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/logic/DialogProvider.h"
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

QFrame* NewRow(QWidget* parent, Ui::SuggestionRow& ui) {
  auto* row = new QFrame(parent);
  ui.setupUi(row);
  return row;
}

}  // namespace

QFrame* NewPersonRow(QWidget* parent, const TPersonSuggestion& p) {
  Ui::SuggestionRow ui;
  QFrame* row = NewRow(parent, ui);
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
  if (!groups) return row;
  QPointer<QFrame> guarded(row);
  QObject::connect(ui.BAction, &QPushButton::clicked, row, [form, guarded, group = c.ID] {
    TAccountSocialForm* page = form ? form() : nullptr;
    if (page && guarded) JoinGroup(*page, guarded, group);
  });
  return row;
}

}  // namespace zr::social::page::suggestions
