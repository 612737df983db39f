// USSD text reduction, menu navigation items, list helpers and the gateway envelope.
#include <gtest/gtest.h>

#include "script/interpreter/CodeModel.h"
#include "script/interpreter/UssdMenu.h"
#include "script/runtime/protocol/ServerObjectProtocol.h"
#include "script/runtime/protocol/UssdGateway.h"

namespace zr::runtime {
namespace {

// Checks the text and list helpers of TServerObjectProtocol, the service table and the envelope
// text, mostly by comparing results with fixed tables. WithThousands serves the filter test: its
// Formats callback reports the wanted thousands separator and takes the other of comma and point
// as decimal separator, holding the character by value because the callback outlives the call. In
// the menu test the calls share state, since an item that is made raises the menu's ItemsCount.
TServerObjectProtocol WithThousands(QChar thousands) {
  TServerObjectProtocol protocol;
  protocol.Formats = [thousands] {
    settings::FormatSettings formats = settings::FormatSettings::Invariant();
    formats.ThousandSeparator = thousands;
    formats.DecimalSeparator = thousands == u',' ? u'.' : u',';
    return formats;
  };
  return protocol;
}

TEST(UssdHelpers, FilterReducesTextsAsTheHandsetShowsThem) {
  const struct {
    QChar thousands;
    const char16_t* in;
    const char16_t* out;
  } cases[] = {
      {u',', u"\u00c9l\u00e8ve & co!", u"Eleve   co."},
      {u'.', u"\u00c9l\u00e8ve & co!", u"Eleve   co "},
      {u',', u"l'\u00e9t\u00e9", u"lete"},
      {u',', u"\u00d3", u"o"},
      {u',', u"1,000.5", u"1 000.5"},
      {u',', u"[a] <b> \u00abc\u00bb d\u2026", u"(a) (b) \"c\" d..."},
      {u',', u"it&apos;s it\u2019s \u0015x", u"its its x"},
      {u',', u"\u00e6\u00c6\u0152\u0153\u00fd\u00ff\u00b0\u00d7", u"aeAEOEoeYYox"},
      {u',', u"\u00c1\u00dd\u00df\u0160", u"\u00c1\u00dd\u00df\u0160"},
      {u',', u"", u""},
  };
  for (const auto& c : cases) {
    // The separator changes the result, so each row gets its own protocol. The same text ends in a
    // point when the separator is a comma, and in a space when it is a point.
    TServerObjectProtocol protocol = WithThousands(c.thousands);
    EXPECT_EQ(protocol.USSDStringFilter(QString::fromUtf16(c.in)), QString::fromUtf16(c.out))
        << QString::fromUtf16(c.in).toStdString();
  }
}

TEST(UssdHelpers, NavigationItemsFollowTheMenuLanguage) {
  TServerObjectProtocol protocol;
  // An empty language counts as English: LanguageID reads EN once the first item has been made.
  interp::TUssdMenu english(QString(), 0, 1);
  EXPECT_EQ(protocol.USSD_GoBack(english, false), "00) Go Back");
  EXPECT_EQ(english.LanguageID, "EN");
  EXPECT_EQ(english.ItemsCount, 1);
  EXPECT_EQ(protocol.USSD_NEXT(english, true), "01.Next");
  EXPECT_EQ(english.ItemsCount, 1) << "SkipGraphic adds no item";
  EXPECT_EQ(protocol.USSD_NEXT(english, false), "01.Next");
  EXPECT_EQ(english.ItemsCount, 2);

  interp::TUssdMenu french(QStringLiteral("FR"), 0, 1);
  EXPECT_EQ(protocol.USSD_GoBack(french, true), "00) Retour");
  EXPECT_EQ(protocol.USSD_NEXT(french, true), "01.Suiv");

  // A language without wording here gives an empty text, and the count stays 0 although
  // SkipGraphic is false, so a missing item is not counted.
  interp::TUssdMenu german(QStringLiteral("DE"), 0, 1);
  EXPECT_EQ(protocol.USSD_GoBack(german, false), "");
  EXPECT_EQ(protocol.USSD_NEXT(german, false), "");
  EXPECT_EQ(german.ItemsCount, 0);
}

TEST(UssdHelpers, SplittingAListFollowsItsRules) {
  const TServerObjectProtocol protocol;
  const struct {
    const char* text;
    // An empty separator stands for a comma.
    const char* separator;
    // Both deny flags judge the whole text and not its items: denyZero empties the list for "0"
    // but keeps both items of "0,0", and denyEmpty keeps the empty items of "a,,b,".
    bool denyEmpty, denyZero, trim;
    // The number of splits allowed, with 0 for no limit: 1 cuts "a,b,c" into "a" and "b,c".
    int occurence;
    QStringList items;
  } cases[] = {
      {"0", "", false, true, false, 0, {}},
      {"0", "", false, false, false, 0, {"0"}},
      {"0,0", "", false, true, false, 0, {"0", "0"}},
      {"", "", true, false, false, 0, {}},
      {"", "", false, false, false, 0, {""}},
      {" a , b ", "", false, false, true, 0, {"a", "b"}},
      {" a , b ", "", false, false, false, 0, {" a ", " b "}},
      {"a,,b,", "", true, false, false, 0, {"a", "", "b", ""}},
      {"a,b,c", "", false, false, false, 1, {"a", "b,c"}},
      {"a;;b;;c", ";;", false, false, false, 0, {"a", "b", "c"}},
  };
  for (const auto& c : cases) {
    // The stale item shows that the list is replaced and not appended to, even when the result is
    // empty.
    QStringList list{"stale"};
    protocol.GetIDListDyn(c.text, &list, c.separator, c.denyEmpty, c.denyZero, c.trim, c.occurence);
    EXPECT_EQ(list, c.items) << c.text << " sep " << c.separator;
  }
}

TEST(UssdHelpers, JoiningAndRequotingLists) {
  TServerObjectProtocol protocol;
  // With no quote, a leading empty item leaves no delimiter behind it. In the next case the quotes
  // turn it into '' and the delimiter stays.
  EXPECT_EQ(protocol.ZRGetDelimitedText({"", "b"}, "", ""), "b");
  EXPECT_EQ(protocol.ZRGetDelimitedText({"", "b"}, ";", "'"), "'';'b'");
  EXPECT_EQ(protocol.ZRGetDelimitedText({"a", "b"}, "", ""), "a,b");
  EXPECT_EQ(protocol.ZRGetQuotedList("a,b,c", ",", ",", "'"), "'a','b','c'");
  // The quote character is taken out of an item before the item is wrapped, so it's becomes 'its'
  // and cannot close its own quotes.
  EXPECT_EQ(protocol.ZRGetQuotedList("it's|x", "|", ",", "'"), "'its','x'");
}

TEST(UssdHelpers, SizingVariablesClearsTextsAndKeepsOrigins) {
  const TServerObjectProtocol protocol;
  interp::TiCodeSource source;
  source.Variables.resize(1);
  source.Variables[0] = {"A", "1", "INTEGER", 1};
  // Growing from one entry to three empties the name, value and type of the entry already there
  // but leaves its origin at 1; the added ones start at 0.
  protocol.InitCompilerVariables(source, 3);
  ASSERT_EQ(source.Variables.size(), 3u);
  EXPECT_EQ(source.Variables[0].Nom, "");
  EXPECT_EQ(source.Variables[0].Valeur, "");
  EXPECT_EQ(source.Variables[0].TypeVariable, "");
  EXPECT_EQ(source.Variables[0].OriginVariable, 1);
  EXPECT_EQ(source.Variables[2].OriginVariable, 0);
}

TEST(UssdHelpers, ServiceTableSendsUnknownCodesAs141) {
  const struct {
    const char* code;
    const char* sent;
    const char* spId;
    int port;
  } cases[] = {{"019", "019", "5180442973061", 5656},
               {"036", "036", "5180442976618", 5656},
               {"135", "135", "5180442978807", 5656},
               {"141", "141", "5180442971254", 5757},
               {"999", "141", "5180442971254", 5757}};
  for (const auto& c : cases) {
    // 999 takes the code, SpId and port of 141 together, so the three always belong to one
    // service.
    const TUssdService service = UssdServiceFor(c.code, TProtocolPeers::FromSettings());
    EXPECT_EQ(service.Code, c.sent);
    EXPECT_EQ(service.SpId, c.spId);
    EXPECT_EQ(service.Port, c.port);
  }
}

TEST(UssdHelpers, EnvelopeEscapesEveryValue) {
  TProtocolPeers peers;
  peers.UssdPassword = "pw";
  peers.SoapEnvelopeNamespace = "urn:env";
  peers.UssdSendNamespace = "urn:loc";
  peers.UssdHeaderNamespace = "urn:tns";
  const QString xml =
      UssdEnvelope({"2376", "a<b", "c&d", "</loc:ussdString><x/>", 1},
                   UssdServiceFor("036", TProtocolPeers::FromSettings()), "20240307090503", peers);
  EXPECT_TRUE(xml.contains("<loc:senderCB>a&lt;b</loc:senderCB>"));
  EXPECT_TRUE(xml.contains("<loc:receiveCB>c&amp;d</loc:receiveCB>"));
  EXPECT_TRUE(xml.contains("<loc:ussdString>&lt;/loc:ussdString&gt;&lt;x/&gt;</loc:ussdString>"));
  EXPECT_FALSE(xml.contains("pw")) << "the password itself is never sent";
}

}  // namespace
}  // namespace zr::runtime
