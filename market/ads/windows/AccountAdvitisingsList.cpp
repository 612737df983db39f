// Advertisement list. The busy indicator keeps loads from overlapping.
#include "market/ads/windows/AccountAdvitisingsList.h"

#include "apps/common/windows/PagedGrid.h"
#include "apps/common/windows/SharedWindow.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "market/ads/AdsRequests.h"
#include "market/ads/windows/AccountAdvitisingsNew.h"
#include "platform/clock/Clock.h"
#include "platform/settings/RegionalSettings.h"
#include "ui_AccountAdvitisingsList.h"
#include "wallet/common/windows/ListWindowParts.h"
#include "wallet/common/windows/PeriodEdits.h"

namespace zr::market::ads {

// Shows the account's advertisements in a paged grid with a date period and filters, and opens one
// for editing. The grid asks for pages through ActionLoad, which reads the filters on the window's
// side, sends the request in a session task and hands the outcome back to the grid. The busy state
// spans that whole trip. Opening goes through a replaceable function, by default the shared editor
// window, and its result decides whether the page is loaded again. Grid, period and busy state
// must exist before the first load.
TAccountAdvitisingsList::TAccountAdvitisingsList(std::function<bool(qint64)> LoadAdsInfos,
                                                 QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TAccountAdvitisingsList>()),
      loadAdsInfos_(std::move(LoadAdsInfos)) {
  ui_->setupUi(this);
  core::windows::PrepareDialogWindow(this);
  resize(1024, 720);
  if (!loadAdsInfos_)
    loadAdsInfos_ = [](qint64 AdsID) {
      return apps::SharedWindow<TAccountAdvitisingsNew>().LoadAdsInfos(AdsID);
    };
  grid_ = wallet::MakeListGrid(
      ui_->StringGridList, ui_->LayoutPager, AdsListColumns(),
      [this](int block) { ActionLoad(block); }, this);
  period_ =
      new wallet::TPeriodEdits({ui_->EditDebutEnregistrement, ui_->BDebut, "Select start date"},
                               {ui_->EditFinEnregistrement, ui_->BFin, "Select stop date"}, this);
  busy_ = core::windows::TBusyState(ui_->ImageLoading);
  SetToday(clock::Today());
  connect(ui_->BLoad, &QPushButton::clicked, grid_, &apps::TPagedGrid::FirstLoad);
  connect(ui_->BCreate, &QPushButton::clicked, this, [this] { ActionOpen(0); });
  const auto openChosen = [this] {
    if (grid_->CurrentRow() >= 0) ActionOpen(grid_->CurrentKey().toLongLong());
  };
  connect(ui_->BOpen, &QPushButton::clicked, this, openChosen);
  connect(grid_, &apps::TPagedGrid::rowDoubleClicked, this, openChosen);
  wallet::ConnectCloseControls(this, ui_->CornerButton3, ui_->SwitchClose);
}

// Defined here because destroying the form needs the complete generated Ui class, which this file
// includes.
TAccountAdvitisingsList::~TAccountAdvitisingsList() = default;

void TAccountAdvitisingsList::SetToday(const QDate& today) {
  // Start and end are the same day, so the list opens on a single day's period.
  period_->SetDates(today, today);
}

void TAccountAdvitisingsList::LoadAdsPage() {
  // The load is started first because exec does not return until the dialog closes. A window
  // already on screen just reloads.
  grid_->FirstLoad();
  if (!isVisible()) exec();
}

void TAccountAdvitisingsList::ActionLoad(int block) {
  // A load asked for while another runs is dropped, not queued.
  if (!busy_.TryBegin()) return;
  TAdsListFilter f;
  f.Begin = period_->BeginID();
  f.End = period_->EndID();
  f.Country = ui_->ComboBoxCountries->currentText();
  f.City = ui_->ComboBoxCities->currentText();
  f.Category = ui_->PopupBoxCategory->currentIndex();
  f.Gender = ui_->PopupBoxGender->currentIndex();
  f.Matrimonial = ui_->PopupBoxMatrimonial->currentIndex();
  f.Block = block;
  // Session and filter values are copied before the task starts, so the work with the server reads
  // no widgets.
  const core::TSessionIdentity session = core::Login().Identity.Get();
  core::StartRequestTask(
      this,
      [account = session.AccountID, root = session.UserIDRoot, f,
       fs = settings::Regional()](core::TServerObject& server) {
        return wallet::ReadListOrRefusal(AdsListColumns(), RequestAdsList(server, account, root, f),
                                         fs);
      },
      [](TAccountAdvitisingsList& window, wallet::TListOutcome outcome) {
        // Each load that began has to end here, or TryBegin would refuse all later ones. It ends
        // before the outcome is shown.
        window.busy_.End();
        wallet::ShowListOutcome(*window.grid_, std::move(outcome));
      });
}

void TAccountAdvitisingsList::ActionOpen(qint64 AdsID) {
  // An AdsID of 0 comes from the create button. The reload keeps to the current page rather than
  // starting again from the first.
  if (loadAdsInfos_(AdsID)) grid_->ReloadPage();
}

}  // namespace zr::market::ads
