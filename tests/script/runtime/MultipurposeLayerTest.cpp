// The runtime layer's start: roles, folders, "Debug.zrs", server-role files, timers.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "script/interpreter/Compiler.h"
#include "script/runtime/layer/MultipurposeLayer.h"
#include "script/runtime/layer/ServerRoleFile.h"
#include "script/services/PlatformAccount.h"

namespace zr::runtime {
namespace {

// Starts a runtime layer for a given program name inside a temporary folder and examines what the
// start left behind. Tests write any configuration files first, then call Started, then read the
// layer's state, debug settings, session objects and timers. Messages and termination requests are
// caught by callbacks into the fixture instead of reaching the user or ending the process. The
// program name decides the role, and with it how far the start goes.
class LayerStart : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  std::unique_ptr<TMultipurposeLayer> Started(const QString& exe) {
    TLayerEnvironment env;
    env.ExecutableName = exe;
    env.DataFolder = dir_.filePath("data");
    env.DocumentsFolder = dir_.filePath("docs");
    env.ConfigFolder = dir_.filePath("config");
    env.CryptoJsPath = dir_.filePath("crypto-js.min.js");
    // The callbacks hold a pointer to the fixture, so a layer must not outlive its test.
    env.ShowMessage = [this](const QString& text) { messages_ << text; };
    env.RequestTermination = [this] { ++terminations_; };
    QDir().mkpath(env.ConfigFolder);
    auto layer = std::make_unique<TMultipurposeLayer>(env);
    // Construction alone is not enough: files are read and timers started from here, so everything
    // a test prepares must be in place before Started is called.
    layer->Start();
    return layer;
  }
  QString DebugZrsPath() const { return dir_.filePath("data/ZRS/Debug.zrs"); }
  void WriteFile(const QString& path, const QByteArray& text) {
    // Creates the parent folders, since a test may write Debug.zrs before any layer has made
    // data/ZRS.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  static QString System(TMultipurposeLayer& layer, const char* name) {
    // The marker tells an object that was never recorded from one recorded with an empty text or
    // "0".
    return layer.SessionObjects.Value(name, "System").value_or("<none>");
  }

