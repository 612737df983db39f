// Deployment values: environment first, then "Config.ini" [Deployment], then defaults.
#include "platform/settings/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <utility>

#include "platform/log/Log.h"
#include "platform/settings/ConfigSections.h"
#include "platform/settings/PrivateFiles.h"

namespace zr::settings {

QString EnvironmentName(const QString& key) {
  // "ActiveHost" becomes "ZR_ACTIVEHOST"; keys that differ only in case share one variable.
  return QStringLiteral("ZR_") + key.toUpper();
}

Settings& Settings::instance() {
  static Settings settings;
  return settings;
}

void Settings::Configure(const QStringList& arguments) {
  {
    // The lock ends with this block because ConfigFilePath and LoadConfigFile take the same mutex,
    // which is not recursive.
    QMutexLocker lock(&mutex_);
    // Stops one short of the end, so an option given last without a value is ignored. When an
    // option is repeated, the last one counts.
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
      if (arguments[i] == QLatin1String("--data-dir")) dataDirArgument_ = arguments[i + 1];
      if (arguments[i] == QLatin1String("--config")) configArgument_ = arguments[i + 1];
    }
  }
  LoadConfigFile(ConfigFilePath());
}

void Settings::LoadConfigFile(const QString& path) {
  const QString problem = SetAsideBadConfigFile(path);
  if (!problem.isEmpty()) {
    const QString notice = QStringLiteral(
                               "%1 is not a settings file (%2): it was moved aside as %1.bad and "
                               "Zandorel starts from its default settings.")
                               .arg(QDir::toNativeSeparators(path), problem);
    log::Warn(QStringLiteral("platform.settings"), QStringLiteral("Config.ini set aside"), notice);
    QMutexLocker lock(&mutex_);
    configNotice_ = notice;
  } else if (QFileInfo::exists(path)) {
    MakePrivateFile(path);  // a hand-made file may be open to everyone
  }
  // The file is read before the lock is taken, so readers of other values do not wait for the
  // disk. The new values then replace the old ones as a whole, and a key gone from the file is
  // gone here too.
  QHash<QString, QString> values = ReadConfigSection(path, QStringLiteral("Deployment"));
  QMutexLocker lock(&mutex_);
  fileValues_ = std::move(values);
}

QString Settings::TakeConfigNotice() {
  QMutexLocker lock(&mutex_);
  // Reading and clearing happen under one lock, so two callers cannot both get the notice.
  return std::exchange(configNotice_, QString());
}

QString Settings::LocalDataRoot() const {
  QString root;
  {
    QMutexLocker lock(&mutex_);
    root = dataDirArgument_;
  }
  if (root.isEmpty()) root = qEnvironmentVariable("ZR_DATA_DIR");
  if (root.isEmpty()) root = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
  root = QDir::cleanPath(QDir(root).absolutePath());
  // The path is returned even when the folder cannot be made; DataFolderProblem is what finds that
  // out.
  MakePrivateDir(root);
  return root;
}

QString Settings::ConfigFilePath() const {
  {
    // Must be released before LocalDataRoot, which locks again.
    QMutexLocker lock(&mutex_);
    if (!configArgument_.isEmpty()) return configArgument_;
  }
  return QDir(LocalDataRoot()).filePath(QStringLiteral("Config.ini"));
}

QString Settings::Deployment(const QString& key, const QString& defaultValue) const {
  const QString env = EnvironmentName(key);
  // A variable that is set but empty still wins and hides the file's value.
  if (qEnvironmentVariableIsSet(env.toLatin1().constData()))
    return qEnvironmentVariable(env.toLatin1().constData());
  QMutexLocker lock(&mutex_);
  // Values from SetDeployment come before the file's and survive a reload, since LoadConfigFile
  // replaces only fileValues_.
  if (auto it = explicitValues_.constFind(key); it != explicitValues_.cend()) return *it;
  return fileValues_.value(key, defaultValue);
}

void Settings::SetDeployment(const QString& key, const QString& value) {
  QMutexLocker lock(&mutex_);
  explicitValues_.insert(key, value);
}

}  // namespace zr::settings
