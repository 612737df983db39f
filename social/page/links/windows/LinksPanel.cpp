// The links panel: its loads and their codes, the rows' actions, the
// preview and the switch to a linked account.
#include "social/page/links/windows/LinksPanel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/home/windows/AccountOpen.h"
#include "core/home/windows/ClientMain.h"
#include "core/home/windows/Swallowed.h"
#include "core/home/windows/UserConnectedPage.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/CardStrip.h"
#include "core/windows/ScrollToFocus.h"
#include "core/windows/logic/DialogProvider.h"
#include "social/page/links/windows/DataRepeaterLink.h"
#include "social/page/windows/AccountSocialForm.h"
#include "social/page/windows/PageClicks.h"
#include "social/page/windows/PageTimers.h"
#include "ui_LinksPanel.h"

namespace zr::social::page::links {

using core::home::Swallowed;

namespace {

// Runs the linked accounts' panel: it starts the requests, keeps their results and acts on the
// clicks of the rows. A reply is first stored in loaded_ or notifs_, or carried in the message
// itself, and then reported as a code through the form; the dispatcher answers by calling Stop and
// the matching display method. The rows live in the form's session, where a row's ListIndex is its
// position in DataRepeaterLink. A switch to another account goes from the click through a timer
// and a confirmation to the hooks.
constexpr int kOthersAfterSwitchMs = 5000;

// The program's windows behind the hooks a caller left empty.
TLinksHooks WithDefaults(TLinksHooks hooks, TAccountSocialForm& form) {
  // The default hooks hold the page by QPointer, as a std::function can outlive the form; the
  // release and the sign-in then do nothing once it is gone.
  QPointer<TAccountSocialForm> page(&form);
  if (!hooks.SignInToLink)
    hooks.SignInToLink = [page] {
      core::home::TAccountOpen dialog(nullptr, page);
      return dialog.LoadForm(1);
    };
  if (!hooks.ReleaseSession)
    hooks.ReleaseSession = [page] {
      if (!page || !page->Context().ConnectedUserPage) return;
      if (auto* connected = page->Context().ConnectedUserPage()) connected->PrepareDisconnect(true);
    };
  if (!hooks.SignInAs)
    hooks.SignInAs = [page](qint64 user) {
      if (!page || !page->Context().ClientMain) return;
      if (auto* main = qobject_cast<core::home::TClientMain*>(page->Context().ClientMain()))
        main->DoConnection(user);
    };
  return hooks;
}

QScrollArea* RowsBox(Ui::LinksPanel& ui) {
  return ui.VertScrollBoxLinks;
}

}  // namespace

TLinksPanel::TLinksPanel(TAccountSocialForm& form, TLinksHooks hooks)
    : QObject(&form),
      form_(form),
      hooks_(WithDefaults(std::move(hooks), form)),
      ui_(std::make_unique<Ui::LinksPanel>()) {
  // Needs ui_ to exist already, and creates the widgets that the callbacks below use.
  Attach();
  form_.Timers().LinkSwitch.SetOnTimer([this] { TimerLinkSwitchTimer(); });
  form_.SetReleaseStep(TReleaseStep::LinksTop, [this] {
    if (RowsBox(*ui_)) core::windows::ScrollToTop(RowsBox(*ui_));
  });
}

// Defined here because unique_ptr needs the complete Ui::LinksPanel to delete it, and the header
// only declares that class.
TLinksPanel::~TLinksPanel() = default;

// The panel goes into the messenger side's "Pages and businesses" body, whose expander then
// folds it; a side without that body takes it above the phone.
void TLinksPanel::Attach() {
  auto* contents = form_.findChild<QWidget*>(QStringLiteral("MessengerPanelContents"));
  auto* layout = contents ? qobject_cast<QVBoxLayout*>(contents->layout()) : nullptr;
  auto* body = contents ? contents->findChild<QWidget*>(QStringLiteral("PanelLinks")) : nullptr;
  // The parent is the first one found of the body, the side's contents and the form itself. In the
  // last case no layout receives the panel.
  panel_ = new QWidget(body ? body : contents ? contents : static_cast<QWidget*>(&form_));
  ui_->setupUi(panel_);
  if (body && body->layout()) {
    body->layout()->addWidget(panel_);
    ui_->ExpanderLinks->hide();
  } else if (layout) {
    auto* phone = contents->findChild<QWidget*>(QStringLiteral("ExpanderPhone"));
    // Without a phone expander in this layout the index is -1, and the panel goes to the end.
    const int at = phone ? layout->indexOf(phone) : -1;
    layout->insertWidget(at >= 0 ? at : layout->count(), panel_);
  }
  connect(ui_->ExpanderLinks, &QToolButton::toggled, ui_->PanelLinks, &QWidget::setVisible);
  OnPageClickBeside(ui_->Image18, ui_->TextLinkNew, [this] { TextLinkNewClick(); });
  connect(ui_->BhideLinkNotif, &QPushButton::clicked, this,
          [this] { Swallowed([this] { BhideLinkNotifClick(); }); });
  connect(ui_->ListBoxLinksNotifPreview, &QListWidget::itemClicked, this,
          [this] { Swallowed([this] { ListBoxLinksNotifPreviewClick(); }); });
  // A tag of -1 means that the preview belongs to no row; otherwise it holds the row's ListIndex.
  ui_->ListBoxLinksNotifPreview->setProperty("tag", -1);
  // The box scrolls only up and down: it keeps its rows' width, "Delete" included.
  RowsBox(*ui_)->widget()->installEventFilter(this);
  // The list of links is one stop the arrows walk.
  core::windows::MakeCardStrip(RowsBox(*ui_)->widget());
}

bool TLinksPanel::eventFilter(QObject* watched, QEvent* event) {
  QScrollArea* box = RowsBox(*ui_);
  // A LayoutRequest comes when the rows' layout needs to be redone, so the width follows the rows
  // as they come and go. A content of 220 with a scroll bar of 16 and a frame of 1 on each side
  // gives 238.
  if (event->type() == QEvent::LayoutRequest && watched == box->widget())
    box->setMinimumWidth(box->widget()->minimumSizeHint().width() +
                         box->verticalScrollBar()->sizeHint().width() + 2 * box->frameWidth());
  return QObject::eventFilter(watched, event);
}

// The answer carries only a status and a message, not the new link's number, so the list is loaded
// again to get the row. That load returns at once while running_ is set, so Stop has to come
// first.
void TLinksPanel::LinkAdded(const TPageMessage& m) {
  if (TSocialDispatcher::OkTest(m))
    ActionLoadAccountsLinks();
  else
    TSocialDispatcher::ShowRefusal(m);
}

// The component is null when the row was freed during the request. A deleted row is only hidden
// and keeps its slot until the next FreeRows, so the ListIndex of the rows after it stays right.
void TLinksPanel::LinkDeleted(const TPageMessage& m) {
  auto* row = qobject_cast<TDataRepeaterLink*>(m.ZRComponent);
  if (TSocialDispatcher::OkTest(m) && row) row->Hide();
}

bool TLinksPanel::Shown() const {
  // Visibility is tested relative to the panel, so a hidden page does not make a busy indicator
  // look idle.
  return ui_->AniIndicatorLoadLinks->isVisibleTo(panel_);
}

// With show false, Running() holds back another load or check, but an add or a delete may still
// start because they test Shown().
void TLinksPanel::Start(bool show) {
  running_ = true;
  if (show) ui_->AniIndicatorLoadLinks->show();
}

void TLinksPanel::Stop() {
  running_ = false;
  ui_->AniIndicatorLoadLinks->hide();
}

// Success here means that the exchange worked. A refusal by the platform also comes this way, with
// its status and message in the two strings, and is sorted out by the method that receives the
// message.
void TLinksPanel::Report(int code, const QString& VarStr1, const QString& VarStr2, QObject* row) {
  form_.ActionMessage(&form_, code, kResultSuccess, VarStr1, VarStr2, row);
}

void TLinksPanel::ReportFailure(int code) {
  // The code of the failed request travels as text in the first string, under the common failure
  // code.
  form_.ActionMessage(&form_, kCodeFailure, kResultFailure, QString::number(code), {}, nullptr);
}

std::vector<TDataRepeaterLink*> TLinksPanel::Rows() const {
  std::vector<TDataRepeaterLink*> rows;
  TZRSession& session = form_.Session();
  // Takes the smaller of the counter and the vector's size, so no slot outside the vector is read.
  const int built = std::min<int>(session.NBLinkOld, int(session.DataRepeaterLink.size()));
  for (int i = 0; i < built; ++i)
    rows.push_back(
        dynamic_cast<TDataRepeaterLink*>(session.DataRepeaterLink[std::size_t(i)].get()));
  return rows;
}

// A reload closes the preview: its slot may name a row that goes.
void TLinksPanel::FreeRows() {
  BhideLinkNotifClick();
  TZRSession& session = form_.Session();
  for (TRowPtr& row : session.DataRepeaterLink) FreeRow(row, true);
  session.DataRepeaterLink.clear();
  // The counters must go back to zero along with the vector, as DisPlayLinks takes NBLinkOld as
  // its next slot: left at 3, it would put the first new row in slot 3 behind three empty ones.
  session.NBLinkOld = session.NBLink = 0;
}

void TLinksPanel::ActionLoadAccountsLinks() {
  Swallowed([this] {
    if (Running()) return;
    Start(true);
    // The old rows go before the request is sent, so the list stays empty if the exchange fails.
    FreeRows();
    // Before its page infos the page is the signed-in user's own.
    const core::TSessionIdentity id = core::Login().Identity.Get();
    // One test chooses both identifiers, so the account and the user come from the same source.
    // The root user is taken from the signed-in identity in both cases.
    const bool known = form_.UserID != 0;
    const TLinksListAsk ask{known ? form_.AccountID : id.AccountID,
                            known ? form_.UserID : id.UserID, id.UserIDRoot};
    core::StartRequestTask(
        &form_, [ask](core::TServerObject& server) { return RequestLinksList(server, ask); },
        [this](TAccountSocialForm&, std::optional<std::vector<TLinkRow>> rows) {
          if (!rows) return ReportFailure(kCodeLinks);
          // Must be stored before the report, since DisPlayLinks builds the rows from loaded_.
          loaded_ = std::move(*rows);
          form_.Session().NBLink = int(loaded_.size());
          Report(kCodeLinks);
        });
  });
}

void TLinksPanel::DisPlayLinks() {
  QScrollArea* box = RowsBox(*ui_);
  box->setProperty("tag", -1);
  Swallowed([&] {
    TZRSession& session = form_.Session();
    const TDataRepeaterLink::THandlers handlers{
        [this](TDataRepeaterLink& row) { OnClick(row); },
        [this](TDataRepeaterLink& row) { DoDelete(row); },
        [this](TDataRepeaterLink& row) { RoundPreviewEnter(row); }};
    // The exchange empties loaded_ while the loop walks the old rows, so a second call does not
    // add them twice.
    for (const TLinkRow& link : std::exchange(loaded_, {})) {
      // The slot is the count of rows so far and becomes the row's ListIndex: the first link takes
      // slot 0, the vector grows to 1 and NBLinkOld becomes 1.
      const int slot = session.NBLinkOld;
      auto row = std::make_unique<TDataRepeaterLink>(box->widget(), link, slot, handlers);
      if (form_.Pictures())
        form_.Pictures()(row->ImageLink(), {.ItemID = link.UserIDLink,
                                            .ItemType = 2,
                                            .ThumbNumber = 1,
                                            .ImageID = -1,
                                            .Placeholder = -1});
      session.DataRepeaterLink.resize(std::size_t(slot) + 1);
      session.DataRepeaterLink[std::size_t(slot)] = std::move(row);
      ++session.NBLinkOld;
    }
  });
  box->setProperty("tag", 0);
}

void TLinksPanel::TextLinkNewClick() {
  Swallowed([this] {
    const core::records::TAllResultType link = hooks_.SignInToLink();
    // False ends the action quietly, with neither a message nor a request.
    if (!link.ResultBoolean) return;
    if (!Linkable(link.TypeResult.ToString())) {
      if (auto dialogs = core::windows::DialogProvider())
        dialogs->ShowMessage(QStringLiteral("Only pages or business account can be added as link"),
                             QStringLiteral("Alert"), 24, 0, -1);
      return;
    }
    ActionAccountLinkAdd(link);
  });
}

void TLinksPanel::ActionAccountLinkAdd(const core::records::TAllResultType& link) {
  if (Shown()) return;
  Start(true);
  const core::TSessionIdentity id = core::Login().Identity.Get();
  // ResultInteger is passed as the account to link and ResultInteger1 as its user; the signed-in
  // pair comes before them.
  const TLinkAddAsk ask{id.AccountID, id.UserID, link.ResultInteger, link.ResultInteger1,
                        link.TypeResult.ToString()};
  core::StartRequestTask(
      &form_, [ask](core::TServerObject& server) { return RequestLinkAdd(server, ask); },
      [this](TAccountSocialForm&, std::optional<TLinkAnswer> answer) {
        if (!answer) return ReportFailure(kCodeLinkAdded);
        Report(kCodeLinkAdded, answer->Status, answer->Message);
      });
}

void TLinksPanel::DoDelete(TDataRepeaterLink& row) {
  if (Shown()) return;
  auto dialogs = core::windows::DialogProvider();
  if (!dialogs || !dialogs->SelectAction(QStringLiteral("Do you want to delete this link?"),
                                         QStringLiteral("Confirmation"), -1))
    return;
  Start(true);
  // The number is copied because the task must not touch the row. The QPointer turns null if the
  // row is freed before the answer, and the deletion on the platform goes ahead all the same.
  const qint64 link = row.NEng;
  QPointer<TDataRepeaterLink> guarded(&row);
  core::StartRequestTask(
      &form_, [link](core::TServerObject& server) { return RequestLinkDelete(server, link); },
      [this, guarded](TAccountSocialForm&, std::optional<TLinkAnswer> answer) {
        // Stops the indicator directly because a failed exchange reports nothing here; left
        // showing, it would hold back later adds and deletes.
        Stop();
        if (answer) Report(kCodeLinkDeleted, answer->Status, answer->Message, guarded.data());
      });
}

void TLinksPanel::ActionLoadLinksNotifs() {
  Swallowed([this] {
    if (Running()) return;
    std::vector<TLinkRow> rows;
    // Takes a snapshot of the rows' identifiers, which both lambdas copy, so the reply is matched
    // to the rows that were asked about. The name stays empty because the request does not use it.
    for (const TDataRepeaterLink* row : Rows())
      if (row) rows.push_back({row->NEng, row->AccountIDLink, row->UserIDLink, {}});
    if (rows.empty()) return;
    Start(false);
    const qint64 user = core::Login().Identity.Get().UserID;
    core::StartRequestTask(
        &form_,
        [rows, user](core::TServerObject& server) {
          return RequestLinksNotifs(server, rows, user);
        },
        [this, rows](TAccountSocialForm&, std::optional<std::vector<QStringList>> texts) {
          if (!texts) return ReportFailure(kCodeLinksNotifs);
          notifs_.clear();
          for (std::size_t i = 0; i < rows.size() && i < texts->size(); ++i)
            notifs_.emplace_back(rows[i].NEng, std::move((*texts)[i]));
          Report(kCodeLinksNotifs);
        });
  });
}

// Each row takes the texts of the link it was asked for.
void TLinksPanel::LinksNotifsLoaded() {
  for (TDataRepeaterLink* row : Rows()) {
    if (!row) continue;
    QStringList texts;
    // A row that no stored pair names gets an empty list.
    for (auto& [link, found] : notifs_)
      if (link == row->NEng) texts = found;
    row->SetNotifs(texts);
  }
  notifs_.clear();
}

void TLinksPanel::RoundPreviewEnter(TDataRepeaterLink& row) {
  QListWidget* list = ui_->ListBoxLinksNotifPreview;
  // Ties the preview to this row, so that a click on one of the texts can find it again.
  list->setProperty("tag", row.ListIndex);
  ui_->PanelLinksNotifsPreview->show();
  list->clear();
  // Rows wrap inside the narrow column instead of running past it.
  const int width = std::max(40, list->viewport()->width() - 4);
  const QFontMetrics metrics(list->font());
  for (const QString& text : row.iDataBufferNotifs) {
    // The item adds itself to the list, which owns it and deletes it on the next clear.
    auto* item = new QListWidgetItem(text, list);
    // The height of 1 << 20 is room enough for the wrapped text, so only the width limits it and
    // the resulting rectangle gives the height the item needs.
    const QRect lines = metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text);
    item->setSizeHint(QSize(width, lines.height() + 4));
  }
}

