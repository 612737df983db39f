// The desktop input dialog as the interpreter reaches it; the window registers itself at start-up
// and tests script their answers.
#pragma once

#include <QString>

namespace zr::interp {

class TiCompiler;

// The answer text for a prompt. Empty Header: nothing shown, "". Cancelled or timed out:
// "Inputs cancelled" and the compiler marked Aborted. Otherwise the values of the fields, in
// order, joined by FieldsValuesReturnSeperator ("*" when empty). Callable from any thread.
class IUserInput {
 public:
  virtual ~IUserInput() = default;
  virtual QString GetInput(TiCompiler& Compiler, const QString& Header, const QString& Inputs,
                           int TimeOut, const QString& FieldsOptions,
                           const QString& FieldsOptionsSeperator,
                           const QString& FieldsValuesReturnSeperator,
                           const QString& FieldsPropertiesSeperator) = 0;
};

inline const QString kInputsCancelled = QStringLiteral("Inputs cancelled");

}  // namespace zr::interp
