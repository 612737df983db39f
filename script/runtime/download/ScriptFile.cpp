// The ".zrs" script file: its plain text, its cipher and its tag.
#include "script/runtime/download/ScriptFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QMessageAuthenticationCode>
#include <QMutex>
#include <QRegularExpression>
#include <QSaveFile>

#include "platform/codec/AnsiCodec.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/RequestCipher.h"
#include "platform/settings/PrivateFiles.h"
#include "script/runtime/download/PlainName.h"

namespace zr::runtime {
namespace {

// Turns a script record into an enciphered, tagged file image and back. Writing joins the fields
// into lines, enciphers them under the key constant plus the script's identifier and appends a
// keyed hash of the enciphered bytes; reading checks that hash first and only then deciphers and
// splits the lines. Both directions share one process-wide secret behind a mutex, so a file can be
// read back only while the secret equals the one it was written with. Files meant to outlive the
// process therefore need SetScriptFileSecret called before they are written or read.
const QString kCrLf = QStringLiteral("\r\n");
constexpr auto kTagPrefix = "ZRTAG:";

QMutex& SecretMutex() {
  static QMutex mutex;
  return mutex;
}

// Returns a reference to the shared value, so callers hold SecretMutex while they use it. Until
// one is set, the secret is 32 random bytes that differ from run to run.
QByteArray& Secret() {
  static QByteArray secret = crypto::RandomBytes(32);
  return secret;
}

QByteArray Tag(const QByteArray& body) {
  return QMessageAuthenticationCode::hash(body, ScriptFileSecret(), QCryptographicHash::Sha256)
      .toHex();
}

// Lines as a string list splits them: CR LF, CR or LF; a last empty line is no line.
QStringList Lines(const QString& text) {
  // CR LF stands first in the pattern; otherwise the pair would count as two breaks and add an
  // empty line.
  static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
  QStringList lines = text.split(breaks);
  // "a\r\nb\r\n" splits into "a", "b" and "", and the last is dropped.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

}  // namespace

void SetScriptFileSecret(const QByteArray& secret) {
  // An empty secret is ignored and the current one stays.
  if (secret.isEmpty()) return;
  QMutexLocker lock(&SecretMutex());
  Secret() = secret;
}

QByteArray ScriptFileSecret() {
  QMutexLocker lock(&SecretMutex());
  return Secret();
}

// The order is the file format: ReadScriptFileBytes assigns the first nine lines by position, so
// these fields must hold no line break.
QString ScriptFilePlainText(const TZRScript& s) {
  const QString parts[] = {
      s.ScriptID, s.ScriptName,         s.ScriptIDKey, s.StaticTextSize, s.StaticTextLinesCount,
      s.DateTime, s.LastUpdateDateTime, s.FolderID,    s.FileType,       s.ScriptText};
  QString text;
  for (const QString& part : parts) text += part + kCrLf;
  return text;
}

QByteArray ScriptFileBytes(const TZRScript& script, const QString& keyConstant) {
  const QString cipher =
      crypto::EncryptBase64(ScriptFilePlainText(script), keyConstant + script.ScriptID);
  // The tag is taken over the converted bytes, closing CR LF included.
  const QByteArray body = codec::UnicodeToAnsi(cipher + kCrLf);
  return body + kTagPrefix + Tag(body) + "\r\n";
}

std::optional<TZRScript> ReadScriptFileBytes(const QByteArray& bytes, const QString& ScriptID,
                                             const QString& keyConstant) {
  const qsizetype tagAt = bytes.lastIndexOf(kTagPrefix);
  if (tagAt < 0) return std::nullopt;
  const QByteArray body = bytes.left(tagAt);
  const QByteArray tag = bytes.mid(tagAt + qsizetype(qstrlen(kTagPrefix))).trimmed();
  // Constant-time enough for a local file: both sides are fixed-length hex.
  if (tag.size() != 64 || tag != Tag(body)) return std::nullopt;
  const std::optional<QString> plain =
      crypto::DecryptBase64(codec::AnsiToUnicode(body), keyConstant + ScriptID);
  if (!plain) return std::nullopt;
  QStringList lines = Lines(*plain);
  // The identifier is also inside the enciphered text, so a file stored under another script's
  // name is turned down.
  if (lines.size() < 9 || lines.first() != ScriptID) return std::nullopt;
  TZRScript script;
  QString* const fields[] = {&script.ScriptID,
                             &script.ScriptName,
                             &script.ScriptIDKey,
                             &script.StaticTextSize,
                             &script.StaticTextLinesCount,
                             &script.DateTime,
                             &script.LastUpdateDateTime,
                             &script.FolderID,
                             &script.FileType};
  for (QString* field : fields) *field = lines.takeFirst();
  // Only the text lines are left here. Each comes back ended by CR LF: "a\nb" is read as
  // "a\r\nb\r\n".
  for (const QString& line : lines) script.ScriptText += line + kCrLf;
  return script;
}

QString ScriptFilePath(const QString& localAppData, const QString& ScriptID) {
  if (localAppData.isEmpty() || !IsPlainName(ScriptID)) return {};
  return QDir(localAppData).filePath(QStringLiteral("V2/") + ScriptID + QStringLiteral(".zrs"));
}

bool WriteScriptFile(const QString& localAppData, const TZRScript& script,
                     const QString& keyConstant) {
  const QString path = ScriptFilePath(localAppData, script.ScriptID);
  if (path.isEmpty()) return false;
  if (!settings::MakePrivateDir(QDir(localAppData).filePath(QStringLiteral("V2")))) return false;
  // QSaveFile replaces the target only on commit, which also fails after a failed write, so an
  // earlier file survives.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(ScriptFileBytes(script, keyConstant));
  if (!file.commit()) return false;
  settings::MakePrivateFile(path);
  return true;
}

}  // namespace zr::runtime
