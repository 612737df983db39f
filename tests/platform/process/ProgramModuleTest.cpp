// A module missing from the program's folder, or lacking the entry asked for, gives no entry and
// a reason naming what is missing, so its first use can say why instead of crashing.
#include <gtest/gtest.h>

#include "platform/process/ProgramModule.h"

namespace zr::process {
namespace {

TEST(ProgramModule, MissingModuleOrEntryGivesTheReason) {
  QString error;
  EXPECT_EQ(ProgramModuleEntry("libzr_no_such_module.so", "ZrEntry", &error), nullptr);
  EXPECT_TRUE(error.contains("libzr_no_such_module.so")) << error.toStdString();

  // A module built beside the test programs, asked for an entry it does not have.
  error.clear();
  EXPECT_EQ(ProgramModuleEntry("libzr_speech_engine.so", "ZrNoSuchEntry", &error), nullptr);
  EXPECT_TRUE(error.contains("ZrNoSuchEntry")) << error.toStdString();
  EXPECT_NE(ProgramModuleEntry("libzr_speech_engine.so", "ZrSpeechEngine"), nullptr);
}

}  // namespace
}  // namespace zr::process
