// The settings facade: "Config.ini" location, the local data folder and the
// deployment values ([Deployment] section, overridden by ZR_<KEY> variables).
#pragma once

#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>

namespace zr::settings {

// Deployment keys that more than one subsystem reads.
inline constexpr auto kRequestKeyConstant = "RequestKeyConstant";  // 17 digits
inline constexpr auto kSecuritySeed = "SecuritySeed";              // 29 characters
// A certificate file whose authorities TLS clients trust besides the system's.
inline constexpr auto kExtraCaFile = "ExtraCaFile";

class Settings {
 public:
  // The process-wide settings; tests may also build their own instance.
  static Settings& instance();

  // Reads the command line (--data-dir DIR, --config FILE) and the
  // environment, then the [Deployment] section of the config file.
  void Configure(const QStringList& arguments);
  // Loads [Deployment] from a given "Config.ini" (a missing file is empty).
  // A file that is not a settings file is moved aside and the client starts
  // from defaults; the user is told once (TakeConfigNotice).
  void LoadConfigFile(const QString& path);
  // The message about a "Config.ini" moved aside, the first time only;
  // empty when there is nothing to tell.
  QString TakeConfigNotice();

  // The local data folder: --data-dir, else ZR_DATA_DIR, else the XDG
  // application data location. Created (0700) on first use.
  QString LocalDataRoot() const;
  // "Config.ini": --config, else inside the local data folder.
  QString ConfigFilePath() const;

  // A deployment value: ZR_<KEY in upper case> when set, else the file's
  // [Deployment] value, else the default.
  QString Deployment(const QString& key, const QString& defaultValue = {}) const;
  void SetDeployment(const QString& key, const QString& value);  // tests, tools

  QString RequestKeyConstant() const { return Deployment(kRequestKeyConstant); }
  QString SecuritySeed() const { return Deployment(kSecuritySeed); }

 private:
  mutable QMutex mutex_;
  QString dataDirArgument_;
  QString configArgument_;
  QString configNotice_;
  QHash<QString, QString> fileValues_;
  QHash<QString, QString> explicitValues_;
};

// Environment variable that overrides a deployment key: "ZR_" + KEY.
QString EnvironmentName(const QString& key);

}  // namespace zr::settings
