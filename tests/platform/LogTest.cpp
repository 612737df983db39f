// Secrets reach a log sink only as their length.
#include "platform/log/Log.h"

#include <gtest/gtest.h>

using namespace zr::log;

TEST(Log, SinkReceivesRedactedSecrets) {
  std::vector<LogEntry> seen;
  SetSink([&](const LogEntry& e) { seen.push_back(e); });
  Write("platform.test", "Key", RedactSecrets("key=s3cr3t; again s3cr3t", {"s3cr3t", ""}));
  SetSink({});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_FALSE(seen[0].text.contains("s3cr3t"));
  EXPECT_EQ(seen[0].text, "key=<redacted 6 chars>; again <redacted 6 chars>");
  EXPECT_EQ(seen[0].importance, 1);
}
