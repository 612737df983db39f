// The share dialog's look-up and share: slots, texts by share type and the
// platform's answer.
#include <gtest/gtest.h>

#include "social/feed/dialogs/ShareRequests.h"

namespace zr::social::dialogs {
namespace {

TShareItem BeachPicture() {
  return {6006, 702, 55, 2, TShareType::Photo, 0};
}

TEST(Share, Slots) {
  EXPECT_EQ(ShareItemInfosSlots(BeachPicture()),
            (QStringList{"6006", "702", "55", "2", "1", "", ""}));
  EXPECT_EQ(DoShareItemSlots(BeachPicture(), "Great", {1001, 2001}),
            (QStringList{"6006", "702", "55", "2", "1", "", "Great", "1001", "2001", "0", "", ""}));
}

TEST(Share, TextsByShareType) {
  const core::Reply reply(QStringList{"Beach", "Holidays"});
  const TShareTexts photo = ReadShareItemInfos(reply, TShareType::Photo);
  EXPECT_EQ(photo.Header, QStringLiteral("Album : Holidays"));
  EXPECT_EQ(photo.Text, QStringLiteral("Beach"));
  const TShareTexts activity = ReadShareItemInfos(reply, TShareType::Activity);
  EXPECT_EQ(activity.Header, QStringLiteral("Beach"));
  EXPECT_EQ(activity.Text, QStringLiteral("Holidays"));
  // A short reply reads as empty texts.
  EXPECT_EQ(ReadShareItemInfos(core::Reply(), TShareType::Activity).Header, QString());
}

}  // namespace
}  // namespace zr::social::dialogs
