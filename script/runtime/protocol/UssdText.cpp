// USSD text reduction: letters, marks, then the thousands separator.
#include "script/runtime/protocol/UssdText.h"

#include <array>
#include <utility>

namespace zr::runtime {
namespace {

// Reduces text to plain characters for USSD by running replacement tables over one string. Letters
// go first, then marks, then the thousands separator, and each later step sees the output of the
// earlier ones. Row order matters among the marks, where one row's result can be another row's
// input.
struct Letters {
  const char16_t* from;
  const char* to;
};

// Every character of `from` becomes `to`.
constexpr std::array<Letters, 23> kLetters{{
    {u"\u00ec\u00ed\u00ee\u00ef", "i"},
    {u"\u00e0\u00e2\u00e4\u00e3\u00e5\u00e1", "a"},
    {u"\u00e6", "ae"},
    {u"\u00c2\u00c0\u00c3\u00c4\u00c5", "A"},
    {u"\u00c6", "AE"},
    {u"\u00fb\u00fc\u00fa\u00f9", "u"},
    {u"\u00e9\u00e8\u00ea\u00eb", "e"},
    {u"\u00ca\u00c8\u00c9\u00cb", "E"},
    {u"\u00d9\u00da\u00db\u00dc", "U"},
    {u"\u00cc\u00cd\u00ce\u00cf", "I"},
    {u"\u00d0", "D"},
    {u"\u00fd\u00ff", "Y"},
    {u"\u00f1", "n"},
    {u"\u00d1", "N"},
    {u"\u0152", "OE"},
    {u"\u0153", "oe"},
    {u"\u00f3\u00f4\u00f0\u00f6\u00f8\u00f2\u00f5", "o"},
    {u"\u00b0\u00d3", "o"},
    {u"\u00d7", "x"},
    {u"\u00d2\u00d4\u00d5\u00d6\u00d8", "O"},
    {u"\u0161", "s"},
    {u"\u00e7", "c"},
    {u"\u00c7", "C"},
}};

// In this order after the letters.
constexpr std::array<std::pair<const char16_t*, const char*>, 13> kMarks{{
    {u"[", "("},
    {u"]", ")"},
    {u"\u00ab", "\""},
    {u"\u00bb", "\""},
    {u"\u2026", "..."},
    {u"<", "("},
    {u">", ")"},
    {u"!", "."},
    {u"&apos;", "'"},
    {u"&", " "},
    {u"\u0015", ""},
    {u"\u2019", "'"},
    {u"'", ""},
}};

}  // namespace

QString UssdFilterText(QString Text, QChar ThousandSeparator) {
  for (const Letters& row : kLetters) {
    const QString to = QString::fromLatin1(row.to);
    for (const char16_t* c = row.from; *c; ++c) Text.replace(QChar(*c), to);
  }
  // "&apos;" has to precede "&", which would otherwise leave " apos;". The apostrophe row comes
  // last and also removes those made by earlier rows: "L&apos;eau" becomes "L'eau", then "Leau".
  for (const auto& [from, to] : kMarks) {
    Text.replace(QString::fromUtf16(from), QString::fromLatin1(to));
  }
  // With a comma as separator "1,234" becomes "1 234". An apostrophe separator is already gone by
  // now, so "1'234" ends as "1234".
  Text.replace(ThousandSeparator, u' ');
  return Text;
}

}  // namespace zr::runtime
