// The emotion-token scan on any text: it ends, never grows the text, keeps
// no marker, and every token starts with the marker.
#include "fuzz/FuzzSupport.h"
#include "social/feed/EmotionTokens.h"

using namespace zr::social::feed;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(zr::fuzz::Bytes(data, size));
  const TEmotionTokens split = SplitEmotionTokens(text);
  ZR_FUZZ_CHECK(split.Text.size() <= text.size());
  ZR_FUZZ_CHECK(!split.Text.contains(kEmotionMarker));
  for (const QString& token : split.Tokens) {
    ZR_FUZZ_CHECK(token.startsWith(kEmotionMarker));
    ZR_FUZZ_CHECK(token.size() <= kEmotionTokenSpan);
    const int number = EmotionNumber(token);
    ZR_FUZZ_CHECK(number == 0 || EmotionPictureName(token) ==
                                     QStringLiteral("ImageEmo") + QString::number(number));
  }
  return 0;
}
