// Terminal screens from any fields: items of any kind through AddItem (hint fold, web-link
// rewrite), both renderings, a terminal answer taken back unquoted through SHOWMESSAGE, and the
// object text of JSONITEMBUILD. Input: a flag byte, then NUL-separated parts (eleven item
// fields, the answer, the JSON name, member, value and options).
#include <QRegularExpression>
#include <QStringList>
#include <optional>

#include "fuzz/FuzzSupport.h"
#include "script/builtins/frame/BuiltinFrame.h"
#include "script/builtins/json/JsonBuiltins.h"
#include "script/builtins/terminal/TerminalBuiltins.h"
#include "script/interpreter/Compiler.h"
#include "script/interpreter/DispatchRegistry.h"
#include "script/interpreter/UssdMenu.h"
#include "tests/support/script/FakeRuntime.h"
#include "tests/support/script/ScreenProtocol.h"

namespace {

using namespace zr;

// A layer whose terminal has answered every prompt before it is looked at.
class AnsweredLayer final : public interp::IRuntimeLayer {
 public:
  interp::TRuntimeCounters& Counters() override { return counters; }
  bool DatabaseEnabled() const override { return false; }
  bool DEBUG_Global() const override { return false; }
  bool LOGS_Global() const override { return false; }
  bool DEBUG_SQLOpenErrors() const override { return false; }
  bool DEBUG_SQLExecuteErrors() const override { return false; }
  interp::IServiceObject* ServerObjectLightGet(const QString&, QSqlDatabase*,
                                               const QString&) override {
    // Every request gets the same object, which the layer owns. GarbageCollect therefore only
    // reports success and must not delete it.
    return &pooled;
  }
  bool GarbageCollect(interp::IServiceObject*, int, bool) override { return true; }
  bool LogObjectAdd(const QString&, const QString&, int, int) override { return true; }
  // The request is stored with its answer already filled in, so a caller that looks up the record
  // finds it complete. The index is 0 each time, and a later request replaces the earlier one.
  int InputRecordAdd(const interp::TInputRecord& request) override {
    record = request;
    record->InputReceived = answer;
    return 0;
  }
  // Only index 0 exists, and before the first request it is empty too.
  std::optional<interp::TInputRecord> InputRecord(int index) const override {
    return index == 0 ? record : std::nullopt;
  }
  // The change is applied in place to the stored record, so a later InputRecord(0) returns the
  // changed copy. An unknown index or a missing record gives false and the callback is not run.
  bool InputRecordUpdate(int index,
                         const std::function<void(interp::TInputRecord&)>& change) override {
    if (index != 0 || !record) return false;
    change(*record);
    return true;
  }
  interp::TInputTiming InputTiming() const override {
    interp::TInputTiming t;
    t.InputsTimeOutTerminal = 10;
    t.InputsLoopWaitTime = 1;
    t.InputsExitOnAbort = true;
    return t;
  }

  interp::TRuntimeCounters counters;
  interp::test::FakeServiceObject pooled;
  std::optional<interp::TInputRecord> record;
  // Must be set before the call that prompts, because InputRecordAdd copies it at that moment. It
  // keeps its value until the next assignment.
  QString answer;
};

class ScreenService final : public interp::test::FakeServiceObject {
 public:
  // The member is declared below but is already constructed when this body runs, so it can be
  // handed to the base here.
  ScreenService() { UseProtocol(protocol); }
  builtins::test::ScreenProtocol protocol;
};

// A compiler wired to the fake layer and service, with the terminal and JSON builtins registered,
// so a test can call a builtin by name without compiling a script.
struct Run {
  Run() : executor(registry) {
    builtins::RegisterTerminalBuiltins(registry);
    builtins::RegisterJsonBuiltins(registry);
    interp::TCompilerHost host;
    host.RuntimeLayer = &layer;
    host.BuiltinExecutor = &executor;
    host.ExecutableName = QStringLiteral("zandorel");
    compiler = std::make_unique<interp::TiCompiler>(host);
    compiler->ServerObjectLight = &service;
    compiler->InProduction = true;
    compiler->ZRPlatform = QStringLiteral("PF_HUBHOST");
    service.session.IsActiveSession = 1;
  }
  // Every argument is passed as a STRING, even when it holds digits. The abort flag and the prompt
  // counter are reset first because the compiler is reused: otherwise an input's result could
  // depend on the inputs run before it.
  interp::TAllResultTypeExtended Call(const char* name, const QStringList& texts) {
    std::vector<interp::TiExpressionRecord> args;
    for (const QString& text : texts) {
      interp::TiExpressionRecord record;
      record.TypeVariable = QStringLiteral("STRING");
      record.ElementValeur = text;
      args.push_back(record);
    }
    compiler->Aborted = false;
    compiler->InputsRequestCounter = 0;
    return executor.AssignFunctions(*compiler, QString::fromLatin1(name), args, false);
  }

