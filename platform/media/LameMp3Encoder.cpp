// WAV recordings to MP3 with libmp3lame: 64 kbit/s constant rate, enough
// for speech.
#include <lame/lame.h>

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "platform/media/SystemAudioModule.h"
#include "platform/media/Wav.h"

namespace zr::media {
namespace {

// Converts a 16-bit WAV file to MP3 wholly in memory. Encode reads and parses the recording,
// EncodeAudio feeds its samples to a configured lame encoder step by step, and the finished bytes
// are written in one go.
constexpr int kBitRate = 64;
constexpr int kQuality = 5;
constexpr int kFramesAStep = 8192;

struct TLameDeleter {
  void operator()(lame_global_flags* flags) const { lame_close(flags); }
};
using TLame = std::unique_ptr<lame_global_flags, TLameDeleter>;

// Lame takes its settings before lame_init_params, which checks them; a null result covers both a
// failed init and refused settings.
TLame Configured(const TWavAudio& audio) {
  TLame lame(lame_init());
  if (!lame) return nullptr;
  lame_set_in_samplerate(lame.get(), audio.SampleRate);
  lame_set_num_channels(lame.get(), audio.Channels);
  lame_set_mode(lame.get(), audio.Channels == 1 ? MONO : JOINT_STEREO);
  lame_set_brate(lame.get(), kBitRate);
  lame_set_quality(lame.get(), kQuality);
  if (lame_init_params(lame.get()) < 0) return nullptr;
  return lame;
}

std::optional<QByteArray> EncodeAudio(const TWavAudio& audio) {
  TLame lame = Configured(audio);
  if (!lame) return std::nullopt;
  // Room for lame's worst case per step, 8192 * 5 / 4 + 7200 = 17440 bytes, which also covers the
  // flush.
  std::vector<unsigned char> buffer(size_t(kFramesAStep * 5 / 4 + 7200));
  QByteArray out;
  const size_t frames = audio.Samples.size() / size_t(audio.Channels);
  for (size_t at = 0; at < frames; at += kFramesAStep) {
    // The last step may be shorter: 20000 frames go in as 8192, 8192 and 3616.
    const int count = int(std::min<size_t>(kFramesAStep, frames - at));
    // lame takes non-const pointers but only reads them.
    short* pcm = const_cast<short*>(audio.Samples.data()) + at * size_t(audio.Channels);
    const int written =
        audio.Channels == 1
            ? lame_encode_buffer(lame.get(), pcm, nullptr, count, buffer.data(), int(buffer.size()))
            : lame_encode_buffer_interleaved(lame.get(), pcm, count, buffer.data(),
                                             int(buffer.size()));
    // Zero is no error: lame holds samples back until it has enough for an MP3 frame.
    if (written < 0) return std::nullopt;
    out.append(reinterpret_cast<const char*>(buffer.data()), written);
  }
  // Fetches what lame still holds; without it the end of the recording would be missing.
  const int tail = lame_encode_flush(lame.get(), buffer.data(), int(buffer.size()));
  if (tail < 0) return std::nullopt;
  out.append(reinterpret_cast<const char*>(buffer.data()), tail);
  return out;
}

class TLameMp3Encoder final : public IMp3Encoder {
 public:
  bool Encode(const QString& wavPath, const QString& mp3Path) override {
    QFile wav(wavPath);
    if (!wav.open(QIODevice::ReadOnly)) return false;
    const auto audio = ReadWav(wav.readAll());
    if (!audio) return false;
    const auto mp3 = EncodeAudio(*audio);
    if (!mp3) return false;
    // QSaveFile replaces mp3Path at commit, so a failed write leaves an earlier file as it was.
    QSaveFile file(mp3Path);
    return file.open(QIODevice::WriteOnly) && file.write(*mp3) == mp3->size() && file.commit();
  }
};

}  // namespace

std::shared_ptr<IMp3Encoder> DeviceMp3Encoder() {
  return std::make_shared<TLameMp3Encoder>();
}

}  // namespace zr::media
