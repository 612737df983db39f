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
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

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
  QColor background;
  Draw draw;
};

// The caption a drawn picture carries in its file, for a later run and the
// demo's tests to read.
const QString kCaptionKey = QStringLiteral("Description");

// Drawn on a 120-unit square scaled to `size` pixels.
QImage Drawn(const Picture& picture, int size) {
  QImage image(size, size, QImage::Format_RGB32);
  image.fill(picture.background);
  image.setText(kCaptionKey, picture.caption);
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
  const QColor cream(250, 244, 228), sky(226, 240, 250), leaf(232, 246, 228);
  static const std::vector<Picture> pictures{
      {"Products/Product_3002_%1_8102", "Cassava flour", cream,
       [](QPainter& p) { Bag(p, Qt::white, QColor(230, 220, 190)); }},
      {"Products/Product_3007_%1_8107", "Groundnut oil", cream,
       [](QPainter& p) { Can(p, QColor(230, 190, 60), true); }},
      {"Products/Product_3004_%1_8104", "Smoked fish", sky, [](QPainter& p) { Fish(p); }},
      {"Products/Product_3005_%1_8105", "Pepper 250 g", cream,
       [](QPainter& p) { Jar(p, QColor(200, 30, 30)); }},
      {"Products/Product_3101_%1_9601", "Mango Juice", leaf,
       [](QPainter& p) { Can(p, QColor(250, 160, 30), true); }},
      {"Products/Product_3102_%1_9602", "Palm oil 5 L", cream,
       [](QPainter& p) { Can(p, QColor(210, 60, 20), false); }},
      {"Products/Product_3103_%1_9603", "Rice 25 kg", cream,
       [](QPainter& p) { Bag(p, QColor(240, 240, 235), Qt::white); }},
      {"Products/Product_3104_%1_9604", "Smoked fish", sky, [](QPainter& p) { Fish(p); }},
      {"Products/Product_3105_%1_9605", "Pepper 250 g", cream,
       [](QPainter& p) { Jar(p, QColor(200, 30, 30)); }},
      {"Products/Product_3106_%1_9606", "Beans 5 kg", cream,
       [](QPainter& p) { Bag(p, QColor(210, 190, 150), QColor(150, 30, 30)); }},
      {"Products/Product_3107_%1_9607", "Cassava flour", cream,
       [](QPainter& p) { Bag(p, Qt::white, QColor(230, 220, 190)); }},
      {"Products/Product_3108_%1_9608", "Tea 100 g", leaf,
       [](QPainter& p) { Jar(p, QColor(60, 120, 40)); }},
      {"Products/Product_601_%1_8601", "Palm oil 5 L", cream,
       [](QPainter& p) { Can(p, QColor(210, 60, 20), false); }},
      {"Products/Product_602_%1_8602", "Plantains", leaf, [](QPainter& p) { Plantains(p); }},
      {"Products/Product_603_%1_8603", "Soft drinks x24", sky, [](QPainter& p) { Crate(p); }},
      {"Products/Product_605_%1_8605", "Rice 25 kg", cream,
       [](QPainter& p) { Bag(p, QColor(240, 240, 235), Qt::white); }},
      {"Products/Product_604_%1_8604", "Phone credit", sky, [](QPainter& p) { Phone(p); }},
      {"Products/Product_3001_%1_99", "Palm oil 5 L", cream,
       [](QPainter& p) { Can(p, QColor(210, 60, 20), false); }},
      {"Products/Product_3001_%1_9301", "Palm oil, view 1", cream,
       [](QPainter& p) { Can(p, QColor(200, 50, 20), false); }},
      {"Products/Product_3001_%1_9302", "Palm oil, view 2", cream,
       [](QPainter& p) { Can(p, QColor(220, 80, 30), true); }},
      {"Products/Product_3001_%1_9303", "Palm oil, view 3", sky,
       [](QPainter& p) { Can(p, QColor(190, 40, 10), false); }},
      {"Products/Product_3001_%1_9304", "Palm oil, view 4", leaf,
       [](QPainter& p) { Can(p, QColor(230, 90, 40), true); }},
      {"Products/Product_3001_%1_9305", "Palm oil, view 5", cream,
       [](QPainter& p) { Jar(p, QColor(210, 60, 20)); }},
      {"Products/Product_3001_%1_9306", "Palm oil, view 6", sky,
       [](QPainter& p) { Jar(p, QColor(180, 50, 20)); }},
      {"Products/Product_3001_%1_9307", "Palm oil, view 7", leaf,
       [](QPainter& p) { Can(p, QColor(170, 40, 10), false); }},
      {"Products/Product_3001_%1_9308", "Palm oil, view 8", cream,
       [](QPainter& p) { Can(p, QColor(240, 100, 50), true); }},
      {"Products/Product_3001_%1_9309", "Palm oil, view 9", sky,
       [](QPainter& p) { Jar(p, QColor(230, 80, 30)); }},
      {"Accounts/Account_1043_%1_9203", "Rice 25 kg", cream,
       [](QPainter& p) { Bag(p, QColor(240, 240, 235), Qt::white); }},
      {"Accounts/Account_1043_%1_9204", "Rice and grains", leaf,
       [](QPainter& p) { Bag(p, QColor(210, 190, 150), Qt::white); }},
      {"Accounts/Account_1001_%1_9601", "Shop front", sky, [](QPainter& p) { Storefront(p); }},
      {"Accounts/Account_1001_%1_9602", "Counter", cream, [](QPainter& p) { Counter(p); }},
      {"Accounts/Account_1001_%1_9603", "Shelves", leaf,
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
std::vector<QJsonArray> Replies(const QString& dataPath, const char* command) {
  QFile data(dataPath);
  if (!data.open(QIODevice::ReadOnly)) return {};
  const QJsonArray rules = QJsonDocument::fromJson(data.readAll())
                               .object()
                               .value(u"commands")
                               .toObject()
                               .value(QLatin1String(command))
                               .toArray();
  std::vector<QJsonArray> replies;
  for (const QJsonValue& rule : rules) {
    const QJsonObject object = rule.toObject();
    if (object.contains(u"reply")) replies.push_back(object.value(u"reply").toArray());
    const QJsonObject keyed = object.value(u"by").toObject().value(u"replies").toObject();
    for (auto it = keyed.begin(); it != keyed.end(); ++it) replies.push_back(it->toArray());
  }
  return replies;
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

// Every page description of the data file with a picture named: the account's
// in column 3 (account in 6), the user's in column 7 (user in 21).
Named Portraits(const QString& dataPath) {
  Named found;
  for (const QJsonArray& reply : Replies(dataPath, "GET_SOCIAL_PAGE_INFOS")) {
    const QString name = reply.at(0).toString();
    AddOnce(found, PictureFile(1, reply.at(6).toString(), reply.at(3).toString()), name);
    AddOnce(found, PictureFile(2, reply.at(21).toString(), reply.at(7).toString()), name);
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
    {"ACCOUNT_IMAGE_ALBUMS_DETAILS", 3, 4, 5, 7, 0},
    {"PROD_COMMENT_LIST", 20, 10, 7, -1, 1},  // a comment's picture, in its writer's account
};

// Every album photo and comment picture of the data file, each row a column of "a`b`".
Named Photos(const QString& dataPath) {
  Named found;
  const auto cells = [](const QJsonArray& reply, int column) {
    if (column < 0 || column >= reply.size()) return QStringList();
    QStringList values = reply.at(column).toString().split(u'`');
    values.removeLast();
    return values;
  };
  for (const PhotoColumns& at : kPhotoColumns)
    for (const QJsonArray& reply : Replies(dataPath, at.command)) {
      const QStringList pictures = cells(reply, at.picture), captions = cells(reply, at.caption),
                        owners = cells(reply, at.owner), kinds = cells(reply, at.kind);
      for (qsizetype row = 0; row < pictures.size(); ++row) {
        const int kind = at.fixedKind ? at.fixedKind : kinds.value(row).toInt();
        AddOnce(found, PictureFile(kind, owners.value(row), pictures[row]), captions.value(row));
      }
    }
  return found;
}

// A photo: a scene in colours of its own, its caption beneath.
Draw Photo(const QString& file) {
  return [hue = int(qHash(file) % 360)](QPainter& p) {
    p.setBrush(QColor::fromHsv(hue, 90, 235));
    p.drawRect(QRectF(8, 8, 104, 86));
    p.setBrush(QColor::fromHsv((hue + 150) % 360, 170, 190));
    p.drawEllipse(QRectF(24 + hue % 30, 24, 54, 54));
    p.setBrush(QColor::fromHsv((hue + 60) % 360, 120, 150));
    p.drawRect(QRectF(8, 70, 104, 24));
  };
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
    // caption the data has changed since is drawn anew. A picture drawn above
    // is the product itself and stays so.
    const auto drawn = [&pictures](const QString& file) {
      return std::any_of(pictures.begin(), pictures.end(),
                         [&file](const Picture& picture) { return picture.file == file; });
    };
    for (const auto& [file, caption] : Photos(dataPath))
      if (!drawn(file) &&
          QImageReader(root.filePath(file.arg(QStringLiteral("Thumb4")) + QStringLiteral(".JPG")))
                  .text(kCaptionKey) != caption)
        pictures.push_back({file, caption, QColor(250, 250, 250), Photo(file)});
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
