// The XML loader and the child helpers on any text: nothing fails hard, a document that declares
// entities never loads, and the own walks and the helpers agree on counts and positions.
#include "fuzz/FuzzSupport.h"
#include "script/runtime/protocol/XmlDom.h"
#include "script/runtime/protocol/XmlTextSearch.h"

using namespace zr::runtime;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(zr::fuzz::Bytes(data, size));
  const TXmlLoad load = LoadXml(text);
  const int count = XmlChildNodesCount(text);
  XmlNodeValueExt2(text, QStringLiteral("a"), 1, QString());
  XmlNodeCountExt(text, QStringLiteral("a"));
  if (!load.Ok) {
    ZR_FUZZ_CHECK(!load.Error.isEmpty());
    ZR_FUZZ_CHECK(count == -1);
    return 0;
  }
  ZR_FUZZ_CHECK(!text.contains(QLatin1String("<!ENTITY"), Qt::CaseInsensitive));
  const QDomNodeList children = load.Document.documentElement().childNodes();
  ZR_FUZZ_CHECK(text.isEmpty() ? count == -1 : count == children.count());
  for (int i = 0; i < children.count() && i < 8; ++i) {
    const QString marker = QStringLiteral("*#none#*");
    ZR_FUZZ_CHECK(XmlChildNodeXml(text, i, QString(), marker) == XmlNodeText(children.at(i)));
    ZR_FUZZ_CHECK(XmlChildNodeName(text, i, QString(), marker) == children.at(i).nodeName());
  }
  return 0;
}
