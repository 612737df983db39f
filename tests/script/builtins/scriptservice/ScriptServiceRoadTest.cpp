// The script-service family and registered functions outside production: requests through the
// business-request transport to the simulator's listener (request line, headers, body bytes),
// replies, argument failures, a closed port, the language screen and the child runs.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "script/services/ScriptServiceRequest.h"
#include "tests/support/script/ScriptServiceFixture.h"
#include "tools/platform-sim/BusinessListener.h"

namespace zr::builtins::test {
namespace {

const QString kCompiler = QStringLiteral("/ZR/BUSINESS/COMPILER/");

sim::BusinessReply Listed(std::initializer_list<std::pair<const char*, const char*>> bodies) {
  sim::BusinessReply reply{200, QStringLiteral("unlisted body"), {}, {}};
  for (const auto& [body, answer] : bodies)
    reply.byBody.insert(QString::fromUtf8(body), QString::fromUtf8(answer));
  return reply;
}

// Sends the functions' requests to a listener on a local port and compares what arrived with what
// the script passed. SetUp gives every operation a default reply naming its path, so the returned
// text also proves which path was used. The listener writes a log file, which ExpectNoPassword
// searches together with the results and the messages. One test stops the listener to see how a
// refused connection is reported.
class ScriptServiceRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    Start({});
  }
  void Start(const sim::BusinessTable& extra) {
    // Entries passed by a test win: a default is added only where the path is still free.
    sim::BusinessTable table = extra;
    for (const char* path :
         {"USER/IDS", "USER/IDSEXT", "USERINFOS", "REGIONS/COUNTRIES", "REGIONS/COUNTRIESEXT",
          "REGIONS/CURRENCIES", "REGIONS/CITY", "USER/LANGUAGE"})
      if (!table.contains(kCompiler + QString::fromLatin1(path)))
        table.insert(kCompiler + QString::fromLatin1(path),
                     {200, QStringLiteral("reply of ") + QString::fromLatin1(path), {}, {}});
    // The log path lies inside dir, so SetUp checks the folder before it calls Start.
    listener = std::make_unique<sim::BusinessListener>(table, LogPath());
    ASSERT_TRUE(listener->Start());
    f.service.session.ServerAdress = listener->HostPort();
  }
  QString LogPath() const { return dir.filePath(QStringLiteral("sim.log")); }
  QString Log() const {
    QFile file(LogPath());
    // A log that can't be opened reads as empty text, so the password check passes for it.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }
  // Looks for the letters "pw" in every place a request could leave its text. Reply or error texts
  // used by these tests must therefore not contain these letters for another reason.
  void ExpectNoPassword(const TAllResultTypeExtended& r) {
    for (const QString& text : {r.ResultString, r.Errors, Log(), f.layer.logs.join(u'\n'),
                                f.service.stationMessages.join(u'\n')})
      EXPECT_FALSE(text.contains(QStringLiteral("pw"))) << text.toStdString();
  }

  // Declared before listener, so it is destroyed after it and the log's folder exists as long as
  // the listener does.
  QTemporaryDir dir;
  std::unique_ptr<sim::BusinessListener> listener;
  ScriptServiceFixture f;
};

TEST(ScriptServiceTarget, OwnerKeysUnescapedBeforeTheOperationsKeys) {
  interp::TTerminalUserSession s;
  s.OwnerAccountID = 57;
  s.OwnerPwd = QStringLiteral("p&w d");
  // The "&" and the space of the password go into the target unchanged. The owner's two keys come
  // first, and the operation's second Password key is appended without replacing the first.
  EXPECT_EQ(ScriptServiceTarget(s, {kCompiler + "USER/LANGUAGE", "&Password=12", {}, true}),
            "/ZR/BUSINESS/COMPILER/USER/LANGUAGE?MyAccountID=57&Password=p&w d&Password=12");
  // Each item is followed by "&", the last one included; no items give an empty body without a
  // separator.
  EXPECT_EQ(ItemsBody({"a", "b"}), "a&b&");
  EXPECT_EQ(ItemsBody({}), "");
}

TEST_F(ScriptServiceRoad, EachMemberPostsItsBodyAndAnswersTheReplyUnchanged) {
  // USERIDSFROMPHONE shows how the second item is chosen: with one argument the first is repeated,
  // "699&699&"; with more, the second is used and the third ignored. An "&" inside a value is not
  // escaped, as the city row shows.
  const struct {
    const char* name;
    std::vector<Arg> args;
    const char* path;
    const char* body;
  } cases[] = {
      {"USERIDSFROMPHONEEXT", {S("699"), I("1")}, "USER/IDSEXT", "699&1&"},
      {"USERIDSFROMPHONE", {S("699")}, "USER/IDS", "699&699&"},
      {"USERIDSFROMPHONE", {S("699"), S("x"), S("ignored")}, "USER/IDS", "699&x&"},
      {"USERINFOSFROMUSERID", {S("21")}, "USERINFOS", "21&21&"},
      {"ISVALIDCITY", {S("Paris&Lyon")}, "REGIONS/CITY", "Paris&Lyon&Paris&Lyon&"},
      {"GETCOUNTRIESLIST", {}, "REGIONS/COUNTRIES", ""},
      {"GETCOUNTRIESLISTEXT", {}, "REGIONS/COUNTRIESEXT", ""},
      {"GETCURRENCIESLIST", {}, "REGIONS/CURRENCIES", ""},
  };
  // Counts the expected requests, so a call that posted twice or not at all is caught at its own
  // row.
  std::size_t sent = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TAllResultTypeExtended r = f.Call(c.name, c.args);
    EXPECT_EQ(r.ResultString, QStringLiteral("reply of ") + QString::fromLatin1(c.path));
    EXPECT_EQ(r.TypeResult, "STRING");
    EXPECT_TRUE(r.ResultBoolean1);
    const auto seen = listener->Requests();
    ASSERT_EQ(seen.size(), ++sent);
    const sim::BusinessRecord& q = seen.back();
    EXPECT_EQ(q.method + u' ' + q.target + u' ' + q.version,
              QStringLiteral("POST ") + kCompiler + QString::fromLatin1(c.path) +
                  QStringLiteral("?MyAccountID=57&Password=*** HTTP/1.1"));
    EXPECT_EQ(q.contentType, "text/xml; charset=utf-8");
    // Counted in bytes of the body; the list functions post an empty body with length 0.
    EXPECT_EQ(q.contentLength, QString::number(qstrlen(c.body)));
    EXPECT_EQ(q.bodyBytes, QByteArray(c.body));
    EXPECT_EQ(q.acceptEncoding, "deflate");
    ExpectNoPassword(r);
  }
}

