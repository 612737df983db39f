// Feed rows and marks that write what the session's message action does to
// them into one shared log.
#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>

#include "core/login/Login.h"
#include "core/notices/IFeedRow.h"
#include "core/threads/InternetBanner.h"

namespace zr::test {

// Collects the calls made on several fake rows and marks in one list, so a test can check their
// order across objects. A row puts its object name before the call, and the log puts the run
// number before that, giving lines such as "2:row.Click". The fakes hold the log by reference, so
// it must outlive them.
class RecordingLog {
 public:
  // Each line carries the number of the action's run it happened in.
  void Add(const QString& line) { lines << QStringLiteral("%1:%2").arg(run ? run() : 0).arg(line); }
  // The lines without their run numbers.
  QStringList Calls() const {
    QStringList calls;
    // Cuts at the first colon only, so colons within a recorded text survive.
    for (const QString& line : lines) calls << line.section(u':', 1);
    return calls;
  }
  QStringList lines;
  // Supplies the current run number; while unset, lines are numbered 0.
  std::function<int()> run;
};

class RecordingRow : public QObject {
 public:
  RecordingRow(RecordingLog& log, const QString& name) : log_(log) { setObjectName(name); }

 protected:
  // The name is read at each call, so renaming the object changes its later lines.
  void Add(const QString& call) { log_.Add(objectName() + QLatin1Char('.') + call); }
  RecordingLog& log_;
};

// A row with a layer: its parent holds the layer.
template <class Row>
class RecordingFeedRow : public RecordingRow, public Row {
 public:
  using RecordingRow::RecordingRow;
  void HideLayer() override { Add("HideLayer"); }
  void RepaintLayer() override { Add("RepaintLayer"); }
  // Null for a row built without a parent, as the inherited constructor sets none.
  QObject* LayerParent() override { return parent(); }
};

class FakeMediaDownload final : public RecordingFeedRow<core::IDataRepeaterMediaDonwload> {
 public:
  using RecordingFeedRow::RecordingFeedRow;
  // Hands out the row's own header, so a test can prepare it beforehand and read what the action
  // left in it.
  core::TZRImageHeader& ZRImageHeader() override { return header; }
  void SetProgressBarVisible(bool v) override { Add(QStringLiteral("Progress=%1").arg(v)); }
  void SetCancelButton(const QString& text, int tag) override {
    Add(QStringLiteral("Button=%1/%2").arg(text).arg(tag));
  }
  void ClickCancelButton() override { Add("Click"); }
  void ShowListenTrackBar() override { Add("TrackBar"); }
  // Interval and running state are logged as they are at the handover: a running 500 ms timer
  // gives "Timer=500/1". Later changes show only through the kept pointer, which the row does not
  // own.
  void SetTimerListen(QTimer* t) override {
    timer = t;
    Add(QStringLiteral("Timer=%1/%2").arg(t->interval()).arg(t->isActive()));
  }
  // Leaves no line, so calls to it do not disturb the expected order.
  void TimerListenTimer() override {}
  void DoDownload() override { Add("DoDownload"); }
  core::TZRImageHeader header{core::Login()};
  QTimer* timer = nullptr;
};

class FakeMediaUpload final : public RecordingFeedRow<core::IDataRepeaterMediaUpload> {
 public:
  using RecordingFeedRow::RecordingFeedRow;
  core::TZRImageHeader& ZRImageHeader() override { return header; }
  void ShowImageUploadEnd(const QImage& p) override {
    Add(QStringLiteral("UploadEnd=%1").arg(p.width()));
  }
  // The interface is no QObject itself, so the name is reached by a cross cast; the item must be
  // non-null and also derive from QObject, as FakeMediaDownload does.
  void SetDataRepeaterMediaDonwload(core::IDataRepeaterMediaDonwload* item) override {
    Add(QStringLiteral("Download=%1").arg(dynamic_cast<QObject*>(item)->objectName()));
  }
  core::TZRImageHeader header{core::Login()};
};

class FakeSuggestion final : public RecordingRow, public core::IDataRepeaterUserSuggestion {
 public:
  using RecordingRow::RecordingRow;
  void LoadAccountInfos() override { Add("LoadAccountInfos"); }
  void SetRelationText(const QString& text) override { Add("Relation=" + text); }
};

class FakeUrlPublish final : public RecordingRow, public core::IDataRepeaterUrlPublish {
 public:
  using RecordingRow::RecordingRow;
  void StopPublishImageIndicator() override { Add("StopIndicator"); }
};

// Not a QObject, so it takes its name as an argument and writes to the log directly. The flag
// follows the last Show or Hide, and a repeated call is still logged.
class FakeMark final : public core::INoConnectionMark {
 public:
  FakeMark(RecordingLog& log, QString name) : log_(log), name_(std::move(name)) {}
  void ShowNoConnectionMark() override {
    visible = true;
    log_.Add(name_ + ".Show");
  }
  void HideNoConnectionMark() override {
    visible = false;
    log_.Add(name_ + ".Hide");
  }
  bool NoConnectionMarkVisible() const override { return visible; }
  bool visible = false;

 private:
  RecordingLog& log_;
  QString name_;
};

}  // namespace zr::test
