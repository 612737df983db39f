// zlib deflate/inflate over whole buffers, inflating in chunks so the output is bounded.
#include "platform/zip/ZlibStream.h"

#include <zlib.h>

namespace zr::zip {

// Compresses a whole buffer in one call, and inflates one chunk by chunk so that it can stop at
// the caller's bound. Compression reports failure as an empty array, decompression as an empty
// optional, which stays distinct from a stream that inflates to nothing.
QByteArray ZlibCompress(const QByteArray& Data, int Level) {
  const int level = (Level < -1 || Level > 9) ? Z_DEFAULT_COMPRESSION : Level;
  uLongf size = compressBound(uLong(Data.size()));
  QByteArray out(qsizetype(size), Qt::Uninitialized);
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                reinterpret_cast<const Bytef*>(Data.constData()), uLong(Data.size()),
                level) != Z_OK)
    return {};
  out.resize(qsizetype(size));
  return out;
}

std::optional<QByteArray> ZlibDecompress(const QByteArray& Data, qint64 MaxBytes) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return std::nullopt;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Data.constData()));
  stream.avail_in = uInt(Data.size());
  QByteArray out;
  char chunk[16384];
  int code = Z_OK;
  while (code == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk);
    stream.avail_out = sizeof chunk;
    code = inflate(&stream, Z_NO_FLUSH);
    out.append(chunk, qsizetype(sizeof chunk - stream.avail_out));
    // Exactly MaxBytes passes. The error code ends the loop and fails the test below, even if this
    // chunk completed the stream.
    if (out.size() > MaxBytes) code = Z_MEM_ERROR;
  }
  inflateEnd(&stream);
  // Input that ends too early makes inflate return Z_BUF_ERROR, which leaves the loop and lands
  // here.
  if (code != Z_STREAM_END) return std::nullopt;
  return out;
}

}  // namespace zr::zip
