// Named input fields: what INPUTFIELDADD keeps, INPUT2_BODYID's look-up and INPUT2 on the desktop
// dialog and a native terminal, with the refusals of all three.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "core/records/DateIdentifiers.h"
#include "script/interpreter/MenuCompanions.h"
#include "tests/script/builtins/forms/FormsFixture.h"

namespace zr::builtins::test {
namespace {

// Fields are collected in the run by INPUTFIELDADD and read later by INPUT2 and INPUT2_BODYID
// under the form's name. The tests add them in lower case and find them in any case, as the name
// is stored in upper case.
class NamedFieldsTest : public ::testing::Test {
 protected:
  // Fields "Amount" (default 100, pick list "a;b") and "Note" under "pay"; their input ids.
  QStringList AddPayFields() {
    // Eleven arguments are the least that is accepted. Without an InputMenuID the field gets a
    // generated id, which the call returns.
    const TAllResultTypeExtended amount =
        f.Call("INPUTFIELDADD", {S("pay"), S("Amount"), S("1"), S("0"), S("100"), S("6"), S("left"),
                                 S("a;b"), S("d"), S("red"), S("blue")});
    // The full set of sixteen arguments; the given id "N7" is used as it is.
    const TAllResultTypeExtended note = f.Call(
        "INPUTFIELDADD", {S("pay"), S("Note"), S("1"), S("0"), S(""), S("20"), S("left"), S(""),
                          S(""), S(""), S(""), S("1"), S("0"), S("0"), S("N7"), S("{}")});
    return {amount.ResultString, note.ResultString};
  }
  // Counts from 0 in the order of adding, across the fields of all forms.
  const interp::TInputField& Field(int index) {
    return *f.run.compiler->InputFieldsObjects.at(std::size_t(index));
  }
  FormsFixture f;
};

TEST_F(NamedFieldsTest, FieldsKeepTheirPropertiesAndIdentifiers) {
  const QStringList ids = AddPayFields();
  ASSERT_EQ(f.run.compiler->NBInputFields, 2);
  // This reference is used again after more fields are added. The container holds pointers, so its
  // growth does not move the field itself.
  const interp::TInputField& amount = Field(0);
  EXPECT_EQ(amount.InputName, "PAY");
  EXPECT_EQ(amount.Default, "100");
  EXPECT_EQ(amount.TextColor, "blue");
  // Joining the four strings checks in one comparison that each omitted argument was stored as
  // empty.
  EXPECT_EQ(amount.Disabled + amount.ReadOnly + amount.DigitsOnly + amount.Options, "");
  // A generated id is 32 upper-case hex digits followed by one to five decimal digits.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{32}[0-9]{1,5}$"))
                  .match(amount.InputID)
                  .hasMatch())
      << amount.InputID.toStdString();
  EXPECT_EQ(amount.BodyID, "Body_" + amount.InputID);
  EXPECT_EQ(ids[0], amount.InputID);
  const interp::TInputField& note = Field(1);
  EXPECT_EQ(note.InputID, "N7");
  EXPECT_EQ(note.BodyID, "Body_N7");
  EXPECT_EQ(note.Options, "{}");
  EXPECT_EQ(ids[1], "N7");
  // A second field under a known name adds, never replaces.
  AddPayFields();
  EXPECT_EQ(f.run.compiler->NBInputFields, 4);
  EXPECT_NE(Field(2).InputID, amount.InputID);
}

TEST_F(NamedFieldsTest, BodyIdIsTheFirstFieldsOfTheNamedForm) {
  const QStringList ids = AddPayFields();
  TAllResultTypeExtended r = f.Call("INPUT2_BODYID", {S("Pay")});
  // Of the two fields under "pay" the first one decides, here Amount.
  EXPECT_EQ(r.ResultString, "Body_" + ids[0]);
  EXPECT_TRUE(r.ResultBoolean1);

  r = f.Call("INPUT2_BODYID", {S("x")});
  const QString missing =
      "0. Input fields with name \"X\" MUST have at least one field, call InputFieldAdd before";
  // Errors has an additional blank before the message that the result string lacks.
  const QString wrapped = WrappedError("INPUT2_BODYID", " " + missing);
  EXPECT_EQ(r.Errors, wrapped);
  EXPECT_EQ(r.ResultString, missing + ". Error : " + wrapped);
  EXPECT_FALSE(r.ResultBoolean1);
}

TEST_F(NamedFieldsTest, DesktopDialogShowsTheUpperCasedNameAndTheFieldOptions) {
  AddPayFields();
  // The date is fixed so that the property separator, which is built from it, can be written out
  // literally below.
  f.service.screenProtocol.idDateTime =
      core::GetIDDateTime(QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
  const TAllResultTypeExtended r =
      f.Ask("INPUT2", {S("PAY"), S("Header"), S("Go"), S(""), S("5"), I("40")});
  ASSERT_EQ(f.dialog.asked.size(), 1);
  const ScriptedDialog::Asked& a = f.dialog.asked[0];
  const QString property = "*+*:-63972201600-:*+*";
  // The dialog is given the form's name as its header; the "Header" argument does not reach it.
  EXPECT_EQ(a.header, "PAY");
  EXPECT_EQ(a.inputs, "Amount,Note");
  EXPECT_EQ(a.timeOut, 40);
  EXPECT_EQ(a.fieldSeparator, "*+*:-+-:*+*");
  EXPECT_EQ(a.propertySeparator, property);
  EXPECT_EQ(a.returnSeparator, "*");
  const QStringList options = a.options.split(a.fieldSeparator);
  ASSERT_EQ(options.size(), 2);
  // The dialog's options start directly with the properties, without a leading kind: position 2 is
  // the default value and 5 the pick list. From position 9 follow the three flags, the input id,
  // the body id and the options.
  EXPECT_EQ(options[0].split(property).value(2), "100");
  EXPECT_EQ(options[0].split(property).value(5), "a;b");
  EXPECT_EQ(options[1].split(property).mid(9), (QStringList{"1", "0", "0", "N7", "Body_N7", "{}"}));
  EXPECT_EQ(r.ResultString, "v1*v2");
}

TEST_F(NamedFieldsTest, NativeFormIsTheFilteredNamesLine) {
  AddPayFields();
  f.OnTerminalRoad();
  f.service.session.LanguageID = QStringLiteral("FR");
  const struct {
    std::vector<Arg> tail;
    QString screen;
  } cases[] = {
      {{}, "Reglement\r\n\r\nAmount*Note\r\n\r\n00) Retour"},
      {{S("{\"HideGoBack\":\"1\"}")}, "Reglement\r\n\r\nAmount*Note"},
  };
  for (const auto& c : cases) {
    // The return separator "#" does not change the names line, which is joined with "*", and the
    // terminal's answer "100#ok" comes back untouched.
    std::vector<Arg> args{S("pay"), S("Règlement"), S("Go"), S("#"), S("0"), I("30")};
    args.insert(args.end(), c.tail.begin(), c.tail.end());
    const TAllResultTypeExtended r = f.Ask("INPUT2", args, {"100#ok"});
    EXPECT_EQ(f.terminal.screens.value(0), c.screen);
    EXPECT_EQ(r.ResultString, "100#ok");
  }
}

TEST_F(NamedFieldsTest, RefusalsOfTheNamedFieldBuiltins) {
  // The counts fall one short of the minimum: ten for INPUTFIELDADD, none for INPUT2_BODYID, five
  // for INPUT2. The last row passes that check and fails because no field was added under "PAY".
  // INPUTFIELDADD repeats its message in the body, while the other two leave the body empty on a
  // wrong count.
  const struct {
    const char* name;
    std::vector<Arg> args;
    QString body;    // the body's ResultString
    QString errors;  // the body's Errors
  } cases[] = {
      {"INPUTFIELDADD",
       {S("pay"), S("a"), S("1"), S("0"), S(""), S(""), S(""), S(""), S(""), S("")},
       "Invalid parameters count for function call [INPUTFIELDADD(InputName, FieldName, Visible, "
       "Password, DefaultValue, Length, Align, PickList, Data, Color, TextColor, Disabled, "
       "ReadOnly, DigitsOnly, InputMenuID, Options : String)]",
       "Invalid parameters count for function call [INPUTFIELDADD(InputName, FieldName, Visible, "
       "Password, DefaultValue, Length, Align, PickList, Data, Color, TextColor, Disabled, "
       "ReadOnly, DigitsOnly, InputMenuID, Options : String)]"},
      {"INPUT2_BODYID",
       {},
       "",
       "Invalid parameters count for function call [INPUT2_BODYID(InputName : String)]"},
      {"INPUT2",
       {S("pay"), S("H"), S("Go"), S(""), S("")},
       "",
       "Invalid parameters count for function call [INPUT2(InputName, Header, "
       "SumitButtonCaption, ReturnValuesSeperator, BackgoundImageID : String, Integer(Timeout in "
       "ms), Options : String)]"},
      {"INPUT2",
       {S("pay"), S("H"), S("Go"), S(""), S(""), I("30")},
       "0. Input fields with name \"PAY\" not found",
       " 0. Input fields with name \"PAY\" not found"},
  };
  for (const auto& c : cases) {
    const TAllResultTypeExtended r = f.Ask(c.name, c.args);
    const QString wrapped = WrappedError(c.name, c.errors);
    EXPECT_EQ(r.Errors, wrapped) << c.name;
    EXPECT_EQ(r.ResultString, c.body + ". Error : " + wrapped);
    EXPECT_FALSE(r.ResultBoolean1);
    EXPECT_TRUE(f.dialog.asked.isEmpty());
  }
  // The refused INPUTFIELDADD must not have stored a field.
  EXPECT_EQ(f.run.compiler->NBInputFields, 0);
}

}  // namespace
}  // namespace zr::builtins::test
