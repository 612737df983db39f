// What the CRM built-ins share: the road, the request to the script service, the command-word
// guard, the owner's file check, the line table's columns and statements with bound values.
#pragma once

#include <QString>
#include <QStringList>

#include "script/builtins/frame/BuiltinRow.h"
#include "script/builtins/frame/SessionQueries.h"

namespace zr::builtins {

// Production, or a stand-alone platform with its database.
bool CrmOnDatabase(const TBuiltinCall& Call);

// Posts Items joined by "&" to "/ZR/BUSINESS/COMPILER/QUERIES/" + Word; the reply unchanged.
void CrmServerCall(TBuiltinCall& Call, const QString& Word, const QStringList& Items,
                   bool AcceptDeflate = true);

// "PhoneNumber" written as the column's name, everywhere in the text.
QString CrmNames(const QString& Names);

// Items split at Separator ("," when empty), each trimmed; an empty text gives none.
QStringList CrmItems(const QString& Text, const QString& Separator);

// False after refusing: the first of Indexes whose text holds a command word. Signature ends
// the message; CopyToResult also puts it into ResultString.
bool CommandWordGuard(TBuiltinCall& Call, std::initializer_list<int> Indexes,
                      const QString& Signature, bool CopyToResult);

// Lines with values bound, on the run's general-purpose query: rows found, rows affected.
int CrmSelect(TBuiltinCall& Call, const QStringList& Lines, const TQueryParams& Params);
int CrmExecute(TBuiltinCall& Call, const QStringList& Lines, const TQueryParams& Params);

// The owner's file FileID exists; otherwise the call fails with Prefix + "FileID "x" not found.".
bool OwnerFile(TBuiltinCall& Call, const QString& FileID, const QString& Prefix = {});

// The owner account and file terms every statement ends with, as bound values.
TQueryParams OwnerFileParams(TBuiltinCall& Call, const QString& FileID);

// zrcrm's real columns.
QStringList CrmColumns(TBuiltinCall& Call);

}  // namespace zr::builtins
