// The section is read and written through the settings' one reader of
// "Config.ini", which keeps the other sections as they are.
#include "core/login/LoginConfig.h"

#include <QHash>

#include "platform/settings/ConfigSections.h"

namespace zr::core {
namespace {

// Turns the section "Parameters" into a TLoginParameters and passes single-key writes and removals
// on to the settings. Numbers are trimmed and read as decimal: " 0 " gives 0, while "yes", an
// empty text or a value too large for an int gives the default. Secrets found in the file are only
// reported; ReadConfigIni moves them out.
int ReadInteger(const QHash<QString, QString>& section, const char* key, int defaultValue) {
  bool ok = false;
  const int value = section.value(QLatin1String(key)).trimmed().toInt(&ok);
  return ok ? value : defaultValue;
}

QString Section() {
  return QLatin1String(kParametersSection);
}

}  // namespace

TLoginParameters ReadLoginParameters(const QString& configPath) {
  TLoginParameters parameters;
  const QHash<QString, QString> ini = settings::ReadConfigSection(configPath, Section());
  const auto has = [&ini](const char* key) { return ini.contains(QLatin1String(key)); };
  const auto text = [&ini](const char* key) { return ini.value(QLatin1String(key)); };
  parameters.LastUser = text(kLastUserKey);
  parameters.AutoLoginEnabled = ReadInteger(ini, kAutoLoginEnabledKey, 1);
  parameters.LastUserDisconnected = ReadInteger(ini, kLastUserDisconnectedKey, 1);
  parameters.SaveSession = ReadInteger(ini, kSaveSessionKey, 1);
  // A key with an empty value still sets the optional, which lets ReadConfigIni remove the key
  // without saving an empty password.
  if (has(kAutoLoginPwdKey)) parameters.PlainAutoLoginPwd = text(kAutoLoginPwdKey);
  // One key of the three is enough, so leftovers are removed too; absent ones come as empty
  // strings.
  if (has(kQRCodeKey) || has(kQRSessionIDKey) || has(kQRNEngKey))
    parameters.PlainQRSession =
        std::array<QString, 3>{text(kQRCodeKey), text(kQRSessionIDKey), text(kQRNEngKey)};
  return parameters;
}

bool WriteLoginParameter(const QString& configPath, const QString& key, const QVariant& value) {
  return settings::WriteConfigValue(configPath, Section(), key, value);
}

bool RemoveLoginParameter(const QString& configPath, const QString& key) {
  return settings::RemoveConfigValue(configPath, Section(), key);
}

}  // namespace zr::core
