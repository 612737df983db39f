// zr-demo-pictures: draws the demo's pictures into the simulator's picture
// folder (small JPEG files): products showing what they are, and with the
// data file a portrait of its own for every person and page it describes and
// a picture for every photo it names.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

#include "tools/platform-sim/CommandRules.h"
#include "tools/platform-sim/DemoRecords.h"
#include "tools/platform-sim/model/DemoModel.h"
#include "tools/platform-sim/model/ModelCommands.h"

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

void Boat(QPainter& p, QColor hull) {
  p.setBrush(QColor(120, 190, 230));
  p.drawRect(QRectF(8, 66, 104, 28));
  QPainterPath boat;
  boat.moveTo(20, 62);
  boat.lineTo(100, 62);
  boat.lineTo(88, 78);
  boat.lineTo(32, 78);
  boat.closeSubpath();
  p.setBrush(hull);
  p.drawPath(boat);
  p.drawLine(QPointF(60, 62), QPointF(60, 16));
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

void Shelves(QPainter& p, QColor goods) {
  p.setBrush(QColor(150, 110, 70));
  for (int i = 0; i < 3; ++i) p.drawRect(QRectF(14, 30 + i * 24, 92, 4));
  p.setBrush(goods);
  for (int i = 0; i < 12; ++i) p.drawRect(QRectF(18 + (i % 4) * 22, 16 + (i / 4) * 24, 14, 14));
}

void Storefront(QPainter& p) {
  p.setBrush(QColor(230, 230, 230));
  p.drawRect(QRectF(14, 34, 92, 60));
  p.setBrush(QColor(200, 40, 40));
  for (int i = 0; i < 6; ++i) p.drawRect(QRectF(14 + i * 15.33, 22, 15.33, 14));
  p.setBrush(QColor(120, 200, 255));
  p.drawRect(QRectF(22, 46, 36, 30));
  p.setBrush(QColor(110, 70, 40));
  p.drawRect(QRectF(68, 50, 28, 44));
}

void Counter(QPainter& p) {
  p.setBrush(QColor(150, 110, 70));
  p.drawRect(QRectF(10, 60, 100, 34));
  p.setBrush(QColor(40, 40, 60));
  p.drawRect(QRectF(70, 40, 26, 20));
  p.setBrush(QColor(240, 200, 40));
  p.drawEllipse(QRectF(20, 42, 18, 18));
  p.drawEllipse(QRectF(40, 46, 14, 14));
}

struct Picture {
  QString file;  // under the pictures folder, "%1" for the size
  QString caption;
  QColor background;  // none: the picture's own (OwnHue)
  Draw draw;
};

// The caption a drawn picture carries in its file, for a later run and the
// demo's tests to read, and the way photos are drawn: a photo drawn another
// way before is drawn anew.
const QString kCaptionKey = QStringLiteral("Description");
const QString kDrawingKey = QStringLiteral("Drawing");
const QString kPhotoDrawing = QStringLiteral("caption motif, own colour");

// A hue of the picture's own, from its id (the file's last number): two
// pictures of one caption still look apart.
int OwnHue(const QString& file) {
  return int(file.section(u'_', -1).toULongLong() % 359 * 137 % 360);
}

// Drawn on a 120-unit square scaled to `size` pixels.
QImage Drawn(const Picture& picture, int size) {
  QImage image(size, size, QImage::Format_RGB32);
  image.fill(picture.background.isValid() ? picture.background
                                          : QColor::fromHsv(OwnHue(picture.file), 40, 248));
  image.setText(kCaptionKey, picture.caption);
  if (!picture.background.isValid()) image.setText(kDrawingKey, kPhotoDrawing);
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
  p.drawText(QRectF(0, 98, 120, 20), Qt::AlignCenter, picture.caption);
  p.end();
  return image;
}

const std::vector<Picture>& Pictures() {
  static const std::vector<Picture> pictures{
      {"Products/Product_3002_%1_8102",
       "Cassava flour",
       {},
       [](QPainter& p) { Bag(p, Qt::white, QColor(230, 220, 190)); }},
      {"Products/Product_3007_%1_8107",
       "Groundnut oil",
       {},
       [](QPainter& p) { Can(p, QColor(230, 190, 60), true); }},
      {"Products/Product_3004_%1_8104", "Smoked fish", {}, [](QPainter& p) { Fish(p); }},
      {"Products/Product_3005_%1_8105",
       "Pepper 250 g",
       {},
       [](QPainter& p) { Jar(p, QColor(200, 30, 30)); }},
      {"Products/Product_3101_%1_96301",
       "Mango Juice",
       {},
       [](QPainter& p) { Can(p, QColor(250, 160, 30), true); }},
      {"Products/Product_3102_%1_96302",
       "Palm oil 5 L",
       {},
       [](QPainter& p) { Can(p, QColor(210, 60, 20), false); }},
      {"Products/Product_3103_%1_96303",
       "Rice 25 kg",
       {},
       [](QPainter& p) { Bag(p, QColor(240, 240, 235), Qt::white); }},
      {"Products/Product_3104_%1_96304", "Smoked fish", {}, [](QPainter& p) { Fish(p); }},
      {"Products/Product_3105_%1_96305",
       "Pepper 250 g",
       {},
       [](QPainter& p) { Jar(p, QColor(200, 30, 30)); }},
      {"Products/Product_3106_%1_96306",
       "Beans 5 kg",
       {},
       [](QPainter& p) { Bag(p, QColor(210, 190, 150), QColor(150, 30, 30)); }},
      {"Products/Product_3107_%1_96307",
       "Cassava flour",
       {},
       [](QPainter& p) { Bag(p, Qt::white, QColor(230, 220, 190)); }},
      {"Products/Product_3108_%1_96308",
       "Tea 100 g",
       {},
       [](QPainter& p) { Jar(p, QColor(60, 120, 40)); }},
      {"Products/Product_601_%1_8601",
       "Palm oil 5 L",
       {},
       [](QPainter& p) { Can(p, QColor(210, 60, 20), false); }},
      {"Products/Product_602_%1_8602", "Plantains", {}, [](QPainter& p) { Plantains(p); }},
      {"Products/Product_603_%1_8603", "Soft drinks x24", {}, [](QPainter& p) { Crate(p); }},
      {"Products/Product_605_%1_8605",
       "Rice 25 kg",
       {},
       [](QPainter& p) { Bag(p, QColor(240, 240, 235), Qt::white); }},
      {"Products/Product_604_%1_8604", "Phone credit", {}, [](QPainter& p) { Phone(p); }},
      {"Products/Product_3001_%1_99",
       "Palm oil 5 L",
       {},
       [](QPainter& p) { Can(p, QColor(210, 60, 20), false); }},
      {"Products/Product_3001_%1_9301",
       "Palm oil, view 1",
       {},
       [](QPainter& p) { Can(p, QColor(200, 50, 20), false); }},
      {"Products/Product_3001_%1_9302",
       "Palm oil, view 2",
       {},
       [](QPainter& p) { Can(p, QColor(220, 80, 30), true); }},
      {"Products/Product_3001_%1_9303",
       "Palm oil, view 3",
       {},
       [](QPainter& p) { Can(p, QColor(190, 40, 10), false); }},
      {"Products/Product_3001_%1_9304",
       "Palm oil, view 4",
       {},
       [](QPainter& p) { Can(p, QColor(230, 90, 40), true); }},
      {"Products/Product_3001_%1_9305",
       "Palm oil, view 5",
       {},
       [](QPainter& p) { Jar(p, QColor(210, 60, 20)); }},
      {"Products/Product_3001_%1_9306",
       "Palm oil, view 6",
       {},
       [](QPainter& p) { Jar(p, QColor(180, 50, 20)); }},
      {"Products/Product_3001_%1_9307",
       "Palm oil, view 7",
       {},
       [](QPainter& p) { Can(p, QColor(170, 40, 10), false); }},
      {"Products/Product_3001_%1_9308",
       "Palm oil, view 8",
       {},
       [](QPainter& p) { Can(p, QColor(240, 100, 50), true); }},
      {"Products/Product_3001_%1_9309",
       "Palm oil, view 9",
       {},
       [](QPainter& p) { Jar(p, QColor(230, 80, 30)); }},
      {"Accounts/Account_1043_%1_9203",
       "Rice 25 kg",
       {},
       [](QPainter& p) { Bag(p, QColor(240, 240, 235), Qt::white); }},
      {"Accounts/Account_1043_%1_9204",
       "Rice and grains",
       {},
       [](QPainter& p) { Bag(p, QColor(210, 190, 150), Qt::white); }},
      {"Accounts/Account_1001_%1_9601", "Shop front", {}, [](QPainter& p) { Storefront(p); }},
      {"Accounts/Account_1001_%1_9602", "Counter", {}, [](QPainter& p) { Counter(p); }},
      {"Accounts/Account_1001_%1_9603",
       "Shelves",
       {},
       [](QPainter& p) { Shelves(p, QColor(60, 140, 60)); }},
  };
  return pictures;
}

// A person's or page's picture: their initials on a colour of their own, the
// name beneath, so that no two look alike.
Draw Portrait(const QString& name, const QString& file) {
  return [name, hue = int(qHash(file) % 360)](QPainter& p) {
    p.setBrush(QColor::fromHsv(hue, 140, 200));
    p.drawEllipse(QRectF(22, 8, 76, 76));
    QString initials;
    for (const QString& word : name.split(u' ', Qt::SkipEmptyParts))
      if (initials.size() < 2) initials += word.front().toUpper();
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setPixelSize(30);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(22, 8, 76, 76), Qt::AlignCenter, initials);
  };
}

