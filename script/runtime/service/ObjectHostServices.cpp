// The service object's host services, over the platform layers and the object's own parts.
#include "script/runtime/service/ObjectHostServices.h"

#include "platform/js/JsServices.h"
#include "platform/machine/MachineIdentifiers.h"
#include "platform/process/ConsoleCommands.h"
#include "platform/settings/RegionalSettings.h"
#include "script/runtime/service/ServerObjectLight.h"
#include "script/runtime/service/TranslationRows.h"
#include "script/runtime/service/host/BluetoothPrinter.h"
#include "script/runtime/service/host/ConsoleSession.h"
#include "script/services/MemoWrite.h"
#include "script/services/PolygonGeometry.h"

namespace zr::runtime {
namespace {

// Copies these four members and leaves the rest of `to` as the caller had it.
void CopyJs(const js::JsResult& from, interp::TAllResultTypeExtended& to) {
  to.ResultBoolean = from.ResultBoolean;
  to.ResultBoolean1 = from.ResultBoolean1;
  to.ResultString = from.ResultString;
  to.Errors = from.Errors;
}

}  // namespace

// Answers two class names, each for "SerialNumber" only, from the machine layer. Any other class
// or property gives an empty string. The comparison is case-sensitive.
QString THostServices::GetWMIstring(const QString& WMIClass, const QString& WMIProperty) {
  if (WMIProperty != QStringLiteral("SerialNumber")) return {};
  if (WMIClass == QStringLiteral("Win32_BIOS")) return machine::GetMachineBiosID();
  if (WMIClass == QStringLiteral("Win32_PhysicalMedia")) return machine::GetMachinePhysicalID();
  return {};
}

// Goes through GetWMIstring, so this call and a direct query give the same identifier.
QString THostServices::GetMachineBiosID() {
  return GetWMIstring(QStringLiteral("Win32_BIOS"), QStringLiteral("SerialNumber"));
}

// Also passes the number through RemoveBlanksAndLineBreaks, so it can differ from what
// GetWMIstring returns for the same class.
QString THostServices::GetMachinePhysicalID() {
  return machine::RemoveBlanksAndLineBreaks(
      GetWMIstring(QStringLiteral("Win32_PhysicalMedia"), QStringLiteral("SerialNumber")));
}

bool THostServices::KillProcess(const QString& ProcessName) {
  // The namespace is needed: a bare KillProcess would name this member and call itself without
  // end. The same holds for the other forwarders that share a name with their target.
  return process::KillProcess(ProcessName);
}

QString THostServices::GetDosOutput(const QString& CommandLine, const QString& Work) {
  return process::GetDosOutput(CommandLine, Work);
}

// Differs from GetDosOutput only in handing Stop to the process layer as a third argument.
QString THostServices::GetDosOutputUntil(const QString& CommandLine, const QString& Work,
                                         const std::function<bool()>& Stop) {
  return process::GetDosOutput(CommandLine, Work, Stop);
}

// The caller owns the new object; nothing of it is kept here.
std::unique_ptr<interp::ICommandLine> THostServices::CreateCommandLine() {
  return std::make_unique<TCommandLine>();
}

QString THostServices::PolygonCentroid(const QString& PolygonStr) {
  // The centroid takes the regional settings as well as the polygon; the point test below works
  // from its two texts alone.
  return builtins::PolygonCentroid(PolygonStr, settings::Regional());
}

int THostServices::PointInPolygonZR(const QString& PointStr, const QString& PolygonStr) {
  return builtins::PointInPolygonZR(PointStr, PolygonStr);
}

bool THostServices::WriteMemoLoags(const QString& LogText, int LogColor,
                                   interp::IMonitorView* MemoLogs) {
  return builtins::WriteMemoLoags(LogText, LogColor, MemoLogs);
}

// The script's outcome comes back through Result, by way of CopyJs, and not as a return value.
void THostServices::JSRunScript(const QString& JavaScriptCode,
                                interp::TAllResultTypeExtended& Result) {
  CopyJs(js::JsServices().JSRunScript(JavaScriptCode), Result);
}

void THostServices::JSRunScriptCallFunction(const QString& JavaScriptCode,
                                            const QString& FunctionName,
                                            const QStringList* ParamsValuesArray,
                                            interp::TAllResultTypeExtended& Result) {
  // The parameter list is passed on as a pointer, unchecked here, so a null one reaches the
  // JavaScript layer as null.
  CopyJs(js::JsServices().JSRunScriptCallFunction(JavaScriptCode, FunctionName, ParamsValuesArray),
         Result);
}

QString THostServices::LanguageADDTransVar(const QString& VARValue, int VARPosition) {
  return runtime::LanguageADDTransVar(VARValue, VARPosition);
}

// Gives the source without its row access: the translation methods set Rows to an object of their
// own before use.
TTranslationSource THostServices::TranslationSource() {
  IServiceHost* host = &object_.Host();
  // The tables are asked for when the lambda runs, not here. It captures the host's address and
  // not this object, so the host must outlive the source.
  return {[host] { return host->TranslationTables(); }, nullptr};
}

interp::TAllResultTypeExtended THostServices::LanguageDoWordTranslationEX(
    const QString& Word, const QString& OriginalLangID, const QString& DestinationLangID,
    int AddForTranslation, const QString& DefautTransLate, const QString& TransLateSurfix) {
  // Lives on the stack for this one call; the source holds its address and must not be kept after
  // the return.
  TTranslationRows rows(object_);
  TTranslationSource source = TranslationSource();
  source.Rows = &rows;
  return runtime::LanguageDoWordTranslationEX(source, Word, OriginalLangID, DestinationLangID,
                                              AddForTranslation, DefautTransLate, TransLateSurfix);
}

interp::TAllResultTypeExtended THostServices::LanguageDOVarTextTranslation(
    const QString& Texte, const QString& LanguageID, int AddForTranslation,
    const QString& DefautTransLate, const QString& TransLateSurfix) {
  TTranslationRows rows(object_);
  TTranslationSource source = TranslationSource();
  source.Rows = &rows;
  // An empty language means the session's. LanguageDoWordTranslationEX has no such rule and passes
  // both of its language IDs on as given.
  const QString language = LanguageID.isEmpty() ? object_.Session.LanguageID : LanguageID;
  return runtime::LanguageDOVarTextTranslation(source, Texte, language, AddForTranslation,
                                               DefautTransLate, TransLateSurfix);
}

QString THostServices::SkipCacheRefresh(const QString& SkipString) {
  return object_.SkipCacheRefresh(SkipString);
}

// The transaction calls run on the service object itself, so no transaction state is held here.
// The value given to DataBaseCommitTranZR goes on to the object unchanged.
int THostServices::DataBaseBeginTransZR() {
  return object_.DataBaseBeginTransZR();
}

int THostServices::DataBaseCommitTranZR(int TransactionID) {
  return object_.DataBaseCommitTranZR(TransactionID);
}

// File size and special folders come from the object's ProtocolObject, not from the platform
// layers used above.
qint64 THostServices::FileSize(const QString& FileName) {
  return object_.ProtocolObject.FileSize(FileName);
}

QString THostServices::GetSpecialFolderPath(int Folder, bool CanCreate) {
  return object_.ProtocolObject.GetSpecialFolderPath(Folder, CanCreate);
}

// This value, the platform name and the database name are asked of the host on each call and not
// cached, so a change in the host shows at once.
qint64 THostServices::ZRHO() {
  return object_.Host().ZRHO();
}

QString THostServices::LayerPlatformName() {
  return object_.Host().ZRPlatform();
}

QString THostServices::LayerDatabaseName() {
  return object_.Host().LayerDefaultDatabase();
}

// Every Bluetooth method gets the printer through here. The object's Parts hold it by type, so
// this class neither owns it nor stores a reference to it.
TBluetoothPrinting& THostServices::Printing() {
  return object_.Parts.Part<TBluetoothPrinting>();
}

interp::TAllResultTypeExtended THostServices::BTPrintText(const QString& PrintText,
                                                          const QString& PrinterName) {
  return Printing().BTPrintText(PrintText, PrinterName);
}

interp::TAllResultTypeExtended THostServices::BTAddCommand(const QString& Command,
                                                           const QString& PrinterName) {
  return Printing().BTAddCommand(Command, PrinterName);
}

interp::TAllResultTypeExtended THostServices::BTPrintBarCode(const QString& BarcodeTypes,
                                                             const QString& Data,
                                                             const QString& PrinterName) {
  return Printing().BTPrintBarCode(BarcodeTypes, Data, PrinterName);
}

interp::TAllResultTypeExtended THostServices::BTPrintImage(const QString& FileName,
                                                           const QString& PrinterName, int Width,
                                                           int Heigth) {
  return Printing().BTPrintImage(FileName, PrinterName, Width, Heigth);
}

// Returns nothing, unlike the other printing calls, so a caller gets no result record from it.
void THostServices::BTLoadDevices() {
  Printing().BTLoadDevices();
}

}  // namespace zr::runtime
