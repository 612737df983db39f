// DOM helpers on QDomDocument; a document that does not parse takes each helper's failure value.
#include "script/runtime/protocol/XmlDom.h"

#include <QDomDocument>
#include <QTextStream>
#include <QXmlStreamReader>
#include <optional>

namespace zr::runtime {
namespace {

// The document type's entity declarations are looked for before the DOM parser sees the text;
// the scan stops at the root element, after which no declaration may come.
bool DeclaresEntities(const QString& text) {
  // The reader pulls one token at a time, so a normal document is scanned only up to its first
  // start tag. A text that breaks before its root ends the loop through atEnd() and returns false;
  // setContent() in LoadXml then reports the error.
  QXmlStreamReader reader(text);
  while (!reader.atEnd()) {
    switch (reader.readNext()) {
      case QXmlStreamReader::DTD:
        // entityDeclarations() lists unparsed external entities only, so the DTD's own text is
        // searched too for internal and parameter entities. A DOCTYPE that declares no entity
        // passes on to the parser.
        if (!reader.entityDeclarations().isEmpty() ||
            reader.text().contains(QLatin1String("<!ENTITY"), Qt::CaseInsensitive))
          return true;
        break;
      case QXmlStreamReader::StartElement:
        return false;
      default:
        break;
    }
  }
  return false;
}

// Drops the error text, since the helpers built on it can only return a failure value. LoadXml is
// the call that gives the reason.
std::optional<QDomDocument> Parse(const QString& text) {
  TXmlLoad load = LoadXml(text);
  if (!load.Ok) return std::nullopt;
  return load.Document;
}

// Qt's DOM holds the XML declaration as a processing instruction, so a document that starts with
// one is left alone. On an empty document firstChild() is null, and insertBefore() then puts the
// new node first.
void EnsureVersion(QDomDocument& document) {
  if (document.firstChild().isProcessingInstruction()) return;
  document.insertBefore(document.createProcessingInstruction(QStringLiteral("xml"),
                                                             QStringLiteral("version=\"1.0\"")),
                        document.firstChild());
}

QDomElement TextElement(QDomDocument& document, const QString& name, const QString& text) {
  QDomElement element = document.createElement(name);
  // A text node is escaped on output: the text a<b is written as a&lt;b.
  element.appendChild(document.createTextNode(text));
  return element;
}

// What `read` makes of the root's child at the index, read while its document lives; none when the
// document fails or the index is out of range.
template <typename Read>
std::optional<QString> ReadChild(const QString& text, int index, Read read) {
  const std::optional<QDomDocument> document = Parse(text);
  if (!document) return std::nullopt;
  // childNodes() holds text and comments as well as elements: in <r>a<b/></r> index 0 is the text
  // "a" and index 1 is the element b.
  const QDomNodeList children = document->documentElement().childNodes();
  // Only the upper bound is tested; the callers turn away a negative index before they get here.
  if (index >= children.count()) return std::nullopt;
  return read(children.at(index));
}

}  // namespace

TXmlLoad LoadXml(const QString& Text) {
  TXmlLoad load;
  if (DeclaresEntities(Text)) {
    load.Error = QStringLiteral("XML entity declarations are not accepted");
    return load;
  }
  QString message;
  int line = 0;
  int column = 0;
  if (!load.Document.setContent(Text, &message, &line, &column)) {
    // The parser's message is filled in last, so a "%1" inside it cannot be taken for a
    // placeholder.
    load.Error = QStringLiteral("XML parse error at line %1, column %2: %3")
                     .arg(line)
                     .arg(column)
                     .arg(message);
    // A failed parse can leave part of the tree behind; the reset keeps Document empty whenever Ok
    // is false.
    load.Document = QDomDocument();
    return load;
  }
  load.Ok = true;
  return load;
}

QString XmlNodeText(const QDomNode& Node) {
  QString text;
  QTextStream stream(&text);
  // An indent of -1 adds no white space, so the node comes out on one line unless its own text has
  // breaks.
  Node.save(stream, -1);
  return text;
}

QString XmlNodeValueText(const QDomNode& Node) {
  // An element has no node value in the DOM, so its text is gathered from all its descendants:
  // <a>x<b>y</b></a> gives "xy". Text, CDATA and comment nodes give their own content.
  return Node.isElement() ? Node.toElement().text() : Node.nodeValue();
}

int XmlElementsCount(const QString& Document, const QString& TagName) {
  const std::optional<QDomDocument> document = Parse(Document);
  // A document that parses but lacks the tag gives 0, which keeps "absent" apart from the -1 of a
  // failure.
  return document ? int(document->elementsByTagName(TagName).count()) : -1;
}

QString XmlWithTopElement(const QString& Document, const QString& TagName) {
  QDomDocument document;
  // Blank text is taken as a new document; passed to the parser it would fail. An empty text with
  // TagName "root" gives an XML declaration followed by <root/>.
  if (!Document.trimmed().isEmpty()) {
    std::optional<QDomDocument> parsed = Parse(Document);
    if (!parsed) return {};
    document = *parsed;
  }
  if (!document.documentElement().isNull()) return {};
  const QDomElement element = document.createElement(TagName);
  // Depending on Qt's invalid-data policy, createElement() may return a null element for a bad
  // name.
  if (element.isNull()) return {};
  EnsureVersion(document);
  document.appendChild(element);
  return document.toString();
}

QString XmlWithSampleNode(const QString& Document, const QString& NodeName) {
  std::optional<QDomDocument> document = Parse(Document);
  if (!document || document->documentElement().isNull()) return {};
  QDomElement node = document->createElement(NodeName);
  if (node.isNull()) return {};
  node.appendChild(
      TextElement(*document, QStringLiteral("manufacturer"), QStringLiteral("123456")));
  node.appendChild(
      TextElement(*document, QStringLiteral("manufacturer"), QStringLiteral("Hennessey")));
  node.appendChild(TextElement(*document, QStringLiteral("name"), QStringLiteral("Venom GT")));
  QDomElement price = TextElement(*document, QStringLiteral("price"), QStringLiteral("600,000"));
  price.setAttribute(QStringLiteral("currency"), QStringLiteral("USD"));
  node.appendChild(price);
  // QDomElement is a handle to a shared node, so appending through this temporary changes the
  // document itself.
  document->documentElement().appendChild(node);
  return document->toString();
}

// Counts the same nodes that ReadChild indexes, so valid indexes run from 0 to this count less
// one.
int XmlChildNodesCount(const QString& Document) {
  if (Document.isEmpty()) return -1;
  const std::optional<QDomDocument> document = Parse(Document);
  return document ? int(document->documentElement().childNodes().count()) : -1;
}

// Default answers an unusable call (negative index, empty text); NotFound answers a failed parse
// or an index past the last child. A text child is named "#text".
QString XmlChildNodeName(const QString& Document, int NodeIndex, const QString& Default,
                         const QString& NotFound) {
  if (NodeIndex < 0 || Document.isEmpty()) return Default;
  return ReadChild(Document, NodeIndex, [](const QDomNode& child) { return child.nodeName(); })
      .value_or(NotFound);
}

QString XmlChildNodeValue(const QString& Document, int NodeIndex, const QString& Default) {
  if (NodeIndex < 0 || Document.isEmpty()) return Default;
  return ReadChild(Document, NodeIndex, &XmlNodeValueText).value_or(Default);
}

QString XmlChildNodeXml(const QString& Document, int NodeIndex, const QString& Default,
                        const QString& NotFound) {
  // Only the early return uses this: with Default empty and NotFound "none", index -1 gives
  // "none". Past the last child the answer is NotFound even when Default is set.
  const QString start = Default.isEmpty() ? NotFound : Default;
  if (NodeIndex < 0 || Document.isEmpty()) return start;
  return ReadChild(Document, NodeIndex, &XmlNodeText).value_or(NotFound);
}

QString XmlChildNodeAttribute(const QString& Document, int NodeIndex, const QString& Attribute,
                              const QString& Default, const QString& NotFound) {
  if (NodeIndex < 0 || Document.isEmpty() || Attribute.isEmpty()) return Default;
  // A child that is no element becomes a null element, whose attribute() is empty. So a missing
  // attribute gives an empty string, and NotFound is kept for a missing child or a failed parse.
  return ReadChild(
             Document, NodeIndex,
             [&Attribute](const QDomNode& child) { return child.toElement().attribute(Attribute); })
      .value_or(NotFound);
}

}  // namespace zr::runtime
