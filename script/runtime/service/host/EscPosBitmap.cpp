// Decoding by signature, luminance dots and the bands of the bit image.
#include "script/runtime/service/host/EscPosBitmap.h"

#include <QFile>

#include "script/interpreter/Errors.h"

namespace zr::runtime {
namespace {

// Turns a picture into printer bytes in three stages: decode and stretch it to the wanted size,
// reduce it to black or white dots, then emit the dots in bands of 24 rows. The dots live in
// FBitmapData, which each rendering overwrites, so they must be read before the bands are built.
constexpr int kBandRows = 24;

// The format comes from the leading bytes, not from the file's extension. Null means no decoding
// is tried, which leaves the picture null and prints a white area.
const char* FormatOf(const QByteArray& head) {
  if (head.startsWith("BM")) return "BMP";
  if (head.startsWith("\x89PNG\r\n\x1a\n")) return "PNG";
  if (head.startsWith("GIF")) return "GIF";
  if (head.startsWith("\xFF\xD8")) return "JPG";
  return nullptr;
}

// Out-of-range sizes are replaced, not clamped: 576 and 1024 stay, while 0, -5 and 1025 all become
// 100.
int Dimension(int value) {
  return value <= 0 || value > 1024 ? 100 : value;
}

}  // namespace

QByteArray TssESCPosPrintBitmap::RenderBitmap(const QString& ABitmapFilename, int NewWidth,
                                              int NewHeight) {
  QFile file(ABitmapFilename);
  if (!file.open(QIODevice::ReadOnly))
    throw interp::EZRException(QStringLiteral("Cannot open file \"") + ABitmapFilename + u'"');
  const QByteArray bytes = file.readAll();
  QImage picture;
  if (const char* format = FormatOf(bytes)) picture.loadFromData(bytes, format);
  return RenderImage(picture, NewWidth, NewHeight);
}

QByteArray TssESCPosPrintBitmap::RenderImage(const QImage& Image, int NewWidth, int NewHeight) {
  const QSize size(Dimension(NewWidth), Dimension(NewHeight));
  QImage picture(size, QImage::Format_RGB888);
  picture.fill(Qt::white);
  if (!Image.isNull())
    picture = Image.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                  .convertToFormat(QImage::Format_RGB888);
  ReadDots(picture);
  // 0x18 is 24, the height of a band, so the line spacing makes consecutive bands meet without a
  // gap. It must change together with kBandRows.
  QByteArray out("\x1B\x33\x18", 3);
  // A height of 100 gives bands at 0, 24, 48, 72 and 96; the last holds 4 picture rows and 20
  // blank ones.
  for (int top = 0; top < FBitmapData.Height; top += kBandRows) out += BandBytes(top);
  out += QByteArray("\x1B\x33\x1E", 3);
  out += QByteArray("\r\n\r\n\r\n");
  return out;
}

void TssESCPosPrintBitmap::ReadDots(const QImage& picture) {
  FBitmapData.Width = picture.width();
  FBitmapData.Height = picture.height();
  FBitmapData.Dots.assign(std::size_t(FBitmapData.Width) * std::size_t(FBitmapData.Height), false);
  for (int y = 0; y < FBitmapData.Height; ++y)
    for (int x = 0; x < FBitmapData.Width; ++x) {
      const QRgb pixel = picture.pixel(x, y);
      // Pure red gives 76, below the default threshold of 127, and becomes a dot; pure green gives
      // 150 and stays white.
      const int luminance = int(0.3 * qRed(pixel) + 0.59 * qGreen(pixel) + 0.11 * qBlue(pixel));
      FBitmapData.Dots[std::size_t(y) * std::size_t(FBitmapData.Width) + std::size_t(x)] =
          luminance < FLumThreshold;
    }
}

QByteArray TssESCPosPrintBitmap::BandBytes(int top) const {
  const int width = FBitmapData.Width;
  QByteArray band("\x1B\x2A\x21", 3);
  // The width goes low byte first: 576 is 0x0240, sent as 40 02.
  band += char(width & 0xFF);
  band += char((width >> 8) & 0xFF);
  // Data runs column by column, three bytes each from top to bottom, so a band carries 3 * width
  // bytes.
  for (int x = 0; x < width; ++x)
    for (int slice = 0; slice < 3; ++slice) {
      unsigned char byte = 0;
      for (int bit = 0; bit < 8; ++bit) {
        const int y = top + slice * 8 + bit;
        // The height test comes first, so rows below the picture count as white and Dots is not
        // read past its end.
        const bool black = y < FBitmapData.Height &&
                           FBitmapData.Dots[std::size_t(y) * std::size_t(width) + std::size_t(x)];
        // The topmost dot is the highest bit: a column with only its first row black gives 80 00
        // 00.
        if (black) byte |= static_cast<unsigned char>(0x80 >> bit);
      }
      band += char(byte);
    }
  band += "\r\n";
  return band;
}

}  // namespace zr::runtime