// Every reply of `command` in the data file, keyed ones included.
// Every reply of `command` as the simulator gives it: the cells the data
// file's records fill are filled.
std::vector<QStringList> Replies(const QString& dataPath, const char* command) {
  const auto table = zr::sim::LoadCommandTable(dataPath);
  if (!table) return {};
  return zr::sim::DemoReplies(*table, QLatin1String(command));
}

// A picture's file with "%1" for the size; kind 1 account, 2 user, 3 product.
QString PictureFile(int kind, const QString& owner, const QString& id) {
  static const char* const kKinds[] = {"Account", "User", "Product"};
  if (kind < 1 || kind > 3 || id.isEmpty() || id == u"0") return {};
  return QStringLiteral("%1s/%1_%2_%3_%4")
      .arg(QLatin1String(kKinds[kind - 1]), owner, QStringLiteral("%1"), id);
}

using Named = std::vector<std::pair<QString, QString>>;  // file pattern, caption

void AddOnce(Named& found, const QString& file, const QString& caption) {
  if (!file.isEmpty() &&
      std::none_of(found.begin(), found.end(), [&](const auto& f) { return f.first == file; }))
    found.emplace_back(file, caption);
}

// Every page of the demo's model with a picture named: the account's in
// column 3 (account in 6), the user's in column 7 (user in 21).
Named Portraits(const QString& dataPath) {
  Named found;
  const auto model = zr::sim::OpenDemoModel(dataPath, {});
  if (!model) return found;
  for (const QStringList& reply : zr::sim::ModelPages(*model)) {
    const QString name = reply.value(0);
    AddOnce(found, PictureFile(1, reply.value(6), reply.value(3)), name);
    AddOnce(found, PictureFile(2, reply.value(21), reply.value(7)), name);
  }
  return found;
}

