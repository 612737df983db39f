// The full and plain written forms; they differ only in how strings are escaped.
#include "platform/json/JsonWriter.h"

namespace zr::json {
namespace {

using TEscape = void (*)(const QString& text, QString& out);

QString Hex4(ushort unit) {
  return QStringLiteral("\\u") + QString::number(unit, 16).toUpper().rightJustified(4, u'0');
}

// The escapes both forms share; false for a character the form decides on.
bool EscapeCommon(QChar c, QString& out) {
  switch (c.unicode()) {
    case '"':
      out += QStringLiteral("\\\"");
      return true;
    case '\\':
      out += QStringLiteral("\\\\");
      return true;
    case '\b':
      out += QStringLiteral("\\b");
      return true;
    case '\f':
      out += QStringLiteral("\\f");
      return true;
    case '\n':
      out += QStringLiteral("\\n");
      return true;
    case '\r':
      out += QStringLiteral("\\r");
      return true;
    case '\t':
      out += QStringLiteral("\\t");
      return true;
    default:
      return false;
  }
}

void EscapeFull(const QString& text, QString& out) {
  for (const QChar c : text) {
    if (EscapeCommon(c, out)) continue;
    if (c == u'/')
      out += QStringLiteral("\\/");
    else if (c.unicode() < 32 || c.unicode() > 127)
      out += Hex4(c.unicode());
    else
      out += c;
  }
}

// Escapes only what JSON forbids raw inside a string, so / and é stay as they are.
void EscapePlain(const QString& text, QString& out) {
  for (const QChar c : text) {
    if (EscapeCommon(c, out)) continue;
    if (c.unicode() < 32)
      out += Hex4(c.unicode());
    else
      out += c;
  }
}

void Write(const TJsonValue& value, TEscape escape, QString& out) {
  switch (value.Kind) {
    case TJsonKind::String:
      out += u'"';
      escape(value.Text, out);
      out += u'"';
      return;
    case TJsonKind::Array:
      out += u'[';
      for (std::size_t i = 0; i < value.Items.size(); ++i) {
        if (i > 0) out += u',';
        Write(value.Items[i], escape, out);
      }
      out += u']';
      return;
    case TJsonKind::Object:
      out += u'{';
      for (std::size_t i = 0; i < value.Members.size(); ++i) {
        if (i > 0) out += u',';
        out += u'"';
        escape(value.Members[i].Name, out);
        out += QStringLiteral("\":");
        Write(value.Members[i].Value, escape, out);
      }
      out += u'}';
      return;
    // A number goes out as its stored text, so 1.50 keeps its zero.
    default:
      out += ValueText(value);
  }
}

}  // namespace

QString WriteFull(const TJsonValue& Value) {
  QString out;
  Write(Value, &EscapeFull, out);
  return out;
}

QString WritePlain(const TJsonValue& Value) {
  QString out;
  Write(Value, &EscapePlain, out);
  return out;
}

}  // namespace zr::json
