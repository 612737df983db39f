// QJSEngine wrapper: script exceptions become error outcomes, never C++ ones.
#include "platform/js/JsEngine.h"

#include <QJSEngine>
#include <QLoggingCategory>
#include <atomic>
#include <mutex>

namespace zr::js {
namespace {

std::atomic<int> g_created{0};
std::atomic<int> g_live{0};
std::atomic<QLoggingCategory::CategoryFilter> g_previousFilter{nullptr};

// The engine's compiler warns about CryptoJS's variables used before their
// declaration on every evaluation; that is noise in every log.
void SilenceCompilerWarnings(QLoggingCategory* category) {
  if (const auto previous = g_previousFilter.load()) previous(category);
  if (qstrcmp(category->categoryName(), "qt.qml.compiler") == 0)
    category->setEnabled(QtWarningMsg, false);
}

void InstallLogFilterOnce() {
  static std::once_flag once;
  std::call_once(
      once, [] { g_previousFilter = QLoggingCategory::installFilter(&SilenceCompilerWarnings); });
}

// QJSValue::call reports a thrown value as an ordinary result; this wrapper
// tells them apart. Reflect.apply is captured before any caller code runs.
constexpr auto kGuardedCall = R"JS((function () {
  var apply = Reflect.apply;
  return function (fn, args) {
    try {
      return { ok: true, value: apply(fn, undefined, args) };
    } catch (e) {
      return { ok: false, value: e };
    }
  };
})())JS";

}  // namespace

JsEngine::JsEngine() {
  InstallLogFilterOnce();
  engine_ = std::make_unique<QJSEngine>();
  ++g_created;
  ++g_live;
  guardedCall_ = engine_->evaluate(QString::fromLatin1(kGuardedCall));
}

JsEngine::~JsEngine() {
  guardedCall_ = QJSValue();
  engine_.reset();
  --g_live;
}

JsOutcome JsEngine::Run(const QString& code) {
  // Any thrown value (not only Error objects) leaves a stack trace; an Error
  // object that is merely the script's value does not.
  QStringList stack;
  const QJSValue value = engine_->evaluate(code, QString(), 1, &stack);
  return {stack.isEmpty(), value.toString()};
}

void JsEngine::SetGlobalString(const QString& name, const QString& value) {
  engine_->globalObject().setProperty(name, QJSValue(value));
}

void JsEngine::DeleteGlobal(const QString& name) {
  engine_->globalObject().deleteProperty(name);
}

JsOutcome JsEngine::CallGlobal(const QString& name, const QStringList* args) {
  const QJSValue function = engine_->globalObject().property(name);
  if (!function.isCallable()) {
    const QString message = function.isUndefined()
                                ? QStringLiteral("ReferenceError: %1 is not defined")
                                : QStringLiteral("TypeError: %1 is not a function");
    return {false, message.arg(name)};
  }
  const qsizetype count = args ? args->size() : 0;
  QJSValue list = engine_->newArray(static_cast<uint>(count));
  for (qsizetype i = 0; i < count; ++i)
    list.setProperty(static_cast<quint32>(i), QJSValue(args->at(i)));
  const QJSValue outcome = guardedCall_.call({function, list});
  return {outcome.property(QStringLiteral("ok")).toBool(),
          outcome.property(QStringLiteral("value")).toString()};
}

int JsEngine::CreatedCount() {
  return g_created.load();
}

int JsEngine::LiveCount() {
  return g_live.load();
}

}  // namespace zr::js
