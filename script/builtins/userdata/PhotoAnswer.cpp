// Splitting the photo pick answer; only plain decimal fields reach the queries.
#include "script/builtins/userdata/PhotoAnswer.h"

#include <QRegularExpression>
#include <QStringList>

namespace zr::builtins {
namespace {

bool IsDecimal(const QString& text) {
  // At most 18 digits, so the number always fits a signed 64-bit integer.
  static const QRegularExpression digits(QStringLiteral("^-?[0-9]{1,18}$"));
  return digits.match(text).hasMatch();
}

}  // namespace

TPhotoAnswer ReadPhotoAnswer(const QString& Answer) {
  TPhotoAnswer answer;
  // Splitting an empty answer still yields one empty entry, so it comes back incomplete with no
  // entries. "1:20:3*4:x:5" keeps the first entry and is incomplete too.
  for (const QString& entry : Answer.split(u'*')) {
    const QStringList fields = entry.split(u':');
    // The size test comes first because the field reads after it rely on three fields being there.
    if (fields.size() < 3 || !IsDecimal(fields[0]) || !IsDecimal(fields[1]) ||
        !IsDecimal(fields[2])) {
      answer.Complete = false;
      break;
    }
    answer.Entries.push_back({fields[0], fields[1], fields[2]});
  }
  return answer;
}

}  // namespace zr::builtins
