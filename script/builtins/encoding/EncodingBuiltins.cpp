// The encoding family's table: one row per built-in, the work of each above it.
#include "script/builtins/encoding/EncodingBuiltins.h"

#include "platform/codec/AnsiCodec.h"
#include "platform/crypto/Digest.h"
#include "script/builtins/encoding/EncodingWork.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/BuiltinRow.h"
#include "script/services/EncodingServices.h"

namespace zr::builtins {
namespace {

// Ties the script names of the encoding built-ins to the functions that do the work. Each row
// carries the argument count rule, the type checks, the failure texts, the form in which
// exceptions are reported and a work function. A work function reads its arguments as text, calls
// a conversion, a digest or one of the compiler's encoding services, and leaves a STRING result on
// the call. Failures of ciphers and decoders travel as exceptions up to the row's form.
const QString kString = QStringLiteral("STRING");

// A cipher failure is an exception, so the row's form reports it instead of a result text.
void SetCipher(TBuiltinCall& call, const std::optional<QString>& value, const char* failure) {
  // Only a missing value is a failure; a present but empty string is stored as a normal result.
  if (!value) throw interp::EZRException(QString::fromLatin1(failure));
  SetString(call, *value);
}

const char kEncryptFailed[] = "Encryption failed";
const char kDecryptFailed[] = "Decryption failed";

void UrlEncode(TBuiltinCall& c) {
  SetString(c, UrlFormEncode(c.Text(0)));
}
void UrlDecode(TBuiltinCall& c) {
  // The type is set before decoding, because UrlFormDecode throws on a broken escape and the
  // result is then already marked STRING.
  c.Result.TypeResult = kString;
  c.Result.ResultString = UrlFormDecode(c.Text(0));
}
void HtmlEncodeWork(TBuiltinCall& c) {
  SetString(c, HtmlEncode(c.Text(0)));
}
void HtmlDecodeWork(TBuiltinCall& c) {
  // Same order as in UrlDecode: HtmlDecode throws on an unknown entity.
  c.Result.TypeResult = kString;
  c.Result.ResultString = HtmlDecode(c.Text(0));
}
void Utf8ToString(TBuiltinCall& c) {
  SetString(c, Utf8ReadOfAnsi(c.Text(0)));
}
void AnsiToUtf8(TBuiltinCall& c) {
  SetString(c, QString::fromUtf8(c.Text(0).toUtf8()));
}
void EncodeBase64(TBuiltinCall& c) {
  c.Result.TypeResult = kString;
  // The base64 covers the ANSI bytes, while the SHA-1 built-ins hash UTF-8. In a Western code page
  // "é" is one byte here and two there, so the two conversions are not interchangeable.
  c.Result.ResultString =
      EncodingServiceOf(c.Compiler).EncodeBase64(codec::UnicodeToAnsi(c.Text(0)));
}
void HashSha1Hmac(TBuiltinCall& c) {
  // The key's own check comes after the data's, with its own message.
  if (c.Args[1].TypeVariable.text() != kString)
    return ErrorsFailure(c, QStringLiteral("Invalid parameters type (AKey) for function call [") +
                                c.Name + QStringLiteral("(AData, AKey : String)]"));
  c.Result.TypeResult = kString;
  // The script gives data first and key second, but the key is passed first here; swapping them
  // changes the digest. The 20 bytes come back as 40 lower-case hexadecimal digits.
  const QByteArray mac = crypto::HmacSha1(c.Text(1).toUtf8(), c.Text(0).toUtf8());
  c.Result.ResultString = QString::fromLatin1(mac.toHex());
}
void HashSha1String(TBuiltinCall& c) {
  SetString(c, crypto::Sha1Hex(c.Text(0).toUtf8()));
}
void Md5String(TBuiltinCall& c) {
  c.Result.TypeResult = kString;
  c.Result.ResultString = ServiceProtocolOf(c.Compiler).GetMD5String(c.Text(0));
}
void ZCompress(TBuiltinCall& c) {
  static const QStringList kLevels{"0", "1", "2", "3"};
  // The text is matched, not its numeric value, so "03" is refused. This check also keeps the
  // index into kZlibLevels within 0 to 3.
  if (!kLevels.contains(c.Text(1)))
    return ErrorsFailure(
        c, QStringLiteral("Invalid parameters CompressionLevel for function call [") + c.Name +
               QStringLiteral("(InputStr : String, CompressionLevel : Integer)], Value "
                              "shoulb be between 0 to 3"));
  // 0 none, 1 fastest, 2 the library's default, 3 best.
  static constexpr int kZlibLevels[] = {0, 1, -1, 9};
  c.Result.TypeResult = kString;
  // Level "3" picks index 3 and so zlib level 9; level "2" picks -1.
  c.Result.ResultString =
      EncodingProtocolOf(c.Compiler).ZCompressString(c.Text(0), kZlibLevels[c.Text(1).toInt()]);
}
void ZDecompress(TBuiltinCall& c) {
  c.Result.TypeResult = kString;
  c.Result.ResultString = EncodingProtocolOf(c.Compiler).ZDecompressString(c.Text(0));
}
void EncryptBase64(TBuiltinCall& c) {
  // A missing value from the service becomes an exception in SetCipher; the other three cipher
  // built-ins work the same way.
  SetCipher(c, EncodingProtocolOf(c.Compiler).EncryptBase64(c.Text(0), c.Text(1)), kEncryptFailed);
}
void DecryptBase64(TBuiltinCall& c) {
  SetCipher(c, EncodingProtocolOf(c.Compiler).DecryptBase64(c.Text(0), c.Text(1)), kDecryptFailed);
}
void NativeAesEncrypt(TBuiltinCall& c) {
  SetCipher(c, EncodingServiceOf(c.Compiler).NativeAESEncrypt(c.Text(0), c.Text(1)),
            kEncryptFailed);
}
void NativeAesDecrypt(TBuiltinCall& c) {
  SetCipher(c, EncodingServiceOf(c.Compiler).NativeAESDecrypt(c.Text(0), c.Text(1)),
            kDecryptFailed);
}

using enum TCountRule;
using enum TExceptionForm;

// A row whose count and type failures quote the same signature.
TBuiltinRow Row(QString name, TCountRule rule, int count, const QString& signature,
                std::vector<TTypeCheck> types, TExceptionForm form, TRowWork work) {
  // The fields are filled by position, so this list must follow the order of TBuiltinRow's
  // members. The signature goes into both the count text and the type text; a row that needs
  // different ones replaces TypeMessage afterwards.
  return {{std::move(name)},   rule, count, CountText(signature), std::move(types),
          TypeText(signature), form, 0,     TCountExtra::None,    work};
}

std::vector<TBuiltinRow> EncodingRows() {
  const QString str = QStringLiteral("(String)]");
  const QString textKey = QStringLiteral("(Text, Key : String); //Return String]");
  // Checks argument 0 alone. Rows given an empty list instead have no type check in the table, so
  // their works take whatever text the argument holds.
  const std::vector<TTypeCheck> S{{0, {kString}}};
  TBuiltinRow hmac =
      Row("HASHSHA1_GETHMAC", Exactly, 2, "(AData, AKey : String)]", S, ZeroComma, &HashSha1Hmac);
  // The row's type check concerns the data only, so its message names AData; the key is checked in
  // HashSha1Hmac. The change must come before the row is copied into the list below.
  hmac.TypeMessage = {QStringLiteral("Invalid parameters type (AData) for function call ["),
                      QStringLiteral("(AData, AKey : String)]")};
  TBuiltinRow sha1 = Row("HASHSHA1_GETHASHSTRING", Exactly, 1, "(StrToHash : String)]", S,
                         ZeroComma, &HashSha1String);
  // The type message quotes "Str" while the count message quotes "StrToHash", so the text made by
  // Row is replaced.
  sha1.TypeMessage = TypeText(QStringLiteral("(Str : String)]"));
  // Exactly rows fix the number of arguments. AtLeast rows let extra ones through, and their works
  // read only the first one or two.
  return {
      Row("URLENCODE", Exactly, 1, str, S, ErrorsOnly, &UrlEncode),
      Row("URLDECODE", Exactly, 1, str, S, ErrorsOnly, &UrlDecode),
      Row("HTMLENCODE", Exactly, 1, str, S, ErrorsOnly, &HtmlEncodeWork),
      Row("HTMLDECODE", Exactly, 1, str, S, ErrorsOnly, &HtmlDecodeWork),
      Row("UTF8TOSTRING", Exactly, 1, str, S, ErrorsOnly, &Utf8ToString),
      Row("UTF8TOWIDESTRING", Exactly, 1, str, S, ErrorsOnly, &Utf8ToString),
      Row("UTF8TOUNICODESTRING", Exactly, 1, str, S, ErrorsOnly, &Utf8ToString),
      Row("UTF8TOANSI", Exactly, 1, str, S, ErrorsOnly, &Utf8ToString),
      Row("ANSITOUTF8", Exactly, 1, str, S, ErrorsOnly, &AnsiToUtf8),
      Row("ENCODEBASE64", Exactly, 1, str, S, ErrorsOnly, &EncodeBase64),
      hmac,
      sha1,
      Row("GETMD5STRING", Exactly, 1, "(Str : String)]", S, ZeroComma, &Md5String),
      Row("ZCOMPRESSSTRING", AtLeast, 2, "(InputStr : String, CompressionLevel : Integer)]", {},
          ZeroComma, &ZCompress),
      Row("ZDECOMPRESSSTRING", AtLeast, 1, "(InputStr : String)]", {}, ZeroComma, &ZDecompress),
      Row("ENCRYPTBASE64", AtLeast, 2, textKey, {}, TripleColon, &EncryptBase64),
      Row("DECRYPTBASE64", AtLeast, 2, textKey, {}, TripleColon, &DecryptBase64),
      Row("NATIVEAESENCRYPT", AtLeast, 2, textKey, {}, TripleColon, &NativeAesEncrypt),
      Row("NATIVEAESDECRYPT", AtLeast, 2, textKey, {}, TripleColon, &NativeAesDecrypt),
  };
}

}  // namespace

void RegisterEncodingBuiltins(interp::TBuiltinRegistry& Registry) {
  RegisterRows(Registry, EncodingRows());
}

}  // namespace zr::builtins
