// The CRM family: CRM_INSERT, CRM_UPDATE, CRM_UPDATE2, CRM_DELETE and CRM_ISVALIDLINEPASSWORD.
#pragma once

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::interp {
class TBuiltinRegistry;
}

namespace zr::builtins {

void RegisterCrmBuiltins(interp::TBuiltinRegistry& Registry);

void CrmInsert(TBuiltinCall& Call);
void CrmUpdate(TBuiltinCall& Call);
void CrmUpdate2(TBuiltinCall& Call);
void CrmDelete(TBuiltinCall& Call);
void CrmIsValidLinePassword(TBuiltinCall& Call);

}  // namespace zr::builtins
