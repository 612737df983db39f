// Test support for the sign-in: a fresh session in a private data folder,
// the simulator with its QR script, fixed machine identifiers and a keyring.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThreadPool>
#include <functional>
#include <memory>

#include "core/login/Login.h"
#include "platform/machine/MachineIdentifiers.h"
#include "tests/core/FakeSecretStore.h"
#include "tests/support/TempDataDir.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/platform/machine/FakeMachineIdentifiers.h"
#include "tests/tools/SimTestSupport.h"
#include "tools/platform-sim/QrScriptRoute.h"

namespace zr::test {

// SetUp() resets the shared session, installs fixed machine identifiers, starts the simulator and
// adds the QR route, which a test steers through `script`. Tests then wait with WaitFor() and look
// at the recorded requests or the fake keyring. TearDown() undoes this in turn and begins with
// Settle(), because a pool task still running could write to a session that has already been
// reset.
inline constexpr auto kBiosSerial = "BIOS-SN-7731";
// The quote inside makes any text built from it depend on correct escaping.
inline constexpr auto kDiskSerial = "WD-WX31A9\"42";

class SignInSimTest : public SimTest {
 protected:
  void SetUp() override {
    core::TLogin& session = core::Login();
    session.SetSecretStore(secrets);
    session.Initialise();
    session.UserConnected = false;
    session.JustDisconnected = false;
    session.ForceDisconnect = false;
    session.Downloading = false;
    session.StopDownloading = false;
    machine::SetMachineIdentifiers(
        std::make_unique<machine::FakeMachineIdentifiers>(kBiosSerial, kDiskSerial));
    SimTest::SetUp();
    script = std::make_shared<sim::QrScript>();
    // The simulator has to be running by now, hence the place after SimTest::SetUp(). The route
    // shares the pointer, so later changes to `script` reach it.
    Sim().AddRoute(sim::kQrScriptRoutePath, sim::MakeQrScriptRoute(JsConfig(true), script));
  }

  void TearDown() override {
    Settle();
    machine::SetMachineIdentifiers(nullptr);
    core::Login().SetNoUserConnected();
    core::Login().ReferenceLists.ClearAll();
    core::Login().UserConnected = false;
    core::Login().JustDisconnected = false;
    core::Login().ForceDisconnect = false;
    core::Login().Downloading = false;
    SimTest::TearDown();
    core::Login().SetSecretStore({});
  }

  // Pool tasks finished and their queued results applied.
  static void Settle() {
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
  }

  // Runs the event loop until `condition` holds; false after `ms`.
  static bool WaitFor(const std::function<bool()>& condition, int ms = kStateWaitMs) {
    return WaitUntil(condition, ms);
  }

  std::vector<sim::RecordedRequest> RequestsOf(const QString& command) const {
    std::vector<sim::RecordedRequest> found;
    // The cast is needed because Sim() cannot be called on a const object.
    for (const auto& request : const_cast<SignInSimTest*>(this)->Sim().Requests())
      if (request.command == command) found.push_back(request);
    return found;
  }

  TempDataDir dataDir;
  // Shared with the session, so a test can see what was stored.
  std::shared_ptr<FakeSecretStore> secrets = std::make_shared<FakeSecretStore>();
  std::shared_ptr<sim::QrScript> script;
};

}  // namespace zr::test
