// Where a registered function's code comes from, by the caller's role: the stand-alone road (the
// runtime's cache, the access-point table, the script server), the request road (the platform's
// sub-routine endpoint) and the server road (the applets copy, else the access-point row, with
// the owner and exposure checks).
#pragma once

#include <QString>
#include <optional>

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

enum class TRoad { Local, Request, Server };

// Threaded: the request road also needs the caller's database switched off.
TRoad RoadOf(const TRunState& Caller, bool Threaded);

// The function's number as the statements and file names use it: a decimal integer, "" read as
// "0"; none for anything else.
std::optional<QString> FunctionNumber(const QString& FunctionID);

// The stand-alone road's code, downloaded on a miss with the pass key of the deployment setting
// KeySetting (DefaultKey without one); none when found nowhere (Result then holds what the
// download left).
std::optional<QString> LocalCode(TRunState& Caller, const QString& FunctionID,
                                 const char* KeySetting, const char* DefaultKey,
                                 TAllResultTypeExtended& Result);
// The stand-alone road's answer for a function found nowhere.
void AnswerNotAccessible(TBuiltinCall& Call, const QString& FunctionID);

// The request road, after the child's object was borrowed: the reply into ResultString, the code
// (the whole reply without header unless HeaderlessRunsEmpty) and the owner's identity into the
// child's session. False when the exchange failed ("0," + message, Errors the message) or the
// code begins with "-1" (ResultBoolean false, the code as the answer).
bool RequestCode(TBuiltinCall& Call, const QString& FunctionID, const QString& Parameters,
                 bool HeaderlessRunsEmpty);

// The server road, after the child's object was borrowed: the code into ResultString and the
// function's identity into the child's session; false with the refusal answer.
bool ServerCode(TBuiltinCall& Call, const QString& FunctionID);

}  // namespace zr::builtins
