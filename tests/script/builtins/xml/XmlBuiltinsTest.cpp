// The XML family where a script cannot look: result types of the exception forms, the catalogue's
// refusal of XMLVALUE, and hostile documents through every entry point.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "script/builtins/xml/XmlBuiltins.h"
#include "tests/support/script/BuiltinArgs.h"
#include "tests/support/script/BuiltinsFixture.h"

namespace zr::builtins::test {
namespace {

// Calls the XML built-ins directly through the executor, so the tests can see the type, flags and
// error text of a result besides its value. Call converts the short argument forms to records and
// returns the whole result. One test compares two ways of counting on a text that is not XML, one
// pins a refused function name, and the last runs documents with entity declarations through eight
// built-ins under a time limit.
class XmlBuiltinsTest : public ::testing::Test {
 protected:
  TAllResultTypeExtended Call(const char* name, const std::vector<Arg>& in) {
    std::vector<TiExpressionRecord> args = Records(in);
    return f.executor.AssignFunctions(*f.run.compiler, QString::fromLatin1(name), args, false);
  }

  FamilyFixture<TextServiceObject> f{&RegisterXmlBuiltins};
};

TEST_F(XmlBuiltinsTest, CountsOfATextThatIsNotXml) {
  const TAllResultTypeExtended own = Call("XMLNODECOUNT", {S("not xml")});
  EXPECT_EQ(own.TypeResult, "INTEGER");
  EXPECT_TRUE(own.ResultString.startsWith("0:::XMLNODECOUNT XML parse error"));
  EXPECT_TRUE(own.ResultBoolean1);
  // The same text gives a different failure here: -1 in the integer with no error text, where
  // XMLNODECOUNT returns a message starting with 0:::.
  const TAllResultTypeExtended helper = Call("GETXMLCHILDNODESCOUNT", {S("not xml")});
  EXPECT_EQ(helper.TypeResult, "INTEGER");
  EXPECT_EQ(helper.ResultInteger, -1);
  EXPECT_EQ(helper.Errors, "");
}

TEST_F(XmlBuiltinsTest, XmlValueIsRefusedByTheCatalogue) {
  const TAllResultTypeExtended r = Call("XMLVALUE", {S("<r/>")});
  EXPECT_FALSE(r.ResultBoolean);
  EXPECT_TRUE(r.ResultBoolean1);
  EXPECT_EQ(r.Errors, "Function [XMLVALUE] is not a compiler registered function");
}

TEST_F(XmlBuiltinsTest, HostileDocumentsFailQuicklyAndLeakNothing) {
  // Builds nested entities: l0 is three letters and each of l1 to l11 refers ten times to the one
  // before. Full expansion of l11 would be 10 to the power 11 copies, about 300 billion
  // characters, from a document of about one kilobyte.
  const QString laughs = [] {
    QString dtd = QStringLiteral("<!ENTITY l0 \"lol\">");
    for (int i = 1; i < 12; ++i) {
      QString refs;
      for (int j = 0; j < 10; ++j) refs += QStringLiteral("&l%1;").arg(i - 1);
      // The number fills %1 first and the references then fill %2; they contain no percent sign,
      // so nothing in them is taken for a marker.
      dtd += QStringLiteral("<!ENTITY l%1 \"%2\">").arg(i).arg(refs);
    }
    return QStringLiteral("<!DOCTYPE r [") + dtd + QStringLiteral("]><r><a>&l11;</a></r>");
  }();
  // The entity names a local file. On Unix systems that file normally has a line starting with
  // root:, the text looked for below.
  const QString file =
      QStringLiteral("<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><r><a>&x;</a></r>");
  for (const QString& document : {laughs, file}) {
    const QByteArray text = document.toUtf8();
    QElapsedTimer timer;
    timer.start();
    const struct {
      const char* name;
      std::vector<Arg> args;
    } calls[] = {
        {"XMLNODEVALUEFROMINDEX", {S(text), I("0")}},
        {"XMLNODECOUNT", {S(text)}},
        {"XMLNODE", {S(text), S("a"), I("1")}},
        {"GETXMLCHILDNODEVALUE", {S(text), I("0"), S("dflt")}},
        {"GETXMLCHILDNODEXMLBYNAME", {S(text), S("a"), S("dflt")}},
        {"GETXMLCHILDNODEVALUEBYNAME", {S(text), S("a"), S("dflt")}},
        {"XMLARRAYITEMSCOUNT", {S(text), S("a")}},
        {"XMLCREATENODE", {S(text), S("n")}},
    };
    for (const auto& call : calls) {
      SCOPED_TRACE(call.name);
      const TAllResultTypeExtended r = Call(call.name, call.args);
      EXPECT_FALSE(r.ResultString.contains("root:")) << r.ResultString.toStdString();
      // The document itself contains lol only once, so a doubled lol can come only from an
      // expanded reference, even if a built-in echoes its input.
      EXPECT_FALSE(r.ResultString.contains("lollol"));
    }
    // The limit of ten seconds covers all eight calls on one document together.
    EXPECT_LT(timer.elapsed(), 10000);  // an expanded entity would run for hours
  }
}

}  // namespace
}  // namespace zr::builtins::test
