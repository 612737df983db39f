// The platform-account guard, the empty-argument checks and script path resolution.
#include "script/builtins/frame/HostGuards.h"

#include "platform/settings/ScriptFolders.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/services/HostServices.h"

namespace zr::builtins {

// An engine type other than 0, negative included, passes before the service object is looked at.
// With type 0, a run without a service object is refused, and otherwise the session's owner must
// equal the host's ZRHO value.
bool IsPlatformAccountRun(TBuiltinCall& Call) {
  if (Call.Compiler.StandAloneEngineType != 0) return true;
  interp::IServiceObject* service = Call.Compiler.ServerObjectLight;
  if (!service) return false;
  return service->TerminalUserSession().OwnerAccountID == HostServicesOf(Call.Compiler).ZRHO();
}

bool PlatformAccountGuard(TBuiltinCall& Call) {
  if (IsPlatformAccountRun(Call)) return true;
  const QString text =
      QStringLiteral("Your account has no access to this Function \"") + Call.Name + "\".";
  // The same text goes into both fields, so a script that reads only its result still sees the
  // refusal.
  Call.Result.Errors = text;
  Call.Result.ResultString = text;
  Call.Result.ResultBoolean1 = false;
  return false;
}

bool EmptyArgument(TBuiltinCall& Call, int Index, const char* Prefix) {
  // A text of blanks counts as given. On failure ResultString stays as it stood.
  if (!Call.Text(Index).isEmpty()) return false;
  Call.Result.Errors = QString::fromLatin1(Prefix) + Call.Name;
  Call.Result.ResultBoolean1 = false;
  return true;
}

QString ScriptPath(const QString& Path) {
  const std::optional<QString> resolved = settings::ResolveScriptPath(Path);
  // Raising here means a caller never receives the unresolved path.
  if (!resolved)
    throw interp::EZRException(QStringLiteral("Path \"") + Path +
                               QStringLiteral("\" is outside the folders open to scripts"));
  return *resolved;
}

bool OnPlatform(const TBuiltinCall& Call, QLatin1StringView Platform) {
  return Call.Compiler.ZRPlatform == Platform;
}

}  // namespace zr::builtins
