// The demo platform in process: the data file and a fresh model, asked one
// request at a time as the simulator answers it.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "tests/tools/RequestSlots.h"
#include "tools/platform-sim/CommandRules.h"
#include "tools/platform-sim/PicturesRoute.h"
#include "tools/platform-sim/PlatformSim.h"
#include "tools/platform-sim/model/DemoModel.h"

namespace zr::test {

class DemoPlatform {
 public:
  DemoPlatform() {
    QString error;
    auto table = sim::LoadCommandTable(ZR_SIM_DEMO_DATA, &error);
    EXPECT_TRUE(table) << qPrintable(error);
    if (table) demo_ = std::move(*table);
    model_ = sim::OpenDemoModel(QStringLiteral(ZR_SIM_DEMO_DATA), {}, &error);
    EXPECT_TRUE(model_) << qPrintable(error);
  }

  // The answer, or rule "catch-all" with no slots when nothing answers.
  sim::FoundReply Ask(const QString& command, const QStringList& slotList) {
    if (auto found = sim::AnswerRequest(demo_, command, slotList, model_.get())) return *found;
    return {{}, QStringLiteral("catch-all"), {}};
  }

  const sim::CommandTable& Demo() const { return demo_; }
  sim::DemoModel& Model() { return *model_; }

  // The file a picture request of the client reaches, e.g. "Users/User_2101_Thumb2_9401.JPG".
  static QString PictureFile(const QString& relative) {
    QFile data(QStringLiteral(ZR_SIM_DEMO_DATA));
    if (!data.open(QIODevice::ReadOnly)) return {};
    const auto settings = sim::ParsePicturesSection(
        data.readAll(), QFileInfo(QStringLiteral(ZR_SIM_DEMO_DATA)).absolutePath(), nullptr);
    if (!settings || !*settings) return {};
    return (*settings)->folder + u'/' + relative;
  }

 private:
  sim::CommandTable demo_;
  std::shared_ptr<sim::DemoModel> model_;
};

// One request of the client's recorded walks (record-client-requests, or the
// walks of the demo's testers).
struct RecordedRequest {
  QString command;
  QStringList slotList;
};

// One request per line: {"command": "...", "slots": ["...", ...]}.
inline std::vector<RecordedRequest> RecordedRequests(const char* path = ZR_SIM_CLIENT_REQUESTS) {
  std::vector<RecordedRequest> requests;
  QFile file(QString::fromUtf8(path));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
  while (!file.atEnd()) {
    const QByteArray line = file.readLine().trimmed();
    if (line.isEmpty()) continue;
    const QJsonObject object = QJsonDocument::fromJson(line).object();
    RecordedRequest request{object.value(u"command").toString(), {}};
    for (const QJsonValue& slot : object.value(u"slots").toArray())
      request.slotList << slot.toString();
    EXPECT_FALSE(request.command.isEmpty()) << line.toStdString();
    requests.push_back(std::move(request));
  }
  return requests;
}

}  // namespace zr::test
