// The connection alerts window: a frameless stay-on-top strip at the bottom
// right of the screen stacking short-lived toasts (a relation logging on or
// off, an arriving message); off screen when none shows.
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

#include "core/home/windows/HomePictures.h"
#include "core/records/ReferenceLists.h"

namespace zr::social::relations {

class TDataRepeaterConnection;

// Runs `fire` once after `ms` while `owner` lives; tests drive their own.
using TToastScheduler = std::function<void(QObject* owner, int ms, std::function<void()> fire)>;

struct TConnectionAlertContext {
  TToastScheduler Schedule;
  int ResizeMs = 50;
  core::home::TPictureLoader Pictures;
};

class TZRUserConnectionAlert final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kLoginMs = 5000;
  static constexpr int kMessageMs = 9000;
  static constexpr int kAlertStatus = 0;
  static constexpr int kAlertMessage = 1;

  explicit TZRUserConnectionAlert(TConnectionAlertContext context, QWidget* parent = nullptr);
  ~TZRUserConnectionAlert() override;

  // Shown but off screen, ready for the first toast.
  void OpenOffScreen();
  // UserStatus tells log-on from log-off (alert type 0); type 1 is a
  // message; any other type only brings the window forward.
  void AddConnectionAlert(const core::TZRUserHeader& ZRUserHeader, bool UserStatus, int AlertType,
                          const QPixmap* StatusImage = nullptr);
  void TimerResizeTimer();

  const std::vector<TDataRepeaterConnection*>& DataRepeaterConnection() const { return rows_; }
  int NBCountConnection() const { return int(rows_.size()); }
  QTimer& TimerResize() { return TimerResize_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  TDataRepeaterConnection* AddRow(const core::TZRUserHeader& header, const QPixmap* status);
  void PlaceOnScreen();
  QRect ScreenRect() const;
  void RowClicked(TDataRepeaterConnection* row);

  TConnectionAlertContext context_;
  QTimer TimerResize_;
  std::vector<TDataRepeaterConnection*> rows_;
  int HeightOld_ = 0;
};

}  // namespace zr::social::relations
