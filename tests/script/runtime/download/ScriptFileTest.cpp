// The script file's text, cipher and tag, and the names allowed into paths.
#include <gtest/gtest.h>

#include "script/runtime/download/AppletFiles.h"
#include "script/runtime/download/PlainName.h"
#include "script/runtime/download/ScriptFile.h"
#include "script/runtime/download/ScriptTransport.h"

namespace zr::runtime {
namespace {

// Checks the script file format by itself: a plain text of ten parts, the enciphered and tagged
// bytes made from it, and a reader that refuses bytes which do not fit. Sample supplies the script
// that the format tests write and compare. Further tests cover the names allowed into paths, the
// extension for an applet type and the order of the download endpoints. No layer or server takes
// part, but the file secret is shared by the whole process, so a test that replaces it has to put
// it back.
TZRScript Sample() {
  TZRScript s;
  s.ScriptID = QStringLiteral("241487");
  s.ScriptName = QStringLiteral("Handler");
  s.ScriptIDKey = QStringLiteral("e71a5f2d");
  s.FileType = QStringLiteral("0");
  s.LastUpdateDateTime = QStringLiteral("2026-01-02");
  s.ScriptText = QStringLiteral("line 1\r\nline 2 é");
  return s;
}

TEST(ScriptFile, TenPartsEachEndedByCrLf) {
  // The parts are identifier, name, key, three empty ones, stamp, another empty one, type and
  // text. An unset member still takes its line, so the later parts keep their positions. The text
  // stands last, which lets it hold line breaks of its own.
  EXPECT_EQ(ScriptFilePlainText(Sample()),
            QStringLiteral("241487\r\nHandler\r\ne71a5f2d\r\n\r\n\r\n\r\n2026-01-02\r\n\r\n0\r\n"
                           "line 1\r\nline 2 é\r\n"));
}

TEST(ScriptFile, ReadsBackAndRefusesChangesAndForeignFiles) {
  const QByteArray bytes = ScriptFileBytes(Sample(), QStringLiteral("Zrk"));
  const auto read = ReadScriptFileBytes(bytes, QStringLiteral("241487"), QStringLiteral("Zrk"));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->ScriptName, QStringLiteral("Handler"));
  EXPECT_EQ(read->LastUpdateDateTime, QStringLiteral("2026-01-02"));
  // The text comes back with the CR LF that ended the tenth part, so it is two characters longer
  // than the one written.
  EXPECT_EQ(read->ScriptText, QStringLiteral("line 1\r\nline 2 é\r\n"));

