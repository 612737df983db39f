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
#include "social/page/suggestions/windows/SuggestionRows.h"
#include "social/page/windows/AccountSocialForm.h"

namespace zr::social::page::suggestions {
namespace {

using core::home::Swallowed;

TSuggestionViewer Viewer() {
  const core::TSessionIdentity id = core::Login().Identity.Get();
  return {.UserIDRoot = id.UserIDRoot, .AccountID = id.AccountID};
}

QVBoxLayout* RowsLayout(QScrollArea* box) {
  return box && box->widget() ? qobject_cast<QVBoxLayout*>(box->widget()->layout()) : nullptr;
}

}  // namespace

TSuggestionPanels::TSuggestionPanels(TFormLookup form)
    : form_(std::move(form)),
      lists_{TList{TSuggestionKind::People, "VertScrollBoxRS", {}, {}, {}},
             TList{TSuggestionKind::Groups, "VertScrollBoxGS", {}, {}, {}},
             TList{TSuggestionKind::Pages, "VertScrollBoxPS", {}, {}, {}}} {}

void TSuggestionPanels::LoadContactsSuggestions() {
  Load(lists_[0]);
}
void TSuggestionPanels::LoadGroupsSugestions() {
  Load(lists_[1]);
}
void TSuggestionPanels::LoadPagesSugestions() {
  Load(lists_[2]);
}

// A new sign-in starts every list again from a first load.
void TSuggestionPanels::ForgetEndedSession() {
  const int session = core::Login().ZRSessionActive;
  if (session == session_) return;
  session_ = session;
  for (TList& list : lists_) {
    for (TRow& row : list.Rows)
      if (row.Widget) row.Widget->deleteLater();
    list.Rows.clear();
    if (list.Strip) list.Strip->deleteLater();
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
    if (i == 0 && list.Rows.empty()) ShowStrip(box, list, read.Count, read.Rows);
    const TPersonSuggestion& p = read.Rows[std::size_t(i)];
    AddRow(box, list, NewPersonRow(box->widget(), p, form_), p.ContactID);
  }
}

void TSuggestionPanels::AddCircles(QScrollArea* box, TList& list, const core::Reply& reply) {
  const auto read = ReadCircleSuggestions(reply, list.Kind);
  const int rows = PanelRows(list.Kind, int(read.Rows.size()), list.Rows.empty());
  for (int i = 0; i < rows; ++i) {
    if (i == 0 && list.Rows.empty()) ShowStrip(box, list, read.Count, read.Rows);
    const TCircleSuggestion& c = read.Rows[std::size_t(i)];
    AddRow(box, list, NewCircleRow(box->widget(), c, list.Kind, form_), c.ID);
  }
}

// The session's first rows of a kind also feed its strip in full.
void TSuggestionPanels::ShowStrip(QScrollArea* box, TList& list, int count,
                                  TSuggestionStrip::TCards cards) {
  auto* feed = box->window()->findChild<QFrame*>(QStringLiteral("PanelActivity"));
  auto* layout = feed ? qobject_cast<QVBoxLayout*>(feed->layout()) : nullptr;
  if (!layout) return;
  if (list.Strip) list.Strip->deleteLater();
  list.Strip = new TSuggestionStrip(feed, list.Kind, count, std::move(cards), form_);
  layout->insertWidget(std::min(1, layout->count()), list.Strip);
}

void TSuggestionPanels::AddRow(QScrollArea* box, TList& list, QFrame* row, qint64 id) {
  QVBoxLayout* layout = RowsLayout(box);
  row->setObjectName(QStringLiteral("SuggestionRow%1").arg(list.Rows.size()));
  // Rows go above the closing stretch so the list stays at the top.
  if (layout->count() == 0) layout->addStretch(1);
  layout->insertWidget(layout->count() - 1, row);
  list.Rows.push_back({row, id});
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
