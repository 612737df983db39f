// The protocol object's parsers of outside text: tag searches, the DOM helpers, comment removal,
// tag stripping, the geocoder's address and zlib texts. Results are parts of their input and never
// grow it.
#include "fuzz/FuzzSupport.h"
#include "platform/zip/ZlibStream.h"
#include "script/runtime/protocol/ProtocolTextRules.h"
#include "script/runtime/protocol/ScriptComments.h"
#include "script/runtime/protocol/XmlDom.h"
#include "script/runtime/protocol/XmlTextSearch.h"

// Cuts the input into parts and runs each parser on the first one, the document. The second part
// is the name searched for, and the third counts only by its length. Tag values and the address
// must be empty, absent or found whole in the document, and the removers may not lengthen it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zr::runtime;
  const QList<QByteArray> parts = zr::fuzz::Parts(data, size);
  const QString document = QString::fromUtf8(parts.value(0));
  // The default "a" applies only when the part is missing; a part that is present but empty stays
  // an empty name.
  const QString name = QString::fromUtf8(parts.value(1, "a"));
  // The length picks an occurrence from 0 to 3: six bytes give 2, a missing part gives 0.
  const int occurence = parts.value(2).size() % 4;

  for (const QString& value :
       {XmlNodeValue(document, name, occurence, {}), XmlNodeValueExt(document, name, occurence, {}),
        XmlNodeValueExt2(document, name, occurence, {}),
        XmlTagValue(document, name, occurence, {})})
    ZR_FUZZ_CHECK(value.isEmpty() || document.contains(value));
  ZR_FUZZ_CHECK(XmlNodeCountExt(document, name) <= document.size());
  XmlElementsCount(document, name);
  XmlChildNodeXml(document, occurence, {}, QStringLiteral("nf"));
  XmlChildNodeAttribute(document, occurence, name, {}, QStringLiteral("nf"));

  ZR_FUZZ_CHECK(RemoveLineAndParenComments(document).size() <= document.size());
  ZR_FUZZ_CHECK(RemoveSlashStarComments(document).size() <= document.size());
  ZR_FUZZ_CHECK(StripTags(document).size() <= document.size());
  const std::optional<QString> address = FormattedAddress(document);
  ZR_FUZZ_CHECK(!address || document.contains(*address));
  // Takes the raw bytes, since decoding as UTF-8 would replace invalid sequences. Output is capped
  // at 1 << 20 bytes.
  const auto inflated = zr::zip::ZlibDecompress(parts.value(0), 1 << 20);
  ZR_FUZZ_CHECK(!inflated || inflated->size() <= (1 << 20));
  return 0;
}
