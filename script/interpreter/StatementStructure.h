// Element tests shared by the verifier, the structure finders and the binder.
#pragma once

#include "script/interpreter/CodeModel.h"
#include "script/interpreter/ElementTags.h"

namespace zr::interp::structure {

// A parenthesis element; a quoted "(" or ")" is a string constant and never matches.
inline bool IsOpenParenthesis(const TiExpressionRecord& e) {
  return e.TypeElement == tag::PARENTHESE && e.Element == QLatin1StringView("(");
}
inline bool IsCloseParenthesis(const TiExpressionRecord& e) {
  return e.TypeElement == tag::PARENTHESE && e.Element == QLatin1StringView(")");
}
inline bool IsPointVirgule(const TiExpressionRecord& e) {
  return e.TypeElement == tag::POINTVIRGULE;
}
// The quote mark that toggles the quoted state of the statement walks. String constants are
// whole elements, so a constant holding one quote character is not a quote mark.
inline bool IsQuoteMark(const TiExpressionRecord& e) {
  return !e.InQuotes && e.Element == QLatin1StringView("'");
}

}  // namespace zr::interp::structure
