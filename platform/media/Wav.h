// The PCM WAV container: 16-bit samples, mono or stereo.
#pragma once

#include <QByteArray>
#include <optional>
#include <vector>

namespace zr::media {

struct TWavAudio {
  int SampleRate = 0;
  int Channels = 0;
  std::vector<short> Samples;  // interleaved when stereo
};

constexpr int kWavHeaderBytes = 44;

// The 44-byte header before `dataBytes` of 16-bit samples.
QByteArray WavHeader(quint32 dataBytes, int sampleRate, int channels);
// A complete PCM WAV file of 16-bit mono samples.
QByteArray WavFile(const std::vector<short>& Samples, int SampleRate);
// A 16-bit PCM file of one or two channels; none for anything else. A data
// chunk cut short (a recording that ended abruptly) keeps what is there.
std::optional<TWavAudio> ReadWav(const QByteArray& file);

}  // namespace zr::media
