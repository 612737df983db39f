// Variable binding with declarations on first sight, and variable access by scope and name.
#include <gtest/gtest.h>

#include "CompilerFixture.h"
#include "script/interpreter/ElementTags.h"

namespace zr::interp {
namespace {

class BinderTest : public ::testing::Test, protected test::CompilerFixture {
 protected:
  TAllResultTypeExtended Bind(const char* script, bool initCheck = true) {
    compiler->Aborted = false;
    EXPECT_TRUE(compiler->NormaliserExpression(QString::fromUtf8(script)).ResultBoolean1);
    return compiler->AssignVariables(Main(), initCheck);
  }
  const TiExpressionRecord& At(int i) { return Main().Expression[std::size_t(i)]; }
  QString VariablesText() {
    QStringList parts;
    for (const TiVariableRecord& v : Main().Variables)
      parts.append(v.Nom + u':' + v.TypeVariable + u'=' + v.Valeur);
    return parts.join(u',');
  }
  static TiVariableRecord Variable(const char* name, const char* value, qint64 origin = 0) {
    return TiVariableRecord{QString::fromUtf8(name), QString::fromUtf8(value),
                            QStringLiteral("STRING"), origin};
  }
};

TEST_F(BinderTest, DeclarationThenUseBindsToTheScriptVariable) {
  const TAllResultTypeExtended result = Bind("VAR A : INTEGER; A := 5;");
  EXPECT_TRUE(result.ResultBoolean1);
  EXPECT_TRUE(result.Errors.isEmpty());
  EXPECT_EQ(result.TypeResult, QStringLiteral("INTEGER"));
  EXPECT_EQ(VariablesText(), QStringLiteral("A:INTEGER=0"));
  for (int i : {1, 5}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(At(i).IndiceVariable, 0);
    EXPECT_EQ(At(i).ScopeVariable, kScopeMainVariables);
    EXPECT_EQ(At(i).TypeVariable, "INTEGER");
  }
  // The declaring element gives the variable its value; a later use takes it from the variable.
  EXPECT_TRUE(At(1).ElementValeur.isEmpty());
  EXPECT_EQ(At(5).ElementValeur, QStringLiteral("0"));
}

struct DeclarationCase {
  const char* script;
  const char* variables;
};

TEST_F(BinderTest, DeclaredVariablesStartWithTheirTypesDefault) {
  const DeclarationCase cases[] = {
      {"VAR A, B : STRING;", "A:STRING=,B:STRING="},
      {"VAR F : BOOLEAN;", "F:BOOLEAN=False"},
      {"VAR D : DOUBLE; VAR I : INTEGER;", "D:DOUBLE=0,I:INTEGER=0"},
      // A variable used before its declaration is declared from the next ":".
      {"X := 1; VAR Y : STRING;", "X:STRING=,Y:STRING="},
      // The type is whatever follows the ":"; other names keep an empty value.
      {"VAR Z : ZZ;", "Z:ZZ="},
  };
  for (const DeclarationCase& c : cases) {
    SCOPED_TRACE(c.script);
    Bind(c.script);
    EXPECT_EQ(VariablesText(), QString::fromUtf8(c.variables));
  }
}

TEST_F(BinderTest, UndeclaredVariableErrors) {
  TAllResultTypeExtended result = Bind("X := 1;");
  EXPECT_FALSE(result.ResultBoolean1);
  EXPECT_EQ(result.Errors, QStringLiteral("Variable [X] not found..."));
  EXPECT_EQ(At(0).Error, result.Errors);

  // An earlier successful binding keeps the success flag; the error still stops the binding.
  result = Bind("VAR A : INTEGER; A := 1; X := 2; B := 3;");
  EXPECT_TRUE(result.ResultBoolean1);
  EXPECT_EQ(result.Errors, QStringLiteral("Variable [X] not found..."));
  EXPECT_EQ(At(9).Error, result.Errors);
  EXPECT_TRUE(At(13).Error.isEmpty());
  EXPECT_EQ(At(13).IndiceVariable, -1);

  // With the initial check the assignment is reported, then declared from the later ":".
  result = Bind("X := 1; VAR Y : STRING;");
  EXPECT_TRUE(result.ResultBoolean1);
  EXPECT_EQ(result.Errors, QStringLiteral("Variable [X] not found..."));
  EXPECT_EQ(At(0).Error, result.Errors);
  EXPECT_EQ(At(0).ScopeVariable, kScopeMainVariables);

  // Without it (sub-codes during evaluation) only a variable that cannot be declared is reported.
  result = Bind("X := 1; VAR Y : STRING;", false);
  EXPECT_TRUE(result.ResultBoolean1);
  EXPECT_TRUE(result.Errors.isEmpty());

  // A quoted ":" is no declaration.
  result = Bind("X := ':';");
  EXPECT_FALSE(result.ResultBoolean1);
  EXPECT_TRUE(Main().Variables.empty());
}

TEST_F(BinderTest, CodeVariablesBindWithScopeTwo) {
  TiCodeSource codeVariables;
  codeVariables.Variables = {Variable("PLATFORM", "PF_COUNTER_DESK", 1), Variable("ZONE", "z")};
  compiler->CodeVariables = &codeVariables;
  const TAllResultTypeExtended result = Bind("VAR R : STRING; R := PLATFORM + ZONE;");
  EXPECT_TRUE(result.ResultBoolean1);
  EXPECT_EQ(At(7).ScopeVariable, kScopeCodeVariables);
  EXPECT_EQ(At(7).IndiceVariable, 0);
  EXPECT_EQ(At(7).ElementValeur, QStringLiteral("PF_COUNTER_DESK"));
  EXPECT_EQ(At(9).IndiceVariable, 1);
  EXPECT_EQ(VariablesText(), QStringLiteral("R:STRING="));
}

TEST_F(BinderTest, VariableAccessByScopeAndName) {
  TiCodeSource codeVariables;
  codeVariables.Variables = {Variable("SHARED", "first"), Variable("SHARED", "last")};
  Bind("VAR SHARED, OWN : STRING;");
  compiler->CodeVariables = &codeVariables;

  TAllResultTypeExtended set =
      compiler->SetLocalGlobalVariableValue(1, QStringLiteral("own"), QStringLiteral("mine"));
  EXPECT_TRUE(set.ResultBoolean);
  EXPECT_EQ(set.ResultString, QStringLiteral("mine"));
  compiler->SetLocalGlobalVariableValue(1, QStringLiteral("shared"), QStringLiteral("script"));
  // Code variables are never written, and only scope 1 writes.
  EXPECT_FALSE(compiler->SetLocalGlobalVariableValue(2, QStringLiteral("OWN"), QStringLiteral("x"))
                   .ResultBoolean);
  EXPECT_FALSE(compiler->SetLocalGlobalVariableValue(1, QStringLiteral("NONE"), QStringLiteral("x"))
                   .ResultBoolean);
  EXPECT_EQ(VariablesText(), QStringLiteral("SHARED:STRING=script,OWN:STRING=mine"));
  EXPECT_EQ(codeVariables.Variables[1].Valeur, QStringLiteral("last"));

  struct Read {
    int scope;
    const char* name;
    bool found;
    const char* value;
  };
  const Read reads[] = {
      {1, "own", true, "mine"},    {2, "own", false, ""},
      {1, "shared", true, "last"},  // a code variable overrides; the last one wins
      {2, "SHARED", true, "last"}, {1, "none", false, ""},
  };
  for (const Read& r : reads) {
    SCOPED_TRACE(r.name);
    const TAllResultTypeExtended got =
        compiler->GetLocalGlobalVariableValue(r.scope, QString::fromUtf8(r.name));
    EXPECT_EQ(got.ResultBoolean, r.found);
    EXPECT_EQ(got.ResultString, QString::fromUtf8(r.value));
  }
}

TEST_F(BinderTest, AbortedRunBindsNothing) {
  compiler->NormaliserExpression(QStringLiteral("VAR A : STRING;"));
  compiler->Aborted = true;
  const TAllResultTypeExtended result = compiler->AssignVariables(Main(), true);
  EXPECT_FALSE(result.ResultBoolean1);
  EXPECT_EQ(result.ResultString, QStringLiteral("Entry"));
  EXPECT_TRUE(Main().Variables.empty());
  EXPECT_FALSE(compiler->GetLocalGlobalVariableValue(1, QStringLiteral("A")).ResultBoolean);
}

}  // namespace
}  // namespace zr::interp
