// The composer's rules.
#include "social/page/ComposerRules.h"

#include <QStringList>

namespace zr::social::page {
namespace {

constexpr int kTallText = 32;
constexpr int kEmotionTokenLength = 12;

}  // namespace

QString FindWebAddress(const QString& text) {
  qsizetype start = -1;
  for (const QLatin1StringView scheme :
       {QLatin1StringView("http:"), QLatin1StringView("https:"), QLatin1StringView("www.")}) {
    start = text.indexOf(scheme);
    if (start >= 0) break;
  }
  if (start < 0) return {};
  // Only a blank ends it: a line break stays inside the address.
  const qsizetype end = text.indexOf(u' ', start);
  // A length of -1 makes mid take everything to the end, for an address that no blank follows.
  return text.mid(start, end < 0 ? -1 : end - start);
}

// An empty text counts as blank too, while a single space already makes the post publishable.
bool IsBlankPost(const QString& text) {
  for (const QChar c : text)
    if (c != u'\r' && c != u'\n') return false;
  return true;
}

int ComposerHeight(const TComposerHeightInputs& in) {
  // A text height of 33 with tags gives 33 + 70 = 103; at 32 or less the text height drops out and
  // the bottom panel's height is the base.
  int height = in.TextHeight > kTallText ? in.TextHeight + (in.TagsVisible ? 70 : 40)
                                         : in.BottomHeight + (in.TagsVisible ? 60 : 30);
  if (in.UploadingVisible) height += 40;
  if (in.UrlVisible) height += in.UrlHeight;
  return height;
}

QString InsertEmotion(const QString& text, const QString& styleName) {
  if (text.isEmpty()) return styleName;
  const qsizetype token = styleName.indexOf(QLatin1StringView("-<:"));
  // Without the token's marker a post that already holds text is left as it was.
  if (token < 0) return text;
  return text + u' ' + styleName.mid(token, kEmotionTokenLength);
}

QString PostPublishTags(std::span<const TTagEdit> edits, std::span<const qint64> relationUserIDs) {
  QStringList ids;
  for (const TTagEdit& edit : edits)
    if (edit.Visible && edit.Tag >= 0 && std::size_t(edit.Tag) < relationUserIDs.size())
      ids << QString::number(relationUserIDs[std::size_t(edit.Tag)]);
  return ids.join(u',');
}

QString ChosenTagIndexes(std::span<const TTagEdit> edits) {
  QStringList tags;
  // Unlike in PostPublishTags, the indexes are passed on without a check against the relations.
  for (const TTagEdit& edit : edits)
    if (edit.Visible && edit.Tag >= 0) tags << QString::number(edit.Tag);
  return tags.join(u',');
}

}  // namespace zr::social::page