// Where replies name photos: the picture, its caption, its owner and its kind
// (1 account, 2 user, 3 product) columns, or a fixed kind.
struct PhotoColumns {
  const char* command;
  int picture, caption, owner, kind, fixedKind;
};
constexpr PhotoColumns kPhotoColumns[] = {
    {"PROD_COMMENT_LIST", 20, 10, 7, -1, 1},  // a comment's picture, in its writer's account
};

// Every photo the demo's model holds (albums, galleries, products), filed
// under what it shows; a person's profile picture is their portrait, drawn
// from their page.
Named ModelPhotos(const QString& dataPath) {
  Named found;
  const auto model = zr::sim::OpenDemoModel(dataPath, {});
  if (!model) return found;
  for (const zr::sim::ModelRow& row : model->Rows(QStringLiteral(
           "SELECT type, item, id, caption FROM pictures WHERE type IN (1, 3) AND media = 'photo' "
           "ORDER BY id")))
    AddOnce(found, PictureFile(row[0].toInt(), row[1].toString(), row[2].toString()),
            row[3].toString());
  // A photo added or proposed to a page, user or product is shown from that
  // one's folder, so it is filed there too.
  for (const zr::sim::ModelRow& row : model->Rows(QStringLiteral(
           "SELECT CASE WHEN t.type = 2 THEN 2 ELSE t.type - 40 END, "
           "CASE t.type WHEN 2 THEN t.item_user WHEN 42 THEN t.item_user WHEN 41 THEN "
           "t.target_account ELSE t.product END, p.id, p.caption FROM activities t JOIN pictures p "
           "ON instr(',' || t.pictures || ',', ',' || p.id || ',') > 0 "
           "WHERE t.type IN (2, 41, 42, 43) AND p.media = 'photo' ORDER BY p.id")))
    AddOnce(found, PictureFile(row[0].toInt(), row[1].toString(), row[2].toString()),
            row[3].toString());
  return found;
}

