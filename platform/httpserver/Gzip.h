// The gzip format of a body, at a zlib compression level.
#pragma once

#include <QByteArray>
#include <optional>

namespace zr::httpserver {

// zlib levels: 0 (stored) to 9, or -1 for the library's default. Empty on a zlib failure.
std::optional<QByteArray> GzipCompress(const QByteArray& Data, int ZlibLevel);

// For tests and readers of our own answers; empty when the stream is not whole gzip.
std::optional<QByteArray> GzipDecompress(const QByteArray& Data, qint64 MaxBytes);

}  // namespace zr::httpserver
