// The protocol object's XML helpers: text search and DOM.
#include "script/runtime/protocol/ServerObjectProtocol.h"
#include "script/runtime/protocol/XmlDom.h"
#include "script/runtime/protocol/XmlTextSearch.h"

namespace zr::runtime {

// Gives scripts XML reading and editing on plain strings by forwarding each call to a free
// function. The value and tag getters and GetXMLNodeCountExt belong to the text-search group,
// while the item count and the two editing calls belong to the DOM group. No parsed document is
// held between calls: the full text goes in each time, and the editing calls return their result
// as a new string.
QString TServerObjectProtocol::GetXMLNodeValue(const QString& XMLDocument, const QString& NodeName,
                                               int Occurence, const QString& DefaultValue) const {
  return XmlNodeValue(XMLDocument, NodeName, Occurence, DefaultValue);
}

QString TServerObjectProtocol::GetXMLNodeValueExt(const QString& XMLDocument,
                                                  const QString& NodeName, int Occurence,
                                                  const QString& DefaultValue) const {
  return XmlNodeValueExt(XMLDocument, NodeName, Occurence, DefaultValue);
}

QString TServerObjectProtocol::GetXMLNodeValueExt2(const QString& XMLDocument,
                                                   const QString& NodeName, int Occurence,
                                                   const QString& DefaultValue) const {
  return XmlNodeValueExt2(XMLDocument, NodeName, Occurence, DefaultValue);
}

// Counts by the text-search route, so pair it with the text-search getters rather than with
// XMLArrayItemsCount, which takes the DOM route.
int TServerObjectProtocol::GetXMLNodeCountExt(const QString& XMLDocument,
                                              const QString& NodeName) const {
  return XmlNodeCountExt(XMLDocument, NodeName);
}

QString TServerObjectProtocol::GetXMLTagValue(const QString& XMLDocument, const QString& TagName,
                                              int Occurence, const QString& DefaultValue) const {
  return XmlTagValue(XMLDocument, TagName, Occurence, DefaultValue);
}

int TServerObjectProtocol::XMLArrayItemsCount(const QString& XMLDocument,
                                              const QString& TagName) const {
  return XmlElementsCount(XMLDocument, TagName);
}

// DefaultValue is unnamed here and has no effect on the result. The caller must keep the returned
// text, since XMLDocument is a const reference and stays as it was.
QString TServerObjectProtocol::XMLAddChild(const QString& XMLDocument, const QString& TagName,
                                           const QString& /*DefaultValue*/) const {
  return XmlWithTopElement(XMLDocument, TagName);
}

// As in XMLAddChild, DefaultValue is ignored; only the document and the node name reach the
// helper.
QString TServerObjectProtocol::XMLCreateNode(const QString& XMLDocument, const QString& NodeName,
                                             const QString& /*DefaultValue*/) const {
  return XmlWithSampleNode(XMLDocument, NodeName);
}

}  // namespace zr::runtime
