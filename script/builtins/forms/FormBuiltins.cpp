// The forms family's table: names, counts and signature texts of the form built-ins.
#include "script/builtins/forms/FormBuiltins.h"

#include "script/builtins/forms/FormWorks.h"

namespace zr::builtins {

// Registers five form built-ins as rows that pair a name with a minimum argument count, a
// signature text and a work function. The minimums match what the work functions read without
// testing the count: INPUT2, for one, reads arguments 0 to 5 directly and tests for the seventh.
// Lowering a minimum therefore needs a matching check in the work function. Two rows start as
// local variables because their CountExtra has to be set before they go into the list.
void RegisterFormBuiltins(interp::TBuiltinRegistry& Registry) {
  using enum TCountRule;
  using enum TExceptionForm;
  TBuiltinRow inputMenu = UntypedRow(
      {"INPUTMENU"}, AtLeast, 2,
      "(MenuName : String, Timeout : Integer (in sec), Options : String "
      "(Max:Min:Separator:Caption:Color:Blink), SearchMode : String (Search PlaceHolder), "
      "HideSystemGoback : Integer = 0, DeepCatching : Integer = 1, AdvancedOptions : String = ')]",
      Outer, &InputMenuWork);
  inputMenu.CountExtra = TCountExtra::CopyMessage;
  // Eleven covers arguments 0 to 10, which InputFieldAddWork reads directly; the signature's last
  // five names are optional there.
  TBuiltinRow fieldAdd = UntypedRow(
      {"INPUTFIELDADD"}, AtLeast, 11,
      "(InputName, FieldName, Visible, Password, DefaultValue, Length, Align, PickList, Data, "
      "Color, TextColor, Disabled, ReadOnly, DigitsOnly, InputMenuID, Options : String)]",
      Outer, &InputFieldAddWork);
  fieldAdd.CountExtra = TCountExtra::CopyMessage;
  // The list copies fieldAdd and inputMenu, so a change made to either after this call would not
  // reach the registry.
  RegisterRows(
      Registry,
      {UntypedRow({"INPUT"}, AtLeast, 3,
                  "(Header, Fields : String, Timeout : Integer, FieldsOptions, ImageID, "
                  "FieldsSeperator, ReturnValuesSeperator, PropertiesSeperator, Options "
                  ": String]",
                  Outer, &InputWork),
       fieldAdd,
       UntypedRow({"INPUT2_BODYID"}, AtLeast, 1, "(InputName : String)]", Outer, &InputBodyIDWork),
       UntypedRow({"INPUT2"}, AtLeast, 6,
                  "(InputName, Header, SumitButtonCaption, ReturnValuesSeperator, "
                  "BackgoundImageID : String, Integer(Timeout in ms), Options : String)]",
                  Outer, &Input2Work),
       inputMenu});
}

}  // namespace zr::builtins
