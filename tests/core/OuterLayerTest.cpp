// The outer layer never hands a failed envelope on as a body.
#include <gtest/gtest.h>

#include "core/protocol/OuterLayer.h"

using namespace zr::core;

namespace {

// Sets only the script text; the other fields keep their defaults.
std::shared_ptr<const zr::js::JsHostConfig> ScriptConfig(const char* script) {
  auto config = std::make_shared<zr::js::JsHostConfig>();
  config->ZREndToEndEncryption = QString::fromLatin1(script);
  return config;
}

}  // namespace

TEST(OuterLayer, ScriptAnsweringNothingIsAFailure) {
  // A bare return yields no text. Encrypt must give no value then, and leave a reason in
  // LastError.
  const OuterLayer silent(ScriptConfig("function ZR_Security_Encrypt(p, r) { return; }"));
  EXPECT_FALSE(silent.Encrypt("USER_LOGIN body", "PF_COUNTER_DESK"));
  EXPECT_FALSE(silent.LastError().isEmpty());

  // The script's first parameter is the body, so "body" comes back as "{body}".
  const OuterLayer echo(
      ScriptConfig("function ZR_Security_Encrypt(p, r) { return '{' + p + '}'; }"));
  EXPECT_EQ(echo.Encrypt("body", "PF_COUNTER_DESK"), QString("{body}"));
}

// Without a script both directions return their input unchanged.
TEST(OuterLayer, NoScriptPassesTextsThrough) {
  const OuterLayer off(std::make_shared<zr::js::JsHostConfig>());
  EXPECT_EQ(off.Encrypt("body", "PF_COUNTER_DESK"), QString("body"));
  EXPECT_EQ(off.Decrypt("reply"), QString("reply"));
}
