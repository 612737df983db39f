// The bulk road of the layer over the download job.
#include "script/runtime/download/BulkScriptSync.h"

#include <QPointer>

#include "platform/crypto/Digest.h"
#include "platform/keyring/SecretStore.h"
#include "script/runtime/download/ScriptDownload.h"
#include "script/runtime/download/ScriptFile.h"
#include "script/runtime/layer/MultipurposeLayer.h"

namespace zr::runtime {
namespace {

// Lets the layer's bulk task run download jobs through the IBulkScriptSync interface, and sets up
// the secret used for script files. Each ZRScriptDownload2 call builds a new job from the given
// texts and the stored configuration. The layer is held by a guarded pointer because the shared
// object may outlive it.
class TDownloadBulkSync final : public IBulkScriptSync {
 public:
  TDownloadBulkSync(TMultipurposeLayer& layer, TScriptDownloadConfig config)
      : layer_(&layer), config_(std::move(config)) {}

  interp::TAllResultTypeExtended ZRScriptDownload2(const TScriptSyncTexts& texts) override {
    TMultipurposeLayer* layer = layer_.data();
    // With the layer gone the caller gets an empty result and no job is started.
    if (!layer) return {};
    TScriptDownload job(*layer, texts.ServiceID, texts.ScriptID, texts.ScriptIDKey,
                        texts.LastUpdateDateTime, texts.WithFolder, config_);
    return job.ZRScriptDownload2();
  }

 private:
  QPointer<TMultipurposeLayer> layer_;
  TScriptDownloadConfig config_;
};

}  // namespace

std::shared_ptr<IBulkScriptSync> MakeBulkScriptSync(TMultipurposeLayer& layer,
                                                    TScriptDownloadConfig config) {
  return std::make_shared<TDownloadBulkSync>(layer, std::move(config));
}

void LoadScriptFileSecret() {
  const QString key = QStringLiteral("ScriptFileKey");
  std::unique_ptr<keyring::ISecretStore> store =
      keyring::MakeSystemSecretStore(QStringLiteral("Zandorel"));
  if (!store || !store->Available()) return;
  // The secret is stored as hex text, 64 digits for 32 bytes. An empty entry counts as none and is
  // replaced by a new secret.
  if (const std::optional<QString> saved = store->Read(key); saved && !saved->isEmpty()) {
    SetScriptFileSecret(QByteArray::fromHex(saved->toLatin1()));
    return;
  }
  const QByteArray secret = crypto::RandomBytes(32);
  // Taken into use only once it is saved. If the write fails, the secret already in use stays.
  if (store->Write(key, QString::fromLatin1(secret.toHex()))) SetScriptFileSecret(secret);
}

}  // namespace zr::runtime
