// A small JSON object writer that keeps member order.
#include "script/interpreter/JsonText.h"

#include <QStringList>

namespace zr::interp {

// Builds JSON text by direct concatenation, so members come out in list order and a repeated name
// is written each time. JsonObjectText passes each name through JsonQuoted, and each value too
// unless it is marked Raw. A Raw value and the pair separator go in unchecked, so the caller must
// supply valid JSON there.
QString JsonQuoted(const QString& text) {
  QString out;
  out.reserve(text.size() + 2);
  out += u'"';
  for (const QChar c : text) {
    switch (c.unicode()) {
      case u'"':
        out += QStringLiteral("\\\"");
        break;
      case u'\\':
        out += QStringLiteral("\\\\");
        break;
      case u'\r':
        out += QStringLiteral("\\r");
        break;
      case u'\n':
        out += QStringLiteral("\\n");
        break;
      case u'\t':
        out += QStringLiteral("\\t");
        break;
      case u'\b':
        out += QStringLiteral("\\b");
        break;
      case u'\f':
        out += QStringLiteral("\\f");
        break;
      default:
        // Control characters without a short escape become four zero-padded hex digits, so 0x1F
        // ends in 001f; non-ASCII text passes through unescaped.
        if (c.unicode() < 0x20)
          out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
        else
          out += c;
    }
  }
  out += u'"';
  return out;
}

QString JsonObjectText(const QList<TJsonMember>& members, const QString& pairSeparator) {
  QStringList pairs;
  for (const TJsonMember& m : members)
    pairs.append(JsonQuoted(m.Name) + u':' + (m.Raw ? m.Value : JsonQuoted(m.Value)));
  return u'{' + pairs.join(pairSeparator) + u'}';
}

}  // namespace zr::interp
