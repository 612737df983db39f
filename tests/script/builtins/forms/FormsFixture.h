// The forms family behind the frame: a scripted desktop dialog that records what it is asked, a
// terminal double answering pending inputs in order, and graphic screens read item by item.
#pragma once

#include <QSqlQuery>

#include "script/builtins/forms/FormBuiltins.h"
#include "script/interpreter/UserInputDialog.h"
#include "tests/support/script/TerminalDouble.h"
#include "tests/support/script/TerminalFixture.h"

namespace zr::builtins::test {

// The desktop dialog: answers with Answer and keeps every argument of each request.
class ScriptedDialog final : public interp::IUserInput {
 public:
  struct Asked {
    QString header, inputs;
    int timeOut = 0;
    QString options, fieldSeparator, returnSeparator, propertySeparator;
  };
  QString GetInput(interp::TiCompiler&, const QString& header, const QString& inputs, int timeOut,
                   const QString& options, const QString& fieldSeparator,
                   const QString& returnSeparator, const QString& propertySeparator) override {
    asked.append(
        {header, inputs, timeOut, options, fieldSeparator, returnSeparator, propertySeparator});
    return answer;
  }
  QList<Asked> asked;
  QString answer = QStringLiteral("v1*v2");
};

struct FormsFixture : TerminalFixture {
  FormsFixture() : TerminalFixture(&RegisterFormBuiltins) {
    interp::TCompilerHost host = run.compiler->Host();
    host.UserInput = &dialog;
    run.compiler = std::make_unique<interp::TiCompiler>(host);
    run.compiler->ServerObjectLight = &service;
    run.compiler->iExpressionErrorsMonitor = &monitor;
  }

  // Graphic session of account 12, user 5 in application 70 of owner 20, in production.
  void Graphical(int guiType = 1, qint64 virtualAccount = 0) {
    OnTerminalRoad();
    interp::TTerminalUserSession& s = service.session;
    s.GUIType = guiType;
    s.VirtualAccountID = virtualAccount;
    s.AccountID = 12;
    s.UserID = 5;
    s.AppID = 70;
    s.OwnerAccountID = 20;
  }

  // Image 7 (type 1) of account 20, image 8 of another type, image 9 of account 21.
  void UseImages() {
    UseNames();
    QSqlQuery q(names);
    q.exec(QStringLiteral(
        "CREATE TABLE zrimages (NEng INTEGER, AccountID TEXT, ImageID TEXT, ImageType TEXT)"));
    q.exec(QStringLiteral(
        "INSERT INTO zrimages VALUES (1, '20', '7', '1'), (2, '20', '8', '2'), (3, '21', '9', "
        "'1')"));
  }

  void ReturnedValue(const char* value) {
    run.compiler->iMainExpression->Variables.push_back({"EXTERNALRETURNEDVALUE", value, "STRING"});
  }

  TAllResultTypeExtended Ask(const char* name, const std::vector<Arg>& args,
                             const QStringList& answers = {QStringLiteral("ok")}) {
    terminal.Answer(answers);
    dialog.asked.clear();
    return Call(name, args);
  }

  // The items of a graphic screen in order.
  static QList<ScreenItem> Items(const QString& screen) { return ScreenItems(screen); }
  static QStringList Kinds(const QString& screen) {
    QStringList kinds;
    for (const ScreenItem& item : Items(screen)) kinds.append(item.kind);
    return kinds;
  }
  static int ItemCount(const QString& screen) {
    return screen.split(QStringLiteral("**1ZREOLZR1**")).value(1).toInt();
  }

  ScriptedDialog dialog;
  TerminalDouble terminal{run.layer, service.screenProtocol.screens};
};

// "Unexpected error in function NAME. [Text]", as the frame's end words a failure.
inline QString WrappedError(const char* name, const QString& text) {
  return QStringLiteral("Unexpected error in function ") + QLatin1StringView(name) +
         QStringLiteral(". [") + text + u']';
}

}  // namespace zr::builtins::test
