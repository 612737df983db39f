// Result writing the array, grid and JSON families share.
#pragma once

#include <QString>
#include <QStringList>

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

void SetString(TBuiltinCall& Call, const QString& Value);
// Result type "INTEGER"; the number also as text in ResultString.
void SetIntegerAndText(TBuiltinCall& Call, qint64 Value);

// Errors replaced by Text, the call failed.
void ErrorsFailure(TBuiltinCall& Call, const QString& Text);
// A refusal: Text in Errors, AnswerPrefix + Text as the answer, the call failed.
void RefuseCall(TBuiltinCall& Call, const QString& Text, const QString& AnswerPrefix = QString());
// ResultString Text (type "STRING"), Text added to Errors after a blank, the call failed.
void ResultFailure(TBuiltinCall& Call, const QString& Text);

// Unless argument Index (0 = the first) has Type: Errors "Invalid parameters type for function
// \"" + Label + "\"", also in ResultString with CopyToResult, the call failed, and false.
bool ArgumentTypeFits(TBuiltinCall& Call, int Index, const QString& Type, const QString& Label,
                      bool CopyToResult);

// Raises the list's index error when Index is outside List (Count items).
void CheckListIndex(qsizetype Index, qsizetype Count);

}  // namespace zr::builtins
