// The demo's pictures against its data: what the data names is in the folder
// in every size the client asks for, and each person and page has their own.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include "tools/platform-sim/CommandRules.h"
#include "tools/platform-sim/ReplyRows.h"
#include "tools/platform-sim/SimSession.h"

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

// The page descriptions name a person's pictures (account's in reply slot 3,
// user's in 7); the galleries name theirs by row (picture 3, kind 7, owner 8).
TEST(DemoPicturesData, WhatTheDataNamesIsThereAndEachPersonHasTheirOwn) {
  const auto table = LoadCommandTable(ZR_SIM_DEMO_DATA);
  ASSERT_TRUE(table);
  std::vector<QString> named;
  QHash<QByteArray, QString> ownerOf;  // picture bytes -> the page they are of
  for (const QStringList& page : DemoReplies(*table, "GET_SOCIAL_PAGE_INFOS"))
    for (const auto& [kind, owner, picture] : {std::tuple{1, 6, 3}, std::tuple{2, 21, 7}}) {
      const QString id = page.value(picture);
      if (id.isEmpty() || id == "0") continue;
      const QString file = PictureFile(kind, page.value(owner), id);
      named.push_back(file);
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

}  // namespace
}  // namespace zr::sim
