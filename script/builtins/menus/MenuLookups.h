// The database look-ups of the menu-item built-ins, each on the run's general-purpose query with
// every value bound.
#pragma once

#include "script/builtins/menus/MenuItemRow.h"

namespace zr::builtins {

// In production only: the session's membership of GroupID, and a notification of the session's
// own account.
bool GroupMemberCheck(TBuiltinCall& Call, TItemWork& Work);
bool SocialNotificationCheck(TBuiltinCall& Call, TItemWork& Work);
bool AppletNotificationCheck(TBuiltinCall& Call, TItemWork& Work);

// The script text: ScriptText, or the stored script ScriptID when it may be used.
bool StoredScript(TBuiltinCall& Call, TItemWork& Work);
// The user's row, and the profile part of the card when asked for.
bool UserCard(TBuiltinCall& Call, TItemWork& Work);
// In production only: a picture of the owner account.
bool OwnedImage(TBuiltinCall& Call, TItemWork& Work);

// The requested media that the database knows, joined with ",".
bool MediaGallery(TBuiltinCall& Call, TItemWork& Work);
bool SystemGallery(TBuiltinCall& Call, TItemWork& Work);

// The module's stored script, then the tester description of the session's application.
bool ModuleScript(TBuiltinCall& Call, TItemWork& Work);
bool ModuleTester(TBuiltinCall& Call, TItemWork& Work);

// Another user's row, when UserID is given.
bool MessengerUser(TBuiltinCall& Call, TItemWork& Work);

}  // namespace zr::builtins
