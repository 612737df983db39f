// The suggestion tabs' loads, rows and row actions.
#include "social/page/suggestions/windows/SuggestionPanels.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/home/windows/Swallowed.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/logic/DialogProvider.h"
#include "social/page/SocialPageRequests.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "social/page/windows/AccountSocialForm.h"
#include "ui_SuggestionRow.h"

namespace zr::social::page::suggestions {
namespace {

using core::home::Swallowed;

const QString kRequestText =
    QStringLiteral("Please, accept my relationship request.\r\nYours Sincerely.");

TSuggestionViewer Viewer() {
  const core::TSessionIdentity id = core::Login().Identity.Get();
  return {.UserIDRoot = id.UserIDRoot, .AccountID = id.AccountID};
}

QVBoxLayout* RowsLayout(QScrollArea* box) {
  return box && box->widget() ? qobject_cast<QVBoxLayout*>(box->widget()->layout()) : nullptr;
}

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

}  // namespace

TSuggestionPanels::TSuggestionPanels(TFormLookup form)
    : form_(std::move(form)),
      lists_{TList{TSuggestionKind::People, "VertScrollBoxRS", {}, {}},
             TList{TSuggestionKind::Groups, "VertScrollBoxGS", {}, {}},
             TList{TSuggestionKind::Pages, "VertScrollBoxPS", {}, {}}} {}

void TSuggestionPanels::LoadContactsSuggestions() { Load(lists_[0]); }
void TSuggestionPanels::LoadGroupsSugestions() { Load(lists_[1]); }
void TSuggestionPanels::LoadPagesSugestions() { Load(lists_[2]); }

// A new sign-in starts every list again from a first load.
void TSuggestionPanels::ForgetEndedSession() {
  const int session = core::Login().ZRSessionActive;
  if (session == session_) return;
  session_ = session;
  for (TList& list : lists_) {
    for (TRow& row : list.Rows)
      if (row.Widget) row.Widget->deleteLater();
    list.Rows.clear();
    list.LoadingOn = nullptr;
  }
}

void TSuggestionPanels::Load(TList& list) {
  Swallowed([&] {
    TAccountSocialForm* form = form_ ? form_() : nullptr;
    if (!form) return;
    ForgetEndedSession();
    if (list.LoadingOn) return;
    auto* box = form->findChild<QScrollArea*>(QString::fromLatin1(list.Box));
    if (!box) return;
    EnsureMore(box, list);
    std::vector<qint64> shown;
    for (const TRow& row : list.Rows)
      if (row.Widget && !row.Widget->isHidden()) shown.push_back(row.ID);
    const QString exclusion = ExclusionList(shown);
    list.LoadingOn = form;
    const TSuggestionKind kind = list.Kind;
    const TSuggestionViewer viewer = Viewer();
    core::StartRequestTask(
        form,
        [kind, viewer, exclusion](core::TServerObject& server) {
          return RequestSuggestions(server, kind, viewer, exclusion);
        },
        [this, &list, session = session_](TAccountSocialForm& done,
                                          const core::RequestResult& result) {
          Loaded(done, list, session, result);
        });
  });
}

void TSuggestionPanels::Loaded(TAccountSocialForm& form, TList& list, int session,
                               const core::RequestResult& result) {
  Swallowed([&] {
    if (session != session_ || list.LoadingOn != &form) return;
    list.LoadingOn = nullptr;
    if (!result) return;
    auto* box = form.findChild<QScrollArea*>(QString::fromLatin1(list.Box));
    if (!box || !RowsLayout(box)) return;
    if (list.Kind == TSuggestionKind::People)
      AddPeople(box, list, *result);
    else
      AddCircles(box, list, *result);
  });
}

void TSuggestionPanels::AddPeople(QScrollArea* box, TList& list, const core::Reply& reply) {
  const auto read = ReadPeopleSuggestions(reply);
  const int rows = PanelRows(list.Kind, int(read.Rows.size()), list.Rows.empty());
  for (int i = 0; i < rows; ++i) {
    const TPersonSuggestion& p = read.Rows[std::size_t(i)];
    QWidget* row = NewRow(box, list, p.ContactID);
    auto* name = row->findChild<QLabel*>(QStringLiteral("LabelName"));
    name->setText(p.Name);
    row->findChild<QLabel*>(QStringLiteral("LabelInfos"))->setText(p.InCommon);
    row->findChild<QLabel*>(QStringLiteral("LabelCounts"))->hide();
    auto* add = row->findChild<QPushButton*>(QStringLiteral("BAction"));
    add->setText(QStringLiteral("Add"));
    QPointer<QWidget> guarded(row);
    QObject::connect(add, &QPushButton::clicked, row, [guarded, p] {
      // The row's own account type is never filled, so only the viewer's counts.
      if (core::Login().Identity.Get().AccountType != 0) return;
      const auto& relations = PageNeighbours().Relations;
      if (!relations) return;
      const int answer =
          relations->LoadRequest(0, core::Login().Identity.Get().UserID, p.ContactUserID,
                                 p.ContactAccountID, kRequestText, false);
      if (answer == 1 && guarded) guarded->hide();
    });
  }
}

void TSuggestionPanels::AddCircles(QScrollArea* box, TList& list, const core::Reply& reply) {
  const auto read = ReadCircleSuggestions(reply, list.Kind);
  const int rows = PanelRows(list.Kind, int(read.Rows.size()), list.Rows.empty());
  const bool groups = list.Kind == TSuggestionKind::Groups;
  for (int i = 0; i < rows; ++i) {
    const TCircleSuggestion& s = read.Rows[std::size_t(i)];
    QWidget* row = NewRow(box, list, s.ID);
    row->findChild<QLabel*>(QStringLiteral("LabelName"))->setText(s.Name);
    auto* infos = row->findChild<QLabel*>(QStringLiteral("LabelInfos"));
    infos->setText(s.Description);
    infos->setVisible(groups);
    row->findChild<QLabel*>(QStringLiteral("LabelCounts"))
        ->setText(s.MemberCount + u'\n' + s.ActionCount);
    auto* action = row->findChild<QPushButton*>(QStringLiteral("BAction"));
    action->setText(groups ? QStringLiteral("Join") : QStringLiteral("Subscribe"));
    if (!groups) continue;
    QPointer<QWidget> guarded(row);
    QObject::connect(action, &QPushButton::clicked, row, [this, guarded, group = s.ID] {
      TAccountSocialForm* form = form_ ? form_() : nullptr;
      if (form && guarded) JoinGroup(*form, guarded, group);
    });
  }
}

QWidget* TSuggestionPanels::NewRow(QScrollArea* box, TList& list, qint64 id) {
  QVBoxLayout* layout = RowsLayout(box);
  auto* row = new QFrame(box->widget());
  Ui::SuggestionRow ui;
  ui.setupUi(row);
  row->setObjectName(QStringLiteral("SuggestionRow%1").arg(list.Rows.size()));
  // Rows go above the closing stretch so the list stays at the top.
  if (layout->count() == 0) layout->addStretch(1);
  layout->insertWidget(layout->count() - 1, row);
  list.Rows.push_back({row, id});
  return row;
}

void TSuggestionPanels::EnsureMore(QScrollArea* box, TList& list) {
  QWidget* tab = box->parentWidget();
  if (!tab || !tab->layout() || tab->findChild<QPushButton*>(QStringLiteral("BMore"))) return;
  auto* more = new QPushButton(QStringLiteral("More"), tab);
  more->setObjectName(QStringLiteral("BMore"));
  tab->layout()->addWidget(more);
  QObject::connect(more, &QPushButton::clicked, more, [this, &list] { Load(list); });
}

}  // namespace zr::social::page::suggestions
