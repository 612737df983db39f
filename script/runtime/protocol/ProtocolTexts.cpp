// The protocol object's text, digest, identifier and file helpers.
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QUuid>
#include <optional>
#include <utility>

#include "platform/codec/AnsiCodec.h"
#include "platform/zip/ZlibStream.h"
#include "script/runtime/protocol/ProtocolTextRules.h"
#include "script/runtime/protocol/ScriptComments.h"
#include "script/runtime/protocol/ServerObjectProtocol.h"

namespace zr::runtime {
namespace {

// A decompressed text is bounded like any other reply body.
constexpr qint64 kMaxDecompressedBytes = 256LL * 1024 * 1024;

// Windows special-folder numbers (creation flag masked off) and the matching location.
std::optional<QStandardPaths::StandardLocation> LocationOf(int folder) {
  // Only the low byte selects the folder, so 0x801A is read as 0x1A.
  switch (folder & 0xFF) {
    case 0x00:  // desktop
    case 0x10:  // desktop folder
      return QStandardPaths::DesktopLocation;
    case 0x02:  // programs
    case 0x0B:  // start menu
      return QStandardPaths::ApplicationsLocation;
    case 0x05:  // documents
      return QStandardPaths::DocumentsLocation;
    case 0x0D:
      return QStandardPaths::MusicLocation;
    case 0x0E:
      return QStandardPaths::MoviesLocation;
    case 0x14:
      return QStandardPaths::FontsLocation;
    case 0x1A:  // roaming application data
    case 0x1C:  // local application data
    case 0x23:  // common application data
      return QStandardPaths::GenericDataLocation;
    case 0x20:  // internet cache
      return QStandardPaths::GenericCacheLocation;
    case 0x27:
      return QStandardPaths::PicturesLocation;
    case 0x28:  // profile
      return QStandardPaths::HomeLocation;
    default:
      return std::nullopt;
  }
}

}  // namespace

QString TServerObjectProtocol::ZRScriptCommentsFilter(const QString& InputString) {
  // The line and parenthesis comments go first, and the slash-star pass works on what is left.
  // Swapping the two can change which markers still count as comments.
  return RemoveSlashStarComments(RemoveLineAndParenComments(InputString));
}

// Runs only the slash-star pass, so line and parenthesis comments stay in the script.
QString TServerObjectProtocol::ZRScriptCommentsFilterCompability(const QString& InputString) const {
  return RemoveSlashStarComments(InputString);
}

QString TServerObjectProtocol::SizeToStr(qint64 Sz) {
  return SizeText(Sz, Formats().DecimalSeparator);
}

QString TServerObjectProtocol::GetURLFileName(const QString& Url, const QString& Delimiter) {
  return UrlFileName(Url, Delimiter);
}

qint64 TServerObjectProtocol::HexaToUInt64(const QString& Str) const {
  return HexToInt64(Str);
}

int TServerObjectProtocol::StringOccurrences(const QString& Substring, const QString& Text) {
  return CountOccurrences(Substring, Text);
}

QString TServerObjectProtocol::StringReplaceZR(const QString& Source, const QString& OldPattern,
                                               const QString& NewPattern, const QString& Encoding,
                                               bool ReplaceAll) {
  // Hands over to the six-argument overload with IgnoreCase false, so both share one set of rules
  // and this one stays case-sensitive.
  return std::as_const(*this).StringReplaceZR(Source, OldPattern, NewPattern, Encoding, ReplaceAll,
                                              false);
}

QString TServerObjectProtocol::StringReplaceZR(const QString& Source, const QString& OldPattern,
                                               const QString& NewPattern, const QString& Encoding,
                                               bool ReplaceAll, bool IgnoreCase) const {
  // The source is converted before the search but the pattern is not: under "ASCII" an accented
  // letter is already "?", and a pattern holding that letter finds nothing.
  QString text = ThroughEncoding(Source, Encoding);
  // Qt treats an empty pattern as matching around every character and would insert the new text
  // everywhere, so it is skipped.
  if (!OldPattern.isEmpty()) {
    const Qt::CaseSensitivity cs = IgnoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (ReplaceAll) {
      text.replace(OldPattern, NewPattern, cs);
    } else if (const qsizetype at = text.indexOf(OldPattern, 0, cs); at >= 0) {
      // Without ReplaceAll only the first match changes.
      text.replace(at, OldPattern.size(), NewPattern);
    }
  }
  // The second pass covers characters that the new pattern brought in and the encoding cannot
  // hold.
  return ThroughEncoding(text, Encoding);
}

QString TServerObjectProtocol::ZRQuotedStr(const QString& TheString) const {
  return SqlQuoted(TheString);
}

QString TServerObjectProtocol::MySQL_Str_Compatible(const QString& InputString) {
  return MySqlCompatible(InputString);
}

QString TServerObjectProtocol::Strip_Tags(const QString& Str) {
  return StripTags(Str);
}

QString TServerObjectProtocol::ZCompressString(const QString& aText, int aCompressionLevel) const {
  // The text is compressed as ANSI bytes, and the compressed bytes travel as a text decoded by the
  // same codec. ZDecompressString runs the path backwards, so a codec change must be made in both.
  // Characters outside ANSI are lost before compression.
  return codec::AnsiToUnicode(zip::ZlibCompress(codec::UnicodeToAnsi(aText), aCompressionLevel));
}

QString TServerObjectProtocol::ZDecompressString(const QString& aText) const {
  const std::optional<QByteArray> bytes =
      zip::ZlibDecompress(codec::UnicodeToAnsi(aText), kMaxDecompressedBytes);
  // Failed decompression gives an empty text, which a caller cannot tell from the compressed form
  // of an empty one.
  return bytes ? codec::AnsiToUnicode(*bytes) : QString();
}

QString TServerObjectProtocol::GetMD5String(const QString& Str) const {
  return Md5Ascii7(Str);
}

QString TServerObjectProtocol::CreateGuidZR() const {
  // 32 upper-case hex digits followed by a decimal number from 0 to 19820 without padding, so the
  // length varies from 33 to 37 characters.
  return QUuid::createUuid().toString(QUuid::Id128).toUpper() +
         QString::number(QRandomGenerator::global()->bounded(19821));
}

QString TServerObjectProtocol::CreateGuidZR2() {
  const QUuid id = QUuid::createUuid();
  // A null identifier is replaced by a fixed one, so callers never get the all-zero form; that
  // constant is the same on each such call and therefore not unique.
  if (id.isNull()) return QStringLiteral("00020400-0000-0000-C000-000000000046");
  return id.toString(QUuid::WithoutBraces).toLower();
}

QString TServerObjectProtocol::GetFloatNormalized(double FloatingValue) const {
  // Fifteen significant digits hide binary noise: 0.1 + 0.2 gives "0.3". From 1e15 on the text
  // takes an exponent, "1e+15". A comma set by the format settings is turned back into a point by
  // GetFloatNormalized2; another separator would stay.
  return GetFloatNormalized2(
      QString::number(FloatingValue, 'g', 15).replace(u'.', Formats().DecimalSeparator));
}

QString TServerObjectProtocol::GetFloatNormalized2(const QString& StringValue) const {
  // Every comma becomes a point, grouping commas included: "1,234.5" turns into "1.234.5".
  return QString(StringValue).replace(u',', u'.');
}

QString TServerObjectProtocol::UnicodeToFrenchCaracters(const QString& Str) {
  return FrenchLetters(Str, TFrenchForm::UnicodeEscape);
}

QString TServerObjectProtocol::HtmlToFrenchCaracters(const QString& Str) {
  return FrenchLetters(Str, TFrenchForm::HtmlEntity);
}

QString TServerObjectProtocol::GetSpecialFolderPath(int Folder, bool CanCreate) const {
  const std::optional<QStandardPaths::StandardLocation> location = LocationOf(Folder);
  // An unknown folder number, a location the platform does not offer and a failed creation all
  // give the same empty path.
  if (!location) return {};
  const QString path = QStandardPaths::writableLocation(*location);
  if (path.isEmpty()) return {};
  // Missing parent folders are created too. Without CanCreate the path is returned even if nothing
  // exists there.
  if (CanCreate && !QDir().mkpath(path)) return {};
  return path.left(255);
}

qint64 TServerObjectProtocol::FileSize(const QString& FileName) const {
  const QFileInfo info(FileName);
  // A missing file or a directory gives 0, the same as an empty file.
  return info.isFile() ? info.size() : 0;
}

}  // namespace zr::runtime
