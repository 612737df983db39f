// The rows of the named-query family: no type checks, the count message copied into the result,
// exceptions the built-ins do not catch left to the shared report.
#pragma once

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

inline TBuiltinRow QueryRow(QStringList Names, TCountRule Rule, int Count, const QString& Signature,
                            TRowWork Work) {
  TBuiltinRow row =
      UntypedRow(std::move(Names), Rule, Count, Signature, TExceptionForm::Outer, Work);
  row.CountExtra = TCountExtra::CopyMessage;
  return row;
}

}  // namespace zr::builtins
