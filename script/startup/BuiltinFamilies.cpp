// The families' register calls and the process-wide frame.
#include "script/startup/BuiltinFamilies.h"

#include "script/builtins/actions/ActionBuiltins.h"
#include "script/builtins/airtime/AirtimeBuiltins.h"
#include "script/builtins/arrays/ArrayBuiltins.h"
#include "script/builtins/auth/AuthBuiltins.h"
#include "script/builtins/balances/BalanceBuiltins.h"
#include "script/builtins/btprint/BtPrintBuiltins.h"
#include "script/builtins/charging/ChargeBuiltins.h"
#include "script/builtins/commands/CommandBuiltins.h"
#include "script/builtins/connections/ConnectionBuiltins.h"
#include "script/builtins/crm/CrmBuiltins.h"
#include "script/builtins/csv/CsvBuiltins.h"
#include "script/builtins/dates/DateBuiltins.h"
#include "script/builtins/devicerequests/DeviceRequestBuiltins.h"
#include "script/builtins/devices/DeviceBuiltins.h"
#include "script/builtins/dialogs/DialogBuiltins.h"
#include "script/builtins/encoding/EncodingBuiltins.h"
#include "script/builtins/extpayments/ExtPaymentBuiltins.h"
#include "script/builtins/files/FileBuiltins.h"
#include "script/builtins/forms/FormBuiltins.h"
#include "script/builtins/frame/BuiltinFrame.h"
#include "script/builtins/ftp/FtpBuiltins.h"
#include "script/builtins/grids/GridBuiltins.h"
#include "script/builtins/http/HttpBuiltins.h"
#include "script/builtins/json/JsonBuiltins.h"
#include "script/builtins/links/LinkBuiltins.h"
#include "script/builtins/listviews/ListViewBuiltins.h"
#include "script/builtins/maths/MathBuiltins.h"
#include "script/builtins/menus/MenuBuiltins.h"
#include "script/builtins/messaging/MessagingBuiltins.h"
#include "script/builtins/mysql/MysqlBuiltins.h"
#include "script/builtins/queries/QueryBuiltins.h"
#include "script/builtins/runtime/RuntimeBuiltins.h"
#include "script/builtins/scriptservice/ScriptServiceBuiltins.h"
#include "script/builtins/sharedphotos/SharedPhotoBuiltins.h"
#include "script/builtins/sms/SmsBuiltins.h"
#include "script/builtins/social/SocialBuiltins.h"
#include "script/builtins/sockets/SocketBuiltins.h"
#include "script/builtins/speech/SpeechBuiltins.h"
#include "script/builtins/sponsoring/SponsorBuiltins.h"
#include "script/builtins/subscripts/SubscriptBuiltins.h"
#include "script/builtins/tablerows/TableRowBuiltins.h"
#include "script/builtins/terminal/TerminalBuiltins.h"
#include "script/builtins/text/TextBuiltins.h"
#include "script/builtins/transfers/TransferBuiltins.h"
#include "script/builtins/userdata/UserDataBuiltins.h"
#include "script/builtins/values/ValueBuiltins.h"
#include "script/builtins/variables/VariableBuiltins.h"
#include "script/builtins/xml/XmlBuiltins.h"
#include "script/interpreter/CompilerHost.h"
#include "script/interpreter/DispatchRegistry.h"
#include "script/services/InterpreterLife.h"

