// Access-point scripts over the layer's cache; a miss asks the script server.
#include "script/runtime/download/LayerAccessPoints.h"

#include <QObject>

#include "script/runtime/download/ScriptDownload.h"
#include "script/runtime/layer/MultipurposeLayer.h"

namespace zr::runtime {
namespace {

const QString kAccessPoint = QStringLiteral("AccessPoint");

class TLayerAccessPoints final : public builtins::IAccessPointScripts {
 public:
  TLayerAccessPoints(TMultipurposeLayer& layer, TScriptDownloadConfig config)
      : layer_(layer), config_(std::move(config)) {}

  std::optional<QString> CachedText(const QString& ScriptID) override {
    const int index = layer_.Scripts.GetZRScriptIndex(ScriptID);
    if (index < 0) return std::nullopt;
    return layer_.Scripts.Script(index).ScriptText;
  }
  void Add(const builtins::TAccessPointScript& s) override {
    layer_.Scripts.AddZRScript({kAccessPoint, s.ScriptID, s.ScriptName, s.ScriptIDKey, s.ScriptText,
                                s.StaticTextSize, s.StaticTextLinesCount, s.DateTime,
                                s.LastUpdateDateTime, s.DenyZRSExecute, s.FolderID, s.FileType});
  }
  void Download(const QString& ScriptID, const QString& ScriptIDKey,
                interp::TAllResultTypeExtended& Result) override {
    TScriptDownload job(layer_, kAccessPoint, ScriptID, ScriptIDKey, QString(), QStringLiteral("0"),
                        config_);
    // The job tells its outcome; the caller's other fields stay as they were.
    const interp::TAllResultTypeExtended outcome = job.ZRScriptDownload();
    Result.ResultBoolean = outcome.ResultBoolean;
    Result.ResultString = outcome.ResultString;
  }

 private:
  TMultipurposeLayer& layer_;
  TScriptDownloadConfig config_;
};

}  // namespace

std::unique_ptr<builtins::IAccessPointScripts> MakeLayerAccessPoints(TMultipurposeLayer& layer,
                                                                     TScriptDownloadConfig config) {
  return std::make_unique<TLayerAccessPoints>(layer, std::move(config));
}

void RegisterLayerAccessPoints(TMultipurposeLayer& layer) {
  builtins::IAccessPointScripts* made =
      MakeLayerAccessPoints(layer, TScriptDownloadConfig::FromSettings()).release();
  builtins::SetAccessPointScripts(made);
  QObject::connect(&layer, &QObject::destroyed, [made] {
    if (builtins::AccessPointScripts() == made) builtins::SetAccessPointScripts(nullptr);
    delete made;
  });
}

}  // namespace zr::runtime
