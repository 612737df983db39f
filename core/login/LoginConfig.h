// The section "Parameters" of "Config.ini" as the session object reads and
// writes it. The saved password never stays in the file.
#pragma once

#include <QString>
#include <QVariant>
#include <array>
#include <optional>

namespace zr::core {

inline constexpr auto kParametersSection = "Parameters";
inline constexpr auto kLastUserKey = "LastUser";
inline constexpr auto kAutoLoginEnabledKey = "AutoLoginEnabled";
inline constexpr auto kAutoLoginPwdKey = "AutoLoginPwd";
inline constexpr auto kLastUserDisconnectedKey = "LastUserDisconnected";
inline constexpr auto kSaveSessionKey = "SaveSession";
// The QR connection; files of older builds kept it here in clear.
inline constexpr auto kQRCodeKey = "QRCode";
inline constexpr auto kQRSessionIDKey = "QRSessionID";
inline constexpr auto kQRNEngKey = "QRNEng";

struct TLoginParameters {
  QString LastUser;
  int AutoLoginEnabled = 1;
  int LastUserDisconnected = 1;
  // The QR window's "Save Session" box.
  int SaveSession = 1;
  // Only from files written before the keyring took the password.
  std::optional<QString> PlainAutoLoginPwd;
  // Only from files written before the keyring took the QR connection.
  std::optional<std::array<QString, 3>> PlainQRSession;
};

// Reads the keys; missing keys or non-numbers give the defaults.
TLoginParameters ReadLoginParameters(const QString& configPath);
// Writes one key of the section; the file stays private to the user.
bool WriteLoginParameter(const QString& configPath, const QString& key, const QVariant& value);
bool RemoveLoginParameter(const QString& configPath, const QString& key);

}  // namespace zr::core