namespace zr::builtins {

// Fills one registry with the built-in families and puts a single frame over it in charge of
// running them. InstallBuiltinFrame passes a copy of the current compiler host to UseBuiltinFrame,
// which plugs in the frame from ProcessBuiltinFrame, and then sets that host back. The first
// request for the frame runs the register calls below; later requests reuse the same registry and
// frame.
void RegisterBuiltinFamilies(interp::TBuiltinRegistry& Registry) {
  RegisterTextBuiltins(Registry);
  RegisterEncodingBuiltins(Registry);
  RegisterArrayBuiltins(Registry);
  RegisterJsonBuiltins(Registry);
  RegisterSocialBuiltins(Registry);
  RegisterMessagingBuiltins(Registry);
  RegisterFileBuiltins(Registry);
  RegisterRuntimeBuiltins(Registry);
  RegisterMathBuiltins(Registry);
  RegisterDateBuiltins(Registry);
  RegisterXmlBuiltins(Registry);
  RegisterCsvBuiltins(Registry);
  RegisterTerminalBuiltins(Registry);
  RegisterMenuBuiltins(Registry);
  RegisterDialogBuiltins(Registry);
  RegisterScriptServiceBuiltins(Registry);
  RegisterHttpBuiltins(Registry);
  RegisterSocketBuiltins(Registry);
  RegisterFtpBuiltins(Registry);
  RegisterLinkBuiltins(Registry);
  RegisterUserDataBuiltins(Registry);
  RegisterAuthBuiltins(Registry);
  RegisterQueryBuiltins(Registry);
  RegisterFormBuiltins(Registry);
  RegisterMysqlBuiltins(Registry);
  RegisterCrmBuiltins(Registry);
  RegisterBalanceBuiltins(Registry);
  RegisterTransferBuiltins(Registry);
  RegisterDeviceBuiltins(Registry);
  RegisterActionBuiltins(Registry);
  RegisterSpeechBuiltins(Registry);
  RegisterBtPrintBuiltins(Registry);
  RegisterConnectionBuiltins(Registry);
  RegisterListViewBuiltins(Registry);
  RegisterDeviceRequestBuiltins(Registry);
  RegisterGridBuiltins(Registry);
  RegisterAirtimeBuiltins(Registry);
  RegisterChargeBuiltins(Registry);
  RegisterSponsorBuiltins(Registry);
  RegisterSharedPhotoBuiltins(Registry);
  RegisterTableRowBuiltins(Registry);
  RegisterSmsBuiltins(Registry);
  RegisterExtPaymentBuiltins(Registry);
  RegisterVariableBuiltins(Registry);
  RegisterCommandBuiltins(Registry);
  RegisterSubscriptBuiltins(Registry);
  RegisterValueBuiltins(Registry);
}

// Both objects are function-local statics, so C++ builds them once, on the first call, even when
// several threads arrive together; the others wait until the building is done. A family must not
// call this function while it registers, because that would enter the initialisation of registry
// again before it ended.
TFrameExecutor& ProcessBuiltinFrame() {
  // Never destroyed: interpreters may still run while the process ends.
  static auto* registry = [] {
    // The pointer is handed out after the families have registered, so no caller meets a
    // half-filled registry.
    auto* made = new interp::TBuiltinRegistry;
    RegisterBuiltinFamilies(*made);
    return made;
  }();
  // Declared after registry because the frame is constructed from it.
  static auto* frame = new TFrameExecutor(*registry);
  return *frame;
}

// Assigns two members and leaves the rest of Host as the caller set it. Passing the host to
// SetCompilerHost is left to the caller, as in InstallBuiltinFrame.
void UseBuiltinFrame(interp::TCompilerHost& Host) {
  Host.BuiltinExecutor = &ProcessBuiltinFrame();
  // The lambda captures nothing, so it stays valid after Host is copied, moved or destroyed. The
  // call inside names the free function, which takes the run state, hence the step through
  // RunStateOf.
  Host.InterpreterEnded = [](interp::TiCompiler& compiler) {
    InterpreterEnded(interp::RunStateOf(compiler));
  };
}

void InstallBuiltinFrame() {
  // Starts from the present host instead of an empty one, since SetCompilerHost takes a whole host
  // and the members not touched here would otherwise lose their values.
  interp::TCompilerHost host = interp::CompilerHost();
  UseBuiltinFrame(host);
  interp::SetCompilerHost(std::move(host));
}

}  // namespace zr::builtins
