// The run's monitors on the editor's lists and memos.
#pragma once

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>

#include "script/interpreter/MonitorView.h"

namespace zr::runtime::editor {

// Writes monitor lines to a list widget. The QPointer turns null when the widget is destroyed, and
// later calls then do nothing.
class TListMonitor final : public interp::IMonitorView {
 public:
  explicit TListMonitor(QListWidget* list) : list_(list) {}
  void Clear() override {
    if (list_) list_->clear();
  }
  void AddLine(const QString& line) override {
    if (list_) list_->addItem(line);
  }
  void AddCheckedLine(const QString& line, bool checked) override {
    if (!list_) return;
    // Giving the list to the constructor appends the item and hands it over, so no addItem
    // follows.
    auto* item = new QListWidgetItem(line, list_);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
  }

 private:
  QPointer<QListWidget> list_;
};

// The same for a text memo, with each line appended as its own paragraph. Checked lines are left
// to IMonitorView's own handling.
class TTextMonitor final : public interp::IMonitorView {
 public:
  explicit TTextMonitor(QPlainTextEdit* memo) : memo_(memo) {}
  void Clear() override {
    if (memo_) memo_->clear();
  }
  void AddLine(const QString& line) override {
    if (memo_) memo_->appendPlainText(line);
  }

 private:
  QPointer<QPlainTextEdit> memo_;
};

}  // namespace zr::runtime::editor
