// Loads and shows the visitors lists; the reply is read into grid texts on
// the pool so that ten thousand rows reach the grid in one step.
#include "votes/statistics/windows/VisitorsLists.h"

#include <QHeaderView>
#include <QLayout>

#include "apps/common/GridModel.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/services/GridHelpers.h"
#include "core/windows/BusyState.h"
#include "core/windows/WindowGeometry.h"
#include "core/windows/logic/DialogProvider.h"
#include "ui_VisitorsPane.h"
#include "votes/statistics/StatisticsTexts.h"

namespace zr::votes {
namespace {

// Moves ready cell texts into grid rows. Around it, each pane offers its filter controls, grid and
// download, and the lists object runs the requests: it takes the window's busy state, empties the
// grid, loads and formats the rows in a task, then fills the same pane. The traffic and billing
// lists share this path and differ by one flag.
std::vector<apps::TGridRow> GridRows(std::vector<QStringList> cells) {
  std::vector<apps::TGridRow> rows;
  rows.reserve(cells.size());
  for (QStringList& row : cells) rows.push_back({QString(), std::move(row)});
  return rows;
}

}  // namespace

TVisitorsPane::TVisitorsPane(bool billing, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::TVisitorsPane>()), billing_(billing) {
  ui_->setupUi(this);
  setObjectName(billing ? QStringLiteral("PaneBillingVisitors") : QStringLiteral("PaneVisitors"));
  model_ = new apps::TGridModel(billing ? BillingVisitorsHeaders() : VisitorsHeaders(), this);
  ui_->Grid->setModel(model_);
  core::windows::FitSectionsToHeaders(ui_->Grid);
  ui_->Grid->horizontalHeader()->setSectionsMovable(true);
  ui_->CheckBoxDetails->setVisible(!billing);
  // The position in this list is sent as the filter's Type, so the order matters: "All" is 0,
  // "Visit" or "ZR Credit" 1, "Actor" or "GSM Credit" 2.
  ui_->ComboBoxType->addItems(billing ? QStringList{"All", "ZR Credit", "GSM Credit"}
                                      : QStringList{"All", "Visit", "Actor"});
  ui_->ComboBoxType->setCurrentIndex(0);
  connect(ui_->Grid, &QTableView::doubleClicked, this, &TVisitorsPane::ShowCell);
  connect(ui_->BDownload, &QPushButton::clicked, this, &TVisitorsPane::Download);
}

TVisitorsPane::~TVisitorsPane() = default;

TVisitorsFilter TVisitorsPane::Filter() const {
  TVisitorsFilter filter;
  filter.Limit = ui_->CheckBoxLimit->isChecked();
  filter.Min = ui_->EditMin->text();
  filter.Max = ui_->EditMax->text();
  filter.ShowDetails = ui_->CheckBoxDetails->isChecked();
  filter.Search = ui_->EditSearch->text();
  // A combo box without a selection reports -1, which is read here as 0, "All".
  filter.Type = std::max(0, ui_->ComboBoxType->currentIndex());
  return filter;
}

void TVisitorsPane::ShowCell(const QModelIndex& index) {
  // An invalid index has row and column -1, which name no cell.
  if (!index.isValid()) return;
  core::windows::DialogProvider()->ShowMessage(model_->Cell(index.row(), index.column()),
                                               QStringLiteral("Cell data"), 0, 0, -1);
}

void TVisitorsPane::Download() {
  // An empty grid asks for no file.
  if (model_->rowCount() == 0) return;
  core::services::GridSaveToCSV(model_);
}

// The traffic host becomes the parent of this object, and each pane is a child of its own host, so
// Qt deletes them with the window's form. Both hosts must already have a layout.
TVisitorsLists::TVisitorsLists(TVisitorsHost host, QWidget* trafficUsers, QWidget* billingUsers)
    : QObject(trafficUsers),
      host_(std::move(host)),
      visitors_(new TVisitorsPane(false, trafficUsers)),
      billing_(new TVisitorsPane(true, billingUsers)) {
  trafficUsers->layout()->addWidget(visitors_);
  billingUsers->layout()->addWidget(billing_);
  connect(visitors_->Form().BReload, &QPushButton::clicked, this, [this] { Load(false); });
  connect(billing_->Form().BReload, &QPushButton::clicked, this, [this] { Load(true); });
}

void TVisitorsLists::Load(bool billing) {
  // The busy state is shared with the window's main load, so a click during any load there is
  // dropped, not queued.
  if (!host_.Busy->TryBegin()) return;
  TVisitorsPane& pane = billing ? *billing_ : *visitors_;
  // Emptied before asking, so old rows do not stand under a new filter while the request runs.
  pane.Model().SetRows({});
  const settings::FormatSettings fs = core::Login().FormatSettings.Get();
  // Everything the work step needs is captured by value: ID, account, period, filter and format.
  // It therefore touches no widget, and edits made during the request do not change it.
  core::StartRequestTask(
      this,
      [ask = TStatisticsAsk{host_.ID(), core::Login().Identity.Get().AccountID, host_.Period()},
       filter = pane.Filter(), billing, fs](core::TServerObject& server) {
        std::optional<std::vector<QStringList>> cells;
        if (const auto rows = LoadVisitors(server, ask, billing, filter))
          cells = billing ? BillingVisitorsCells(*rows, fs) : VisitorsCells(*rows);
        return cells;
      },
      [billing](TVisitorsLists& lists, std::optional<std::vector<QStringList>> cells) {
        lists.Loaded(billing, std::move(cells));
      },
      [](TVisitorsLists& lists) { lists.host_.Busy->End(); });
}

void TVisitorsLists::Loaded(bool billing, std::optional<std::vector<QStringList>> cells) {
  // No reply leaves the grid empty, as Load has already cleared it.
  if (!cells) return;
  (billing ? billing_ : visitors_)->Model().SetRows(GridRows(std::move(*cells)));
}

// The other filters, such as limits, type and the billing search, keep their values.
void TVisitorsLists::Clear() {
  visitors_->Model().SetRows({});
  billing_->Model().SetRows({});
  visitors_->Form().EditSearch->clear();
}

}  // namespace zr::votes
