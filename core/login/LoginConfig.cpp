// QSettings in ini form keeps the other sections ([Deployment], the sign-in
// windows' keys) as they are when one key changes.
#include "core/login/LoginConfig.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "platform/settings/PrivateFiles.h"

namespace zr::core {
namespace {

int ReadInteger(const QSettings& ini, const QString& key, int defaultValue) {
  bool ok = false;
  const int value = ini.value(key).toString().trimmed().toInt(&ok);
  return ok ? value : defaultValue;
}

QString Key(const char* key) {
  return QLatin1String(kParametersSection) + '/' + QLatin1String(key);
}

bool Finish(QSettings& ini, const QString& configPath) {
  ini.sync();
  return ini.status() == QSettings::NoError && settings::MakePrivateFile(configPath);
}

}  // namespace

TLoginParameters ReadLoginParameters(const QString& configPath) {
  TLoginParameters parameters;
  if (!QFileInfo::exists(configPath)) return parameters;
  const QSettings ini(configPath, QSettings::IniFormat);
  parameters.LastUser = ini.value(Key(kLastUserKey)).toString();
  parameters.AutoLoginEnabled = ReadInteger(ini, Key(kAutoLoginEnabledKey), 1);
  parameters.LastUserDisconnected = ReadInteger(ini, Key(kLastUserDisconnectedKey), 1);
  parameters.SaveSession = ReadInteger(ini, Key(kSaveSessionKey), 1);
  if (ini.contains(Key(kAutoLoginPwdKey)))
    parameters.PlainAutoLoginPwd = ini.value(Key(kAutoLoginPwdKey)).toString();
  if (ini.contains(Key(kQRCodeKey)) || ini.contains(Key(kQRSessionIDKey)) ||
      ini.contains(Key(kQRNEngKey)))
    parameters.PlainQRSession = std::array<QString, 3>{ini.value(Key(kQRCodeKey)).toString(),
                                                       ini.value(Key(kQRSessionIDKey)).toString(),
                                                       ini.value(Key(kQRNEngKey)).toString()};
  return parameters;
}

bool WriteLoginParameter(const QString& configPath, const QString& key, const QVariant& value) {
  const QString folder = QFileInfo(configPath).absolutePath();
  if (!QDir(folder).exists()) settings::MakePrivateDir(folder);
  QSettings ini(configPath, QSettings::IniFormat);
  ini.setValue(QLatin1String(kParametersSection) + '/' + key, value);
  return Finish(ini, configPath);
}

bool RemoveLoginParameter(const QString& configPath, const QString& key) {
  if (!QFileInfo::exists(configPath)) return true;
  QSettings ini(configPath, QSettings::IniFormat);
  ini.remove(QLatin1String(kParametersSection) + '/' + key);
  return Finish(ini, configPath);
}

}  // namespace zr::core