// Every comment picture of the data file, each row a column of "a`b`".
Named Photos(const QString& dataPath) {
  Named found;
  const auto cells = [](const QStringList& reply, int column) {
    if (column < 0 || column >= reply.size()) return QStringList();
    QStringList values = reply.at(column).split(u'`');
    values.removeLast();
    return values;
  };
  for (const PhotoColumns& at : kPhotoColumns)
    for (const QStringList& reply : Replies(dataPath, at.command)) {
      const QStringList pictures = cells(reply, at.picture), captions = cells(reply, at.caption),
                        owners = cells(reply, at.owner), kinds = cells(reply, at.kind);
      for (qsizetype row = 0; row < pictures.size(); ++row) {
        const int kind = at.fixedKind ? at.fixedKind : kinds.value(row).toInt();
        AddOnce(found, PictureFile(kind, owners.value(row), pictures[row]), captions.value(row));
      }
    }
  return found;
}

// A landscape in the photo's own colour, its sun where the hue puts it.
void Landscape(QPainter& p, int hue) {
  p.setBrush(QColor::fromHsv(hue, 90, 235));
  p.drawRect(QRectF(8, 8, 104, 86));
  p.setBrush(QColor::fromHsv((hue + 150) % 360, 170, 190));
  p.drawEllipse(QRectF(14 + hue % 60, 20, 34, 34));
  p.setBrush(QColor::fromHsv((hue + 60) % 360, 120, 150));
  p.drawRect(QRectF(8, 70, 104, 24));
}

// What a photo shows, from its caption's words, in shades the photo's own
// hue picks among those the thing may have.
using Motif = std::function<void(QPainter&, int hue)>;
const std::vector<std::pair<QString, Motif>>& Motifs() {
  static const std::vector<std::pair<QString, Motif>> motifs{
      {"palm oil", [](QPainter& p,
                      int hue) { Can(p, QColor::fromHsv(hue % 25, 220, 140 + hue % 100), false); }},
      {"rice", [](QPainter& p, int hue) { Bag(p, QColor::fromHsv(40, hue % 60, 240), Qt::white); }},
      {"shop front", [](QPainter& p, int) { Storefront(p); }},
      {"counter", [](QPainter& p, int) { Counter(p); }},
      {"fish", [](QPainter& p, int) { Fish(p); }},
      {"boat", [](QPainter& p, int hue) { Boat(p, QColor::fromHsv(hue, 170, 200)); }},
      {"tea", [](QPainter& p, int hue) { Jar(p, QColor::fromHsv(80 + hue % 60, 160, 120)); }},
      {"mango",
       [](QPainter& p, int hue) { Can(p, QColor::fromHsv(25 + hue % 20, 230, 250), true); }},
      {"market", [](QPainter& p, int hue) { Shelves(p, QColor::fromHsv(hue, 170, 200)); }},
      {"stand", [](QPainter& p, int hue) { Shelves(p, QColor::fromHsv(hue, 170, 200)); }},
  };
  return motifs;
}

