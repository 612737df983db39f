// The growing WAV file.
#include "platform/media/WavWriter.h"

#include <algorithm>
#include <limits>

#include "platform/media/Wav.h"

namespace zr::media {

TWavWriter::TWavWriter(const QString& path, int sampleRate, int channels)
    : file_(path), sampleRate_(sampleRate), channels_(channels) {}

TWavWriter::~TWavWriter() {
  close();
}

bool TWavWriter::open(OpenMode mode) {
  if (!(mode & WriteOnly) || !file_.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  dataBytes_ = 0;
  if (file_.write(WavHeader(0, sampleRate_, channels_)) != kWavHeaderBytes) {
    file_.close();
    return false;
  }
  return QIODevice::open(WriteOnly | Unbuffered);
}

void TWavWriter::close() {
  if (!isOpen()) return;
  // A sample split across two writes is never left half in the data chunk.
  const quint32 whole = dataBytes_ & ~quint32(1);
  file_.resize(kWavHeaderBytes + qint64(whole));
  file_.seek(0);
  file_.write(WavHeader(whole, sampleRate_, channels_));
  file_.close();
  QIODevice::close();
}

// The data chunk's size is 32 bits: past 4 GB the rest is dropped.
qint64 TWavWriter::writeData(const char* data, qint64 size) {
  const qint64 room = qint64(std::numeric_limits<quint32>::max() - kWavHeaderBytes) - dataBytes_;
  const qint64 kept = std::min(size, room);
  if (kept > 0 && file_.write(data, kept) != kept) return -1;
  dataBytes_ += quint32(std::max<qint64>(kept, 0));
  return size;
}

}  // namespace zr::media
