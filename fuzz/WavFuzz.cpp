// The recordings' WAV reader: any bytes, and what it reads never claims
// more samples than the bytes hold; a written file reads back whole.
#include "fuzz/FuzzSupport.h"
#include "platform/media/Wav.h"

using namespace zr::media;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  if (const auto audio = ReadWav(bytes)) {
    ZR_FUZZ_CHECK(audio->Channels == 1 || audio->Channels == 2);
    ZR_FUZZ_CHECK(audio->Samples.size() * 2 <= size);
    if (audio->Channels == 1)
      ZR_FUZZ_CHECK(ReadWav(WavFile(audio->Samples, audio->SampleRate))->Samples == audio->Samples);
  }
  return 0;
}
