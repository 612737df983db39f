// Test support: development deployment values, a running simulator and a
// session pointed at it.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "core/login/Login.h"
#include "platform/clock/Clock.h"
#include "platform/js/JsServices.h"
#include "platform/js/SecurityScript.h"
#include "tests/tools/RequestSlots.h"
#include "tools/platform-sim/PlatformSim.h"
#include "tools/platform-sim/model/DemoModel.h"

namespace zr::test {

// The values scripts/dev-env sets, for runs outside ./test; set in the
// environment so child processes see them as well.
inline void EnsureDevDeployment() {
  if (qEnvironmentVariableIsEmpty("ZR_REQUESTKEYCONSTANT"))
    qputenv("ZR_REQUESTKEYCONSTANT", "12345678901234567");
  if (qEnvironmentVariableIsEmpty("ZR_SECURITYSEED"))
    qputenv("ZR_SECURITYSEED", "ZandorelDevelopmentSeed-00029");
}

// Outer layer on (security script from the seed) or off (no script).
inline std::shared_ptr<const js::JsHostConfig> JsConfig(bool outerLayer) {
  EnsureDevDeployment();
  js::JsHostConfig config = js::HostConfigFromSettings();
  if (!outerLayer) config.ZREndToEndEncryption.clear();
  return std::make_shared<const js::JsHostConfig>(config);
}

// The session as a fresh start would leave it, talking plain HTTP to host.
inline void ResetSession(const QString& host) {
  core::TLogin& session = core::Login();
  session.SetActiveHost(host);
  session.SetActiveHostSSL({});
  session.InternetConnection = true;
  session.AutoRestoreMode = false;
  session.NetworkFailCount = 0;
  session.RequestTimeOutRead = 0;
  session.GlobalSocketTimeOutConnect = 8000;
  session.CommandServerDebug = false;
  session.SetCommandServerLog({});
  session.SetResponseCache({});
}

// The demo account of the simulator's data file as the signed-in session.
inline void SetDemoIdentity() {
  core::Login().Identity.Edit([](core::TSessionIdentity& id) {
    id.AccountID = 1001;
    id.UserID = 2001;
    id.UserIDRoot = 2000;
    id.AccountName = QStringLiteral("Demo Shop");
    id.UserLogin = QStringLiteral("demo");
  });
}

// A simulator in-process on a free loopback port, client and server sharing
// one outer-layer configuration. The client's clock stands at the demo seed's
// own moment, where the demo stands until a case moves both: the demo's
// answers are the same whatever the machine's clock says.
class SimTest : public ::testing::Test {
 protected:
  void StartSim(bool outerLayer = true) {
    const auto js = JsConfig(outerLayer);
    js::SetProcessConfig(*js);
    sim::SimConfig config = sim::SimConfig::FromSettings();
    config.Js = js;
    sim_ = std::make_unique<sim::PlatformSim>(config);
    ASSERT_TRUE(sim_->Start(0));
    ResetSession(sim_->HostPort());
  }
  void SetUp() override {
    clock::Set(sim::SeedNow());
    StartSim();
  }
  void TearDown() override {
    if (sim_) sim_->Stop();
    ResetSession({});
    clock::Set({});
  }

  // The client's clock and the demo of `dataFile` on `at`, the seed's days
  // carried there.
  bool UseDemoAt(const QString& dataFile, const QDateTime& at) {
    clock::Set(at);
    return sim_->UseDemoModel(dataFile, at);
  }

  sim::PlatformSim& Sim() { return *sim_; }
  // The recorded requests of one command, oldest first.
  std::vector<sim::RecordedRequest> RequestsOf(const QString& command) const {
    std::vector<sim::RecordedRequest> found;
    for (const auto& request : sim_->Requests())
      if (request.command == command) found.push_back(request);
    return found;
  }

 private:
  std::unique_ptr<sim::PlatformSim> sim_;
};

}  // namespace zr::test
