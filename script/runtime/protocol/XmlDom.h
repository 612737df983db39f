// XML helpers over a parsed document; each call parses its own copy.
#pragma once

#include <QDomDocument>
#include <QString>

namespace zr::runtime {

// A parsed document, or why it was refused. Documents that declare entities are refused before
// parsing: nothing outside the text is loaded and no expansion can grow without bound.
struct TXmlLoad {
  bool Ok = false;
  QDomDocument Document;
  QString Error;
};
TXmlLoad LoadXml(const QString& Text);

// A node as XML text, and its value as the child-node helpers read it.
QString XmlNodeText(const QDomNode& Node);
QString XmlNodeValueText(const QDomNode& Node);

// Elements of the name anywhere in the document; -1 when it does not parse.
int XmlElementsCount(const QString& Document, const QString& TagName);
// The document with a top-level element added; empty when it already has a root or fails.
QString XmlWithTopElement(const QString& Document, const QString& TagName);
// The document with the sample node appended to its root; empty on a failure.
QString XmlWithSampleNode(const QString& Document, const QString& NodeName);

// The root's children, for the service object's child-node helpers; `NotFound` is its marker.
int XmlChildNodesCount(const QString& Document);
QString XmlChildNodeName(const QString& Document, int NodeIndex, const QString& Default,
                         const QString& NotFound);
QString XmlChildNodeValue(const QString& Document, int NodeIndex, const QString& Default);
QString XmlChildNodeXml(const QString& Document, int NodeIndex, const QString& Default,
                        const QString& NotFound);
QString XmlChildNodeAttribute(const QString& Document, int NodeIndex, const QString& Attribute,
                              const QString& Default, const QString& NotFound);

}  // namespace zr::runtime
