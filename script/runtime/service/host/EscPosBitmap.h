// An image file as an ESC/POS 24-dot double-density bit image.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

namespace zr::runtime {

struct TBitmapData {
  int Height = 0;
  int Width = 0;
  std::vector<bool> Dots;  // row by row, true for black
};

class TssESCPosPrintBitmap {
 public:
  // The printer's bytes for the file stretched to NewWidth x NewHeight (0 or above 1024: 100).
  // A file of an unknown kind is an empty, white picture; one that cannot be read raises
  // EZRException.
  QByteArray RenderBitmap(const QString& ABitmapFilename, int NewWidth, int NewHeight);
  // The same for a picture already in memory.
  QByteArray RenderImage(const QImage& Image, int NewWidth, int NewHeight);

  int FLumThreshold = 127;
  TBitmapData FBitmapData;

 private:
  void ReadDots(const QImage& picture);
  QByteArray BandBytes(int top) const;
};

}  // namespace zr::runtime
