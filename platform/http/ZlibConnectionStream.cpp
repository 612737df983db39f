// Thin wrappers over zlib's streaming calls.
#include "platform/http/ZlibConnectionStream.h"

#include <zlib.h>

namespace zr::http {
namespace {

// Compresses and expands byte arrays with zlib, either piece by piece along a connection or as one
// whole body. ZlibDeflater and ZlibInflater keep their z_stream in State between calls, so pieces
// must be passed in the order of the connection: later ones can refer back to earlier data.
// InflateWhole and GzipWhole open and end a stream within each call and share nothing.
constexpr int kChunk = 16384;

}  // namespace

struct ZlibDeflater::State {
  z_stream z{};
  bool ok = false;
};

ZlibDeflater::ZlibDeflater(int level) : d_(std::make_unique<State>()) {
  d_->ok = deflateInit(&d_->z, level) == Z_OK;
}

ZlibDeflater::~ZlibDeflater() {
  if (d_->ok) deflateEnd(&d_->z);
}

QByteArray ZlibDeflater::Write(const QByteArray& Piece) {
  QByteArray out;
  if (!d_->ok) return out;
  d_->z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Piece.constData()));
  d_->z.avail_in = uInt(Piece.size());
  char buffer[kChunk];
  // A full buffer may mean that more output is waiting, so the loop runs until a call leaves room:
  // 20000 compressed bytes take two rounds, 16384 and 3616.
  do {
    d_->z.next_out = reinterpret_cast<Bytef*>(buffer);
    d_->z.avail_out = kChunk;
    deflate(&d_->z, Z_SYNC_FLUSH);
    out.append(buffer, kChunk - int(d_->z.avail_out));
  } while (d_->z.avail_out == 0);
  return out;
}

struct ZlibInflater::State {
  z_stream z{};
  bool started = false;  // the stream holds zlib's memory until ended
  bool ok = false;
  bool finished = false;
  QString error;
};

ZlibInflater::ZlibInflater() : d_(std::make_unique<State>()) {
  d_->started = inflateInit(&d_->z) == Z_OK;
  d_->ok = d_->started;
  if (!d_->ok) d_->error = QStringLiteral("zlib could not start");
}

ZlibInflater::~ZlibInflater() {
  if (d_->started) inflateEnd(&d_->z);
}

bool ZlibInflater::Feed(const QByteArray& Bytes, QByteArray& Plain) {
  if (!d_->ok) return false;
  // Once the stream has ended, only an empty piece is still accepted.
  if (d_->finished) return Bytes.isEmpty();
  d_->z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Bytes.constData()));
  d_->z.avail_in = uInt(Bytes.size());
  char buffer[kChunk];
  // The second condition asks again after a full buffer, when the input is used up but output may
  // still be waiting. If there is none, inflate answers Z_BUF_ERROR, which ends the loop without
  // being a failure.
  while (d_->z.avail_in > 0 || d_->z.avail_out == 0) {
    d_->z.next_out = reinterpret_cast<Bytef*>(buffer);
    d_->z.avail_out = kChunk;
    const int rc = inflate(&d_->z, Z_SYNC_FLUSH);
    Plain.append(buffer, kChunk - int(d_->z.avail_out));
    if (rc == Z_STREAM_END) {
      d_->finished = true;
      return true;
    }
    if (rc == Z_BUF_ERROR) break;  // needs more input
    if (rc != Z_OK) {
      // Later calls fail at once, while started stays true so that the destructor still ends the
      // stream.
      d_->ok = false;
      d_->error = QStringLiteral("Corrupt compressed stream");
      return false;
    }
  }
  return true;
}

bool ZlibInflater::Finished() const {
  return d_->finished;
}

QString ZlibInflater::Error() const {
  return d_->error;
}

bool InflateWhole(const QByteArray& Compressed, QByteArray& Plain) {
  // zlib or gzip first, then raw deflate: servers differ on what "deflate" means.
  for (const int windowBits : {15 + 32, -15}) {
    z_stream z{};
    if (inflateInit2(&z, windowBits) != Z_OK) return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Compressed.constData()));
    z.avail_in = uInt(Compressed.size());
    // Each attempt collects into a fresh array and Plain is written only on success, so a failed
    // first attempt leaves no bytes behind.
    QByteArray out;
    char buffer[kChunk];
    int rc = Z_OK;
    while (rc == Z_OK) {
      z.next_out = reinterpret_cast<Bytef*>(buffer);
      z.avail_out = kChunk;
      rc = inflate(&z, Z_NO_FLUSH);
      out.append(buffer, kChunk - int(z.avail_out));
      if (rc == Z_BUF_ERROR && z.avail_in == 0) break;
    }
    inflateEnd(&z);
    // Input that runs out before the stream's end is accepted too if it gave any output; empty
    // input gives false.
    if (rc == Z_STREAM_END || (rc == Z_BUF_ERROR && z.avail_in == 0 && !out.isEmpty())) {
      Plain = out;
      return true;
    }
  }
  return false;
}

QByteArray GzipWhole(const QByteArray& Plain) {
  z_stream z{};
  // 16 + 15: the gzip wrapper around a full window.
  if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + 15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    return {};
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Plain.constData()));
  z.avail_in = uInt(Plain.size());
  // deflateBound is asked after the set-up, so its bound includes the gzip wrapper and one deflate
  // call with Z_FINISH has enough room.
  QByteArray out(int(deflateBound(&z, uLong(Plain.size()))), Qt::Uninitialized);
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = uInt(out.size());
  const int rc = deflate(&z, Z_FINISH);
  out.resize(out.size() - int(z.avail_out));
  deflateEnd(&z);
  // Even empty input yields a header and trailer, so an empty result means failure.
  return rc == Z_STREAM_END ? out : QByteArray();
}

}  // namespace zr::http
