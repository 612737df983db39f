// The host services of a service object: console commands, machine identifiers, JavaScript,
// translation, geometry, memo lines and the layer's values, for the built-ins.
#pragma once

#include <QString>
#include <QStringList>

#include "script/interpreter/MonitorView.h"
#include "script/runtime/service/host/Translation.h"
#include "script/services/BluetoothPrinting.h"
#include "script/services/GeometryService.h"
#include "script/services/HostServices.h"

namespace zr::runtime {

// Forward declarations are enough here, as the header uses both types by reference only. Code that
// calls into them needs the full headers, which the .cpp file includes.
class TServerObjectLight;
class TBluetoothPrinting;

// One adapter behind three built-in interfaces, so the built-ins can be given whichever interface
// they need while all calls end at the same service object. It keeps no data of its own but the
// scratch encoding. Methods without `override` belong to none of the interfaces and can be called
// only through this type.
class THostServices : public builtins::IHostServices,
                      public builtins::IGeometryService,
                      public builtins::IBluetoothPrinting {
 public:
  // Stores the reference and does nothing else. The service object must outlive this one, since
  // nearly every later call may go through it.
  explicit THostServices(TServerObjectLight& Object) : object_(Object) {}

  // The shared query behind the two identifier methods below; they pass fixed class names to it.
  QString GetWMIstring(const QString& WMIClass, const QString& WMIProperty);
  QString GetMachineBiosID() override;
  QString GetMachinePhysicalID() override;
  bool KillProcess(const QString& ProcessName);
  QString GetDosOutput(const QString& CommandLine, const QString& Work) override;
  // Stop is a callback with a bool result, taken by const reference and passed on without being
  // stored here.
  QString GetDosOutputUntil(const QString& CommandLine, const QString& Work,
                            const std::function<bool()>& Stop) override;
  std::unique_ptr<interp::ICommandLine> CreateCommandLine() override;
  // The encoding is only kept here, for others to read back; no method of this class acts on it. A
  // value set stays until the next set, and each instance has its own.
  builtins::TTextFileEncoding ScratchEncoding() const override { return scratchEncoding_; }
  void SetScratchEncoding(builtins::TTextFileEncoding Encoding) override {
    scratchEncoding_ = Encoding;
  }
  QString PolygonCentroid(const QString& PolygonStr) override;
  int PointInPolygonZR(const QString& PointStr, const QString& PolygonStr) override;
  // MemoLogs is a plain pointer that is handed on as it comes; ownership stays with the caller.
  bool WriteMemoLoags(const QString& LogText, int LogColor, interp::IMonitorView* MemoLogs);

  // Bluetooth receipt printing; the printer object lives as long as the service object.
  interp::TAllResultTypeExtended BTPrintText(const QString& PrintText,
                                             const QString& PrinterName) override;
  interp::TAllResultTypeExtended BTAddCommand(const QString& Command,
                                              const QString& PrinterName) override;
  interp::TAllResultTypeExtended BTPrintBarCode(const QString& BarcodeTypes, const QString& Data,
                                                const QString& PrinterName) override;
  interp::TAllResultTypeExtended BTPrintImage(const QString& FileName, const QString& PrinterName,
                                              int Width, int Heigth) override;
  // Not part of the printing interface, so code that holds only an IBluetoothPrinting cannot call
  // it.
  void BTLoadDevices();

  // Both script calls write into the caller's Result and set only some of its members, so pass a
  // fresh record when old values would confuse.
  void JSRunScript(const QString& JavaScriptCode, interp::TAllResultTypeExtended& Result) override;
  void JSRunScriptCallFunction(const QString& JavaScriptCode, const QString& FunctionName,
                               const QStringList* ParamsValuesArray,
                               interp::TAllResultTypeExtended& Result) override;

  QString LanguageADDTransVar(const QString& VARValue, int VARPosition) override;
  // Takes both languages from the caller and is not an override; the text version below takes one
  // language and may fall back to the session's.
  interp::TAllResultTypeExtended LanguageDoWordTranslationEX(
      const QString& Word, const QString& OriginalLangID, const QString& DestinationLangID,
      int AddForTranslation, const QString& DefautTransLate, const QString& TransLateSurfix);
  interp::TAllResultTypeExtended LanguageDOVarTextTranslation(
      const QString& Texte, const QString& LanguageID, int AddForTranslation,
      const QString& DefautTransLate, const QString& TransLateSurfix) override;
  QString SkipCacheRefresh(const QString& SkipString) override;

  int DataBaseBeginTransZR() override;
  int DataBaseCommitTranZR(int TransactionID) override;

  qint64 FileSize(const QString& FileName) override;
  QString GetSpecialFolderPath(int Folder, bool CanCreate) override;

  qint64 ZRHO() override;
  QString LayerPlatformName() override;
  qint64 LayerPlatformBuildID() override { return 0; }  // no build number is kept
  QString LayerDatabaseName() override;
  // Nothing sets these in this program.
  QString LayerDocumentRoot() override { return {}; }
  int LayerDebugLevel() override { return 0; }
  QString LayerConfigs() override { return {}; }
  // The parameter has no name because it is not used: no script is run and the answer is false for
  // any input.
  bool RunInLayerWebView(const QString& /*JavaScriptCode*/) override { return false; }

 private:
  // Builds a new source for each translation, so no table or row access is shared between calls.
  TTranslationSource TranslationSource();
  TBluetoothPrinting& Printing();

  // Not owned. A reference member also rules out assigning one THostServices to another.
  TServerObjectLight& object_;
  // Ansi holds until SetScratchEncoding is called.
  builtins::TTextFileEncoding scratchEncoding_ = builtins::TTextFileEncoding::Ansi;
};

}  // namespace zr::runtime
