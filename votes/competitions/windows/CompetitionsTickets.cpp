// The bet tickets list. Loads read the filters on the main thread as they
// start and hand their rows over whole.
#include "votes/competitions/windows/CompetitionsTickets.h"

#include <QGuiApplication>
#include <QScreen>

#include "core/windows/DialogChrome.h"
#include "platform/clock/Clock.h"
#include "ui_CompetitionsTickets.h"
#include "votes/competitions/TicketRequests.h"
#include "votes/competitions/windows/BetWindowSupport.h"
#include "votes/competitions/windows/BetWindows.h"

namespace zr::votes {
// Lists bet tickets page by page for one vote and hands the current one to a details or an update
// window. Every load, whether from the grid, a button or Return in a search field, ends in
// ActionLoad, which gathers the filter controls into one value and passes it to the request. The
// reply sets the count label and gives its rows to the paged grid. An opened window that returns
// true causes a reload.
TCompetitionsTickets::TCompetitionsTickets(TTicketsOpeners openers, QWidget* parent)
    : TPagedWindow(parent), ui_(std::make_unique<Ui::TCompetitionsTickets>()), openers_(openers) {
  // An empty std::function throws when called, so both openers are filled here before Opened can
  // use them.
  if (!openers_.Details) openers_.Details = &OpenTicketDetails;
  if (!openers_.Update) openers_.Update = &OpenTicketUpdate;
  ui_->setupUi(this);
  core::windows::PrepareDialogWindow(this);
  // Without a primary screen the pointer is null and the size is left as it is.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    resize(screen->availableGeometry().width(), screen->availableGeometry().height());
  WirePagedGrid(ui_->StringGridList, TicketsHeaders(), TLoadEnd::LastLoad);
  UseRegionalFormats(ui_->DateEditFrom, nullptr);
  UseRegionalFormats(ui_->DateEditTo, nullptr);
  SetToday(clock::Today());
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->BMinimise, &QPushButton::clicked, this, [this] { Minimise(this); });
  // Only ticking closes the window; unticking does nothing.
  connect(ui_->SwitchClose, &QCheckBox::toggled, this, [this](bool on) {
    if (on) reject();
  });
  for (QPushButton* b : {ui_->BReload, ui_->BReloadTop, ui_->ImageSearch})
    connect(b, &QPushButton::clicked, this, &TCompetitionsTickets::Reload);
  for (QLineEdit* e : {ui_->EditSearch, ui_->EditPhone})
    connect(e, &QLineEdit::returnPressed, this, &TCompetitionsTickets::Reload);
  connect(ui_->BOpen, &QPushButton::clicked, this, &TCompetitionsTickets::OpenDetails);
  connect(grid_, &apps::TPagedGrid::rowDoubleClicked, this, &TCompetitionsTickets::OpenDetails);
  connect(ui_->BUpdate, &QPushButton::clicked, this, &TCompetitionsTickets::OpenUpdate);
}

TCompetitionsTickets::~TCompetitionsTickets() = default;

// Sets both ends of the period to the same day, so the list starts with a one-day range.
void TCompetitionsTickets::SetToday(const QDate& today) {
  ui_->DateEditFrom->setDate(today);
  ui_->DateEditTo->setDate(today);
}

bool TCompetitionsTickets::Open(const QString& VoteID) {
  Prepare(VoteID);
  exec();
  return false;
}

void TCompetitionsTickets::Prepare(const QString& VoteID) {
  // Set before the first load, because ActionLoad copies it into the filter.
  voteID_ = VoteID;
  grid_->Reset();
  grid_->FirstLoad();
}

void TCompetitionsTickets::Reload() {
  ActionLoad(grid_->Block());
}

// The filter is a local copy captured by the request, so typing or changing dates while it runs
// affects only the next load. Schedule, status and gateway travel as the position in their boxes,
// so reordering those entries changes what is asked for.
void TCompetitionsTickets::ActionLoad(int block) {
  TTicketsFilter f;
  f.AccountID = SessionAccount();
  f.VoteID = voteID_;
  f.TicketID = ui_->EditSearch->text();
  f.Phone = ui_->EditPhone->text();
  f.From = ui_->DateEditFrom->date();
  f.To = ui_->DateEditTo->date();
  f.Schedule = ui_->PopupBoxSchedule->currentIndex();
  f.Status = ui_->PopupBoxStatus->currentIndex();
  f.GateWay = ui_->PopupBoxGateWay->currentIndex();
  f.WithBetsOnly = ui_->CheckBoxWithBets->isChecked();
  StartPagedLoad([f, block](core::TServerObject& server) { return LoadTickets(server, f, block); },
                 // The count label is the window's own: it lives as long as the reply is shown.
                 [count = ui_->TextCount](TTicketsPage& page) {
                   count->setText(QString::number(page.Count));
                   return std::move(page.Rows);
                 });
}

void TCompetitionsTickets::Opened(const std::function<bool(qint64)>& opener) {
  bool number = false;
  // The key must be a whole number: "4812" opens ticket 4812, while an empty or non-numeric key
  // leaves number false and nothing opens.
  const qint64 ticket = grid_->CurrentKey().toLongLong(&number);
  if (number && opener(ticket)) Reload();
}

void TCompetitionsTickets::OpenDetails() {
  Opened(openers_.Details);
}

void TCompetitionsTickets::OpenUpdate() {
  Opened(openers_.Update);
}

}  // namespace zr::votes
