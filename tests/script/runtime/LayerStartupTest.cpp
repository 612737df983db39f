// The start-up registry makes the runtime layer and the built-in frame and hands both to the
// interpreters.
#include <gtest/gtest.h>

#include "script/builtins/frame/BuiltinFrame.h"
#include "script/interpreter/CompilerHost.h"
#include "script/runtime/startup/LayerStartup.h"
#include "script/startup/BuiltinFamilies.h"
#include "tests/support/TempDataDir.h"

namespace zr::runtime {
namespace {

class NoContext final : public core::startup::IStartupContext {
 public:
  QObject* Window(core::startup::TWindowId) const override { return nullptr; }
  bool ApplicationActive() const override { return false; }
};

TEST(LayerStartup, RegistryMakesTheLayerAndInterpretersSeeIt) {
  test::TempDataDir data;
  // The program installs the families' frame before it registers the layer.
  builtins::InstallBuiltinFrame();
  core::startup::StartupWindows windows;
  RegisterRuntimeLayer(windows);
  NoContext context;
  std::unique_ptr<QObject> made =
      windows.Create(core::startup::TWindowId::MultipurposeLayer, context);
  auto* layer = qobject_cast<TMultipurposeLayer*>(made.get());
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(MultipurposeLayer(), layer);
  EXPECT_EQ(interp::CurrentRuntimeLayer(), static_cast<interp::IRuntimeLayer*>(layer));
  EXPECT_EQ(interp::CompilerHost().BuiltinExecutor,
            static_cast<interp::IBuiltinExecutor*>(&builtins::ProcessBuiltinFrame()));
  // The test program's name is no platform role: recorded, nothing else set up.
  EXPECT_TRUE(layer->SessionObjects.Value("Plateform", "System").has_value());
  made.reset();
  EXPECT_EQ(MultipurposeLayer(), nullptr);
  EXPECT_EQ(interp::CurrentRuntimeLayer(), nullptr);
}

}  // namespace
}  // namespace zr::runtime
