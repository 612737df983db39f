// The demo's pictures against its data: what the data names is in the folder
// in every size the client asks for, and each person and page has their own.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>

#include "tools/platform-sim/CommandRules.h"
#include "tools/platform-sim/ReplyRows.h"
#include "tools/platform-sim/model/DemoModel.h"
#include "tools/platform-sim/model/ModelCommands.h"

namespace zr::sim {
namespace {

const QStringList kSizes{"Thumb1", "Thumb2", "Thumb4"};

QDir Pictures() {
  return QDir(QFileInfo(QStringLiteral(ZR_SIM_DEMO_DATA)).dir().filePath("pictures"));
}

// "Accounts/Account_1001_%1_77": the file of one picture, "%1" for the size.
QString PictureFile(int kind, const QString& owner, const QString& picture) {
  static const QHash<int, QString> kinds{{1, "Account"}, {2, "User"}, {3, "Product"}};
  const QString name = kinds.value(kind);
  return QStringLiteral("%1s/%1_%2_%3_%4").arg(name, owner, QStringLiteral("%1"), picture);
}

std::vector<QString> MissingSizes(const QString& file) {
  std::vector<QString> missing;
  for (const QString& size : kSizes)
    if (!Pictures().exists(file.arg(size) + ".JPG")) missing.push_back(file.arg(size));
  return missing;
}

QStringList Cells(const QString& slot) {
  QStringList cells = slot.split(u'`');
  cells.removeLast();
  return cells;
}

TEST(DemoPicturesData, EveryPictureInTheFolderHasEverySize) {
  static const QRegularExpression kName("^(.+_)(Thumb\\d)(_\\d+)\\.JPG$");
  QDirIterator it(Pictures().path(), {"*.JPG"}, QDir::Files, QDirIterator::Subdirectories);
  int seen = 0;
  while (it.hasNext()) {
    const QString path = Pictures().relativeFilePath(it.next());
    const auto match = kName.match(path);
    if (!match.hasMatch()) continue;
    ++seen;
    for (const QString& missing : MissingSizes(match.captured(1) + "%1" + match.captured(3)))
      ADD_FAILURE() << "missing " << missing.toStdString() << " beside " << path.toStdString();
  }
  EXPECT_GT(seen, 100);
}

// The model's pages name a person's pictures (account's in reply slot 3,
// user's in 7), each drawn with the page's name; the galleries name theirs by row (picture 3, kind
// 7, owner 8).
TEST(DemoPicturesData, WhatTheDataNamesIsThereAndEachPersonHasTheirOwn) {
  const auto table = LoadCommandTable(ZR_SIM_DEMO_DATA);
  ASSERT_TRUE(table);
  const auto model = OpenDemoModel(QStringLiteral(ZR_SIM_DEMO_DATA), {});
  ASSERT_TRUE(model);
  std::vector<QString> named;
  QHash<QByteArray, QString> ownerOf;  // picture bytes -> the page they are of
  for (const QStringList& page : ModelPages(*model))
    for (const auto& [kind, owner, picture] : {std::tuple{1, 6, 3}, std::tuple{2, 21, 7}}) {
      const QString id = page.value(picture);
      if (id.isEmpty() || id == "0") continue;
      const QString file = PictureFile(kind, page.value(owner), id);
      named.push_back(file);
      QImageReader drawn(Pictures().filePath(file.arg("Thumb4") + ".JPG"));
      EXPECT_EQ(drawn.text("Description"), page.value(0))
          << file.toStdString() << " is drawn with another name than its page's";
      QFile thumb(Pictures().filePath(file.arg("Thumb2") + ".JPG"));
      if (!thumb.open(QIODevice::ReadOnly)) continue;
      const QByteArray hash = QCryptographicHash::hash(thumb.readAll(), QCryptographicHash::Md5);
      const QString who = QString::number(kind) + ":" + page.value(owner);
      const QString before = ownerOf.value(hash, who);
      EXPECT_EQ(before, who) << file.toStdString() << " is a copy of another page's picture";
      ownerOf.insert(hash, before);
    }
  for (const QStringList& gallery : DemoReplies(*table, "ACCOUNT_PROD_GALLERY_LIST")) {
    const QStringList pictures = Cells(gallery.value(3));
    const QStringList kinds = Cells(gallery.value(7));
    const QStringList owners = Cells(gallery.value(8));
    for (int row = 0; row < pictures.size(); ++row)
      if (pictures[row] != "0" && kinds.value(row).toInt() >= 1 && kinds.value(row).toInt() <= 3)
        named.push_back(PictureFile(kinds.value(row).toInt(), owners.value(row), pictures[row]));
  }
  EXPECT_GT(named.size(), 20u);
  for (const QString& file : named)
    for (const QString& missing : MissingSizes(file))
      ADD_FAILURE() << "the data names " << missing.toStdString() << ", the folder lacks it";
}

// Two picture ids are two photos: no drawing in the folder stands for both.
TEST(DemoPicturesData, NoTwoPictureIdsShareOneDrawing) {
  static const QRegularExpression kName("_Thumb2_(\\d+)\\.JPG$");
  QHash<QByteArray, QString> firstOf;  // picture bytes -> the first file of them
  QDirIterator it(Pictures().path(), {"*_Thumb2_*.JPG"}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = Pictures().relativeFilePath(it.next());
    QFile file(Pictures().filePath(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray hash = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5);
    const QString first = firstOf.value(hash, path);
    if (kName.match(first).captured(1) != kName.match(path).captured(1))
      ADD_FAILURE() << path.toStdString() << " looks the same as " << first.toStdString();
    firstOf.insert(hash, first);
  }
}

// The pictures of each row: ids in column `ids`, pictures "a,b" in column `pictures`.
void AddPictures(QHash<QString, QSet<QString>>& of, const QStringList& reply, int ids, int pictures,
                 const QString& prefix) {
  const QStringList rows = Cells(reply.value(ids)), cells = Cells(reply.value(pictures));
  for (qsizetype row = 0; row < rows.size(); ++row)
    for (const QString& picture : cells.value(row).split(u',', Qt::SkipEmptyParts))
      if (picture != "0") of[prefix + rows[row]].insert(picture);
}

// A post that adds photos (kind 1) shows photos of its own: no other post and
// no application shows them.
TEST(DemoPicturesData, APostsAddedPhotosAreItsOwn) {
  const auto table = LoadCommandTable(ZR_SIM_DEMO_DATA);
  ASSERT_TRUE(table);
  QHash<QString, QSet<QString>> shown;  // "activity 8010" / "application 901" -> pictures
  QSet<QString> addingPhotos;
  QString error;
  const auto model = OpenDemoModel(ZR_SIM_DEMO_DATA, {}, &error);
  ASSERT_TRUE(model) << qPrintable(error);
  for (const ModelRow& activity :
       model->Rows(QStringLiteral("SELECT id, pictures, type FROM activities"))) {
    const QString id = QStringLiteral("activity ") + activity.value(0).toString();
    for (const QString& picture : activity.value(1).toString().split(u',', Qt::SkipEmptyParts))
      shown[id].insert(picture);
    if (activity.value(2).toInt() == 1) addingPhotos.insert(id);
  }
  ASSERT_TRUE(addingPhotos.contains("activity 8010"));
  for (const QStringList& reply : DemoReplies(*table, "ACCOUNT_ACCESS_POINTS_FOLDERS_LIST"))
    AddPictures(shown, reply, 1, 9, "application ");
  for (const QString& post : addingPhotos)
    for (auto other = shown.cbegin(); other != shown.cend(); ++other)
      if (other.key() != post && other->intersects(shown.value(post)))
        ADD_FAILURE() << other.key().toStdString() << " shows photos of " << post.toStdString();
}

}  // namespace
}  // namespace zr::sim
