// The shared service-object double with host services that record what the bodies pass on.
#pragma once

#include <QFileInfo>
#include <QStringList>

#include "script/services/HostServices.h"
#include "tests/support/script/BuiltinsFixture.h"

namespace zr::builtins::test {

// Stands in for the host side of a service object, so a test can check both what a built-in passed
// on and what it did with the answer. Command, script and translation calls append a "|"-joined
// line to a shared list and give fixed replies, while other helpers wrap their arguments into the
// returned text. Begin, commit and rollback share one transaction number that also decides
// InTransaction, so the base double's own transaction flags don't affect that answer here.
class HostServiceObject : public interp::test::FakeServiceObject, public IHostServices {
 public:
  HostServiceObject() { UseProtocol(textProtocol); }
  bool InTransaction() const override { return transaction != 0; }
  // Ends the transaction exactly as a commit does; unlike the base version it adds nothing to
  // rollbacks and leaves the database alone.
  int DataBaseRollbackTranZR(int id) override { return End(id); }

  QString GetDosOutput(const QString& command, const QString& work) override {
    calls << "dos|" + command + "|" + work;
    return {};
  }
  QString GetMachineBiosID() override { return QStringLiteral("BIOS-1"); }
  QString GetMachinePhysicalID() override { return QStringLiteral("DISK1"); }
  void JSRunScript(const QString& code, TAllResultTypeExtended& result) override {
    calls << "js|" + code;
    result.ResultString = QStringLiteral("ran");
  }
  void JSRunScriptCallFunction(const QString& code, const QString& function,
                               const QStringList* params, TAllResultTypeExtended& result) override {
    calls << "jsf|" + code + "|" + function + "|" +
                 (params ? params->join(u',') : QStringLiteral("<none>"));
    result.ResultString = QStringLiteral("called");
  }
  // Value "Bob" at position 2 gives "*<{Bob}*|*{2}>*".
  QString LanguageADDTransVar(const QString& value, int position) override {
    return "*<{" + value + "}*|*{" + QString::number(position) + "}>*";
  }
  TAllResultTypeExtended LanguageDOVarTextTranslation(const QString& text, const QString& language,
                                                      int add, const QString& fallback,
                                                      const QString& suffix) override {
    calls << QStringList{"translate", text, language, QString::number(add), fallback, suffix}.join(
        u'|');
    TAllResultTypeExtended r;
    r.ResultString = QStringLiteral("translated");
    return r;
  }
  QString SkipCacheRefresh(const QString& s) override { return s.isEmpty() ? s : "[" + s + "]"; }
  // Transactions don't nest: a second begin returns -1 and keeps the open one.
  int DataBaseBeginTransZR() override {
    if (transaction != 0) return -1;
    return transaction = 41;
  }
  int DataBaseCommitTranZR(int id) override { return End(id); }
  // Reads the real file system; a missing file gives 0.
  qint64 FileSize(const QString& name) override { return QFileInfo(name).size(); }
  QString GetSpecialFolderPath(int folder, bool create) override {
    return QString::number(folder) + (create ? "+" : "-");
  }
  // Equals the OwnerAccountID HostFixture sets, whereas MenuFixture's session has 57.
  qint64 ZRHO() override { return 9; }
  QString LayerPlatformName() override { return QStringLiteral("PF_COUNTER_DESK"); }
  qint64 LayerPlatformBuildID() override { return 0; }
  QString LayerDatabaseName() override { return QStringLiteral("zrdb"); }
  QString LayerDocumentRoot() override { return {}; }
  int LayerDebugLevel() override { return 0; }
  QString LayerConfigs() override { return {}; }
  bool RunInLayerWebView(const QString&) override { return false; }
  TTextFileEncoding ScratchEncoding() const override { return scratchEncoding; }
  void SetScratchEncoding(TTextFileEncoding encoding) override { scratchEncoding = encoding; }

  TextProtocolDouble textProtocol;
  QStringList calls;
  int transaction = 0;
  TTextFileEncoding scratchEncoding = TTextFileEncoding::Ansi;

 private:
  // With 41 open, End(41) returns 41 and closes it; End(40), or a repeated End(41), returns -1 and
  // changes nothing.
  int End(int id) {
    if (transaction == 0 || id != transaction) return -1;
    transaction = 0;
    return id;
  }
};

}  // namespace zr::builtins::test
