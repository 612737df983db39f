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

// Loads the three suggestion tabs, turns replies into rows and routes the page's result codes to
// the panels that answer them. A load runs from Load through a request task to Loaded, which parks
// the reply in the list and sends the list's code; the handler set by RegisterCodes then stops the
// indicator and calls Display. LoadingOn holds each list to one load at a time, and session_ tells
// replies of an ended sign-in apart. Attach has to run before a load, as it registers those
// handlers; Load sees to this through Attached.
TSuggestionViewer Viewer() {
  const core::TSessionIdentity id = core::Login().Identity.Get();
  return {.UserIDRoot = id.UserIDRoot, .AccountID = id.AccountID};
}

// Gives null when the box, its content widget or a vertical layout is missing. Display tests this
// once, and AddRow relies on that test.
QVBoxLayout* RowsLayout(QScrollArea* box) {
  return box && box->widget() ? qobject_cast<QVBoxLayout*>(box->widget()->layout()) : nullptr;
}

}  // namespace

// The order people, groups, pages must stay: the public load methods pick their list by index 0, 1
// or 2. It is not the order of the enum values, where Pages is 1 and People is 3.
TSuggestionPanels::TSuggestionPanels(TFormLookup form, links::TLinksHooks linkHooks)
    : form_(std::move(form)),
      linkHooks_(std::move(linkHooks)),
      lists_{TList{TSuggestionKind::People,
                   "VertScrollBoxRS",
                   kCodeRelationSuggestions,
                   {},
                   {},
                   {},
                   {},
                   {}},
             TList{TSuggestionKind::Groups,
                   "VertScrollBoxGS",
                   kCodeGroupSuggestions,
                   {},
                   {},
                   {},
                   {},
                   {}},
             TList{TSuggestionKind::Pages,
                   "VertScrollBoxPS",
                   kCodePageSuggestions,
                   {},
                   {},
                   {},
                   {},
                   {}}} {}

void TSuggestionPanels::PageCreated(QWidget* page) {
  if (auto* form = qobject_cast<TAccountSocialForm*>(page)) Swallowed([&] { Attach(*form); });
}

// Null means that no page exists yet, and callers then do nothing.
TAccountSocialForm* TSuggestionPanels::Attached() {
  TAccountSocialForm* form = form_ ? form_() : nullptr;
  if (form) Attach(*form);
  return form;
}

void TSuggestionPanels::Attach(TAccountSocialForm& form) {
  // A second pass for the same window would build its panels and register its codes again.
  // attached_ is a QPointer, so it turns null when the window dies and a later form is attached
  // afresh.
  if (attached_ == &form) return;
  attached_ = &form;
  links_ = new links::TLinksPanel(form, linkHooks_);
  suggesting_ = new TSuggestingMenu(form);
  RegisterCodes(form);
}

// Every code of these panels: the indicator first, then the display.
void TSuggestionPanels::RegisterCodes(TAccountSocialForm& form) {
  struct TCode {
    int Code;
    std::function<void()> Stop;
    std::function<void(const TPageMessage&)> Then;
  };
  const auto stopLinks = [this] {
    if (links_) links_->Stop();
  };
  const auto links = [this](void (links::TLinksPanel::*then)(const TPageMessage&)) {
    return [this, then](const TPageMessage& m) {
      if (links_) (links_->*then)(m);
    };
  };
  std::vector<TCode> codes;
  // The handlers keep the address of each list, which is sound because lists_ is a fixed array
  // inside this object and its elements do not move.
  for (TList& list : lists_)
    codes.push_back({list.Code, [this, &list] { StopIndicator(list); },
                     [this, &list, &form](const TPageMessage&) { Display(form, list); }});
  codes.push_back({kCodeSuggesting,
                   [this] {
                     if (suggesting_) suggesting_->StopIndicator();
                   },
                   [this](const TPageMessage& m) {
                     if (suggesting_) suggesting_->Submitted(m);
                   }});
  codes.push_back({kCodeLinks, stopLinks, [this](const TPageMessage&) {
                     if (links_) links_->DisPlayLinks();
                   }});
  codes.push_back({kCodeLinkAdded, stopLinks, links(&links::TLinksPanel::LinkAdded)});
  codes.push_back({kCodeLinkDeleted, stopLinks, links(&links::TLinksPanel::LinkDeleted)});
  codes.push_back({kCodeLinksNotifs, stopLinks, [this](const TPageMessage&) {
                     if (links_) links_->LinksNotifsLoaded();
                   }});
  TSocialDispatcher& d = form.Dispatcher();
  for (const TCode& code : codes) {
    // Stop and Then are copied into the handler since codes is local to this method. Stopping
    // first frees the list for another load even when the display finds nothing to show.
    d.OnCode(code.Code, [stop = code.Stop, then = code.Then](const TPageMessage& m) {
      stop();
      then(m);
    });
    // The failure key is the code written as text, just as Loaded sends it with kCodeFailure.
    d.OnFailure(QString::number(code.Code), [stop = code.Stop](const TPageMessage&) { stop(); });
  }
}

