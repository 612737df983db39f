// The file and runtime families behind the frame executor, with a service object whose host
// services record what the bodies pass on, and a private data folder holding the script roots.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/settings/ScriptFolders.h"
#include "script/builtins/files/FileBuiltins.h"
#include "script/builtins/runtime/RuntimeBuiltins.h"
#include "tests/support/TempDataDir.h"
#include "tests/support/script/BuiltinArgs.h"
#include "tests/support/script/BuiltinsFixture.h"
#include "tests/support/script/HostServiceObject.h"

namespace zr::builtins::test {

inline void RegisterHostFamilies(interp::TBuiltinRegistry& registry) {
  RegisterFileBuiltins(registry);
  RegisterRuntimeBuiltins(registry);
  RegisterArrayBuiltins(registry);
}

struct HostFixture : FamilyFixture<HostServiceObject> {
  HostFixture() : FamilyFixture(&RegisterHostFamilies) {
    service.session.OwnerAccountID = 9;  // the platform's own account
    files = settings::ScriptFileRoots().value(0);
  }

  TAllResultTypeExtended Call(const char* name, const std::vector<Arg>& args) {
    std::vector<TiExpressionRecord> records = Records(args);
    return executor.AssignFunctions(*run.compiler, QString::fromLatin1(name), records, false);
  }
  QString Path(const QString& relative) const { return QDir(files).filePath(relative); }
  void Write(const QString& path, const QByteArray& bytes) const {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  static QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

  zr::test::TempDataDir data;  // first: the roots live in it
  QString files;
};

}  // namespace zr::builtins::test
