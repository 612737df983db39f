// The emotion-token scan on a table of texts, and the picture it names.
#include <gtest/gtest.h>

#include "social/feed/EmotionTokens.h"

namespace zr::social::feed {
namespace {

struct TCase {
  const char* Input;
  const char* Text;
  QStringList Tokens;
};

TEST(EmotionTokens, SplitsEveryTokenOutOfTheText) {
  const TCase cases[] = {
      {"Kiss -<:8 -<:8", "Kiss  ", {"-<:8", "-<:8"}},
      {"-<:12 Nice", " Nice", {"-<:12"}},
      {"ab -<:1a", "ab ", {"-<:1a"}},
      {"-<:1 great -<:1 again", " great  again", {"-<:1", "-<:1"}},
      // A blank inside the five characters: the marker's five go and the scan ends.
      {"-<: 1", "", {"-<:1"}},
      {"-<: 1 x -<:1", " x ", {"-<:1", "-<:1"}},
      {"-<:", "", {"-<:"}},
      {"-<:-<:7", ":7", {"-<:-<"}},
      {"no token here", "no token here", {}},
      {"", "", {}},
  };
  for (const TCase& c : cases) {
    const TEmotionTokens split = SplitEmotionTokens(QString::fromUtf8(c.Input));
    EXPECT_EQ(split.Text, QString::fromUtf8(c.Text)) << c.Input;
    EXPECT_EQ(split.Tokens, c.Tokens) << c.Input;
  }
}

TEST(EmotionTokens, NamesTheBoardPictureOnlyForAPlainNumber) {
  EXPECT_EQ(EmotionPictureName(QStringLiteral("-<:12")), QStringLiteral("ImageEmo12"));
  EXPECT_EQ(EmotionPictureName(QStringLiteral("-<:1234567890123")),
            QStringLiteral("ImageEmo123456789012"));
  EXPECT_EQ(EmotionNumber(QStringLiteral("-<:12")), 12);
  for (const char* token : {"-<:1a", "-<:+1", "-<:01", "-<:", "-<:0", "-<:-1"})
    EXPECT_EQ(EmotionNumber(QString::fromLatin1(token)), 0) << token;
}

}  // namespace
}  // namespace zr::social::feed
