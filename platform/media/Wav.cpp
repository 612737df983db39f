// The WAV container: writing the header, reading 16-bit PCM back.
#include "platform/media/Wav.h"

#include <QtEndian>
#include <algorithm>

namespace zr::media {
namespace {

// Builds and parses WAV data, whose numbers are little-endian whatever the machine's own order.
// WavHeader lays out the fixed header that WavFile puts before its samples; ReadWav instead walks
// the chunks, since a file may carry extra ones, and remembers the format until it meets the
// samples. The Get functions check no bounds, so their callers must make sure the bytes are there.
void Put32(QByteArray& out, quint32 value) {
  char bytes[4];
  qToLittleEndian(value, bytes);
  out.append(bytes, 4);
}

void Put16(QByteArray& out, quint16 value) {
  char bytes[2];
  qToLittleEndian(value, bytes);
  out.append(bytes, 2);
}

quint32 Get32(const QByteArray& in, qsizetype at) {
  return qFromLittleEndian<quint32>(in.constData() + at);
}

quint16 Get16(const QByteArray& in, qsizetype at) {
  return qFromLittleEndian<quint16>(in.constData() + at);
}

struct TFormat {
  int Channels = 0;
  int SampleRate = 0;
  bool Pcm16 = false;
};

TFormat ReadFormat(const QByteArray& file, qsizetype at, quint32 size) {
  // The empty format has Pcm16 false, so ReadWav refuses a short or cut format chunk once it
  // reaches the data.
  if (size < 16 || at + 16 > file.size()) return {};
  return {Get16(file, at + 2), int(Get32(file, at + 4)),
          Get16(file, at) == 1 && Get16(file, at + 14) == 16};
}

}  // namespace

QByteArray WavHeader(quint32 dataBytes, int sampleRate, int channels) {
  QByteArray out;
  out.reserve(kWavHeaderBytes);
  out += "RIFF";
  // The RIFF size leaves out the first 8 bytes of the file: 44 - 8 = 36, so 1000 data bytes give
  // 1036. Above 4294967259 data bytes the sum would wrap.
  Put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  Put32(out, 16);                                           // format chunk size
  Put16(out, 1);                                            // PCM
  Put16(out, quint16(channels));                            // channels
  Put32(out, quint32(sampleRate));                          // samples a second
  Put32(out, quint32(sampleRate) * 2 * quint32(channels));  // bytes a second
  Put16(out, quint16(2 * channels));                        // bytes a frame
  Put16(out, 16);                                           // bits a sample
  out += "data";
  Put32(out, dataBytes);
  return out;
}

QByteArray WavFile(const std::vector<short>& Samples, int SampleRate) {
  const quint32 dataBytes = quint32(Samples.size() * sizeof(short));
  QByteArray out = WavHeader(dataBytes, SampleRate, 1);
  out.reserve(int(kWavHeaderBytes + dataBytes));
  for (short sample : Samples) Put16(out, quint16(sample));
  return out;
}

std::optional<TWavAudio> ReadWav(const QByteArray& file) {
  if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE") return {};
  TFormat format;
  // Each round needs 8 bytes for a chunk's id and size; after that `at` points at its content.
  for (qsizetype at = 12; at + 8 <= file.size();) {
    const QByteArray id = file.mid(at, 4);
    const quint32 size = Get32(file, at + 4);
    at += 8;
    if (id == "fmt ") format = ReadFormat(file, at, size);
    if (id == "data") {
      // The format chunk has to come before the data, otherwise the defaults fail here. A rate too
      // large for int has turned negative and is refused too.
      if (!format.Pcm16 || format.Channels < 1 || format.Channels > 2 || format.SampleRate <= 0)
        return {};
      // With 1000 bytes declared and 601 left, 601 are taken and give 300 samples; the odd byte is
      // dropped.
      const qsizetype bytes = std::min<qsizetype>(qsizetype(size), file.size() - at);
      TWavAudio audio{format.SampleRate, format.Channels, {}};
      audio.Samples.resize(size_t(bytes / 2));
      for (size_t i = 0; i < audio.Samples.size(); ++i)
        audio.Samples[i] = short(Get16(file, at + qsizetype(2 * i)));
      return audio;
    }
    // Chunks are padded to an even size.
    at += qsizetype(size) + (size & 1);
  }
  return {};
}

}  // namespace zr::media
