// The shared parts of the statistics windows put into each window's form.
#include "votes/statistics/windows/StatisticsWindow.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>

#include "core/login/Login.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/logic/DialogProvider.h"
#include "platform/clock/Clock.h"
#include "votes/statistics/windows/StatisticsCharts.h"
#include "votes/statistics/windows/StatisticsPeriodBar.h"
#include "votes/statistics/windows/VisitorsLists.h"

namespace zr::votes {

// Puts the period bar, charts and visitors lists into the hosts a derived window supplies, and
// lends it the steps around a load. The derived constructor sets up its form and then calls
// Install, before which the shared parts are null. One busy state covers the main load and both
// list loads, so they exclude each other.
TStatisticsWindow::TStatisticsWindow(std::function<QDateTime()> clock, QWidget* parent)
    : QDialog(parent), clock_(std::move(clock)) {
  if (!clock_) clock_ = &clock::Now;
}

TStatisticsWindow::~TStatisticsWindow() = default;

void TStatisticsWindow::Install(const THosts& hosts) {
  core::windows::PrepareDialogWindow(this);
  setFixedSize(1024, 730);
  // Shown only while busy, and then enabled, as a load starts it.
  hosts.BusyIndicator->setEnabled(true);
  busy_ = core::windows::TBusyState(hosts.BusyIndicator);
  periodBar_ = new TStatisticsPeriodBar(hosts.Period);
  hosts.Period->layout()->addWidget(periodBar_);
  periodBar_->Preset(clock_());
  charts_ = std::make_unique<TStatisticsCharts>(hosts.TrafficGraph, hosts.BillingGraph,
                                                hosts.TrafficBarsTitle);
  hosts.TrafficGraph->layout()->addWidget(charts_->TrafficView());
  hosts.BillingGraph->layout()->addWidget(charts_->BillingView());
  // The lists get the address of the window's busy state and callbacks instead of values, so each
  // load reads the ID and period current at that moment, even after a later opening changes the
  // ID.
  lists_ =
      new TVisitorsLists({&busy_, [this] { return id_; }, [this] { return periodBar_->Period(); }},
                         hosts.TrafficUsers, hosts.BillingUsers);
  connect(hosts.SaveImage, &QAbstractButton::clicked, this, &TStatisticsWindow::SaveGraph);
  busy_.EndAll();
}

bool TStatisticsWindow::Busy() const {
  return busy_.Busy();
}

bool TStatisticsWindow::BeginLoad() {
  // Asked first, so a refused load leaves the shown data untouched. After true, the caller owes an
  // EndLoad.
  if (!busy_.TryBegin()) return false;
  charts_->Clear();
  lists_->Clear();
  return true;
}

void TStatisticsWindow::SaveGraph() {
  const QString name = core::windows::DialogProvider()->SaveFileName(QString());
  // An empty name means no file was chosen.
  if (name.isEmpty()) return;
  charts_->SaveTraffic(name);
}

qint64 TStatisticsWindow::Account() {
  return core::Login().Identity.Get().AccountID;
}

settings::FormatSettings TStatisticsWindow::Format() {
  return core::Login().FormatSettings.Get();
}

}  // namespace zr::votes
