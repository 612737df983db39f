// The HTTP, socket and FTP families behind the frame executor, for the platform's own account,
// with a security layer whose work shows in the texts, a private data folder holding the script
// roots and a dialog provider that records the message boxes.
#pragma once

#include <memory>

#include "core/windows/logic/DialogProvider.h"
#include "script/builtins/frame/ArrayStore.h"
#include "script/builtins/ftp/FtpBuiltins.h"
#include "script/builtins/http/HttpBuiltins.h"
#include "script/builtins/sockets/SocketBuiltins.h"
#include "script/services/NetServices.h"
#include "tests/support/core/windows/ScriptedDialogProvider.h"
#include "tests/support/script/HostFixture.h"

namespace zr::builtins::test {

// Encrypt gives "enc(payload|ref)", decrypt "dec(payload)"; Off: both answer empty, as a layer
// without its end-to-end script.
class NetServiceObject final : public HostServiceObject, public ISecurityLayer {
 public:
  TAllResultTypeExtended ZRSecurityEncrypt(const QString& payload, const QString& ref) override {
    return Answer(QStringLiteral("enc(") + payload + u'|' + ref + u')');
  }
  TAllResultTypeExtended ZRSecurityDecrypt(const QString& payload) override {
    return Answer(QStringLiteral("dec(") + payload + u')');
  }
  QString SecurityPlatform() override { return QStringLiteral("PF_COUNTER_DESK"); }

  bool off = false;

 private:
  TAllResultTypeExtended Answer(const QString& text) const {
    TAllResultTypeExtended r;
    r.ResultString = off ? QString() : text;
    r.ResultBoolean = !off;
    return r;
  }
};

inline void RegisterNetFamilies(interp::TBuiltinRegistry& registry) {
  RegisterHttpBuiltins(registry);
  RegisterSocketBuiltins(registry);
  RegisterFtpBuiltins(registry);
  RegisterArrayBuiltins(registry);
}

struct NetFixture : FamilyFixture<NetServiceObject> {
  NetFixture() : FamilyFixture(&RegisterNetFamilies) {
    service.session.OwnerAccountID = 9;  // the platform's own account
    files = settings::ScriptFileRoots().value(0);
  }

  TAllResultTypeExtended Call(const char* name, const std::vector<Arg>& args) {
    std::vector<TiExpressionRecord> records = Records(args);
    return executor.AssignFunctions(*run.compiler, QString::fromLatin1(name), records, false);
  }
  TAllResultTypeExtended Call(const char* name, const QStringList& texts) {
    return CallTexts(name, texts);
  }
  // A named array with its first and second item lists.
  void Array(const char* name, const QStringList& first, const QStringList& second = {}) {
    const int index = FindOrCreateArray(*run.compiler, QString::fromLatin1(name));
    ArrayDimension(*run.compiler, index, 0) = first;
    ArrayDimension(*run.compiler, index, 1) = second;
  }
  QStringList Items(const char* name) {
    const int index = FindArray(*run.compiler, QString::fromLatin1(name));
    return index < 0 ? QStringList{"<none>"} : ArrayDimension(*run.compiler, index, 0);
  }
  QString Path(const QString& relative) const { return QDir(files).filePath(relative); }
  void Write(const QString& relative, const QByteArray& bytes) const {
    const QString path = Path(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QByteArray Read(const QString& relative) const {
    QFile file(Path(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

  zr::test::TempDataDir data;  // first: the roots live in it
  QString files;
  std::shared_ptr<core::windows::TScriptedDialogProvider> dialogs =
      std::make_shared<core::windows::TScriptedDialogProvider>();
  core::windows::TScopedDialogProvider scopedDialogs{dialogs};
};

}  // namespace zr::builtins::test
