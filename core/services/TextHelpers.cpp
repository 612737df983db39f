// Text and list routines of the session's shared helpers.
#include "core/services/TextHelpers.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

#include "platform/codec/AnsiCodec.h"

namespace zr::core::services {
namespace {

// Both sides of a comparison must pass through here, so that the code page changes their
// characters in the same way before the case is dropped.
QString AnsiUpper(const QString& text) {
  return codec::AnsiToUnicode(codec::UnicodeToAnsi(text)).toUpper();
}

// Neither "@" nor "+" is in the set, so a second "@" in an address, or "a+b" before it, makes the
// check fail.
bool IsEmailPart(const QString& part) {
  static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9._-]+$"));
  return allowed.match(part).hasMatch();
}

}  // namespace

int LocateItemIndexFromPrefix(const QStringList& Items, const QString& Prefix) {
  if (Items.isEmpty() || Prefix.isEmpty()) return -1;
  const QString prefix = AnsiUpper(Prefix);
  // Each item is cut to the prefix's length before conversion; an item shorter than the prefix is
  // compared whole.
  for (int i = 0; i < Items.size(); ++i)
    if (AnsiUpper(Items[i].left(Prefix.size())) == prefix) return i;
  return -1;
}

// Each round cuts one field off the front of rest. "1;2;3" with NBFields 2 gives "1" and "2" and
// drops "3"; "1;2;" with NBFields 3 gives "1", "2" and an empty item.
void GetIDList(const QString& StringList, int NBFields, QStringList& Liste,
               const QString& Separator) {
  Liste.clear();
  if (NBFields == 0 || StringList.isEmpty() || Separator.isEmpty()) return;
  QString rest = StringList;
  for (int i = 0; i < NBFields; ++i) {
    const qsizetype at = rest.indexOf(Separator);
    // With fewer separators than fields the tail becomes the last item, so the list may be shorter
    // than NBFields.
    if (at < 0) {
      Liste.append(rest);
      return;
    }
    Liste.append(rest.left(at));
    rest = rest.mid(at + Separator.size());
  }
}

void ExtractCSVLine(const QString& StringList, QStringList& Liste, const QString& Separator) {
  Liste.clear();
  if (StringList.isEmpty()) return;
  QString text = StringList;
  // The quotes go before the split and so protect nothing: "a,b",c becomes the three items a, b
  // and c.
  text.remove(QLatin1Char('"'));
  // Splitting at an empty separator would cut between the characters, so the text then stays one
  // item.
  Liste = Separator.isEmpty() ? QStringList{text} : text.split(Separator);
}

bool IsValidEmail(const QString& Value) {
  const qsizetype at = Value.indexOf(QLatin1Char('@'));
  // Covers both a missing "@" (-1) and an empty part before it (0).
  if (at <= 0) return false;
  const QString local = Value.left(at);
  const QString domain = Value.mid(at + 1);
  if (domain.size() < 5) return false;
  const qsizetype dot = domain.indexOf(QLatin1Char('.'));
  // At least two characters must follow the first dot: in "ab.fr" the dot is at 2 and the limit is
  // 5 - 3 = 2, which passes; in "abc.d" it is at 3, which fails.
  if (dot < 0 || dot > domain.size() - 3) return false;
  return IsEmailPart(local) && IsEmailPart(domain);
}

// With "Bob" at index 2 and user 57, "Hi <bob>" gives ResultString "2,", ResultString1 "57,", and
// the comment "Hi bob". Every entry ends with a comma, the last one too.
records::TAllResultTypeExtended ExtractTagsFromComment(
    const QString& CommentString, const std::vector<TZRUserHeader>& relations) {
  records::TAllResultTypeExtended result;
  result.Comment = CommentString;
  qsizetype from = 0;
  while (true) {
    // The search runs on CommentString, which stays unchanged, so the positions remain right while
    // result.Comment gets shorter.
    const qsizetype open = CommentString.indexOf(QLatin1Char('<'), from);
    if (open < 0) break;
    const qsizetype close = CommentString.indexOf(QLatin1Char('>'), open + 1);
    if (close < 0) break;
    QString inner = CommentString.mid(open + 1, close - open - 1);
    // Only the text after the last "<" counts as the name: "a < b <Bob>" yields "Bob".
    inner = inner.mid(inner.lastIndexOf(QLatin1Char('<')) + 1);
    // The loop goes on after a match, so relations that share a holder name are all listed.
    for (size_t i = 0; i < relations.size(); ++i) {
      if (inner.compare(relations[i].AccountHolderName, Qt::CaseInsensitive) != 0) continue;
      result.ResultString += QString::number(i) + QLatin1Char(',');
      result.ResultString1 += QString::number(relations[i].UserID) + QLatin1Char(',');
      result.Comment.replace(QLatin1Char('<') + inner + QLatin1Char('>'), inner);
      result.ResultBoolean = true;
    }
    from = close + 1;
  }
  return result;
}

