// Test support for access point requests and tabs: the simulator in-process
// with its demo data, the demo account signed in, scripted dialogs.
#pragma once

#include <QCoreApplication>
#include <QThreadPool>

#include "apps/record/AccessPointRequests.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestContext.h"
#include "core/request/ServerObject.h"
#include "core/windows/logic/DialogProvider.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/core/windows/ScriptedDialogProvider.h"
#include "tests/tools/SimTestSupport.h"
#include "tools/platform-sim/CommandRules.h"

namespace zr::test {

class AppsSimTest : public SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    auto table = sim::LoadCommandTable(ZR_SIM_DEMO_DATA);
    ASSERT_TRUE(table);
    Sim().SetCommands(*table);
    Sim().UseDemoModel(ZR_SIM_DEMO_DATA);
    SetDemoIdentity();
  }
  void TearDown() override {
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    SimTest::TearDown();
  }

  // The demo data's first reply to `command`, for a test to vary; empty without one.
  static QStringList DemoFirstReply(const QString& command) {
    const auto table = sim::LoadCommandTable(ZR_SIM_DEMO_DATA);
    if (!table || table->value(command).empty()) return {};
    return table->value(command).front().reply;
  }

  // The demo access point's load reply through the real request.
  core::Reply LoadDemo(qint64 id, apps::TServiceType type) {
    core::TServerObject server{core::SessionRequestContext()};
    core::RequestResult result = apps::RequestLoad(server, apps::LoadSlots(id, 1001, type));
    EXPECT_TRUE(result);
    return result ? *result : core::Reply();
  }

  core::windows::TScopedDialogProvider dialogs{
      std::make_shared<core::windows::TScriptedDialogProvider>()};
  core::windows::TScriptedDialogProvider& Dialogs() {
    return static_cast<core::windows::TScriptedDialogProvider&>(*core::windows::DialogProvider());
  }
};

}  // namespace zr::test
