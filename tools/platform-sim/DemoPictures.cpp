// zr-demo-pictures: draws the demo's product pictures, each showing what its
// product is, into the simulator's picture folder (small JPEG files).
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <functional>

namespace {

using Draw = std::function<void(QPainter&)>;

void Bag(QPainter& p, QColor bag, QColor grain) {
  p.setBrush(bag);
  p.drawRoundedRect(QRectF(28, 18, 64, 74), 10, 10);
  p.setBrush(grain);
  for (int i = 0; i < 14; ++i) p.drawEllipse(QPointF(38 + (i * 17) % 44, 40 + (i * 11) % 40), 3, 2);
}

void Can(QPainter& p, QColor liquid, bool bottle) {
  p.setBrush(QColor(230, 230, 230));
  if (bottle) {
    p.drawRect(QRectF(52, 10, 16, 18));
    p.drawRoundedRect(QRectF(38, 26, 44, 68), 8, 8);
  } else {
    p.drawRoundedRect(QRectF(30, 16, 60, 78), 6, 6);
  }
  p.setBrush(liquid);
  p.drawRect(bottle ? QRectF(40, 50, 40, 42) : QRectF(32, 40, 56, 52));
}

void Fish(QPainter& p) {
  p.setBrush(QColor(150, 90, 40));
  p.drawEllipse(QRectF(18, 40, 70, 32));
  QPainterPath tail;
  tail.moveTo(86, 56);
  tail.lineTo(104, 40);
  tail.lineTo(104, 72);
  tail.closeSubpath();
  p.drawPath(tail);
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(32, 52), 3, 3);
}

void Jar(QPainter& p, QColor content) {
  p.setBrush(QColor(120, 80, 40));
  p.drawRect(QRectF(40, 16, 40, 12));
  p.setBrush(content);
  p.drawRoundedRect(QRectF(34, 28, 52, 64), 8, 8);
}

void Plantains(QPainter& p) {
  p.setBrush(QColor(240, 200, 40));
  for (int i = 0; i < 3; ++i) {
    QPainterPath banana;
    banana.moveTo(24, 40 + i * 16);
    banana.quadTo(60, 80 + i * 10, 98, 36 + i * 16);
    banana.quadTo(60, 66 + i * 10, 24, 40 + i * 16);
    p.drawPath(banana);
  }
}

void Crate(QPainter& p) {
  p.setBrush(QColor(200, 40, 40));
  p.drawRect(QRectF(16, 50, 88, 42));
  p.setBrush(QColor(60, 30, 20));
  for (int i = 0; i < 4; ++i) p.drawRoundedRect(QRectF(22 + i * 21, 18, 12, 40), 4, 4);
}

void Phone(QPainter& p) {
  p.setBrush(QColor(40, 40, 60));
  p.drawRoundedRect(QRectF(40, 12, 40, 80), 6, 6);
  p.setBrush(QColor(120, 200, 255));
  p.drawRect(QRectF(44, 20, 32, 56));
}

struct Picture {
  const char* file;  // under Products/
  const char* caption;
  QColor background;
  Draw draw;
};

// Drawn on a 120-unit square scaled to `size` pixels.
QImage Drawn(const Picture& picture, int size) {
  QImage image(size, size, QImage::Format_RGB32);
  image.fill(picture.background);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 120.0, size / 120.0);
  p.setPen(QPen(QColor(60, 60, 60), 1.5));
  picture.draw(p);
  p.setPen(Qt::black);
  QFont font = p.font();
  font.setPixelSize(11);
  font.setBold(true);
  p.setFont(font);
  p.drawText(QRectF(0, 98, 120, 20), Qt::AlignCenter, QString::fromUtf8(picture.caption));
  p.end();
  return image;
}

const std::vector<Picture>& Pictures() {
  const QColor cream(250, 244, 228), sky(226, 240, 250), leaf(232, 246, 228);
  static const std::vector<Picture> pictures{
      {"Product_3002_%1_8102", "Cassava flour", cream,
       [](QPainter& p) { Bag(p, Qt::white, QColor(230, 220, 190)); }},
      {"Product_3007_%1_8107", "Groundnut oil", cream,
       [](QPainter& p) { Can(p, QColor(230, 190, 60), true); }},
      {"Product_3004_%1_8104", "Smoked fish", sky, [](QPainter& p) { Fish(p); }},
      {"Product_3005_%1_8105", "Pepper 250 g", cream,
       [](QPainter& p) { Jar(p, QColor(200, 30, 30)); }},
      {"Product_3101_%1_9601", "Mango Juice", leaf,
       [](QPainter& p) { Can(p, QColor(250, 160, 30), true); }},
      {"Product_3102_%1_9602", "Palm oil 5 L", cream,
       [](QPainter& p) { Can(p, QColor(210, 60, 20), false); }},
      {"Product_3103_%1_9603", "Rice 25 kg", cream,
       [](QPainter& p) { Bag(p, QColor(240, 240, 235), Qt::white); }},
      {"Product_3104_%1_9604", "Smoked fish", sky, [](QPainter& p) { Fish(p); }},
      {"Product_3105_%1_9605", "Pepper 250 g", cream,
       [](QPainter& p) { Jar(p, QColor(200, 30, 30)); }},
      {"Product_3106_%1_9606", "Beans 5 kg", cream,
       [](QPainter& p) { Bag(p, QColor(210, 190, 150), QColor(150, 30, 30)); }},
      {"Product_3107_%1_9607", "Cassava flour", cream,
       [](QPainter& p) { Bag(p, Qt::white, QColor(230, 220, 190)); }},
      {"Product_601_%1_8601", "Palm oil 5 L", cream,
       [](QPainter& p) { Can(p, QColor(210, 60, 20), false); }},
      {"Product_602_%1_8602", "Plantains", leaf, [](QPainter& p) { Plantains(p); }},
      {"Product_603_%1_8603", "Soft drinks x24", sky, [](QPainter& p) { Crate(p); }},
      {"Product_605_%1_8605", "Rice 25 kg", cream,
       [](QPainter& p) { Bag(p, QColor(240, 240, 235), Qt::white); }},
      {"Product_604_%1_8604", "Phone credit", sky, [](QPainter& p) { Phone(p); }},
  };
  return pictures;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: zr-demo-pictures PICTURES-FOLDER\n");
    return 2;
  }
  const QDir products(QString::fromLocal8Bit(argv[1]) + QStringLiteral("/Products"));
  if (!products.mkpath(QStringLiteral("."))) return 1;
  // Thumb1 in market rows, Thumb2 in lists and panels, Thumb4 in the viewer.
  for (const Picture& picture : Pictures())
    for (const auto& [thumb, size] :
         {std::pair{"Thumb1", 120}, std::pair{"Thumb2", 96}, std::pair{"Thumb4", 240}}) {
      const QString name = QString::fromLatin1(picture.file).arg(QLatin1String(thumb)) + ".JPG";
      if (!Drawn(picture, size).save(products.filePath(name), "JPG", 80)) return 1;
    }
  return 0;
}