  // The order of these members matters. The executor is constructed from the registry, and the
  // compiler's host holds pointers to the layer and the executor, so the compiler comes last and
  // is destroyed first.
  interp::TBuiltinRegistry registry;
  builtins::TFrameExecutor executor;
  AnsweredLayer layer;
  ScreenService service;
  std::unique_ptr<interp::TiCompiler> compiler;
};

const char* const kKinds[] = {"",   "97", "101", "105", "69",  "14",
                              "34", "27", "10",  "7",   "x:1", "55"};

// Adds the same item twice, so that numbering and column lengths can be checked against a known
// count of two. The list must hold at least eleven fields.
void CheckItems(const QStringList& f, int gui, const QString& language) {
  interp::TUssdMenu menu(language, 0, gui);
  const QString first =
      menu.AddItem(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10]);
  const QString second =
      menu.AddItem(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10]);
  // Identical fields still get separate IDs: the suffix follows the position in the menu, not the
  // content.
  ZR_FUZZ_CHECK(first == menu.MenuHeaderID + QStringLiteral("_1"));
  ZR_FUZZ_CHECK(second == menu.MenuHeaderID + QStringLiteral("_2"));
  ZR_FUZZ_CHECK(menu.ItemsCount == 2);
  const QString rendered = menu.GetUssdParselledResult();
  // The text rendering has no columns to count, so the check ends here. The raw text is copied
  // first because replace works in place and would change the menu.
  if (gui == 0) {
    ZR_FUZZ_CHECK(rendered == QString(menu.RawUssdText).replace(QStringLiteral("2&nbsp;"), " "));
    return;
  }
  // Without graves left in the values, every column holds exactly the two items. Stars and line
  // breaks could spell the column separator, so those inputs are not counted.
  const QString all = f.join(QString());
  if (interp::IsItemKindCode(f[4]) || all.contains(u'*') || all.contains(u'\r') ||
      all.contains(u'\n'))
    return;
  const QStringList parts = rendered.split(menu.csExtended);
  // This comes before the loop so that index 13 is within the list. Each item adds one grave to
  // each of the columns 2 to 13, hence two for two items; parts 0, 1 and 14 are not counted.
  ZR_FUZZ_CHECK(parts.size() == 15);
  for (int column = 2; column <= 13; ++column) ZR_FUZZ_CHECK(parts[column].count(u'`') == 2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The flag byte is read unconditionally below, so an empty input has to leave here.
  if (size == 0) return 0;
  // Built on the first input and kept for the whole process, so the builtins are registered once.
  // Whatever a call leaves in it is seen by the next input unless it is reset.
  static Run* run = new Run;
  const uint8_t flags = data[0];
  // Short inputs are padded with empty strings to 16 parts, which keeps every index up to 15
  // valid. Parts beyond that are ignored.
  QStringList parts;
  for (const QByteArray& part : zr::fuzz::Parts(data + 1, size - 1))
    parts.append(QString::fromUtf8(part));
  while (parts.size() < 16) parts.append(QString());
  const int gui = flags & 1;
  const QString language = (flags & 2) ? QStringLiteral("FR") : QStringLiteral("EN");
  // The item's kind comes from the upper six flag bits, replacing whatever the input had there.
  // Flags 44 gives 44 >> 2 = 11, so kind "55", with gui 0 and language EN.
  parts[4] = QString::fromLatin1(kKinds[(flags >> 2) % std::size(kKinds)]);
  CheckItems(parts.mid(0, 11), gui, language);

  const QString answer = parts[11];
  // An empty answer is left out, since the stored record would then look as if nothing had been
  // received.
  if (!answer.isEmpty()) {
    // Mode, language and answer must all be in place before the call, which reads them while it
    // runs.
    run->service.session.GUIType = gui;
    run->service.session.LanguageID = language;
    run->layer.answer = answer;
    const interp::TAllResultTypeExtended shown =
        run->Call("SHOWMESSAGE", {parts[0], parts[1], parts[2]});
    // Doubled quotes are folded twice: four quotes become two in the first pass and one in the
    // second, and three also end as one.
    QString unquoted = answer;
    for (int pass = 0; pass < 2; ++pass)
      unquoted.replace(QStringLiteral("''"), QStringLiteral("'"));
    ZR_FUZZ_CHECK(shown.ResultString == unquoted);
  }

  interp::TiCompiler& k = *run->compiler;
  // The compiler keeps its JSON objects between calls, so the lists and their counter are cleared
  // together. An object left by an earlier input could otherwise be found under the same name.
  k.JSONsNames.clear();
  k.JSONsObjectsItems.clear();
  k.JSONsObjectsValues.clear();
  k.NBJSONs = 0;
  const interp::TAllResultTypeExtended built =
      run->Call("JSONITEMBUILD", {parts[12], parts[13], parts[14], parts[15]});
  ZR_FUZZ_CHECK(built.ResultString.startsWith(u'{') && built.ResultString.endsWith(u'}'));
  // Plain digits are written as a quoted text.
  static const QRegularExpression digits(QStringLiteral("^[0-9]{1,18}$"));
  // The digits must come back unchanged: 007 has to appear as "007", with its leading zeros, not
  // as the number 7.
  if (digits.match(parts[14]).hasMatch())
    ZR_FUZZ_CHECK(built.ResultString.contains(u'"' + parts[14] + u'"'));
  return 0;
}
