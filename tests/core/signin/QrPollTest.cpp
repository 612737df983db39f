// One QR poll against the simulator: a platform that accepts the connection
// and never answers ends at the poll's own read bound.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "core/signin/QrPoll.h"
#include "platform/settings/Settings.h"
#include "tests/core/signin/SignInSimFixture.h"

namespace zr::core::signin {
namespace {

class QrPollTest : public test::SignInSimTest {
 protected:
  void TearDown() override {
    settings::Settings::instance().SetDeployment(kQrPollReadTimeOutKey, {});
    Sim().SetFault(sim::Fault::None);
    test::SignInSimTest::TearDown();
  }
};

TEST_F(QrPollTest, AHungPlatformEndsAtTheReadBound) {
  EXPECT_EQ(QrPollReadTimeOutMs(), kQrPollReadTimeOutDefaultMs);
  settings::Settings::instance().SetDeployment(kQrPollReadTimeOutKey, "300");
  Login().RequestTimeOutRead = 0;  // the request road's own bound plays no part
  Sim().SetFault(sim::Fault::NoAnswer);
  QElapsedTimer clock;
  clock.start();
  const TQrPollOutcome outcome = RunQrPoll({});
  EXPECT_LT(clock.elapsed(), 5000);
  EXPECT_FALSE(outcome.Ok());
  EXPECT_TRUE(outcome.Problem.startsWith("Cannot reach the platform at "))
      << qPrintable(outcome.Problem);
  Sim().ReleaseHung();
}

}  // namespace
}  // namespace zr::core::signin