void TLinksPanel::ListBoxLinksNotifPreviewClick() {
  QListWidget* list = ui_->ListBoxLinksNotifPreview;
  if (list->count() == 0) return;
  const int slot = list->property("tag").toInt();
  const std::vector<TDataRepeaterLink*> rows = Rows();
  // Covers the -1 of a closed preview, a slot past the current rows and an empty one; the preview
  // is then closed without a switch.
  if (slot < 0 || slot >= int(rows.size()) || !rows[std::size_t(slot)]) {
    BhideLinkNotifClick();
    return;
  }
  OnClick(*rows[std::size_t(slot)]);
}

void TLinksPanel::BhideLinkNotifClick() {
  ui_->PanelLinksNotifsPreview->hide();
  ui_->ListBoxLinksNotifPreview->setProperty("tag", -1);
}

// The switch runs from the timer, outside the click.
void TLinksPanel::OnClick(TDataRepeaterLink& row) {
  // The user and the name are copied because the row may be freed before the timer fires. A second
  // click before then replaces both, so only the latest choice is asked about.
  switchUser_ = row.UserIDLink;
  switchName_ = row.Name;
  BhideLinkNotifClick();
  form_.Timers().LinkSwitch.SetEnabled(true);
}

void TLinksPanel::TimerLinkSwitchTimer() {
  // Turned off first, or the timer could fire again while the confirmation is open and ask a
  // second time.
  form_.Timers().LinkSwitch.SetEnabled(false);
  Swallowed([this] {
    auto dialogs = core::windows::DialogProvider();
    // Without a dialog provider nothing can be confirmed, so the switch does not take place.
    if (!dialogs || !dialogs->SelectAction(QStringLiteral("Do you want to swith to <") +
                                               switchName_ + QStringLiteral("> ?"),
                                           QStringLiteral("Confirmation"), -1))
      return;
    Start(true);
    // The order matters: the current session is released first, the panel's timers are stopped
    // next, and the sign-in as the linked user comes last.
    hooks_.ReleaseSession();
    form_.Timers().Others.SetInterval(kOthersAfterSwitchMs);
    Stop();
    form_.StopPanelTimers();
    hooks_.SignInAs(switchUser_);
  });
}

}  // namespace zr::social::page::links
