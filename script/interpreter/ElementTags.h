// Vocabulary of element tags and value types written by the tokeniser and read by every later
// stage.
#pragma once

#include <QLatin1StringView>

namespace zr::interp {

namespace tag {
inline constexpr QLatin1StringView PARENTHESE{"PARENTHESE"};
inline constexpr QLatin1StringView VIRGULE{"VIRGULE"};
inline constexpr QLatin1StringView POINTVIRGULE{"POINTVIRGULE"};
inline constexpr QLatin1StringView IDECVAR0{"IDECVAR0"};
inline constexpr QLatin1StringView IDECVAR1{"IDECVAR1"};
inline constexpr QLatin1StringView TYPEVARIABLE{"TYPEVARIABLE"};
inline constexpr QLatin1StringView AFFECTATION{"AFFECTATION"};
inline constexpr QLatin1StringView OPERATEUR{"OPERATEUR"};
inline constexpr QLatin1StringView COMPARATEUR{"COMPARATEUR"};
inline constexpr QLatin1StringView CONDITIONNEL{"CONDITIONNEL"};
inline constexpr QLatin1StringView IFOR{"IFOR"};
inline constexpr QLatin1StringView ITO{"ITO"};
inline constexpr QLatin1StringView IDOWNTO{"IDOWNTO"};
inline constexpr QLatin1StringView IDO{"IDO"};
inline constexpr QLatin1StringView IWHILE{"IWHILE"};
inline constexpr QLatin1StringView IBREAK{"IBREAK"};
inline constexpr QLatin1StringView IEXIT{"IEXIT"};
inline constexpr QLatin1StringView ICONTINUE{"ICONTINUE"};
inline constexpr QLatin1StringView FUNCTION{"FUNCTION"};
inline constexpr QLatin1StringView VARIABLE{"VARIABLE"};
inline constexpr QLatin1StringView CONSTANTE{"CONSTANTE"};
}  // namespace tag

// Value types of elements, variables and results.
namespace vtype {
inline constexpr QLatin1StringView STRING{"STRING"};
inline constexpr QLatin1StringView INTEGER{"INTEGER"};
inline constexpr QLatin1StringView DOUBLE{"DOUBLE"};
inline constexpr QLatin1StringView BOOLEAN{"BOOLEAN"};
}  // namespace vtype

// Booleans coming out of evaluated functions.
inline constexpr QLatin1StringView kBooleanTrueText{"-1"};
inline constexpr QLatin1StringView kBooleanFalseText{"0"};

// Where a bound variable lives (TiExpressionRecord::ScopeVariable).
inline constexpr int kScopeMainVariables = 1;
inline constexpr int kScopeCodeVariables = 2;

}  // namespace zr::interp
