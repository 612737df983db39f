// The composer's address, height, emotion and tag rules.
#include <gtest/gtest.h>

#include <vector>

#include "social/page/ComposerRules.h"

using namespace zr::social::page;

TEST(ComposerRules, WebAddressPrefersHttpThenHttpsThenWww) {
  const struct {
    const char* Text;
    // An empty string here means that no address is found, both for text without one and for empty
    // text.
    const char* Address;
  } cases[] = {
      {"see http://a.example/x and www.b.example", "http://a.example/x"},
      {"www.b.example https://c.example/y", "https://c.example/y"},
      {"www.b.example", "www.b.example"},
      {"before https://c.example/y", "https://c.example/y"},
      // An http address later in the text still wins over an earlier https.
      {"https://c.example http://a.example", "http://a.example"},
      // Only a blank ends it; line breaks stay inside.
      {"look\r\nhttp://a.example/x\r\nnext line", "http://a.example/x\r\nnext"},
      {"http://a\r\nb c", "http://a\r\nb"},
      {"see www.b.example\r\n", "www.b.example\r\n"},
      {"no address here", ""},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FindWebAddress(QString::fromLatin1(c.Text)), QString::fromLatin1(c.Address))
        << c.Text;
}

TEST(ComposerRules, OnlyLineBreaksIsABlankPost) {
  EXPECT_TRUE(IsBlankPost(QStringLiteral("\r\n\r\n")));
  EXPECT_TRUE(IsBlankPost(QString()));
  // A single blank among the line breaks already counts as content, so only carriage returns and
  // line feeds are ignored.
  EXPECT_FALSE(IsBlankPost(QStringLiteral("\r\n \r\n")));
  EXPECT_FALSE(IsBlankPost(QStringLiteral("Hi")));
}

TEST(ComposerRules, HeightFollowsTextTagsUploadsAndPreview) {
  const struct {
    // The expected heights add up from parts. Text up to 32 high gives 60, taller text its own
    // height plus 40, so 33 gives 73. The first flag adds the second number (100 + 40 + 30 = 170),
    // the second flag adds 40, and the last row adds its preview of 150: 60 + 40 + 150 = 250.
    TComposerHeightInputs In;
    int Height;
  } cases[] = {
      {{20, 30, false, false, false, 0}, 60},  {{20, 30, true, false, false, 0}, 90},
      {{32, 30, false, false, false, 0}, 60},  // 32 is not yet tall
      {{33, 30, false, false, false, 0}, 73},  {{100, 30, true, false, false, 0}, 170},
      {{100, 30, false, true, false, 0}, 180}, {{20, 30, false, true, true, 150}, 250},
  };
  for (const auto& c : cases) EXPECT_EQ(ComposerHeight(c.In), c.Height) << c.In.TextHeight;
}

TEST(ComposerRules, EmotionGoesWholeIntoAnEmptyPostElseOnlyItsToken) {
  const QString kiss = QStringLiteral("Kiss -<:8");
  EXPECT_EQ(InsertEmotion(QString(), kiss), kiss);
  EXPECT_EQ(InsertEmotion(QStringLiteral("Hi"), kiss), QStringLiteral("Hi -<:8"));
  // This name holds a blank itself, so the token must be taken from its -<: mark and not from the
  // first blank.
  EXPECT_EQ(InsertEmotion(QStringLiteral("Hi"), QStringLiteral("In Love -<:48")),
            QStringLiteral("Hi -<:48"));
}

TEST(ComposerRules, PublishTagsTakeVisibleChosenEditsInOrder) {
  const std::vector<qint64> relations = {2102, 2101, 2103};
  // Each edit is its visibility and the chosen index into relations, with -1 for no choice. The
  // hidden third edit and the unchosen fourth are dropped.
  const std::vector<TTagEdit> edits = {{true, 1}, {true, 0}, {false, 2}, {true, -1}};
  // The order follows the edits, not the relations: index 1 gives 2101 first, then index 0 gives
  // 2102.
  EXPECT_EQ(PostPublishTags(edits, relations), QStringLiteral("2101,2102"));
  EXPECT_EQ(ChosenTagIndexes(edits), QStringLiteral("1,0"));
  // A stale index past the relations is not sent.
  const std::vector<TTagEdit> stale = {{true, 7}, {true, 2}};
  EXPECT_EQ(PostPublishTags(stale, relations), QStringLiteral("2103"));
  EXPECT_EQ(PostPublishTags({}, relations), QString());
}
