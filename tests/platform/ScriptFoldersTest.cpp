// Paths scripts hand over must stay inside the folders open to scripts.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/settings/ScriptFolders.h"

using zr::settings::ResolveScriptPath;

// Relative paths are resolved under the first root, while an absolute path is accepted under
// either one. The check follows links: "escape" lies inside the root by name but leads out of it,
// so it is refused, whereas "inner" leads to a folder within the root. Backslashes count as
// separators, so "..\\..\\x" climbs just as "../../x" does.
TEST(ScriptFolders, PathsStayInsideTheRoots) {
  QTemporaryDir base;
  const QString root = base.filePath("files");
  const QString extra = base.filePath("extra");
  const QString outside = base.filePath("outside");
  for (const QString& d : {root, extra, outside}) QDir().mkpath(d);
  ASSERT_TRUE(QFile::link(outside, root + "/escape"));
  // A symbolic link may be made before its target exists; "sub" is created on the next line.
  ASSERT_TRUE(QFile::link(root + "/sub", root + "/inner"));
  QDir().mkpath(root + "/sub");
  const QStringList roots{root, extra};

  struct Case {
    QString path;
    QString expected;  // empty: refused
  };
  const Case cases[] = {
      {"a.csv", root + "/a.csv"},
      {"sub\\b.txt", root + "/sub/b.txt"},
      {"sub/../c.txt", root + "/c.txt"},
      {"inner/d.txt", root + "/inner/d.txt"},  // a link that stays inside
      {extra + "/e.txt", extra + "/e.txt"},
      {"..\\..\\x", ""},
      {"../outside/x", ""},
      {outside + "/x", ""},
      {"/etc/passwd", ""},
      {"C:\\Windows\\x", ""},
      {"escape/x", ""},  // a link leaving the roots
      {"", ""},
      {root + "-sibling/x", ""},
  };
  for (const Case& c : cases) {
    const auto got = ResolveScriptPath(c.path, roots);
    if (c.expected.isEmpty())
      EXPECT_FALSE(got.has_value()) << c.path.toStdString() << " -> " << got->toStdString();
    else
      EXPECT_EQ(got.value_or("<refused>"), c.expected) << c.path.toStdString();
  }
}
