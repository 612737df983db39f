#include "social/feed/actors/windows/SocialActors.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "apps/common/windows/PagerBinding.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "social/feed/actors/windows/DataRepeater.h"
#include "social/feed/actors/windows/SporsoredItemTotal.h"
#include "ui_SocialActors.h"

namespace zr::social::actors {

TSocialActors::TSocialActors(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      ui_(std::make_unique<Ui::TSocialActors>()) {
  ui_->setupUi(this);
  setWindowTitle(QStringLiteral("Social Actors"));
  resize(575, 700);
  ui_->ImageLoading->hide();
  ui_->ListBoxBlocks->hide();
  ui_->BGetTotalSupports->hide();
  busy_ = core::windows::TBusyState(ui_->ImageLoading);
  pager_ = new apps::TPagerBinding(
      ui_->ListBoxBlocks, [this](int block) { LoadSpecific(block); }, this);
  const std::pair<QRadioButton*, TActorsType> radios[] = {
      {ui_->RadioButtonFans, TActorsType::Fans},
      {ui_->RadioButtonShares, TActorsType::Sharers},
      {ui_->RadioButtonSponsors, TActorsType::Sponsors},
      {ui_->RadioButtonComments, TActorsType::Commenters}};
  for (const auto& [radio, type] : radios) {
    connect(radio, &QRadioButton::clicked, this, [this, type = type] {
      query_.ActorsType = unsigned(type);
      ActionLoadActors();
    });
  }
  connect(ui_->EditSearch, &QLineEdit::textEdited, this, [this] { ActionLoadActors(); });
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QWidget::close);
  connect(ui_->SwitchClose, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) close();
  });
  connect(ui_->BGetTotalSupports, &QPushButton::clicked, this, &TSocialActors::OpenTotal);
}

TSocialActors::~TSocialActors() = default;

row::TDataRepeater* TSocialActors::Row(int i) const {
  return i >= 0 && i < int(rows_.size()) ? rows_[std::size_t(i)] : nullptr;
}

bool TSocialActors::SocialActorsList(const TActorsQuery& ask) {
  if (ask.ItemType == 0) return false;
  query_ = ask;
  const bool onComment = ask.CommentID != 0;
  ui_->RadioButtonShares->setEnabled(!onComment);
  ui_->RadioButtonSponsors->setEnabled(!onComment);
  ui_->EditSearch->setText(ask.Search);
  show();
  raise();
  ActionLoadActors();
  return validated_;
}

void TSocialActors::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  ui_->SwitchClose->setChecked(true);
  validated_ = false;
  ui_->BGetTotalSupports->hide();
}

void TSocialActors::SetActorsType(unsigned type) {
  QRadioButton* radios[] = {ui_->RadioButtonFans, ui_->RadioButtonShares, ui_->RadioButtonSponsors,
                            ui_->RadioButtonComments};
  radios[type - 1]->setChecked(true);
}

void TSocialActors::ActionLoadActors() {
  if (!IsActorsType(query_.ActorsType)) return;
  SetActorsType(query_.ActorsType);
  pager_->FirstLoad();
}

void TSocialActors::LoadSpecific(int block) {
  // Keys typed and pages clicked while a page loads start nothing.
  if (!busy_.TryBegin()) return;
  ClearRows();
  query_.Block = block;
  query_.Search = ui_->EditSearch->text();
  core::StartRequestTask(
      this, [q = query_](core::TServerObject& server) { return GetActorsList(server, q); },
      [](TSocialActors& window, const std::optional<TActorsPage>& page) { window.Loaded(page); },
      [](TSocialActors& window) { window.busy_.End(); });
}

void TSocialActors::Loaded(const std::optional<TActorsPage>& page) {
  if (!page) return;
  pager_->ApplyReply(page->Pages);
  DisPlay2(*page);
}

void TSocialActors::DisPlay2(const TActorsPage& page) {
  const core::TSessionIdentity viewer = core::Login().Identity.Get();
  const bool sponsors = query_.ActorsType == unsigned(TActorsType::Sponsors);
  auto* layout = ui_->RowsLayout;
  for (int i = 0; i < page.Rows; ++i) {
    const std::optional<TActorRow> r = ReadActorRow(page, i, query_.ActorsType);
    // An unreadable entry ends the display; the rows built so far stay.
    if (!r) break;
    auto* row = new row::TDataRepeater(*r, i, ui_->ScrollBoxContent);
    layout->insertWidget(layout->count() - 1, row);
    rows_.push_back(row);
    if (sponsors) {
      row->ShowSponsorAmount(SponsorAmountShown(*r, viewer.AccountID));
      if (SponsorTotalOffered(*r, viewer.AccountID)) ui_->BGetTotalSupports->show();
    }
    if (r->UserID != viewer.UserID) pendingRelations_.push_back(i);
  }
  StartRelationShips();
}

void TSocialActors::ClearRows() {
  ++generation_;
  pendingRelations_.clear();
  for (auto it = rows_.rbegin(); it != rows_.rend(); ++it) delete *it;
  rows_.clear();
}

void TSocialActors::StartRelationShips() {
  const core::TSessionIdentity viewer = core::Login().Identity.Get();
  while (relationsRunning_ < kRelationShipsAtOnce && !pendingRelations_.empty()) {
    const int index = pendingRelations_.front();
    pendingRelations_.pop_front();
    const TActorRow& r = rows_[std::size_t(index)]->Record();
    ++relationsRunning_;
    core::StartRequestTask(
        this,
        [args = TRelationShipArgs{viewer.UserID, viewer.AccountType, r.UserID, r.UserAccountID}](
            core::TServerObject& server) { return GetRelationShip(server, args); },
        [generation = generation_, index](TSocialActors& window,
                                          const std::optional<TRelationShip>& reply) {
          window.RelationShipLoaded(generation, index, reply);
        },
        [](TSocialActors& window) {
          --window.relationsRunning_;
          window.StartRelationShips();
        });
  }
}

void TSocialActors::RelationShipLoaded(int generation, int index,
                                       const std::optional<TRelationShip>& r) {
  if (generation != generation_ || !r) return;
  if (row::TDataRepeater* shown = Row(index))
    shown->ShowRelationShip(*r, core::Login().Identity.Get().AccountType);
}

void TSocialActors::OpenTotal() {
  TSporsoredItemTotal total(this);
  total.exec();
}

void TSocialActors::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TSocialActors::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Losing the focus closes the list, as every way out does.
  if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow()) close();
}

void TSocialActors::closeEvent(QCloseEvent* event) {
  ClearRows();
  QWidget::closeEvent(event);
}

}  // namespace zr::social::actors
