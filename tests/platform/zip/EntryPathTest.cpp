// Entry names: which stay inside the target folder and what they become.
#include <gtest/gtest.h>

#include "platform/zip/EntryPath.h"

using zr::zip::SafeEntryPath;

// Feeds entry names to SafeEntryPath, which returns a cleaned relative path with a folder flag, or
// nothing for a refused name. Parent steps are resolved rather than banned, so "a/../b.txt"
// becomes "b.txt".
TEST(SafeEntryPath, NamesInsideTheFolderAreNormalised) {
  struct Case {
    const char* name;
    const char* relative;
    bool isFolder;
  };
  const Case cases[] = {
      {"a.txt", "a.txt", false},
      {"dir/", "dir", true},
      {"./a/./b.txt", "a/b.txt", false},
      {"a//b.txt", "a/b.txt", false},
      {"a/../b.txt", "b.txt", false},
      {"a\\b.txt", "a/b.txt", false},
      {"./", "", true},
      {"d\xC3\xA9j\xC3\xA0/f.txt", "d\xC3\xA9j\xC3\xA0/f.txt", false},
  };
  for (const Case& c : cases) {
    const auto path = SafeEntryPath(QString::fromUtf8(c.name));
    ASSERT_TRUE(path.has_value()) << c.name;
    EXPECT_EQ(path->relative, QString::fromUtf8(c.relative)) << c.name;
    EXPECT_EQ(path->isFolder, c.isFolder) << c.name;
  }
}

// Backslashes count as separators and a drive letter is refused even without a slash. "a/.." only
// leads back to the folder itself, yet is refused, unlike "./".
TEST(SafeEntryPath, NamesLeavingTheFolderAreRefused) {
  for (const char* name :
       {"", "/etc/passwd", "\\evil.txt", "C:/evil.txt", "c:evil.txt", "../evil.txt", "..\\evil.txt",
        "a/../../evil.txt", "a/b/../../../evil", "..", "a/.."}) {
    EXPECT_FALSE(SafeEntryPath(QString::fromUtf8(name)).has_value()) << name;
  }
}
