// DOM helpers on QDomDocument; a document that does not parse takes each helper's failure value.
#include "script/runtime/protocol/XmlDom.h"

#include <QDomDocument>
#include <QTextStream>
#include <optional>

namespace zr::runtime {
namespace {

std::optional<QDomDocument> Parse(const QString& text) {
  QDomDocument document;
  if (!document.setContent(text)) return std::nullopt;
  return document;
}

void EnsureVersion(QDomDocument& document) {
  if (document.firstChild().isProcessingInstruction()) return;
  document.insertBefore(document.createProcessingInstruction(QStringLiteral("xml"),
                                                             QStringLiteral("version=\"1.0\"")),
                        document.firstChild());
}

QDomElement TextElement(QDomDocument& document, const QString& name, const QString& text) {
  QDomElement element = document.createElement(name);
  element.appendChild(document.createTextNode(text));
  return element;
}

// What `read` makes of the root's child at the index, read while its document lives; none when the
// document fails or the index is out of range.
template <typename Read>
std::optional<QString> ReadChild(const QString& text, int index, Read read) {
  const std::optional<QDomDocument> document = Parse(text);
  if (!document) return std::nullopt;
  const QDomNodeList children = document->documentElement().childNodes();
  if (index >= children.count()) return std::nullopt;
  return read(children.at(index));
}

}  // namespace

int XmlElementsCount(const QString& Document, const QString& TagName) {
  const std::optional<QDomDocument> document = Parse(Document);
  return document ? int(document->elementsByTagName(TagName).count()) : -1;
}

QString XmlWithTopElement(const QString& Document, const QString& TagName) {
  QDomDocument document;
  if (!Document.trimmed().isEmpty()) {
    std::optional<QDomDocument> parsed = Parse(Document);
    if (!parsed) return {};
    document = *parsed;
  }
  if (!document.documentElement().isNull()) return {};
  const QDomElement element = document.createElement(TagName);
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
  document->documentElement().appendChild(node);
  return document->toString();
}

int XmlChildNodesCount(const QString& Document) {
  if (Document.isEmpty()) return -1;
  const std::optional<QDomDocument> document = Parse(Document);
  return document ? int(document->documentElement().childNodes().count()) : -1;
}

QString XmlChildNodeName(const QString& Document, int NodeIndex, const QString& Default,
                         const QString& NotFound) {
  if (NodeIndex < 0 || Document.isEmpty()) return Default;
  return ReadChild(Document, NodeIndex, [](const QDomNode& child) { return child.nodeName(); })
      .value_or(NotFound);
}

QString XmlChildNodeValue(const QString& Document, int NodeIndex, const QString& Default) {
  if (NodeIndex < 0 || Document.isEmpty()) return Default;
  return ReadChild(Document, NodeIndex,
                   [](const QDomNode& child) {
                     return child.isElement() ? child.toElement().text() : child.nodeValue();
                   })
      .value_or(Default);
}

QString XmlChildNodeXml(const QString& Document, int NodeIndex, const QString& Default,
                        const QString& NotFound) {
  const QString start = Default.isEmpty() ? NotFound : Default;
  if (NodeIndex < 0 || Document.isEmpty()) return start;
  return ReadChild(Document, NodeIndex,
                   [](const QDomNode& child) {
                     QString text;
                     QTextStream stream(&text);
                     child.save(stream, -1);
                     return text;
                   })
      .value_or(NotFound);
}

QString XmlChildNodeAttribute(const QString& Document, int NodeIndex, const QString& Attribute,
                              const QString& Default, const QString& NotFound) {
  if (NodeIndex < 0 || Document.isEmpty() || Attribute.isEmpty()) return Default;
  return ReadChild(
             Document, NodeIndex,
             [&Attribute](const QDomNode& child) { return child.toElement().attribute(Attribute); })
      .value_or(NotFound);
}

}  // namespace zr::runtime
