// The console session of an interpreter, and the host services a service object offers the
// built-ins.
#include <gtest/gtest.h>

#include "script/runtime/service/ServerObjectLight.h"
#include "script/runtime/service/host/ConsoleSession.h"
#include "script/services/HostServices.h"
#include "tests/support/WaitUntil.h"

namespace zr::runtime {
namespace {

// Drives a real console and the services that built-ins reach through a service object. A command
// line is recorded as a request at once, but its output arrives later, so the test has to wait for
// it. The second test needs no database and finds each service by casting the object's interface
// pointer.
TEST(CommandLineTest, StartsEmptyThenCollectsWhatTheConsolePrints) {
  TCommandLine console;
  EXPECT_TRUE(console.Requests.isEmpty());
  EXPECT_EQ(console.ResponsesCounter, 0);
  console.CommandPromptZRS->cmdWriteln("echo hello");
  EXPECT_EQ(console.Requests, QStringList{"echo hello"});
  EXPECT_EQ(console.RequestsCounter, 1);
  ASSERT_TRUE(zr::test::WaitUntil([&] { return console.Responses.join("").contains("hello"); }));
  EXPECT_EQ(console.ResponsesCounter, console.Responses.size());
}

TEST(HostServicesTest, TheServiceObjectOffersThemToTheBuiltins) {
  TPlainServiceHost host;
  TServerObjectLight object(QString(), nullptr, "tests", &host);
  interp::IServiceObject* lent = &object;
  // Built-ins hold an IServiceObject, so this cast across to another interface is how they get at
  // the services. It gives null if the object stops implementing that interface.
  auto* services = dynamic_cast<builtins::IHostServices*>(lent);
  ASSERT_NE(services, nullptr);
  EXPECT_EQ(services->LanguageADDTransVar("500", 1), "*<{500}*|*{1}>*");
  // Both commands print a line, and each line end comes back as a blank, so the result also ends
  // in one.
  EXPECT_EQ(services->GetDosOutput("echo a&&echo b", "/"), "a b ");
  EXPECT_EQ(services->LayerDebugLevel(), 0);
  EXPECT_EQ(services->LayerConfigs(), "");
  EXPECT_FALSE(services->RunInLayerWebView("1"));
  auto* geometry = dynamic_cast<builtins::IGeometryService*>(lent);
  ASSERT_NE(geometry, nullptr);
  // Text that is no polygon gives -1 for both coordinates, as strings, and no error.
  EXPECT_EQ(geometry->PolygonCentroid("nope"), R"({"lat":"-1","lng":"-1"})");
  // The point (1,1) lies inside the square from 0 to 2. The ring is closed by repeating its first
  // corner.
  EXPECT_EQ(geometry->PointInPolygonZR(R"({"lat":"1","lng":"1"})",
                                       R"([{"lat":0,"lng":0},{"lat":0,"lng":2},{"lat":2,"lng":2},)"
                                       R"({"lat":2,"lng":0},{"lat":0,"lng":0}])"),
            1);
  EXPECT_EQ(object.BTPrintText("x", "").ResultString, "Device not found!");
  interp::TAllResultTypeExtended js;
  services->JSRunScript("1 + 2", js);
  EXPECT_EQ(js.ResultString, "3");
}

}  // namespace
}  // namespace zr::runtime