// The first match wins; -1 tells that no relation has this user.
int GetRelationIndex(qint64 UserID, const std::vector<TZRUserHeader>& relations) {
  for (size_t i = 0; i < relations.size(); ++i)
    if (relations[i].UserID == UserID) return int(i);
  return -1;
}

QString ZRDate(const QDate& Date) {
  if (!Date.isValid()) return {};
  // A two-digit year is of this century ("23" is 2023, "5" is 2005).
  const int year = Date.year() < 100 ? 2000 + Date.year() : Date.year();
  // The numbers are written without padding: 5 March 2023 becomes "5/3/2023".
  return QStringLiteral("%1/%2/%3").arg(Date.day()).arg(Date.month()).arg(year);
}

std::optional<QDate> ReadShortDate(const QString& text, const settings::FormatSettings& fs) {
  QDate date = QDate::fromString(text.trimmed(), fs.ShortDateFormat);
  if (!date.isValid()) return std::nullopt;
  return date;
}

namespace {

// Between low and high plain numbers of up to four digits joined by separator.
std::optional<QList<int>> Numbers(const QString& text, QChar separator, qsizetype low,
                                  qsizetype high) {
  const QStringList parts = text.trimmed().split(separator);
  if (parts.size() < low || parts.size() > high) return std::nullopt;
  QList<int> values;
  for (const QString& part : parts) {
    // Four digits at most keep toInt within range; an empty part, as in "1//2023", fails the whole
    // text.
    if (part.isEmpty() || part.size() > 4) return std::nullopt;
    for (QChar c : part)
      if (c < u'0' || c > u'9') return std::nullopt;
    values << part.toInt();
  }
  return values;
}

}  // namespace

std::optional<QDate> ReadZRDate(const QString& text) {
  const std::optional<QList<int>> n = Numbers(text, u'/', 3, 3);
  if (!n) return std::nullopt;
  const int year = (*n)[2] < 100 ? 2000 + (*n)[2] : (*n)[2];
  // Numbers checks only digits and lengths; QDate checks the calendar, so 30/2/2023 gives none.
  const QDate date(year, (*n)[1], (*n)[0]);
  if (!date.isValid()) return std::nullopt;
  return date;
}

QString ZRTime(const QTime& time) {
  return time.isValid() ? time.toString(QStringLiteral("HH:mm:ss")) : QString();
}

std::optional<QTime> ReadZRTime(const QString& text) {
  const std::optional<QList<int>> n = Numbers(text, u':', 2, 3);
  if (!n) return std::nullopt;
  // Missing seconds count as 0, so "9:05" is 09:05:00; QTime refuses values out of range, such as
  // 24:00.
  const QTime time((*n)[0], (*n)[1], n->size() > 2 ? (*n)[2] : 0);
  if (!time.isValid()) return std::nullopt;
  return time;
}

std::optional<double> StrToFloatZR(const QString& S) {
  return settings::TextToFloat(S.trimmed());
}

// Reverses the whole list in place.
void DoItemsOrderExchage(QStringList& Liste) {
  std::reverse(Liste.begin(), Liste.end());
}

int ReplaceStrFromList(QStringList* List, const QString& FindStr, const QString& ReplaceStr) {
  if (!List || List->isEmpty() || FindStr.isEmpty()) return -1;
  int changed = 0;
  for (QString& line : *List) {
    const QString before = line;
    line.replace(FindStr, ReplaceStr);
    if (line != before) ++changed;
  }
  // One less than the changed lines: 0 means one line changed, and -1 also stands for no change at
  // all.
  return -1 + changed;
}

void CheckFilesList(QStringList& ItemsList) {
  static const QStringList kept{".jpg", ".JPG", ".bmp", ".BMP", ".png", ".PNG", ".jpeg", ".JPEG"};
  ItemsList.removeIf([](const QString& item) {
    const qsizetype dot = item.lastIndexOf(QLatin1Char('.'));
    // The text from the last dot decides, so "a.png.txt" is removed, and so is a name without a
    // dot.
    return dot < 0 || !kept.contains(item.mid(dot));
  });
}

qint64 FileSize(const QString& aFilename) {
  const QFileInfo info(aFilename);
  // A folder also gives -1, while an existing empty file gives 0.
  return info.exists() && info.isFile() ? info.size() : -1;
}

}  // namespace zr::core::services
