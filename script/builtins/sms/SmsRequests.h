// What the SMS family's built-ins share: the request text, the post to the script service, the
// option flag and the option look-ups, the integer readings.
#pragma once

#include <QString>
#include <QStringList>

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

// Fields joined by "&"; an "&" inside a field becomes a blank so it cannot shift the others.
QString SmsRequestText(const QStringList& Fields);

// "/ZR/BUSINESS/COMPILER/" + Word + "/SEND" on the session's server; the reply unchanged.
void PostSmsRequest(TBuiltinCall& Call, const char* Word, const QString& Text);

// 0, or 12 for a non-zero integer; raises for a text that is no integer.
int SmsOptionFlag(const QString& Text);

// The account's option row for SMS, or for in-platform messages (narrowed by the session's
// application): true when there is one.
bool HasSmsOption(TBuiltinCall& Call);
bool HasZrsOption(TBuiltinCall& Call);

// Argument Index, or empty when the call has fewer.
QString OptionalText(const TBuiltinCall& Call, int Index, const QString& Fallback = {});

}  // namespace zr::builtins
