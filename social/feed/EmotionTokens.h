// Emotion tokens ("-<:" and the emotion's number) inside user texts: the one
// scan every display of comments, posts and actor rows uses.
#pragma once

#include <QString>
#include <QStringList>

namespace zr::social::feed {

inline constexpr QStringView kEmotionMarker = u"-<:";
// A token is read from this many characters at its marker.
inline constexpr int kEmotionTokenSpan = 5;

struct TEmotionTokens {
  QString Text;        // the text without its tokens
  QStringList Tokens;  // in the order found
};

// Each marker takes the five characters at it, blanks removed, as its token
// and loses the token from the text; where that token is not what the text
// holds at the marker (a blank inside), the five characters go instead, so
// every scan ends.
TEmotionTokens SplitEmotionTokens(const QString& text);

// "ImageEmo" + the token's characters after the marker (at most 12).
QString EmotionPictureName(const QString& token);
// The number of the picture EmotionPictureName names; 0 when that is no
// board picture's name.
int EmotionNumber(const QString& token);

}  // namespace zr::social::feed
