// The fixed-capacity result record keeps block-copy semantics and cuts long texts.
#include <gtest/gtest.h>

#include <cstring>

#include "core/records/ClientRecords.h"

namespace zr::core::records {
namespace {

TEST(ClientRecords, LongTextsAreCutToCapacity) {
  TAllResultType result;
  result.ResultString = QString(300, u'x');
  result.Indexe = QString(150, u'7');
  EXPECT_EQ(result.ResultString.ToString(), QString(255, u'x'));
  EXPECT_EQ(result.Indexe.size(), 100);
  // A pair of surrogates is never cut in half.
  result.Errors = QString(254, u'a') + QString::fromUcs4(U"\U0001F600");
  EXPECT_EQ(result.Errors.ToString(), QString(254, u'a'));
}

TEST(ClientRecords, CopiesAreIndependentBlocks) {
  TAllResultType original;
  original.ResultString = "Server response";
  original.Errors = "none";
  original.ResultInteger = 42;
  TAllResultType copy;
  std::memcpy(&copy, &original, sizeof copy);
  TAllResultType assigned = original;
  original.ResultString = "changed";
  EXPECT_EQ(copy.ResultString.ToString(), "Server response");
  EXPECT_EQ(assigned.ResultString.ToString(), "Server response");
  EXPECT_EQ(assigned.Errors.ToString(), "none");
  EXPECT_EQ(copy.ResultInteger, 42);
}

}  // namespace
}  // namespace zr::core::records
