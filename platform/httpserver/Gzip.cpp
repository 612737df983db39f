// gzip streams over zlib (window bits 15 + 16 select the gzip wrapper).
#include "platform/httpserver/Gzip.h"

#include <zlib.h>

namespace zr::httpserver {
namespace {

// Packs and unpacks whole gzip bodies in memory, with a z_stream of its own in each call.
// GzipCompress needs a single deflate call, as its buffer is sized in advance; GzipDecompress
// cannot know the size and grows its output chunk by chunk. Both return nullopt on failure, which
// keeps it apart from an empty result.
constexpr int kGzipWindow = 15 + 16;

}  // namespace

std::optional<QByteArray> GzipCompress(const QByteArray& Data, int ZlibLevel) {
  z_stream zs{};
  if (deflateInit2(&zs, ZlibLevel, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    return std::nullopt;
  QByteArray out(qsizetype(deflateBound(&zs, uLong(Data.size()))), Qt::Uninitialized);
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Data.constData()));
  zs.avail_in = uInt(Data.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = uInt(out.size());
  const int rc = deflate(&zs, Z_FINISH);
  out.truncate(qsizetype(zs.total_out));
  deflateEnd(&zs);
  if (rc != Z_STREAM_END) return std::nullopt;
  return out;
}

std::optional<QByteArray> GzipDecompress(const QByteArray& Data, qint64 MaxBytes) {
  z_stream zs{};
  if (inflateInit2(&zs, kGzipWindow) != Z_OK) return std::nullopt;
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Data.constData()));
  zs.avail_in = uInt(Data.size());
  QByteArray out;
  int rc = Z_OK;
  char chunk[16384];
  while (rc == Z_OK) {
    zs.next_out = reinterpret_cast<Bytef*>(chunk);
    zs.avail_out = sizeof chunk;
    rc = inflate(&zs, Z_NO_FLUSH);
    out.append(chunk, qsizetype(sizeof chunk - zs.avail_out));
    // The error code only ends the loop and fails the call; out exceeds MaxBytes by at most one
    // chunk.
    if (out.size() > MaxBytes) rc = Z_MEM_ERROR;
    if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) rc = Z_BUF_ERROR;
  }
  // Bytes left behind the first gzip member make the call fail.
  const bool whole = rc == Z_STREAM_END && zs.avail_in == 0;
  inflateEnd(&zs);
  if (!whole) return std::nullopt;
  return out;
}

}  // namespace zr::httpserver
