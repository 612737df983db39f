// Text-search and DOM XML helpers, and the child-node helpers the service object delegates to.
#include <gtest/gtest.h>

#include "script/runtime/protocol/ServerObjectProtocol.h"
#include "script/runtime/protocol/XmlDom.h"

namespace zr::runtime {
namespace {

// Pins down the XML helpers on small documents, above all by what they return on a miss: the
// caller's default, an empty text, -1 or a not-found marker. The text searches work on the raw
// string and count occurrences from 1, while the child-node functions count from 0 and fail as a
// whole on a malformed document.
TEST(XmlHelpers, TextSearchFindsExactTags) {
  const TServerObjectProtocol p;
  const struct {
    const char* document;
    const char* name;
    int occurence;
    // The default means that the opening tag was not found to the letter, so an attribute in it is
    // a miss. An opening tag that is found but never closed gives an empty text instead.
    const char* value;
  } cases[] = {
      {"<r><a>1</a><a>2</a></r>", "a", 1, "1"},
      {"<r><a>1</a><a>2</a></r>", "a", 2, "2"},
      {"<r><a>1</a><a>2</a></r>", "a", 3, "def"},
      {"<r><a>1</a><a>2</a></r>", "a", 0, "def"},
      {"<r><a x=\"1\">1</a></r>", "a", 1, "def"},
      {"<r><a>1</a></r>", "<a>", 1, "def"},
      {"", "a", 1, "def"},
      {"<a>tail", "a", 1, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(p.GetXMLNodeValue(c.document, c.name, c.occurence, "def"), c.value)
        << c.document << " " << c.occurence;
  EXPECT_EQ(p.GetXMLNodeValueExt("<a>x<b>y</b></a>", "a", 1, "def"), "x<b>y</b>");
  EXPECT_EQ(p.GetXMLNodeValueExt("<a>x<b>y</b>", "a", 1, "def"), "");
}

TEST(XmlHelpers, NestingAwarePairPicksOutermostElements) {
  const TServerObjectProtocol p;
  // The inner <a> of the first element belongs to its content, so the outermost elements are two
  // and not three.
  const QString doc = "<r><a><a>x</a></a><a>y</a></r>";
  EXPECT_EQ(p.GetXMLNodeCountExt(doc, "a"), 2);
  EXPECT_EQ(p.GetXMLNodeValueExt2(doc, "a", 1, "def"), "<a>x</a>");
  EXPECT_EQ(p.GetXMLNodeValueExt2(doc, "a", 2, "def"), "y");
  // Past the last occurrence the result is empty, while a tag that is nowhere in the document
  // gives the default.
  EXPECT_EQ(p.GetXMLNodeValueExt2(doc, "a", 3, "def"), "");
  EXPECT_EQ(p.GetXMLNodeValueExt2(doc, "b", 1, "def"), "def");
  // An opened but unclosed tag counts 0; -1 is kept for a missing tag, an empty document or a name
  // with a bracket in it.
  EXPECT_EQ(p.GetXMLNodeCountExt("<a>x", "a"), 0);
  EXPECT_EQ(p.GetXMLNodeCountExt(doc, "b"), -1);
  EXPECT_EQ(p.GetXMLNodeCountExt("", "a"), -1);
  EXPECT_EQ(p.GetXMLNodeCountExt(doc, "a>"), -1);
  EXPECT_EQ(p.GetXMLNodeCountExt("</a><a>1</a>", "a"), 1)
      << "a stray closing tag counts for nothing";
}

TEST(XmlHelpers, TagValuePairs) {
  const TServerObjectProtocol p;
  const QString doc =
      "<member><name>ID</name><value>7</value></member>"
      "<member><name>ID</name><value><int>8</int></value></member>";
  EXPECT_EQ(p.GetXMLTagValue(doc, "ID", 1, "def"), "7");
  // The second ID is found, but its value holds an element and not plain text, which gives an
  // empty result and not the default.
  EXPECT_EQ(p.GetXMLTagValue(doc, "ID", 2, "def"), "");
  EXPECT_EQ(p.GetXMLTagValue(doc, "ID", 3, "def"), "def");
  EXPECT_EQ(p.GetXMLTagValue(doc, "Other", 1, "def"), "def");
  EXPECT_EQ(p.GetXMLTagValue("<name>ID</name>", "ID", 1, "def"), "def");
}

TEST(XmlHelpers, DomHelpers) {
  const TServerObjectProtocol p;
  // Items are counted at any depth: one under r and one under x.
  EXPECT_EQ(p.XMLArrayItemsCount("<r><i/><x><i/></x></r>", "i"), 2);
  EXPECT_EQ(p.XMLArrayItemsCount("<r><i>", "i"), -1);
  EXPECT_EQ(p.XMLAddChild("<r/>", "c", "unused"), "") << "a root is already there";
  const QString added = p.XMLAddChild("", "c", "");
  EXPECT_TRUE(added.contains("version=\"1.0\"")) << added.toStdString();
  EXPECT_TRUE(added.contains("<c/>")) << added.toStdString();
  const QString node = p.XMLCreateNode("<cars/>", "car", "unused");
  // These texts are fixed in the helper, as none of them comes from the arguments.
  EXPECT_TRUE(node.contains("<manufacturer>123456</manufacturer>"));
  EXPECT_TRUE(node.contains("<manufacturer>Hennessey</manufacturer>"));
  EXPECT_TRUE(node.contains("<name>Venom GT</name>"));
  EXPECT_TRUE(node.contains("<price currency=\"USD\">600,000</price>"));
  EXPECT_EQ(p.XMLCreateNode("not xml", "car", ""), "");
}

TEST(XmlHelpers, ChildNodes) {
  const QString nf = "*#ZRTagValueNotFound#*";
  const QString doc = "<r><a k=\"v\">1</a><b/></r>";
  EXPECT_EQ(XmlChildNodesCount(doc), 2);
  EXPECT_EQ(XmlChildNodesCount("<r"), -1);
  EXPECT_EQ(XmlChildNodesCount(""), -1);
  EXPECT_EQ(XmlChildNodeName(doc, 1, "def", nf), "b");
  EXPECT_EQ(XmlChildNodeName(doc, -1, "def", nf), "def");
  EXPECT_EQ(XmlChildNodeName(doc, 5, "def", nf), nf);
  EXPECT_EQ(XmlChildNodeValue(doc, 0, "def"), "1");
  EXPECT_EQ(XmlChildNodeValue("<r", 0, "def"), "def");
  EXPECT_EQ(XmlChildNodeXml(doc, 1, "", nf), "<b/>");
  // For index -1 the default is returned unless it is empty, and then the marker.
  EXPECT_EQ(XmlChildNodeXml(doc, -1, "", nf), nf);
  EXPECT_EQ(XmlChildNodeXml(doc, -1, "def", nf), "def");
  EXPECT_EQ(XmlChildNodeAttribute(doc, 0, "k", "def", nf), "v");
  // A missing attribute on an existing node is empty, an empty attribute name gives the default,
  // and a document that does not parse gives the marker.
  EXPECT_EQ(XmlChildNodeAttribute(doc, 0, "none", "def", nf), "");
  EXPECT_EQ(XmlChildNodeAttribute(doc, 0, "", "def", nf), "def");
  EXPECT_EQ(XmlChildNodeAttribute("<r", 0, "k", "def", nf), nf);
}

}  // namespace
}  // namespace zr::runtime
