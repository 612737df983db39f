// What the family's members share: the road choice, the service post and the second query.
#pragma once

#include <QString>

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::interp {
class TZRSADOQuery;
}

namespace zr::builtins {

inline const QString kCompilerServices = QStringLiteral("/ZR/BUSINESS/COMPILER/");

// Posts Body to the compiler service Path (under kCompilerServices) with the reply decoder; the
// reply, or "0," + message, in the call's result.
void PostCompilerService(TBuiltinCall& Call, const QString& Path, const QString& Body,
                         const QString& QueryTail = {});

// The run's second general-purpose query; raises without a database.
interp::TZRSADOQuery& SecondQuery(TRunState& Compiler);

// Fails the call with Text in Errors (and in ResultString when Copy).
void RefuseArgument(TBuiltinCall& Call, const QString& Text, bool Copy);

// "Invalid parameters type for function " + the argument's name in double quotes.
QString ArgumentTypeText(const QString& Argument);

}  // namespace zr::builtins
