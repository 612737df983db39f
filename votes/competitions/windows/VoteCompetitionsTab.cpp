// The competitions tab. The lists are the tick lists; the list views only
// show them and report ticks back.
#include "votes/competitions/windows/VoteCompetitionsTab.h"

#include <QCoreApplication>
#include <QSignalBlocker>

#include "apps/common/OperationReply.h"
#include "apps/record/AccessPointRequests.h"
#include "core/login/SessionRequestTask.h"
#include "ui_VoteCompetitionsTab.h"
#include "votes/competitions/windows/BetWindowSupport.h"
#include "votes/competitions/windows/BetWindows.h"

namespace zr::votes {
namespace {

// Keeps four tick lists of competitions, all and selected, each for plain competitions and for
// odds, and mirrors them in four list views. Choosing a games type loads all four lists;
// transfers, additions and ticks then change them in memory until a save sends one selection and
// reloads. Each entry of picks_ ties a view, its count label and its tick-all box to one list
// through a member pointer, and these constants index picks_, so both must keep the same order.
// The vote service's ID is asked for through a callback each time, as it can still be 0.
enum TPick : int { AllPick, SelectedPick, AllOddsPick, SelectedOddsPick };

}  // namespace

TVoteCompetitionsTab::TVoteCompetitionsTab(std::function<qint64()> ID, TCompetitionsOpeners openers,
                                           QWidget* parent)
    : QWidget(parent),
      ui_(std::make_unique<Ui::TVoteCompetitionsTab>()),
      id_(std::move(ID)),
      openers_(std::move(openers)) {
  // Calling an empty std::function throws, so missing openers get the shared windows before any
  // button can be used.
  if (!openers_.Matches)
    openers_.Matches = [](qint64 header, const QString& id) { OpenCompetitionMatches(header, id); };
  if (!openers_.Tickets)
    openers_.Tickets = [](const QString& vote) { OpenCompetitionsTickets(vote); };
  ui_->setupUi(this);
  ui_->ListBoxGamesType->addItems(GamesTypeEntries());
  // The order is that of TPick: picks_[SelectedPick] is entry 1, the plain selection.
  picks_ = {{ui_->ListBoxCompetitions, ui_->TextAllCompetitionsCount, ui_->CheckBoxAllCompetitions,
             &TCompetitionLists::All},
            {ui_->ListBoxCompetitionsSelected, ui_->TextSelectedCompetitionsCount,
             ui_->CheckBoxAllCompetitionsSelected, &TCompetitionLists::Selected},
            {ui_->ListBoxCompetitionsOdds, ui_->TextAllCompetitionsCountOdds,
             ui_->CheckBoxAllCompetitionsOdds, &TCompetitionLists::AllOdds},
            {ui_->ListBoxCompetitionsSelectedOdds, ui_->TextSelectedCompetitionsCountOdds,
             ui_->CheckBoxAllCompetitionsSelectedOdds, &TCompetitionLists::SelectedOdds}};
  ui_->ImageAdd->setEnabled(false);
  ConnectControls();
  // Needs picks_ filled, because it redraws the lists through them. Afterwards the two odds counts
  // read 0 and the two plain ones show their captions.
  Empty(true);
}

TVoteCompetitionsTab::~TVoteCompetitionsTab() = default;

void TVoteCompetitionsTab::ConnectControls() {
  for (TPickView& pick : picks_) ConnectPick(pick);
  connect(ui_->ListBoxGamesType, &QListWidget::currentRowChanged, this,
          &TVoteCompetitionsTab::ChooseGamesType);
  connect(ui_->ImageAdd, &QPushButton::clicked, this, &TVoteCompetitionsTab::AddCompetition);
  connect(ui_->EditNewCompetion, &QLineEdit::returnPressed, this,
          &TVoteCompetitionsTab::AddCompetition);
  connect(ui_->ImageTransfer, &QPushButton::clicked, this, [this] { Transfer(false); });
  connect(ui_->ImageTransferOdds, &QPushButton::clicked, this, [this] { Transfer(true); });
  connect(ui_->ImageSave, &QPushButton::clicked, this, [this] { Save(false); });
  connect(ui_->ImageSaveOdds, &QPushButton::clicked, this, [this] { Save(true); });
  connect(ui_->BThisMatches, &QPushButton::clicked, this, &TVoteCompetitionsTab::ThisMatches);
  connect(ui_->BAllMatches, &QPushButton::clicked, this, &TVoteCompetitionsTab::AllMatches);
  connect(ui_->BAllTickets, &QPushButton::clicked, this, &TVoteCompetitionsTab::AllTickets);
  for (QListWidget* view : {ui_->ListBoxCompetitionsSelected, ui_->ListBoxCompetitionsSelectedOdds})
    connect(view, &QListWidget::itemDoubleClicked, this, &TVoteCompetitionsTab::ThisMatches);
}

void TVoteCompetitionsTab::ConnectPick(TPickView& pick) {
  // The handlers below keep this address, so the entries of picks_ must not move or be replaced
  // once connected.
  const TPickView* p = &pick;
  connect(pick.View, &QListWidget::itemChanged, this, [this, p](QListWidgetItem* item) {
    // ShowPick changes items too, and its setFlags call already emits itemChanged while the item
    // is still unchecked. Without this test that signal would write false into Ticked before
    // ShowPick reads the value, and every tick would be lost on redraw.
    if (filling_) return;
    TPickList& list = lists_.*(p->List);
    const int row = p->View->row(item);
    // The view returns -1 for an item it does not hold; the range test keeps the index inside
    // Ticked.
    if (row >= 0 && row < list.Size()) list.Ticked[size_t(row)] = item->checkState() == Qt::Checked;
  });
  // Listens to clicked, which setChecked does not emit, so the program can set the box in Loaded
  // without changing the ticks of a whole list.
  connect(pick.Box, &QCheckBox::clicked, this, [this, p](bool ticked) {
    (lists_.*(p->List)).TickAll(ticked);
    ShowPick(*p);
  });
}

bool TVoteCompetitionsTab::Busy() const {
  // isHidden tells whether the indicator itself was hidden. isVisible would also be false while
  // the tab or its window is not shown, and a running request would then look finished.
  return !ui_->AniIndicatorAll->isHidden() || !ui_->AniIndicatorSelected->isHidden() ||
         !ui_->AniIndicatorSelectedOdds->isHidden();
}

// Rebuilds the view from its list, in list order, so a view row is also the index into Names,
// Ticked and IDs. The label shows the number of entries, not of ticks.
void TVoteCompetitionsTab::ShowPick(const TPickView& pick) {
  const TPickList& list = lists_.*(pick.List);
  // Stays set for the whole rebuild, so the itemChanged handler ignores the signals raised by it.
  filling_ = true;
  pick.View->clear();
  for (int i = 0; i < list.Size(); ++i) {
    auto* item = new QListWidgetItem(list.Names[i], pick.View);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(list.Ticked[size_t(i)] ? Qt::Checked : Qt::Unchecked);
  }
  pick.Count->setText(QString::number(list.Size()));
  filling_ = false;
}

void TVoteCompetitionsTab::ShowAll() {
  for (const TPickView& pick : picks_) ShowPick(pick);
}

// With odds false the two odds lists keep their entries and their views are not redrawn; the games
// type and the plain lists are reset in both cases.
void TVoteCompetitionsTab::Empty(bool odds) {
  // No games type stays chosen over emptied lists: a click on any entry,
  // the one chosen before included, loads again.
  {
    const QSignalBlocker quiet(ui_->ListBoxGamesType);
    ui_->ListBoxGamesType->setCurrentRow(-1);
    ui_->ListBoxGamesType->clearSelection();
  }
  // A negative type makes CompetitionsLoad and AddCompetition return early until an entry is
  // chosen again.
  gamesType_ = -1;
  ui_->ImageAdd->setEnabled(false);
  lists_.All.Clear();
  lists_.Selected.Clear();
  if (odds) {
    lists_.AllOdds.Clear();
    lists_.SelectedOdds.Clear();
  }
  for (const TPickView& pick : picks_) {
    if (!odds &&
        (pick.List == &TCompetitionLists::AllOdds || pick.List == &TCompetitionLists::SelectedOdds))
      continue;
    ShowPick(pick);
  }
  // Written after the loop, since ShowPick has just put 0 into these two labels; the next ShowPick
  // replaces the captions with counts.
  ui_->TextAllCompetitionsCount->setText(QStringLiteral("All competitons"));
  ui_->TextSelectedCompetitionsCount->setText(QStringLiteral("Selection"));
}

void TVoteCompetitionsTab::ChooseGamesType(int index) {
  // A row of -1 means that the list has no current entry, so there is nothing to load.
  if (ui_->ListBoxGamesType->count() == 0 || index < 0) return;
  // An ID of 0 stands for a vote service that is not saved yet, so there is nothing to load
  // competitions for.
  if (id_() == 0) {
    ShowTitled(QStringLiteral("Save vote service first."), QStringLiteral("Alert"));
    return;
  }
  // Must be set before the load, which captures it as the games type to ask for.
  gamesType_ = index;
  ui_->ImageAdd->setEnabled(true);
  CompetitionsLoad();
}

// Also runs after a successful save, not only on a choice, and so checks for itself that a type is
// chosen.
void TVoteCompetitionsTab::CompetitionsLoad() {
  if (gamesType_ < 0) return;
  ui_->AniIndicatorAll->show();
  // The capture calls id_ here, as the request is built, so the task holds a plain number and
  // never calls back into the form.
  core::StartRequestTask(
      this,
      [id = id_(), account = SessionAccount(), games = gamesType_](core::TServerObject& server) {
        return LoadCompetitions(server, id, account, games);
      },
      [](TVoteCompetitionsTab& t, std::optional<TCompetitionLists> lists) {
        t.Loaded(std::move(lists));
      },
      [](TVoteCompetitionsTab& t) { t.ui_->AniIndicatorAll->hide(); });
}

void TVoteCompetitionsTab::Loaded(std::optional<TCompetitionLists> lists) {
  // A load without a result keeps the lists and their ticks as they were.
  if (!lists) return;
  // Replaces all four lists at once, so additions, transfers and ticks that were not saved are
  // gone after a load.
  lists_ = std::move(*lists);
  ShowAll();
  // These two boxes are only reset to their starting look; the ticks of the entries stay as the
  // reply gave them.
  ui_->CheckBoxAllCompetitions->setChecked(false);
  ui_->CheckBoxAllCompetitionsSelected->setChecked(true);
}

void TVoteCompetitionsTab::AddCompetition() {
  const QString name = ui_->EditNewCompetion->text();
  if (gamesType_ < 0 || name.isEmpty()) return;
  // On a duplicate the typed name stays in the field, so it can be changed and tried again.
  if (!AddNewCompetition(lists_.Selected, name)) {
    ShowTitled(QStringLiteral("Duplicate Name"), QStringLiteral("Alert"));
    return;
  }
  ShowPick(picks_[SelectedPick]);
  ui_->EditNewCompetion->clear();
}

// Switches the indicator and buttons of one side only, so the odds side stays usable while the
// plain side saves, and the other way round.
void TVoteCompetitionsTab::SetSaving(bool odds, bool saving) {
  (odds ? ui_->AniIndicatorSelectedOdds : ui_->AniIndicatorSelected)->setVisible(saving);
  (odds ? ui_->ImageTransferOdds : ui_->ImageTransfer)->setEnabled(!saving);
  (odds ? ui_->ImageSaveOdds : ui_->ImageSave)->setEnabled(!saving);
}

void TVoteCompetitionsTab::Transfer(bool odds) {
  SetSaving(odds, true);
  // The qualified name is needed: inside the class a plain Transfer would find this method, which
  // takes a single bool.
  votes::Transfer(odds ? lists_.AllOdds : lists_.All, odds ? lists_.SelectedOdds : lists_.Selected);
  ShowPick(picks_[odds ? SelectedOddsPick : SelectedPick]);
  SetSaving(odds, false);
}

void TVoteCompetitionsTab::Save(bool odds) {
  const TPickList& selected = odds ? lists_.SelectedOdds : lists_.Selected;
  // An empty selection is not sent, so this method cannot be used to clear the saved one.
  if (selected.Size() == 0) return;
  SetSaving(odds, true);
  // Although selected is a reference, capturing it by value copies the list, so ticks or transfers
  // made during the save do not alter what is sent.
  core::StartRequestTask(
      this,
      [id = id_(), account = SessionAccount(), games = gamesType_, selected,
       odds](core::TServerObject& server) {
        return SaveCompetitions(server, id, account, games, selected, odds);
      },
      [odds](TVoteCompetitionsTab& t, const apps::TOperationReply& reply) { t.Saved(odds, reply); },
      [odds](TVoteCompetitionsTab& t) { t.SetSaving(odds, false); });
}

void TVoteCompetitionsTab::Saved(bool, const apps::TOperationReply& reply) {
  if (!reply.Answered) return;
  ShowTitled(reply.Message, QStringLiteral("Server response"));
  // The reload brings back both the plain and the odds lists, whichever side was saved. A refused
  // save keeps the edited lists.
  if (reply.Ok) CompetitionsLoad();
}

void TVoteCompetitionsTab::ThisMatches() {
  const int row = ui_->ListBoxCompetitionsSelected->currentRow();
  if (lists_.Selected.Size() == 0 || row < 0 || row >= lists_.Selected.Size()) return;
  // The view is filled in list order, so the row picks the ID directly: the third entry, row 2,
  // opens IDs[2].
  openers_.Matches(id_(), lists_.Selected.IDs[row]);
}

void TVoteCompetitionsTab::AllMatches() {
  if (lists_.Selected.Size() == 0) return;
  // Follows the ticks rather than the highlighted row, so one window can show the matches of
  // several competitions.
  openers_.Matches(id_(), lists_.Selected.TickedIDs());
}

void TVoteCompetitionsTab::AllTickets() {
  // A vote service that is not saved yet has ID 0 and opens nothing.
  if (id_() != 0) openers_.Tickets(QString::number(id_()));
}

}  // namespace zr::votes