void TSuggestionPanels::LoadAccountsLinks() {
  Swallowed([this] {
    if (Attached() && links_) links_->ActionLoadAccountsLinks();
  });
}

void TSuggestionPanels::LoadLinksNotifs() {
  Swallowed([this] {
    if (Attached() && links_) links_->ActionLoadLinksNotifs();
  });
}

void TSuggestionPanels::HideLinksNotifsPreview() {
  Swallowed([this] {
    // Unlike the loads, this does not attach: without a links panel there is no preview to hide.
    if (links_) links_->BhideLinkNotifClick();
  });
}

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
  // session_ changes only here, so an ended session is noticed at the next load and not at the
  // sign-in itself.
  if (session == session_) return;
  session_ = session;
  for (TList& list : lists_) {
    for (TRow& row : list.Rows)
      if (row.Widget) row.Widget->deleteLater();
    list.Rows.clear();
    if (list.Strip) list.Strip->deleteLater();
    // Clearing LoadingOn lets the new session load at once, although a request of the old one may
    // still be running.
    StopIndicator(list);
  }
}

void TSuggestionPanels::Load(TList& list) {
  Swallowed([&] {
    TAccountSocialForm* form = Attached();
    if (!form) return;
    // This must precede the LoadingOn test, or a request left from the ended session would block
    // the new one. It also sets the session_ value that the reply is checked against.
    ForgetEndedSession();
    if (list.LoadingOn) return;
    auto* box = form->findChild<QScrollArea*>(QString::fromLatin1(list.Box));
    if (!box) return;
    // On a new tab this creates the indicator, so it has to come before the indicator is shown.
    EnsureMore(box, list);
    std::vector<qint64> shown;
    // isHidden is true for a row hidden by its own action, not for one whose tab is merely out of
    // view. With rows 4, 7 and 9 and row 7 hidden, the exclusion is "4,9".
    for (const TRow& row : list.Rows)
      if (row.Widget && !row.Widget->isHidden()) shown.push_back(row.ID);
    const QString exclusion = ExclusionList(shown);
    // As a QPointer this also clears itself if the window is destroyed, so an unanswered load
    // cannot block the list for good.
    list.LoadingOn = form;
    if (list.Indicator) list.Indicator->show();
    // Kind, viewer and exclusion are gathered here and copied into the task, which then touches no
    // widget and no list.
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

// The reply waits for its code; a failed exchange reports the failed code.
void TSuggestionPanels::Loaded(TAccountSocialForm& form, TList& list, int session,
                               const core::RequestResult& result) {
  Swallowed([&] {
    // A load started in session 5 is dropped once session_ is 6, and so is one whose list has
    // since been stopped or is loading on another window.
    if (session != session_ || list.LoadingOn != &form) return;
    if (!result) {
      form.ActionMessage(&form, kCodeFailure, kResultFailure, QString::number(list.Code), {},
                         nullptr);
      return;
    }
    // The reply must be stored before the message goes out, because Display takes it from the
    // list.
    list.Loaded = *result;
    form.ActionMessage(&form, list.Code, kResultSuccess, {}, {}, nullptr);
  });
}

std::vector<TReleasable> TSuggestionPanels::PageSuggestionRows() {
  std::vector<TReleasable> rows;
  for (const TList& list : lists_) {
    if (list.Kind != TSuggestionKind::Pages) continue;
    for (const TRow& row : list.Rows) {
      // NewCircleRow gives the picture this name on page rows; a row already destroyed has a null
      // Widget and is skipped.
      auto* picture =
          row.Widget ? row.Widget->findChild<QLabel*>(QStringLiteral("ImagePSPhoto")) : nullptr;
      if (picture) rows.push_back({row.Widget, {picture}, {}});
    }
  }
  return rows;
}

void TSuggestionPanels::StopIndicator(TList& list) {
  list.LoadingOn = nullptr;
  if (list.Indicator) list.Indicator->hide();
}

void TSuggestionPanels::Display(TAccountSocialForm& form, TList& list) {
  // Taking the reply out of the list means it is displayed once; a code arriving without a stored
  // reply adds nothing.
  std::optional<core::Reply> reply = std::exchange(list.Loaded, std::nullopt);
  if (!reply) return;
  auto* box = form.findChild<QScrollArea*>(QString::fromLatin1(list.Box));
  if (!box || !RowsLayout(box)) return;
  if (list.Kind == TSuggestionKind::People)
    AddPeople(box, list, *reply);
  else
    AddCircles(box, list, *reply);
}

void TSuggestionPanels::AddPeople(QScrollArea* box, TList& list, const core::Reply& reply) {
  const auto read = ReadPeopleSuggestions(reply);
  const int rows = PanelRows(list.Kind, int(read.Rows.size()), list.Rows.empty());
  for (int i = 0; i < rows; ++i) {
    // The strip is fed before the first AddRow, after which the list no longer counts as empty. A
    // reply without rows never gets here, so the next one is still treated as the first.
    if (i == 0 && list.Rows.empty()) ShowStrip(box, list, read.Count, read.Rows);
    const TPersonSuggestion& p = read.Rows[std::size_t(i)];
    // ContactID is what the next load's exclusion will carry for this person.
    AddRow(box, list, NewPersonRow(box->widget(), p, form_), p.ContactID);
  }
}

void TSuggestionPanels::AddCircles(QScrollArea* box, TList& list, const core::Reply& reply) {
  const auto read = ReadCircleSuggestions(reply, list.Kind);
  const int rows = PanelRows(list.Kind, int(read.Rows.size()), list.Rows.empty());
  for (int i = 0; i < rows; ++i) {
    if (i == 0 && list.Rows.empty()) ShowStrip(box, list, read.Count, read.Rows);
    const TCircleSuggestion& c = read.Rows[std::size_t(i)];
    // The excluded identifier is the group's own, or for a page that of its account.
    AddRow(box, list, NewCircleRow(box->widget(), c, list.Kind, form_), c.ID);
  }
}

// The session's first rows of a kind also feed its strip in full.
void TSuggestionPanels::ShowStrip(QScrollArea* box, TList& list, int count,
                                  TSuggestionStrip::TCards cards) {
  // The strip belongs to the feed, outside the tab, so the search starts from the top-level
  // window.
  auto* feed = box->window()->findChild<QFrame*>(QStringLiteral("PanelActivity"));
  auto* layout = feed ? qobject_cast<QVBoxLayout*>(feed->layout()) : nullptr;
  auto* items = feed ? feed->findChild<QWidget*>(QStringLiteral("PanelActivityFeed")) : nullptr;
  if (!layout) return;
  if (list.Strip) list.Strip->deleteLater();
  list.Strip = new TSuggestionStrip(feed, list.Kind, count, std::move(cards), form_);
  // After the header, the invitation and the composer, above the feed's items.
  const int at = items ? layout->indexOf(items) : -1;
  // With the items at index 3 the strip takes 3 and the items move to 4; if they are not found it
  // goes last.
  layout->insertWidget(at < 0 ? layout->count() : at, list.Strip);
}

void TSuggestionPanels::AddRow(QScrollArea* box, TList& list, QFrame* row, qint64 id) {
  QVBoxLayout* layout = RowsLayout(box);
  row->setObjectName(QStringLiteral("SuggestionRow%1").arg(list.Rows.size()));
  // Rows go above the closing stretch so the list stays at the top.
  if (layout->count() == 0) layout->addStretch(1);
  // The stretch is the last entry: with two rows the count is 3, so the new row goes in at 2 and
  // the stretch moves to 3.
  layout->insertWidget(layout->count() - 1, row);
  list.Rows.push_back({row, id});
}

// The tab's "More" and its busy indicator (AniIndicatorRS, ...LoadMoreGS, ...PS).
void TSuggestionPanels::EnsureMore(QScrollArea* box, TList& list) {
  QWidget* tab = box->parentWidget();
  // An existing "BMore" shows that the tab is already equipped, so repeated loads add no second
  // button or indicator.
  if (!tab || !tab->layout() || tab->findChild<QPushButton*>(QStringLiteral("BMore"))) return;
  auto* more = new QPushButton(QStringLiteral("More"), tab);
  more->setObjectName(QStringLiteral("BMore"));
  tab->layout()->addWidget(more);
  // The slot holds this object and the list's address, so both must outlive the button.
  QObject::connect(more, &QPushButton::clicked, more, [this, &list] { Load(list); });
  static const char* const kIndicators[] = {"AniIndicatorLoadMorePS", "AniIndicatorLoadMoreGS",
                                            "AniIndicatorRS"};
  list.Indicator = new QLabel(QStringLiteral("Loading..."), tab);
  // The names follow the enum values less one: Pages, 1, takes entry 0 and People, 3, takes entry
  // 2. A new kind needs its own entry in the same order.
  list.Indicator->setObjectName(QString::fromLatin1(kIndicators[int(list.Kind) - 1]));
  list.Indicator->hide();
  tab->layout()->addWidget(list.Indicator);
}

}  // namespace zr::social::page::suggestions
