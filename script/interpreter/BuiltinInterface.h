// What the interpreter offers built-ins and the script services: the run's state and result
// record, the argument model, the registry a family registers in, the session and runtime
// services, the query and menu records. The evaluator, the prepared road and the parser stay
// private to the interpreter; Errors.h alone serves code that only raises the run's errors.
// Built-ins and services include no other interpreter header (a unit test checks it).
#pragma once

#include "script/interpreter/BuiltinExecutor.h"
#include "script/interpreter/CodeModel.h"
#include "script/interpreter/CompilerHost.h"
#include "script/interpreter/DispatchRegistry.h"
#include "script/interpreter/Errors.h"
#include "script/interpreter/GuidId.h"
#include "script/interpreter/JsonText.h"
#include "script/interpreter/ListText.h"
#include "script/interpreter/MenuCompanions.h"
#include "script/interpreter/MonitorView.h"
#include "script/interpreter/PlatformRole.h"
#include "script/interpreter/PureBuiltin.h"
#include "script/interpreter/ResultRecord.h"
#include "script/interpreter/RunState.h"
#include "script/interpreter/RuntimeServices.h"
#include "script/interpreter/SQLConnection.h"
#include "script/interpreter/ShortString.h"
#include "script/interpreter/TerminalUserSession.h"
#include "script/interpreter/UserInputDialog.h"
#include "script/interpreter/UssdMenu.h"
#include "script/interpreter/ZRSADOQuery.h"