  QTemporaryDir dir_;
  QStringList messages_;
  int terminations_ = 0;
};

TEST_F(LayerStart, DesktopNamesTakeTheCounterDeskRole) {
  // Case, a folder path, a missing extension and the digit 2 make no difference: all three end as
  // ZANDOREL.EXE.
  for (const char* exe : {"zandorel", "ZANDOREL2.EXE", "/opt/zr/Zandorel"}) {
    auto layer = Started(exe);
    const TLayerState state = layer->State();
    EXPECT_EQ(state.EXEName, "ZANDOREL.EXE") << exe;
    EXPECT_EQ(state.Role.ZRPlatform, "PF_COUNTER_DESK") << exe;
    EXPECT_EQ(state.Role.ZRPlatform1, "PF_PC_APPLICATION") << exe;
    EXPECT_EQ(state.DefaultDatabase, "zrs") << exe;
    EXPECT_TRUE(state.Role.InDevelopment && state.Role.CanCode && !state.Role.InProduction);
    EXPECT_TRUE(layer->TimerLoadZRScripts.isActive()) << exe;
    // QTimer intervals are in milliseconds, so this is five seconds.
    EXPECT_EQ(layer->TimerLoadZRScripts.interval(), 5000);
    EXPECT_TRUE(layer->TimerSessionDestroyer.isActive()) << exe;
    EXPECT_FALSE(layer->TimerLanguageUpdate.isActive()) << exe;
    EXPECT_FALSE(layer->TimerBlackListUpadate.isActive()) << exe;
    // Flags are published to scripts as texts, -1 for true and 0 for false.
    EXPECT_EQ(System(*layer, "InDevelopment"), "-1");
    EXPECT_EQ(System(*layer, "CanTranslate"), "0");
    EXPECT_EQ(layer->SessionObjects.Value("DefaultDatabase", "Database"), "zrs");
    EXPECT_EQ(state.ZRHO, 9);
    EXPECT_EQ(state.InputsTimeOut, 30);
    EXPECT_EQ(layer->Characters().Html.size(), 15);
  }
  EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(LayerStart, BuiltinsFindThePlatformAccountOnTheLayer) {
  auto layer = Started("zandorel");
  interp::TCompilerHost host;
  // The built-in finds the account through this pointer, so the layer must stay alive while the
  // compiler is used.
  host.RuntimeLayer = layer.get();
  host.ExecutableName = QStringLiteral("zandorel");
  const interp::TiCompiler compiler(host);
  // The same 9 that a desktop start leaves in ZRHO.
  EXPECT_EQ(builtins::PlatformAccountOf(compiler), 9);
}

TEST_F(LayerStart, UnknownNameStopsAfterRecordingIt) {
  // Unlike ZANDOREL2.EXE above, this name matches no role: similar names are not accepted by their
  // beginning alone.
  auto layer = Started("ZANDOREL8.EXE");
  EXPECT_EQ(System(*layer, "Plateform"), "Unknown platform environment <>");
  EXPECT_EQ(System(*layer, "ExeName"), "ZANDOREL8.EXE");
  // The start stops before it creates folders or starts timers, so an unknown program leaves
  // nothing on disk.
  EXPECT_FALSE(QDir(dir_.filePath("data/ZRS")).exists());
  EXPECT_FALSE(QDir(dir_.filePath("docs/ZRS-Tools")).exists());
  for (QTimer* timer : {&layer->TimerTask, &layer->TimerLoadZRScripts,
                        &layer->TimerSessionDestroyer, &layer->TimerLanguageUpdate})
    EXPECT_FALSE(timer->isActive());
}

TEST_F(LayerStart, PlatformServerWithoutItsFileAsksToTerminate) {
  auto layer = Started("HUBHOST.EXE");
  const TLayerState state = layer->State();
  // The role is set before the configuration file is looked for, so its flags stand even though
  // the start then fails.
  EXPECT_TRUE(state.Role.InProduction);
  EXPECT_TRUE(state.Role.CanTranslate);
  EXPECT_EQ(messages_,
            QStringList{"Invalid UssdServer Config file, may be least one parameter is missing"});
  // The layer only asks through the callback and Started still returns, so the host has to act on
  // the request.
  EXPECT_EQ(terminations_, 1);
  EXPECT_FALSE(QFile::exists(DebugZrsPath()));
}

TEST_F(LayerStart, PlatformServerFileIsReadAndItsPasswordMasked) {
  WriteFile(dir_.filePath("config/ZRUssdServer.txt"),
            "ConnectionStr=Provider=X;User ID=zrs;Password=s3cret;Data Source=db\n"
            "HttpSecured=1\n");
  auto layer = Started("HUBHOST.EXE");
  EXPECT_TRUE(messages_.isEmpty());
  const TLayerState state = layer->State();
  // The state keeps the real password for connecting, while the session object, which scripts can
  // read, gets the masked text.
  EXPECT_TRUE(state.ConnectionString.contains("s3cret"));
  EXPECT_EQ(state.AppActiveSecured, "1");
  // The file does not mention compression, so the value stays at its default of -1.
  EXPECT_EQ(state.HttpCompressionLevel, -1);
  EXPECT_EQ(layer->SessionObjects.Value("ConnectionStr", "DataBase"),
            "Provider=X;User ID=zrs;Password=****;Data Source=db");
  // The reverse of the desktop role: a server refreshes languages and does not load scripts by
  // timer.
  EXPECT_TRUE(layer->TimerLanguageUpdate.isActive());
  EXPECT_FALSE(layer->TimerLoadZRScripts.isActive());
  // The key is matched in any case and the value is replaced up to the semicolon. The blank before
  // the equals sign stays; the one after it goes with the value.
  EXPECT_EQ(MaskConnectionString("pwd=a;PWD = b"), "pwd=****;PWD =****");
}

TEST_F(LayerStart, MissingDebugFileIsWrittenWithTheDefaults) {
  WriteFile(dir_.filePath("crypto-js.min.js"), "var CryptoJS = {};");
  auto layer = Started("zandorel");
  QFile file(DebugZrsPath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray written = file.readAll();
  EXPECT_EQ(written, DefaultDebugZrsText());
  EXPECT_EQ(written.count("\r\n"), 24);
  EXPECT_TRUE(written.startsWith("{\r\n\"LOGS_Global\":\"False\"\r\n,\"DEBUG_Global\""));
  // Qt gives each class of user one hex digit, so 0x0077 covers the group and others digits.
  EXPECT_EQ(file.permissions() & 0x0077, 0);  // group and others: nothing
  EXPECT_EQ(QFileInfo(dir_.filePath("data/ZRS")).permissions() & 0x0077, 0);
  for (const char* sub : {"data/ZRS/Compiler/Optimised", "data/ZRS/Compiler/Binary",
                          "data/ZRS/System/Scripts", "docs/ZRS-Tools"})
    EXPECT_TRUE(QDir(dir_.filePath(sub)).exists()) << sub;

  const TDebugSettings debug = layer->Debug();
  EXPECT_FALSE(debug.DEBUG_Global || debug.LOGS_Global || debug.DEBUG_Inputs ||
               debug.DEBUG_SQLOpenErrors || debug.DUMP_RESPONSES_Global);
  EXPECT_TRUE(debug.DataBaseKeepConnection);
  EXPECT_EQ(debug.InputsReUseTimeOutPercentageUssd, 50);
  EXPECT_EQ(debug.InputsLoopWaitTime, 500);
  EXPECT_EQ(layer->State().CryptoJS, "var CryptoJS = {};");
  // Read through the interface that interpreters use, to show that the defaults reach them and not
  // only the layer's own structure.
  interp::IRuntimeLayer& runtime = *layer;
  const interp::TInputTiming timing = runtime.InputTiming();
  EXPECT_EQ(timing.InputsTimeOut, 30);
  EXPECT_EQ(timing.InputsTimeOutTerminal, 180);
  EXPECT_TRUE(timing.InputsExitOnAbort);
  EXPECT_EQ(System(*layer, "DEBUG_SQLErrors"), "False");
  // Not every debug setting becomes a session object: this one exists only in the structure.
  EXPECT_EQ(System(*layer, "DEBUG_SQLOpenErrors"), "<none>");
}

TEST_F(LayerStart, DebugFileValues) {
  WriteFile(dir_.filePath("crypto-js.min.js"), "var CryptoJS = {};");
  // Each text replaces Debug.zrs before a new start. Flags are compared by exact case: "true" does
  // not switch DEBUG_Global on, and DataBaseKeepConnection goes off only for "False".
  const struct {
    QByteArray text;
    std::function<void(const TDebugSettings&, const TLayerState&)> check;
  } cases[] = {
      {R"({"DEBUG_Global":"true","LOGS_Global":"True"})",
       [](const TDebugSettings& d, const TLayerState&) {
         EXPECT_FALSE(d.DEBUG_Global);
         EXPECT_TRUE(d.LOGS_Global);
       }},
      {R"({"DataBaseKeepConnection":"false"})",
       [](const TDebugSettings& d, const TLayerState&) { EXPECT_TRUE(d.DataBaseKeepConnection); }},
      {R"({"DataBaseKeepConnection":"False"})",
       [](const TDebugSettings& d, const TLayerState&) { EXPECT_FALSE(d.DataBaseKeepConnection); }},
      {R"({"DEBUG_Global":"True","InputsTimeOutUssdVirtual":"7","InputsLoopWaitTime":"abc"})",
       [](const TDebugSettings& d, const TLayerState& s) {
         EXPECT_TRUE(d.DEBUG_Global);
         EXPECT_EQ(d.InputsTimeOutUssdVirtual, 7);
         // In a valid object, a number that cannot be read and a number that is absent both become
         // 0. The written defaults, such as 180 for the terminal, are not filled in.
         EXPECT_EQ(d.InputsLoopWaitTime, 0);
         EXPECT_EQ(d.InputsTimeOutTerminal, 0);
         EXPECT_EQ(d.InputsReUseTimeOutPercentageUssd, 0);
         EXPECT_EQ(d.InputsReUseTimeOutPercentageUssdVirtual, 0);
         EXPECT_EQ(d.ServerObjectLight_Pool_Count, 0);
         // Stays empty in this case although crypto-js.min.js exists in the folder.
         EXPECT_TRUE(s.CryptoJS.isEmpty());
       }},
      {"[1, 2]",
       [](const TDebugSettings& d, const TLayerState&) {
         // Valid JSON that is not an object counts as no settings at all, so here the full
         // defaults apply, unlike the partial object above.
         EXPECT_TRUE(d.DataBaseKeepConnection);
         EXPECT_EQ(d.InputsTimeOutTerminal, 180);
         EXPECT_EQ(d.OLEServices, "OLE Db Services=-1");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    // Opening for writing truncates, so nothing of the previous case's text remains.
    WriteFile(DebugZrsPath(), c.text);
    auto layer = Started("zandorel");
    c.check(layer->Debug(), layer->State());
    // None of these contents may stop the start: the timers come after the settings are read.
    EXPECT_TRUE(layer->TimerLoadZRScripts.isActive());
  }
}

TEST_F(LayerStart, InterpretersReachInputsAndSessionObjects) {
  auto layer = Started("zandorel");
  // Calls go through the interface on purpose, since that is how interpreters reach the layer's
  // stores.
  interp::IRuntimeLayer& runtime = *layer;
  interp::TInputRecord request;
  request.SessionID = "S9";
  request.AccountID = 12;
  request.Status = "0";
  const int index = runtime.InputRecordAdd(request);
  ASSERT_GE(index, 0);
  EXPECT_EQ(runtime.InputRecordGetBySession("S9"), index);
  // The record is changed inside a callback, so the caller names the index and never needs to
  // write the whole record back.
  EXPECT_TRUE(
      runtime.InputRecordUpdate(index, [](interp::TInputRecord& r) { r.InputReceived = "7"; }));
  EXPECT_EQ(runtime.InputRecord(index)->InputReceived, "7");
  // The test sets no reference itself: adding the record makes one that begins with the account
  // number, here 12.
  EXPECT_TRUE(runtime.InputRecord(index)->InputReference.startsWith("12"));

  EXPECT_TRUE(runtime.SessionObjectAdd("V", "1", "Script"));
  EXPECT_EQ(runtime.SessionObjectGet("V", "Script"), "1");
  // Recorded by the start itself, so scripts can read it without adding it.
  EXPECT_EQ(runtime.SessionObjectGet("CompilerVersion", "System"), "1.9.369");
  // Returns how many objects were removed: V is the only one in the Script group.
  EXPECT_EQ(runtime.SessionObjectDelGroup("Script"), 1);
  EXPECT_TRUE(runtime.LogObjectAdd("Cat", "kept", 0, kLogColorGreen));
  // New entries go to the end, so the last index holds the one just added.
  EXPECT_EQ(layer->Logs.Entry(layer->Logs.Count() - 1).Data, "kept");
}

}  // namespace
}  // namespace zr::runtime
