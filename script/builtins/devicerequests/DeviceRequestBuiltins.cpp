// The device-requests family's one table: the bodies check their own gates and arguments past
// the counts given here.
#include "script/builtins/devicerequests/DeviceRequestBuiltins.h"

#include "script/builtins/devicerequests/DeviceRequestWork.h"

namespace zr::builtins {
namespace {

TBuiltinRow CopiedCountRow(const char* name, int count, const char* signature, TRowWork work) {
  TBuiltinRow row = UntypedRow({QString::fromLatin1(name)}, TCountRule::AtLeast, count,
                               QString::fromLatin1(signature), TExceptionForm::Outer, work);
  row.CountExtra = TCountExtra::CopyMessage;
  return row;
}

std::vector<TBuiltinRow> DeviceRequestRows() {
  using enum TCountRule;
  using enum TExceptionForm;
  TBuiltinRow pdf = CopiedCountRow("INPUTTOPDF", 2, "(MenuName, Options : String)]", &InputToPdf);
  pdf.Rule = Exactly;
  return {
      // A minimum of 0: the count message of the location request never shows.
      UntypedRow({"GETUSERGEOLOCATION2"}, AtLeast, 0, ")]", Outer, &UserGeoLocation2),
      UntypedRow({"GEOLOCATIONPICKER"}, Exactly, 2, "(Header : String, PointsCount : Integer)]",
                 Outer, &GeoLocationPicker),
      UntypedRow({"GETBARCODE"}, AtLeast, 0, ")]", Outer, &GetBarcode),
      CopiedCountRow("EXEZRCMD", 2, "(CmdID, Params, WaitResponseTimeOut : String)]", &ExeZRCmd),
      pdf,
  };
}

}  // namespace

void RegisterDeviceRequestBuiltins(interp::TBuiltinRegistry& Registry) {
  RegisterRows(Registry, DeviceRequestRows());
}

}  // namespace zr::builtins
