// Resampling and the WAV container.
#include <QtEndian>
#include <algorithm>

#include "platform/speech/Speech.h"

namespace zr::speech {
namespace {

// Converts sample rates and builds a complete WAV file in memory. The two small writers append
// integers in little-endian order whatever the host's order, and the container is a 44-byte header
// followed by the samples.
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

}  // namespace

// Walks the output and interpolates between the two input samples around each position. Going from
// 44100 to 22050 the positions are 0, 1, 2 doubled, so every second sample is taken as it is.
std::vector<short> Resample(const std::vector<short>& Samples, int FromRate, int ToRate) {
  if (Samples.empty() || FromRate <= 0 || ToRate <= 0 || FromRate == ToRate) return Samples;
  const std::size_t count = std::size_t(double(Samples.size()) * ToRate / FromRate);
  std::vector<short> out(count);
  for (std::size_t i = 0; i < count; ++i) {
    const double at = double(i) * FromRate / ToRate;
    const std::size_t left = std::size_t(at);
    const std::size_t right = std::min(left + 1, Samples.size() - 1);
    const double part = at - double(left);
    out[i] = short(Samples[left] + (Samples[right] - Samples[left]) * part);
  }
  return out;
}

QByteArray WavFile(const std::vector<short>& Samples, int SampleRate) {
  const quint32 dataBytes = quint32(Samples.size() * sizeof(short));
  QByteArray out;
  out.reserve(int(44 + dataBytes));
  out += "RIFF";
  // The RIFF size leaves out its own 8-byte chunk header: 4 for "WAVE", 24 for the format chunk
  // and 8 for the data header make 36. Three samples are 6 data bytes, so this field is 42 and the
  // file 50 bytes long.
  Put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  Put32(out, 16);                       // format chunk size
  Put16(out, 1);                        // PCM
  Put16(out, 1);                        // mono
  Put32(out, quint32(SampleRate));      // samples a second
  Put32(out, quint32(SampleRate) * 2);  // bytes a second
  Put16(out, 2);                        // bytes a frame
  Put16(out, 16);                       // bits a sample
  out += "data";
  Put32(out, dataBytes);
  // The cast keeps the two's complement bits, so -1 is stored as FF FF.
  for (short sample : Samples) Put16(out, quint16(sample));
  return out;
}

}  // namespace zr::speech
