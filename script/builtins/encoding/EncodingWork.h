// The encoding built-ins' own work: URL form coding, HTML entities and the code-page readings.
// Pure functions; a failure raises EZRException with the reason.
#pragma once

#include <QString>

namespace zr::builtins {

// Letters, digits and "!$'()*-.@_" unchanged, a blank as "+", everything else as "%XX" of its
// UTF-8 bytes (upper-case digits).
QString UrlFormEncode(const QString& Text);
// The inverse; "%%" is one "%". A "%" without two hexadecimal digits after it raises.
QString UrlFormDecode(const QString& Text);

// "&", "<", ">" and double quotes as entities; nothing else changes.
QString HtmlEncode(const QString& Text);
// The four entities and decimal references ("&#233;"); any other "&" raises.
QString HtmlDecode(const QString& Text);

// The text's ANSI bytes read as UTF-8 (undoes a single-byte reading of UTF-8).
QString Utf8ReadOfAnsi(const QString& Text);

}  // namespace zr::builtins
