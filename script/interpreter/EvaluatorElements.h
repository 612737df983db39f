// Element tests shared by the dispatcher, the expression operations and the statement evaluator.
#pragma once

#include "script/interpreter/CodeModel.h"
#include "script/interpreter/ElementTags.h"

namespace zr::interp::elements {

inline bool IsOpenParenthesis(const TiExpressionRecord& e) {
  return e.TypeElement == tag::PARENTHESE && e.Element == "(";
}

inline bool IsCloseParenthesis(const TiExpressionRecord& e) {
  return e.TypeElement == tag::PARENTHESE && e.Element == ")";
}

inline bool IsStatementEnd(const TiExpressionRecord& e) {
  return e.TypeElement == tag::POINTVIRGULE;
}

// +1 for "(", -1 for ")", 0 otherwise.
inline int ParenthesisDelta(const TiExpressionRecord& e) {
  if (e.TypeElement != tag::PARENTHESE) return 0;
  if (e.Element == "(") return 1;
  return e.Element == ")" ? -1 : 0;
}

// First element tagged "POINTVIRGULE" at or after from, or -1.
inline int NextStatementEnd(const TiCodeSource& code, int from) {
  const int n = int(code.Expression.size());
  for (int j = from; j < n; ++j)
    if (IsStatementEnd(code.Expression[j])) return j;
  return -1;
}

}  // namespace zr::interp::elements
