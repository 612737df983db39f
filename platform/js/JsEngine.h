// A thin wrapper over one QJSEngine: run a text, set a global string, call a
// global function. Every engine created is counted.
#pragma once

#include <QJSValue>
#include <QString>
#include <QStringList>
#include <memory>

class QJSEngine;

namespace zr::js {

// The value of a run or a call as text, or the engine's error message.
struct JsOutcome {
  bool ok = true;
  QString text;
};

class JsEngine final {
 public:
  JsEngine();
  ~JsEngine();
  JsEngine(const JsEngine&) = delete;
  JsEngine& operator=(const JsEngine&) = delete;

  // Runs a script; the value of its last statement as text.
  JsOutcome Run(const QString& code);
  void SetGlobalString(const QString& name, const QString& value);
  void DeleteGlobal(const QString& name);
  // Calls a global function with an undefined "this"; a null list means no
  // arguments.
  JsOutcome CallGlobal(const QString& name, const QStringList* args);

  static int CreatedCount();  // engines created since start
  static int LiveCount();     // engines not yet destroyed

 private:
  std::unique_ptr<QJSEngine> engine_;
  QJSValue guardedCall_;  // declared after engine_: released before it
};

}  // namespace zr::js
