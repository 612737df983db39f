// The emotion-token scan.
#include "social/feed/EmotionTokens.h"

namespace zr::social::feed {
namespace {

constexpr int kPictureSuffixMax = 12;

}  // namespace

TEmotionTokens SplitEmotionTokens(const QString& text) {
  TEmotionTokens result;
  result.Text = text;
  QString& rest = result.Text;
  for (qsizetype at = rest.indexOf(kEmotionMarker); at >= 0; at = rest.indexOf(kEmotionMarker)) {
    QString token = rest.mid(at, kEmotionTokenSpan);
    token.remove(u' ');
    result.Tokens.append(token);
    // The first "-<:" is here, so the token's first occurrence is here or nowhere earlier.
    const bool atMarker = QStringView(rest).mid(at).startsWith(token);
    rest.remove(at, atMarker ? token.size() : kEmotionTokenSpan);
  }
  return result;
}

QString EmotionPictureName(const QString& token) {
  return QStringLiteral("ImageEmo") + token.mid(kEmotionMarker.size(), kPictureSuffixMax);
}

int EmotionNumber(const QString& token) {
  // Only a picture the board names: "ImageEmo12", never "ImageEmo+12" or "ImageEmo012".
  const QString suffix = EmotionPictureName(token).mid(8);
  bool ok = false;
  const int number = suffix.toInt(&ok);
  return ok && number > 0 && QString::number(number) == suffix ? number : 0;
}

}  // namespace zr::social::feed