TEST_F(ScriptServiceRoad, ArgumentFailuresSendNothing) {
  const struct {
    const char* name;
    std::vector<Arg> args;
    // A null pointer marks the row that is expected to succeed.
    const char* errors;  // before the frame's wrapping
    // False for a wrong type given to ISVALIDCITY: its result then begins directly with ". Error :
    // ", while the other failures put their own text in front.
    bool copied;         // the text is also the result
  } cases[] = {
      {"USERIDSFROMPHONE",
       {},
       "Invalid parameters count for function call [USERIDSFROMPHONE("
       "PhoneNumer : String; AccountType : Integer (0=Personal, 1=Business,"
       " 3=All)) /*Return String (UserID:AccountID:Name:LanguageID:"
       "UserGender:EMail:Phone:ImageIDUser:ImageIDAccount)*/]",
       true},
      {"USERIDSFROMPHONEEXT",
       {I("699")},
       "Invalid parameters type for function \"PhoneNumer\"",
       true},
      {"USERIDSFROMPHONE", {S("699"), I("1")}, nullptr, false},
      {"USERINFOSFROMUSERID",
       {S("1"), S("2")},
       "Invalid parameters count for function call "
       "[USERINFOSFROMUSERID(UserID : String) /*Return "
       "String (UserID::AccountID::Name::LanguageID::"
       "UserGender::EMail::Phone::ImageIDUser::"
       "ImageIDAccount)*/]",
       true},
      {"USERINFOSFROMUSERID", {D("1")}, "Invalid parameters type for function \"UserID\"", true},
      {"GETCOUNTRIESLIST",
       {S("x")},
       "Function call needs no parameters [GETCOUNTRIESLIST()]",
       true},
      {"ISVALIDCITY",
       {},
       "Invalid parameters count for function call [ISVALIDCITY(CityName : "
       "String) Return String (0 or CountryName:CountryCode:CityName)]",
       true},
      {"ISVALIDCITY", {I("3")}, "Invalid parameters type for function \"CityName\"", false},
      {"CHANGELANGUAGE", {S("x")}, "No parameter for function call [CHANGELANGUAGE);]", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Read again for each row, because the succeeding row does send a request and a count taken
    // once would be wrong for the rows after it.
    const std::size_t before = listener->Requests().size();
    const TAllResultTypeExtended r = f.Call(c.name, c.args);
    if (!c.errors) {
      EXPECT_TRUE(r.ResultBoolean1);  // a second argument of any type is accepted
      continue;
    }
    // The frame adds the function name and brackets, so Errors never equals the bare text in the
    // table.
    const QString wrapped = QStringLiteral("Unexpected error in function ") +
                            QString::fromLatin1(c.name) + QStringLiteral(". [") +
                            QString::fromUtf8(c.errors) + u']';
    EXPECT_EQ(r.Errors, wrapped);
    EXPECT_FALSE(r.ResultBoolean1);
    EXPECT_EQ(r.ResultString, (c.copied ? QString::fromUtf8(c.errors) : QString()) +
                                  QStringLiteral(". Error : ") + wrapped);
    EXPECT_EQ(listener->Requests().size(), before);
  }
}

TEST_F(ScriptServiceRoad, AClosedPortAnswersZeroCommaKeepsSuccessAndHidesThePassword) {
  // The address is stored before the listener stops, so the calls go to a port that has just been
  // closed.
  f.service.session.ServerAdress = listener->HostPort();
  listener->Stop();
  f.Register("MyFn", "123");
  for (const char* name : {"USERIDSFROMPHONEEXT", "ISVALIDCITY", "GETCURRENCIESLIST", "MYFN"}) {
    SCOPED_TRACE(name);
    // Picks an argument each function accepts; GETCURRENCIESLIST is called without one because it
    // would reject it.
    const bool city = QLatin1StringView(name) == QLatin1StringView("ISVALIDCITY");
    const TAllResultTypeExtended r =
        QLatin1StringView(name) == QLatin1StringView("GETCURRENCIESLIST")
            ? f.Call(name, {})
            : f.Call(name, {S(city ? "Douala" : "699")});
    ASSERT_TRUE(r.ResultString.startsWith("0,")) << r.ResultString.toStdString();
    ExpectNoPassword(r);
    // Handled apart because the checks below expect ResultBoolean1 to be true, which doesn't hold
    // for a registered function.
    if (QLatin1StringView(name) == QLatin1StringView("MYFN")) {
      // A registered function fails the call; the frame wraps the message.
      EXPECT_FALSE(r.ResultBoolean1);
      EXPECT_TRUE(r.Errors.startsWith("Unexpected error in function MYFN. ["))
          << r.Errors.toStdString();
      continue;
    }
    // The service functions return the transport's message behind "0," and copy it to Errors
    // unwrapped. The call still counts as successful, so a script has to look at the text to
    // notice the failure.
    EXPECT_EQ(r.ResultString, "0," + r.Errors);
    EXPECT_FALSE(r.Errors.isEmpty());
    EXPECT_TRUE(r.ResultBoolean1);
  }
}

}  // namespace
}  // namespace zr::builtins::test
