// JSONITEMBUILD: a flat JSON object built under a name, one member per call.
#pragma once

#include <QString>
#include <QStringList>

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

// The object's text: members in order, names as stored, values through the protocol's formatter,
// separated by ", ". The terminal reads this exact form.
QString JsonItemsText(const QStringList& Names, const QStringList& Values);

void JsonItemBuild(TBuiltinCall& Call);

}  // namespace zr::builtins
