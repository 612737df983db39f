// A started client layer and a simulator whose script server answers from a data text.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <memory>

#include "script/runtime/download/BulkScriptSync.h"
#include "script/runtime/download/ScriptDownload.h"
#include "script/runtime/layer/MultipurposeLayer.h"
#include "tools/platform-sim/PlatformSim.h"
#include "tools/platform-sim/QrScriptRoute.h"
#include "tools/platform-sim/ScriptServerRoute.h"

namespace zr::runtime::test {

// Gives download tests a client layer in a temporary folder and a script server on this machine.
// SetUp builds the layer; a derived fixture or a test then calls StartSim, which also fills the
// config that Download and Bulk hand to each job. Both return the job's result, after which the
// layer's cache and log can be read through CachedText and Logged.
class DownloadFixture : public ::testing::Test {
 protected:
  void StartSim(const QByteArray& data) {
    sim = std::make_unique<sim::PlatformSim>(sim::SimConfig{});
    QString error;
    auto parsed = sim::ParseScriptServerData(data, &error);
    ASSERT_TRUE(parsed.has_value()) << error.toStdString() << "\n" << data.toStdString();
    sim->AddRoute(QString::fromLatin1(sim::kQrScriptRoutePath),
                  sim::MakeScriptServerRoute(std::move(*parsed)));
    // The port is known only once the simulator has started, so the proxy settings below have to
    // be filled after this line.
    ASSERT_TRUE(sim->Start(0));
    config.ZRSUpdateProxyHost = QStringLiteral("127.0.0.1");
    config.ZRSUpdateProxyPort = QString::number(sim->Port());
    // The fixed endpoints: nothing listens there.
    config.UssdGatewayHost = QStringLiteral("127.0.0.1:1");
    config.ApiHost = QStringLiteral("127.0.0.1:1");
    config.DebugLevel = 1;
    config.ConnectTimeOutMs = 2000;
  }

  // Layers built here share the folders below dir, so a second one finds the files the first one
  // wrote but not what it held in memory. Tests use this to play a restart of the process.
  std::unique_ptr<TMultipurposeLayer> NewLayer() {
    TLayerEnvironment env;
    env.ExecutableName = QStringLiteral("zandorel");
    env.DataFolder = dir.filePath(QStringLiteral("data"));
    env.DocumentsFolder = dir.filePath(QStringLiteral("docs"));
    env.ConfigFolder = dir.filePath(QStringLiteral("config"));
    QDir().mkpath(env.ConfigFolder);
    auto made = std::make_unique<TMultipurposeLayer>(env);
    made->Start();
    // The timers are stopped so that no timed work runs between a test's steps.
    made->TimerLoadZRScripts.stop();
    made->TimerSessionDestroyer.stop();
    made->TimerTask.stop();
    made->Logs.LogsDisplay = 1;
    made->Logs.LogsLevelAll = 1;
    return made;
  }

  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    layer = NewLayer();
  }

  interp::TAllResultTypeExtended Download(const QString& service, const QString& id,
                                          const QString& key) {
    // The stamp is passed empty and WithFolder as "0". For a script that is already cached, the
    // request still carries the cached stamp.
    TScriptDownload job(*layer, service, id, key, QString(), QStringLiteral("0"), config);
    return job.ZRScriptDownload();
  }

  // The job's arguments come from the cache itself, joined by commas as in "600001,600002,600003",
  // so a test must fill the cache before calling this.
  interp::TAllResultTypeExtended Bulk() {
    const TScriptSyncTexts texts = layer->Scripts.SyncTexts();
    TScriptDownload job(*layer, texts.ServiceID, texts.ScriptID, texts.ScriptIDKey,
                        texts.LastUpdateDateTime, texts.WithFolder, config);
    return job.ZRScriptDownload2();
  }

  QString CachedText(const QString& id) const {
    const int index = layer->Scripts.GetZRScriptIndex(id);
    return index < 0 ? QStringLiteral("<none>") : layer->Scripts.Script(index).ScriptText;
  }

  bool Logged(const QString& category, const QString& textStart) const {
    for (int i = 0; i < layer->Logs.Count(); ++i) {
      const TLogEntry entry = layer->Logs.Entry(i);
      // The category must match exactly but the text only at its start, since callers leave out
      // the part that follows, for example after "[241487][".
      if (entry.Category == category && entry.Data.startsWith(textStart)) return true;
    }
    return false;
  }

  // Declared before layer and sim, so it is destroyed after them and the folder still exists while
  // they shut down.
  QTemporaryDir dir;
  std::unique_ptr<TMultipurposeLayer> layer;
  std::unique_ptr<sim::PlatformSim> sim;
  TScriptDownloadConfig config;
};

}  // namespace zr::runtime::test
