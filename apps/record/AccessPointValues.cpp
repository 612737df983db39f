// Encoders and readers of the access point record's values.
#include "apps/record/AccessPointValues.h"

#include "core/records/ReferenceLists.h"
#include "core/services/TextHelpers.h"
#include "core/wire/FieldLists.h"

namespace zr::apps {
namespace {

// Turns the record's values into slot texts and back, mostly in writer and reader pairs that share
// no changing state. Readers answer with an empty optional or a default when a text cannot be
// used, leaving the decision to the caller. List entries are joined with commas, so an expression
// must pass through ExpressionEntry before it goes into a list.
const QString kComma = QStringLiteral(",");
const QString kExpressionComma = QStringLiteral("{$}");
const QString kExpressionBreak = QStringLiteral("[$]");

// Digits of base 16 or 10 into 64 bits; none on overflow or a foreign character.
std::optional<quint64> ParseUnsigned(QStringView digits, int base) {
  // Without this a bare "$" would read as colour 0.
  if (digits.isEmpty()) return std::nullopt;
  quint64 value = 0;
  for (const QChar c : digits) {
    const char16_t u = c.unicode();
    int digit = -1;
    if (u >= u'0' && u <= u'9') digit = u - u'0';
    if (u >= u'A' && u <= u'F') digit = u - u'A' + 10;
    if (u >= u'a' && u <= u'f') digit = u - u'a' + 10;
    // The base test also refuses letters in decimal text: the "A" of "1A" is digit 10.
    if (digit < 0 || digit >= base) return std::nullopt;
    // Tested before multiplying, because a wrapped result would look valid. In base 10,
    // 1844674407370955161 may still take a 5, giving the largest 64-bit value, but not a 6.
    if (value > (~quint64(0) - quint64(digit)) / quint64(base)) return std::nullopt;
    value = value * quint64(base) + quint64(digit);
  }
  return value;
}

}  // namespace

QString FlagText(bool on) {
  return on ? QStringLiteral("1") : QStringLiteral("0");
}

bool ReadFlag(const QString& text) {
  return text == QStringLiteral("1");
}

bool ReadFlagUnlessZero(const QString& text) {
  return text != QStringLiteral("0");
}

QString IndexText(int index) {
  return QString::number(index);
}

std::optional<int> ReadIndex(const QString& text, int count) {
  const std::optional<qint32> value = core::SlotToInt(text);
  if (!value || *value < 0 || *value >= count) return std::nullopt;
  return *value;
}

QString DateText(const QDate& date) {
  return core::services::ZRDate(date);
}

std::optional<QDate> ReadDate(const QString& text) {
  return core::services::ReadZRDate(text);
}

QString TimeText(const QTime& time) {
  return core::services::ZRTime(time);
}

std::optional<QTime> ReadTime(const QString& text) {
  return core::services::ReadZRTime(text);
}

QString ColourText(qint32 argb) {
  // The unsigned cast gives negative colours their eight digits: -16777216 becomes "$FF000000".
  return QStringLiteral("$%1").arg(quint32(argb), 8, 16, QLatin1Char('0')).toUpper();
}

std::optional<qint32> ReadColour(const QString& text) {
  QStringView rest(text);
  const bool negative = rest.startsWith(u'-');
  // The sign comes off before the prefix is looked for, so "-$1" is read as -1.
  if (negative || rest.startsWith(u'+')) rest = rest.mid(1);
  std::optional<quint64> value;
  if (rest.startsWith(u'$'))
    value = ParseUnsigned(rest.mid(1), 16);
  else if (rest.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
    value = ParseUnsigned(rest.mid(2), 16);
  else
    value = ParseUnsigned(rest, 10);
  if (!value) return std::nullopt;
  // Negation in two's complement: "-1" sets all 64 bits, and the mask leaves the low 32, again -1.
  // Larger numbers lose their upper bits, so 4294967297 reads as 1.
  const quint64 bits = negative ? ~*value + 1 : *value;
  return qint32(quint32(bits & 0xFFFFFFFFu));
}

QString MarginsText(const TMargins& m) {
  if (m.Left.isEmpty() || m.Top.isEmpty() || m.Right.isEmpty() || m.Bottom.isEmpty()) return {};
  return QStringList{m.Left, m.Top, m.Right, m.Bottom}.join(u':');
}

TMargins ReadMargins(const QString& text) {
  const QStringList parts = text.split(u':');
  // Empty parts count, so "1::3:4" is accepted with an empty Top.
  if (parts.size() != 4) return {};
  return {parts[0], parts[1], parts[2], parts[3]};
}

QString PerItemList(const QStringList& column, int items) {
  QString out;
  for (int i = 0; i < items; ++i) {
    // Commas follow the item count, not the column's length: one entry "a" for three items gives
    // "a,,". Entries past the item count are dropped.
    if (i > 0) out += u',';
    if (i < column.size()) out += column[i];
  }
  return out;
}

QString IntegerList(const QStringList& column, int items) {
  QString out;
  for (int i = 0; i < items; ++i) {
    if (i > 0) out += u',';
    const QString entry = i < column.size() ? column[i] : QString();
    out += IsInt32(entry) ? entry : QStringLiteral("0");
  }
  return out;
}

QStringList ReadList(const QString& text) {
  QStringList entries;
  core::GetIDListDyn(text, entries, kComma, true, false, false);
  return entries;
}

bool IsInt64(const QString& text) {
  return core::SlotToInt64(text).has_value();
}

bool IsInt32(const QString& text) {
  return core::SlotToInt(text).has_value();
}

QString ExpressionEntry(const QString& expression) {
  QString entry = expression;
  // The pair must go first, or one "\r\n" would become two breaks.
  entry.replace(QStringLiteral("\r\n"), kExpressionBreak);
  entry.replace(u'\n', kExpressionBreak);
  entry.replace(u'\r', kExpressionBreak);
  entry.replace(kComma, kExpressionComma);
  return entry;
}

QString ReadExpressionEntry(const QString& entry) {
  QString expression = entry;
  expression.replace(kExpressionComma, kComma);
  // Every break returns as "\r\n", so a lone "\n" does not come back in its first form.
  expression.replace(kExpressionBreak, QStringLiteral("\r\n"));
  return expression;
}

QString RequirementsText(const TRequirements& on) {
  // The leading "0" is written even with nothing chosen; the first and third options give "0,1,3".
  QString text = QStringLiteral("0");
  for (size_t k = 0; k < on.size(); ++k)
    if (on[k]) text += u',' + QString::number(k + 1);
  return text;
}

TRequirements ReadRequirements(const QString& text) {
  const QStringList entries = text.split(u',');
  TRequirements on{};
  // Whole entries are compared, so order and repeats do not matter and "12" does not switch on
  // requirement 1.
  for (size_t k = 0; k < on.size(); ++k) on[k] = entries.contains(QString::number(k + 1));
  return on;
}

QString DisplayOptionsText(const TDisplayOptions& on) {
  QStringList entries;
  for (const bool option : on) entries << FlagText(option);
  return entries.join(u',');
}

TDisplayOptions ReadDisplayOptions(const QString& text) {
  TDisplayOptions on;
  on.fill(true);
  if (text.isEmpty()) return on;
  const QStringList entries = text.split(u',');
  // A short list leaves the rest on: "0,1" turns off the first option only.
  for (size_t j = 0; j < on.size() && j < size_t(entries.size()); ++j)
    on[j] = entries[qsizetype(j)] != QStringLiteral("0");
  return on;
}

std::optional<int> ChooseAccessCode(const QStringList& entries, const QString& stored,
                                    bool FirstWhenNone) {
  const int found = core::services::LocateItemIndexFromPrefix(entries, stored);
  if (found >= 0) return found;
  if (FirstWhenNone && !entries.isEmpty()) return 0;
  return std::nullopt;
}

std::optional<int> ChooseCurrency(const QStringList& entries, const QString& stored) {
  const int found = core::services::LocateItemIndexFromPrefix(entries, stored);
  return found >= 0 ? std::optional<int>(found) : std::nullopt;
}

QString CurrencyText(const QStringList& entries, std::optional<int> chosen) {
  // An index outside these entries counts as no choice.
  if (!chosen || *chosen < 0 || *chosen >= entries.size()) return {};
  return entries[*chosen].left(3);
}

}  // namespace zr::apps