  // A single changed byte at the start, shortly after it or close to the end is enough for a
  // refusal. The swap between 'A' and 'B' makes sure the byte really changes.
  for (int at : {0, 10, int(bytes.size()) - 5}) {
    QByteArray changed = bytes;
    changed[at] = changed[at] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(ReadScriptFileBytes(changed, QStringLiteral("241487"), QStringLiteral("Zrk")))
        << at;
  }
  // Another identifier's key text does not decipher it; a wrong constant neither.
  EXPECT_FALSE(ReadScriptFileBytes(bytes, QStringLiteral("241488"), QStringLiteral("Zrk")));
  EXPECT_FALSE(ReadScriptFileBytes(bytes, QStringLiteral("241487"), QStringLiteral("Abc")));
  // A file tagged under another secret (another machine) is not trusted.
  const QByteArray before = ScriptFileSecret();
  // Identifier, constant and bytes are the same as in the successful read; only the secret
  // differs, so the refusal must come from it.
  SetScriptFileSecret(QByteArray(32, 'x'));
  EXPECT_FALSE(ReadScriptFileBytes(bytes, QStringLiteral("241487"), QStringLiteral("Zrk")));
  SetScriptFileSecret(before);
}

TEST(ScriptFile, NamesThatReachPathsArePlain) {
  // Blanks, dots and hyphens pass inside a name, as in "my page-2.v1". A leading dot or blank, a
  // slash or backslash, a line break, a non-ASCII letter and the empty name do not.
  const std::pair<const char*, bool> cases[] = {
      {"241487", true}, {"index", true},    {"my page-2.v1", true}, {"", false},
      {"..", false},    {".hidden", false}, {"a/b", false},         {"a\\b", false},
      {"../x", false},  {" x", false},      {"é", false},           {"a\nb", false}};
  for (const auto& [text, plain] : cases)
    EXPECT_EQ(IsPlainName(QString::fromUtf8(text)), plain) << text;
  // Identifiers follow a narrower rule than file names: a blank or a hyphen passes above but is
  // refused here.
  EXPECT_TRUE(IsPlainIdentifier(QStringLiteral("StaticText")));
  for (const char* bad : {"a b", "x=1", "NEng;DROP", "", "a-b", "`c`"})
    EXPECT_FALSE(IsPlainIdentifier(QString::fromLatin1(bad))) << bad;
  // A refused identifier gives an empty path, not one that leads out of the given folder.
  EXPECT_TRUE(ScriptFilePath(QStringLiteral("/tmp/z"), QStringLiteral("../etc")).isEmpty());
}

TEST(ScriptFile, AppletExtensions) {
  EXPECT_EQ(AppletExtension(QStringLiteral("1")), QStringLiteral(".html"));
  EXPECT_EQ(AppletExtension(QStringLiteral("9")), QStringLiteral(".py"));
  EXPECT_EQ(AppletExtension(QStringLiteral("13")), QStringLiteral(".ini"));
  // 13 still has an extension and 14 has none. "01" gets none either although its number is 1, so
  // the type must be written in its plain form.
  for (const char* none : {"0", "14", "-1", "01", "x", ""})
    EXPECT_TRUE(AppletExtension(QString::fromLatin1(none)).isEmpty()) << none;
}

TEST(ScriptTransport, EndpointsInOrderAndPlainHttpOnlyToThisMachine) {
  TScriptDownloadConfig config;
  config.UssdGatewayHost = QStringLiteral("ussd.example");
  config.ApiHost = QStringLiteral("api.example:8443");
  // Without a proxy there are three endpoints, the USSD gateway first. ApiHost already carries a
  // port and goes into the address as it stands.
  auto endpoints = ScriptEndpoints(config);
  ASSERT_EQ(endpoints.size(), 3u);
  EXPECT_EQ(endpoints[0].Url,
            QStringLiteral("https://ussd.example/zr/apps/zrscript?scriptID=228785"));
  EXPECT_EQ(endpoints[2].Url,
            QStringLiteral("http://api.example:8443/zr/apps/zrscript?scriptID=228785"));
  config.ZRSUpdateProxyHost = QStringLiteral("proxy");
  config.ZRSUpdateProxyPort = QStringLiteral("81");
  // A configured proxy is put in front of the fixed endpoints and replaces none of them, so three
  // become four.
  endpoints = ScriptEndpoints(config);
  ASSERT_EQ(endpoints.size(), 4u);
  EXPECT_TRUE(endpoints[0].Proxy);
  EXPECT_EQ(endpoints[0].Url, QStringLiteral("http://proxy:81/zr/apps/zrscript?scriptID=228785"));
  // The port plays no part, and another address in the 127 range counts as this machine too.
  for (const char* url :
       {"http://127.0.0.1:5/x", "http://localhost/x", "http://[::1]:4/x", "http://127.1.2.3/x"})
    EXPECT_TRUE(IsLoopbackUrl(QString::fromLatin1(url))) << url;
  // A host that merely begins with a loopback name does not count, so the host must be judged as a
  // whole and not by its prefix.
  for (const char* url : {"http://10.0.0.1/x", "http://api.example/x", "http://127.0.0.1.evil/x",
                          "http://localhost.evil/x"})
    EXPECT_FALSE(IsLoopbackUrl(QString::fromLatin1(url))) << url;
}

}  // namespace
}  // namespace zr::runtime
