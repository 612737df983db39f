// The connection properties, read in their order with their messages.
#include <gtest/gtest.h>

#include "script/runtime/websocket/WebSocketProperties.h"

namespace zr::runtime {
namespace {

// Checks how connection settings are read from two parallel lists, where a name and its value
// share an index. Complete builds a set that reads without a message, and the tests change it with
// Set or Drop and pass it to Read. Read returns an empty text when the set is accepted and
// otherwise the message about the property at fault.
struct Props {
  QStringList items, values;
  // Replaces the value of a name already present, so no name appears twice; returning the object
  // lets calls be chained.
  Props& Set(const char* key, const char* value) {
    const qsizetype at = items.indexOf(QString::fromLatin1(key));
    if (at >= 0) {
      values[at] = QString::fromLatin1(value);
    } else {
      items.append(QString::fromLatin1(key));
      values.append(QString::fromLatin1(value));
    }
    return *this;
  }
  // The name must be in the list, since both removals use its index.
  Props& Drop(const char* key) {
    const qsizetype at = items.indexOf(QString::fromLatin1(key));
    items.removeAt(at);
    values.removeAt(at);
    return *this;
  }
  QString Read(TWebSocketProperties& p) const { return ReadWebSocketProperties(items, values, p); }
};

// Authentication and Proxy are false, which is why the set needs no user, password or proxy host.
Props Complete() {
  Props p;
  p.Set("Authentication", "false").Set("Host", "h").Set("Port", "81").Set("SSLAPI", "oslAPI_1_1");
  p.Set("TLSVersion", "tls1_2").Set("TLS", "false").Set("Proxy", "false");
  p.Set("Compression", "false").Set("DebugMode", "false").Set("ScriptFilename", "a/b.zrs");
  p.Set("ScriptFileID", "0");
  return p;
}

TEST(WebSocketProperties, CompleteSetReadsAndFlagsTakeTrueInAnyCase) {
  TWebSocketProperties p;
  Props props = Complete();
  EXPECT_EQ(props.Read(p), QString());
  EXPECT_EQ(p.Port, 81);
  // The number is the place of the name in the accepted list, counted from 0: tlsUndefined,
  // tls1_0, tls1_1, tls1_2 gives 3.
  EXPECT_EQ(p.TLSVersion, 3);
  EXPECT_EQ(p.ScriptFileName, QStringLiteral("a\\b.zrs"));
  props.Set("Authentication", "TRUE")
      .Set("AuthenticationUser", "u")
      .Set("AuthenticationPassword", "pw");
  EXPECT_EQ(props.Read(p), QString());
  EXPECT_TRUE(p.Authentication);
  // A flag value that is neither true nor false, here yes, is read as false and gives no message.
  props.Set("Authentication", "yes");
  TWebSocketProperties off;
  EXPECT_EQ(props.Read(off), QString());
  EXPECT_FALSE(off.Authentication);
}

TEST(WebSocketProperties, FirstMissingOrWrongPropertyNamesItself) {
  const QString flags = QStringLiteral(R"(, values accepted "True" or "False")");
  const QString apis =
      QStringLiteral(R"(, values accepted "oslAPI_1_0" or "oslAPI_1_1" or "oslAPI_3_0")");
  const QString tls = QStringLiteral(
      R"(, values accepted "tlsUndefined" or "tls1_0" or "tls1_1" or "tls1_2" or "tls1_3")");
  // SSLAPI names must match in case: OSLAPI_1_0 is refused, although flags take any case. Turning
  // on Authentication or Proxy makes further properties required. Set and Drop return a reference
  // to a temporary, which the pair copies while it still lives.
  const std::vector<std::pair<Props, QString>> cases = {
      {Complete().Drop("Authentication"),
       QStringLiteral("Authentication property not found") + flags},
      {Complete().Set("Authentication", "true"),
       QStringLiteral("AuthenticationUser property not found")},
      {Complete().Set("Authentication", "true").Set("AuthenticationUser", "u"),
       QStringLiteral("AuthenticationPassword property not found")},
      {Complete().Drop("Host"), QStringLiteral("Host property not found")},
      {Complete().Drop("Port"), QStringLiteral("Port property not found")},
      {Complete().Drop("SSLAPI"), QStringLiteral("SSLAPI property not found") + apis},
      {Complete().Set("SSLAPI", "OSLAPI_1_0"),
       QStringLiteral("Invalid SSLAPI property value") + apis},
      {Complete().Drop("TLSVersion"), QStringLiteral("TLSVersion property not found") + tls},
      {Complete().Set("TLSVersion", "tls1_4"),
       QStringLiteral("Invalid TLSVersion property value") + tls},
      {Complete().Drop("TLS"), QStringLiteral("TLS property not found") + flags},
      {Complete().Drop("Proxy"), QStringLiteral("Proxy property not found") + flags},
      {Complete().Set("Proxy", "True"), QStringLiteral("ProxyUser property not found")},
      {Complete().Set("Proxy", "True").Set("ProxyUser", "u").Set("ProxyPassword", "p"),
       QStringLiteral("ProxyHost property not found")},
      {Complete()
           .Set("Proxy", "True")
           .Set("ProxyUser", "u")
           .Set("ProxyPassword", "p")
           .Set("ProxyHost", "h"),
       QStringLiteral("ProxyPort property not found")},
      {Complete().Drop("Compression"), QStringLiteral("Compression property not found") + flags},
      {Complete().Drop("DebugMode"), QStringLiteral("DebugMode property not found") + flags},
      {Complete().Drop("ScriptFilename"), QStringLiteral("ScriptFilename property not found")},
      {Complete().Drop("ScriptFileID"), QStringLiteral("ScriptFileID property not found")},
  };
  for (const auto& [props, message] : cases) {
    TWebSocketProperties p;
    EXPECT_EQ(props.Read(p), message);
  }
}

}  // namespace
}  // namespace zr::runtime
