// The connectivity checker against the simulator: probes per cycle, the
// session's flags, the TLS host, a clean stop; and the no-connection banner.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include "core/login/Login.h"
#include "core/threads/ConnectivityChecker.h"
#include "core/threads/InternetBanner.h"
#include "core/threads/SessionTimers.h"
#include "tests/support/WaitUntil.h"
#include "tests/tools/SimTestSupport.h"

namespace zr::core {
namespace {

// Each comparison adds 0 or 1, so requests for other paths in the simulator's record do not count.
size_t Probes(sim::PlatformSim& sim) {
  size_t n = 0;
  for (const auto& r : sim.Requests()) n += r.path == "/ZR/CheckConnection";
  return n;
}

class ConnectivityTest : public test::SimTest {};

TEST_F(ConnectivityTest, UnreachablePlatformTakesThreeProbesAndTurnsRestoreOn) {
  // Every probe is answered with HTTP 500, so the cycle uses up all three attempts before it
  // reports the platform as unreachable.
  Sim().SetFault(sim::Fault::Http500);
  TZRInternetConnection checker;
  EXPECT_FALSE(checker.RunCycle());
  EXPECT_EQ(Probes(Sim()), 3u);
  EXPECT_FALSE(Login().InternetConnection);
  EXPECT_TRUE(Login().AutoRestoreMode);

  Sim().SetFault(sim::Fault::None);
  // The record accumulates: without this the next count would be 3 + 1 = 4 instead of 1.
  Sim().ClearRequests();
  // Starts above zero so that the 0 checked below can only come from the successful cycle.
  Login().NetworkFailCount = 5;
  EXPECT_TRUE(checker.RunCycle());
  EXPECT_EQ(Probes(Sim()), 1u);
  EXPECT_TRUE(Login().InternetConnection);
  EXPECT_FALSE(Login().AutoRestoreMode);
  EXPECT_EQ(Login().NetworkFailCount, 0);
}

TEST_F(ConnectivityTest, ProbeUsesTheTlsHostWhenOneIsSet) {
  Login().SetActiveHostSSL(Sim().HostPort());  // the simulator speaks plain HTTP only
  // A TLS handshake with a plain HTTP server fails, so false here shows that the probe chose the
  // TLS host over the plain one, which works.
  EXPECT_FALSE(CheckConnection());
  Login().SetActiveHostSSL({});
  EXPECT_TRUE(CheckConnection());
}

TEST_F(ConnectivityTest, DeadOrSilentHostCannotHoldTheProbe) {
  // The checks below allow 3000 ms, ten times this read bound, to leave room for a loaded machine.
  Login().GlobalSocketTimeOutRead = 300;
  Sim().SetFault(sim::Fault::NoAnswer);
  QElapsedTimer clock;
  clock.start();
  EXPECT_FALSE(CheckConnection());
  EXPECT_LT(clock.elapsed(), 3000);
  Sim().ReleaseHung();
  // Nothing listens at the address from here on, so the second probe meets a dead host rather than
  // a silent one.
  Sim().Stop();
  clock.restart();
  EXPECT_FALSE(CheckConnection());
  EXPECT_LT(clock.elapsed(), 3000);
  Login().GlobalSocketTimeOutRead = 8000;
}

TEST_F(ConnectivityTest, ThreadKeepsCyclingAndStopsAtOnce) {
  // The argument shortens the pause between cycles, so that three cycles fit well within the 5 s
  // limit of the wait.
  TZRInternetConnection checker(50);
  checker.StartLowest();
  QElapsedTimer clock;
  clock.start();
  while (checker.CyclesDone() < 3 && clock.elapsed() < 5000) QThread::msleep(10);
  // The wait ends on three cycles or on its deadline; this tells which of the two it was.
  EXPECT_GE(checker.CyclesDone(), 3);
  // The banner stays hidden while this flag is false, as the end of HomeMarkDecidesForBoth shows.
  EXPECT_TRUE(Login().InternetConnectionShowAlert);
  EXPECT_EQ(QThread::LowestPriority, checker.priority());
  TZRInternetConnection sleeper;  // the usual 4 s pause
  sleeper.StartLowest();
  // Gives the second thread time to enter its long pause, so that Stop is timed against a sleeping
  // thread.
  QThread::msleep(100);
  clock.restart();
  sleeper.Stop();
  checker.Stop();
  // The limit lies below the 4 s pause: a Stop that waited for the pause to end would fail here.
  EXPECT_LT(clock.elapsed(), 2000);
}

// A window's mark.
class FakeMark final : public INoConnectionMark {
 public:
  void ShowNoConnectionMark() override { visible = true; }
  void HideNoConnectionMark() override { visible = false; }
  bool NoConnectionMarkVisible() const override { return visible; }
  bool visible = false;
};

TEST(InternetBanner, HomeMarkDecidesForBoth) {
  TLogin& s = Login();
  s.InternetConnectionShowAlert = true;
  FakeMark home, qr;
  bool active = true;
  // The targets are callbacks, asked again at each tick, so changing "active" takes effect without
  // building them anew.
  TInternetBannerTargets targets{[&] { return &home; }, [&] { return &qr; },
                                 [&] { return active; }};
  s.InternetConnection = false;
  active = false;
  TimerInternetTimer(s, targets);
  EXPECT_FALSE(home.visible);  // no window of the program is active
  active = true;
  TimerInternetTimer(s, targets);
  EXPECT_TRUE(home.visible && qr.visible);
  // Puts the marks out of step by hand. The home mark still reads as visible, so the next tick
  // finds no change to make and leaves the other mark alone.
  qr.visible = false;
  TimerInternetTimer(s, targets);
  EXPECT_FALSE(qr.visible);  // the home mark is already shown: nothing switches
  s.InternetConnection = true;
  TimerInternetTimer(s, targets);
  EXPECT_FALSE(home.visible);
  s.InternetConnectionShowAlert = false;
  s.InternetConnection = false;
  TimerInternetTimer(s, targets);
  EXPECT_FALSE(home.visible);  // the checker has not started yet
  // The session outlives this test, so it is left online.
  s.InternetConnection = true;
}

TEST(InternetBanner, ShowsWithin300msOfGoingOffline) {
  TLogin& s = Login();
  s.InternetConnection = true;
  s.InternetConnectionShowAlert = true;
  FakeMark qr;
  TSessionTimers timers;
  // Stopped so that the event processing below cannot fire it.
  timers.TimerSaveState.stop();
  // The home callback is empty here, so the second mark has to appear without a home mark to
  // decide for it.
  timers.SetBannerTargets({{}, [&] { return &qr; }, [] { return true; }});
  // Runs what is already due while the session is still online; the mark can then only come from
  // the change that follows.
  QCoreApplication::processEvents();
  s.InternetConnection = false;
  // The banner's own timer shows it: its period is the bound, not a loaded machine's clock.
  EXPECT_TRUE(timers.TimerInternet.isActive());
  EXPECT_LE(timers.TimerInternet.interval(), 300);
  EXPECT_TRUE(zr::test::WaitUntil([&] { return qr.visible; }));
  s.InternetConnection = true;
}

}  // namespace
}  // namespace zr::core
