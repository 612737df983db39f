// What the file, system and runtime built-ins hand to the run's service object: console commands,
// machine identifiers, JavaScript, translation, transactions and the layer's values. The service
// object implements it beside IServiceObject; bodies find it through the run.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "script/interpreter/BuiltinInterface.h"

namespace zr::interp {
class TRunState;
}

namespace zr::builtins {

// How a text file's bytes were decoded: by its byte-order mark, else the ANSI code page.
enum class TTextFileEncoding { Ansi, Utf8, Utf16LE, Utf16BE };

class IHostServices {
 public:
  virtual ~IHostServices() = default;

  // The command's merged output, once it ended (blocks the caller).
  virtual QString GetDosOutput(const QString& CommandLine, const QString& Work) = 0;
  // The same, killing the command once Stop answers true; what it printed until then.
  virtual QString GetDosOutputUntil(const QString& CommandLine, const QString& Work,
                                    const std::function<bool()>& /*Stop*/) {
    return GetDosOutput(CommandLine, Work);
  }
  // A new hidden console session for the command-prompt built-in; null when there is none.
  virtual std::unique_ptr<interp::ICommandLine> CreateCommandLine() { return nullptr; }
  virtual QString GetMachineBiosID() = 0;
  virtual QString GetMachinePhysicalID() = 0;

  // A fresh engine; the outcome written into Result.
  virtual void JSRunScript(const QString& JavaScriptCode,
                           interp::TAllResultTypeExtended& Result) = 0;
  // A null list passes no arguments.
  virtual void JSRunScriptCallFunction(const QString& JavaScriptCode, const QString& FunctionName,
                                       const QStringList* ParamsValuesArray,
                                       interp::TAllResultTypeExtended& Result) = 0;

  virtual QString LanguageADDTransVar(const QString& VARValue, int VARPosition) = 0;
  virtual interp::TAllResultTypeExtended LanguageDOVarTextTranslation(
      const QString& Texte, const QString& LanguageID, int AddForTranslation,
      const QString& DefautTransLate, const QString& TransLateSurfix) = 0;
  virtual QString SkipCacheRefresh(const QString& SkipString) = 0;

  // Transactions of the object's own connection: the identifier, or -1 when refused.
  virtual int DataBaseBeginTransZR() = 0;
  virtual int DataBaseCommitTranZR(int TransactionID) = 0;

  // The protocol object's file helpers.
  virtual qint64 FileSize(const QString& FileName) = 0;
  virtual QString GetSpecialFolderPath(int Folder, bool CanCreate) = 0;

  // The encoding of the last text file read into the run's scratch list; the object keeps it
  // from run to run, and a text written through the list uses it.
  virtual TTextFileEncoding ScratchEncoding() const { return TTextFileEncoding::Ansi; }
  virtual void SetScratchEncoding(TTextFileEncoding /*Encoding*/) {}

  // Values of the runtime layer.
  virtual qint64 ZRHO() = 0;
  virtual QString LayerPlatformName() = 0;
  virtual qint64 LayerPlatformBuildID() = 0;
  virtual QString LayerDatabaseName() = 0;
  virtual QString LayerDocumentRoot() = 0;
  virtual int LayerDebugLevel() = 0;
  virtual QString LayerConfigs() = 0;
  // Hands the code to the layer's web view without waiting; false when there is none.
  virtual bool RunInLayerWebView(const QString& JavaScriptCode) = 0;
};

// Raises EZRException when the run has no service object or it offers none.
IHostServices& HostServicesOf(interp::TRunState& Compiler);

}  // namespace zr::builtins
