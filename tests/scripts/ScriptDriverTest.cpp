// The script-test driver: one test per tests/scripts/<concern>/<name>.zrs, compared with
// <name>.expected beside it. ZR_UPDATE_SCRIPT_EXPECTED=1 rewrites the expected files instead and
// prints the diff of each one it changes.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <cstdio>

#include "tests/scripts/LineDiff.h"
#include "tests/scripts/ScriptRunners.h"

namespace zr::interp::test {
namespace {

const QString kRoot = QStringLiteral(ZR_SCRIPT_TESTS_DIR);

std::vector<std::string> ScriptFiles() {
  std::vector<std::string> files;
  QDirIterator it(kRoot, {QStringLiteral("*.zrs")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) files.push_back(QDir(kRoot).relativeFilePath(it.next()).toStdString());
  std::sort(files.begin(), files.end());
  return files;
}

QString ReadText(const QString& path, bool* ok) {
  QFile file(path);
  *ok = file.open(QIODevice::ReadOnly);
  return *ok ? QString::fromUtf8(file.readAll()) : QString();
}

class ScriptTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ScriptTest, MatchesExpected) {
  const QString relative = QString::fromStdString(GetParam());
  const QString concern = relative.section(u'/', 0, 0);
  const TScriptRunner runner = ScriptRunnerFor(concern);
  ASSERT_TRUE(runner) << "no runner for the concern " << concern.toStdString();
  bool ok = false;
  QString script = ReadText(kRoot + u'/' + relative, &ok);
  ASSERT_TRUE(ok) << relative.toStdString();
  // Scripts reach the interpreter with CR LF line ends, whatever the checkout did to them.
  script.remove(u'\r').replace(u'\n', QStringLiteral("\r\n"));
  const QString actual = runner(script);
  // A runner that needs the test database says so when there is none.
  if (actual.startsWith(QStringLiteral("skipped: "))) GTEST_SKIP() << actual.toStdString();

  QString expectedPath = kRoot + u'/' + relative;
  expectedPath.replace(expectedPath.size() - 4, 4, QStringLiteral(".expected"));
  const QString expected = ReadText(expectedPath, &ok);
  if (qEnvironmentVariableIntValue("ZR_UPDATE_SCRIPT_EXPECTED") == 1) {
    // What is rewritten is shown, so that it is read before it is committed.
    if (expected != actual)
      std::printf("rewritten %s\n%s", qPrintable(expectedPath),
                  qPrintable(LineDiff(expected, actual)));
    QFile out(expectedPath);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(actual.toUtf8());
    return;
  }
  ASSERT_TRUE(ok) << "missing " << expectedPath.toStdString();
  EXPECT_EQ(actual.toStdString(), expected.toStdString());
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param.substr(0, info.param.size() - 4);
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptTest, ::testing::ValuesIn(ScriptFiles()), TestName);

}  // namespace
}  // namespace zr::interp::test
