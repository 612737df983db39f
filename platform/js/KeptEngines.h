// Engines kept per thread with a library text already run, so repeated calls
// skip the costly evaluation of CryptoJS. An engine never leaves the thread
// that created it and is freed when that thread ends.
#pragma once

#include "platform/js/JsEngine.h"

namespace zr::js {

// An engine of the calling thread on which `library` has been run (possibly
// followed by a script of ours that defines only its own names). Null when
// the library fails; `failure` then holds the engine's message.
JsEngine* KeptLibraryEngine(const QString& library, JsOutcome& failure);

// The engine of the calling thread on which library + CR LF + script has been
// run as one text. Null when that text fails (then nothing is kept).
JsEngine* KeptScriptEngine(const QString& library, const QString& script, JsOutcome& failure);

}  // namespace zr::js
