// One zlib stream per direction of a connection: every piece written is deflated and flushed
// at once (sync flush), everything read is inflated as it arrives.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

namespace zr::http {

class ZlibDeflater final {
 public:
  explicit ZlibDeflater(int level);
  ~ZlibDeflater();
  ZlibDeflater(const ZlibDeflater&) = delete;
  ZlibDeflater& operator=(const ZlibDeflater&) = delete;
  // The compressed bytes of Piece, ending on a sync-flush mark.
  QByteArray Write(const QByteArray& Piece);

 private:
  struct State;
  std::unique_ptr<State> d_;
};

class ZlibInflater final {
 public:
  ZlibInflater();
  ~ZlibInflater();
  ZlibInflater(const ZlibInflater&) = delete;
  ZlibInflater& operator=(const ZlibInflater&) = delete;
  // The plain bytes so far of Bytes; false (and Error set) on corrupt input.
  bool Feed(const QByteArray& Bytes, QByteArray& Plain);
  bool Finished() const;
  QString Error() const;

 private:
  struct State;
  std::unique_ptr<State> d_;
};

// A whole zlib (or raw deflate) body inflated at once; false when it is neither.
bool InflateWhole(const QByteArray& Compressed, QByteArray& Plain);

// Plain as one gzip member (a reply body with that content encoding).
QByteArray GzipWhole(const QByteArray& Plain);

}  // namespace zr::http
