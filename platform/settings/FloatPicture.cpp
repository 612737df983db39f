// Picture formatting: the section is read into a layout, the number is written once at the first
// placeholder, literal text keeps its place before or after it.
#include "platform/settings/FloatPicture.h"

#include <QLocale>
#include <QStringList>
#include <cmath>
#include <utility>

namespace zr::settings {
namespace {

// What one section asks for. DecMax counts the placeholders after the dot, and DecZeros is the
// place of the last "0" among them, thus the fraction digits that are shown even when zero: "0.0#"
// gives 1 of 2, "0.#0" gives 2 of 2.
struct TLayout {
  int IntZeros = 0;
  int DecZeros = 0;
  int DecMax = 0;
  bool Placeholders = false;
  bool Thousands = false;
  QChar ExpSign;  // '+' or '-' when scientific
  int ExpDigits = 0;
  QString Before;  // literal text before the first placeholder
  QString After;   // literal text after it
};

bool IsQuote(QChar c) {
  return c == u'"' || c == u'\'';
}

// Splits at each ";" outside quotes. The quotes stay in the text because ReadLayout needs them to
// tell literals from placeholders. The list has at least one section, so the caller may take the
// first unchecked.
QStringList Sections(const QString& picture) {
  QStringList sections{QString()};
  // Null while outside quotes, else the character that has to close them, so that a ' inside "..."
  // is plain text.
  QChar quote;
  for (QChar c : picture) {
    if (!quote.isNull()) {
      if (c == quote) quote = QChar();
    } else if (IsQuote(c)) {
      quote = c;
    } else if (c == u';') {
      sections.append(QString());
      continue;
    }
    sections.last().append(c);
  }
  return sections;
}

void AddLiteral(TLayout& layout, QChar c) {
  (layout.Placeholders ? layout.After : layout.Before).append(c);
}

// One pass over the section. Only the counts and flags of placeholders are kept, not their
// positions, so literal text standing between two placeholders ends up behind the whole number.
TLayout ReadLayout(const QString& section) {
  TLayout layout;
  bool afterDot = false;
  for (qsizetype i = 0; i < section.size(); ++i) {
    const QChar c = section[i];
    if (IsQuote(c)) {
      const qsizetype end = section.indexOf(c, i + 1);
      // A quote that is never closed takes the rest of the section as literal text. Setting i to
      // stop lets the loop's own step pass the closing quote.
      const qsizetype stop = end < 0 ? section.size() : end;
      for (qsizetype j = i + 1; j < stop; ++j) AddLiteral(layout, section[j]);
      i = stop;
    } else if ((c == u'E' || c == u'e') && i + 1 < section.size() &&
               (section[i + 1] == u'+' || section[i + 1] == u'-') && layout.Placeholders) {
      // Reached only after a placeholder; an "E+" before the first one is literal. The zeros after
      // the sign give the least exponent width: "0.00E+00" sets ExpDigits to 2.
      layout.ExpSign = section[++i];
      while (i + 1 < section.size() && section[i + 1] == u'0') ++layout.ExpDigits, ++i;
    } else if (c == u'0' || c == u'#') {
      layout.Placeholders = true;
      if (afterDot) {
        ++layout.DecMax;
        if (c == u'0') layout.DecZeros = layout.DecMax;
      } else if (c == u'0') {
        // A "#" before the dot adds no count, since whole digits are written in full however few
        // placeholders there are.
        ++layout.IntZeros;
      }
    } else if (c == u'.' && !afterDot) {
      afterDot = layout.Placeholders = true;
    } else if (c == u',' && !afterDot) {
      // One comma anywhere before the dot turns grouping on for the whole number; its position has
      // no effect.
      layout.Thousands = layout.Placeholders = true;
    } else {
      AddLiteral(layout, c);
    }
  }
  return layout;
}

QString Grouped(const QString& digits, QChar separator) {
  QString out;
  for (qsizetype i = 0; i < digits.size(); ++i) {
    // Counts from the right end: with 7 digits a separator goes in before indexes 1 and 4, so
    // "1234567" becomes "1,234,567".
    if (i > 0 && (digits.size() - i) % 3 == 0) out.append(separator);
    out.append(digits[i]);
  }
  return out;
}

// A non-negative value as decimal digits: value = 0.Digits * 10^Exponent, from the shortest text
// that reads back as the value, so that rounding works on the digits the user sees.
struct TDecimal {
  QString Digits;
  int Exponent = 1;
};

TDecimal Decimal(double value) {
  if (value == 0) return {QStringLiteral("0"), 1};
  const QString text = QString::number(value, 'e', QLocale::FloatingPointShortest);
  const qsizetype e = text.indexOf(u'e');
  // 123.4 reads "1.234e+02" here, which gives Digits "1234" and Exponent 3, as 0.1234 * 10^3.
  return {text.left(e).remove(u'.'), text.mid(e + 1).toInt() + 1};
}

// Whole and fraction digits with Decimals fraction digits, halves rounded away from zero.
std::pair<QString, QString> Rounded(TDecimal d, int decimals) {
  // The number of leading digits that survive. For 2.345 with 2 decimals it is 1 + 2 = 3, so the
  // last "5" decides and the result is "2" and "35".
  const int keep = d.Exponent + decimals;
  // The value is below a tenth of the last shown place and cannot round up. With keep at exactly 0
  // the first digit still decides: 0.5 without decimals goes on and becomes "1".
  if (keep < 0) return {QStringLiteral("0"), QString(decimals, u'0')};
  QString digits = d.Digits;
  if (digits.size() > keep) {
    const bool up = digits[keep] >= u'5';
    digits.truncate(keep);
    // Carries the rounding leftwards through nines. Running past the first digit adds a new one
    // and moves the point: 9.96 with 1 decimal goes from "99" to "100" with Exponent 2, thus "10"
    // and "0".
    for (qsizetype i = digits.size() - 1; up && i >= -1; --i) {
      if (i < 0) {
        digits.prepend(u'1');
        ++d.Exponent;
        break;
      }
      if (digits[i] != u'9') {
        digits[i] = QChar(digits[i].unicode() + 1);
        break;
      }
      digits[i] = u'0';
    }
  }
  while (digits.size() < d.Exponent + decimals) digits.append(u'0');
  // Below one, the places between the point and the first digit are filled in: 0.05 has Exponent
  // -1, so its fraction is "0" + "5".
  if (d.Exponent <= 0) return {QStringLiteral("0"), QString(-d.Exponent, u'0') + digits};
  QString whole = digits.left(d.Exponent);
  while (whole.size() > 1 && whole.startsWith(u'0')) whole.remove(0, 1);
  return {whole, digits.mid(d.Exponent)};
}

QString Layout(QString whole, QString fraction, const TLayout& layout, QChar decimal,
               QChar thousands) {
  while (fraction.size() > layout.DecZeros && fraction.endsWith(u'0')) fraction.chop(1);
  // Without a "0" before the dot a zero whole part is not shown: "#.##" turns 0.5 into ".5" and 0
  // into an empty text.
  if (whole == u"0" && layout.IntZeros == 0) whole.clear();
  while (whole.size() < layout.IntZeros) whole.prepend(u'0');
  // Grouping comes after the padding so that padded zeros are grouped too: 5 under "0,000" is
  // "0,005".
  if (layout.Thousands) whole = Grouped(whole, thousands);
  return fraction.isEmpty() ? whole : whole + decimal + fraction;
}

QString FixedDigits(double value, const TLayout& layout, QChar decimal, QChar thousands) {
  const auto [whole, fraction] = Rounded(Decimal(value), layout.DecMax);
  return Layout(whole, fraction, layout, decimal, thousands);
}

QString ScientificDigits(double value, const TLayout& layout, QChar decimal) {
  const int intDigits = qMax(1, layout.IntZeros);
  TDecimal d = Decimal(value);
  // The mantissa takes intDigits whole digits and the exponent makes up the difference: 1234.5
  // under "0.00E+00" has Exponent 4, so it is written 1.23E+03. Zero has no magnitude to shift,
  // hence the fixed 0.
  int exponent = value == 0 ? 0 : d.Exponent - intDigits;
  d.Exponent = intDigits;
  auto [whole, fraction] = Rounded(d, layout.DecMax);
  if (whole.size() > intDigits) {  // 9.99 rounded up to 10.0: one place on
    // The digit leaving the whole part moves to the front of the fraction, which keeps its length:
    // 9.996 with 2 decimals comes as "10" and "00" and becomes "1" and "00" with the exponent one
    // higher.
    fraction = (whole.right(1) + fraction).left(fraction.size());
    whole.chop(1);
    ++exponent;
  }
  TLayout fixed = layout;
  fixed.IntZeros = intDigits;
  fixed.Thousands = false;
  const QString text = Layout(whole, fraction, fixed, decimal, QChar());
  QString digits = QString::number(std::abs(exponent));
  while (digits.size() < layout.ExpDigits) digits.prepend(u'0');
  const QString sign = exponent < 0 ? QStringLiteral("-")
                                    : (layout.ExpSign == u'+' ? QStringLiteral("+") : QString());
  return text + u'E' + sign + digits;
}

bool HasNonZeroDigit(const QString& text) {
  for (QChar c : text)
    if (c >= u'1' && c <= u'9') return true;
  return false;
}

QString GeneralText(double value, QChar decimal) {
  return QString::number(value, 'g', 15).replace(u'.', decimal);
}

}  // namespace

QString FormatFloatPicture(const QString& Picture, double Value, QChar DecimalSeparator,
                           QChar ThousandSeparator) {
  // Infinity and NaN have no digits for Decimal to take apart, so they never reach the layout.
  if (!std::isfinite(Value) || Picture.isEmpty()) return GeneralText(Value, DecimalSeparator);
  const QStringList sections = Sections(Picture);
  // The section is chosen by the value before rounding: 0.001 uses the first section even where it
  // shows as "0.00". An empty second or third section falls back to this one.
  QString section = sections[0];
  bool sign = Value < 0;
  if (Value < 0 && sections.size() > 1 && !sections[1].isEmpty()) {
    section = sections[1];
    // A negative section writes its own sign: under "0.0;(0.0)" the value -2.5 becomes "(2.5)".
    sign = false;
  } else if (Value == 0 && sections.size() > 2 && !sections[2].isEmpty()) {
    section = sections[2];
  }
  const TLayout layout = ReadLayout(section);
  if (!layout.Placeholders) return layout.Before;
  const double magnitude = std::abs(Value);
  const QString digits = layout.ExpSign.isNull()
                             ? FixedDigits(magnitude, layout, DecimalSeparator, ThousandSeparator)
                             : ScientificDigits(magnitude, layout, DecimalSeparator);
  // Looks at the finished digits, so -0.001 under "0.00" gives "0.00" and not "-0.00".
  const QString minus = sign && HasNonZeroDigit(digits) ? QStringLiteral("-") : QString();
  return minus + layout.Before + digits + layout.After;
}

}  // namespace zr::settings