// A photo: what its caption names (a landscape else), a background of its
// own colour (see Drawn), its caption beneath.
Draw Photo(const QString& file, const QString& caption) {
  const int hue = OwnHue(file);
  for (const auto& [words, motif] : Motifs())
    if (caption.contains(words, Qt::CaseInsensitive))
      return [motif, hue](QPainter& p) { motif(p, hue); };
  return [hue](QPainter& p) { Landscape(p, hue); };
}

bool DrawnAlready(const QString& path, const QString& caption) {
  QImageReader reader(path);
  return reader.text(kCaptionKey) == caption && reader.text(kDrawingKey) == kPhotoDrawing;
}

// Thumb1 in market rows, Thumb2 in lists and panels, Thumb4 in the viewer.
constexpr std::array<std::pair<const char*, int>, 3> kSizes{
    {{"Thumb1", 120}, {"Thumb2", 96}, {"Thumb4", 240}}};

// A picture the folder holds in some sizes only gets the others, scaled from
// the largest there: the client asks for each size.
bool CompleteSizes(const QDir& root) {
  static const QRegularExpression kName(QStringLiteral("^(.+_)(Thumb\\d)(_\\d+\\.JPG)$"));
  QHash<QString, QStringList> sizesOf;  // path with "%1" for the size -> sizes there
  QDirIterator it(root.path(), {QStringLiteral("*.JPG")}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const auto match = kName.match(path);
    if (match.hasMatch())
      sizesOf[match.captured(1) + QStringLiteral("%1") + match.captured(3)] << match.captured(2);
  }
  for (auto picture = sizesOf.cbegin(); picture != sizesOf.cend(); ++picture) {
    QImage largest;
    for (const QString& size : *picture) {
      const QImage image(picture.key().arg(size));
      if (image.width() > largest.width()) largest = image;
    }
    for (const auto& [thumb, pixels] : kSizes)
      if (!picture->contains(QLatin1String(thumb)) &&
          !largest.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation)
               .save(picture.key().arg(QLatin1String(thumb)), "JPG", 80))
        return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: zr-demo-pictures PICTURES-FOLDER [DATA-FILE]\n");
    return 2;
  }
  const QDir root(QString::fromLocal8Bit(argv[1]));
  std::vector<Picture> pictures = Pictures();
  if (argc == 3) {
    const QString dataPath = QString::fromLocal8Bit(argv[2]);
    for (const auto& [file, name] : Portraits(dataPath))
      pictures.push_back({file, name, QColor(250, 250, 250), Portrait(name, file)});
    // A photo already drawn with its caption stays as it is; one whose
    // caption the data has changed since, or drawn another way, is drawn anew. A picture drawn
    // above is the product itself and stays so.
    const auto drawn = [&pictures](const QString& file) {
      return std::any_of(pictures.begin(), pictures.end(),
                         [&file](const Picture& picture) { return picture.file == file; });
    };
    Named photos = Photos(dataPath);
    for (const auto& [file, caption] : ModelPhotos(dataPath)) AddOnce(photos, file, caption);
    for (const auto& [file, caption] : photos)
      if (!drawn(file) &&
          !DrawnAlready(root.filePath(file.arg(QStringLiteral("Thumb4")) + QStringLiteral(".JPG")),
                        caption))
        pictures.push_back({file, caption, {}, Photo(file, caption)});
  }
  for (const Picture& picture : pictures) {
    if (!root.mkpath(picture.file.section(u'/', 0, -2))) return 1;
    for (const auto& [thumb, size] : kSizes) {
      const QString name = picture.file.arg(QLatin1String(thumb)) + ".JPG";
      if (!Drawn(picture, size).save(root.filePath(name), "JPG", 80)) return 1;
    }
  }
  return CompleteSizes(root) ? 0 : 1;
}
