// Whole-buffer zlib streams (header and checksum included).
#pragma once

#include <QByteArray>
#include <optional>

namespace zr::zip {

// Level -1 (default) to 9; out-of-range levels use the default.
QByteArray ZlibCompress(const QByteArray& Data, int Level);
// None when the stream is damaged, truncated or inflates past MaxBytes.
std::optional<QByteArray> ZlibDecompress(const QByteArray& Data, qint64 MaxBytes);

}  // namespace zr::zip
