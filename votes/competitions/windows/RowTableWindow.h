// The matches and odds windows alike: the row table in a grid with its tick
// columns, the busy state, the close buttons, and the load and the save of the
// changed rows. The save cleans the shown rows before their slots are built
// on the main thread, so what shows is what was sent.
#pragma once

#include <QDialog>
#include <QList>
#include <QSize>
#include <functional>
#include <optional>
#include <vector>

#include "core/request/RequestResult.h"
#include "core/windows/BusyState.h"
#include "votes/competitions/RowTable.h"
#include "votes/competitions/RowsModel.h"

class QAbstractButton;
class QCheckBox;
class QLabel;
class QTableView;

namespace zr::apps {
struct TOperationReply;
}

namespace zr::core {
class TServerObject;
}

namespace zr::votes {

// The form's controls the shell drives.
struct TRowTableControls {
  QTableView* Grid;
  QWidget* BusyIndicator;
  QLabel* Count;
  QAbstractButton* Close;
  QCheckBox* SwitchClose;  // unticked by default; ticking it closes
  QAbstractButton* Save;
  QList<QAbstractButton*> Reloads;
};

// A form's controls by their shared names.
template <class Form>
TRowTableControls RowTableControlsOf(Form& form, QList<QAbstractButton*> reloads) {
  return {form.StringGridList, form.AniIndicator, form.TextCount,    form.CornerButton3,
          form.SwitchClose,    form.BSave,        std::move(reloads)};
}

// The two tick columns: the enabled switch and the auto-update switch.
struct TRowTableTicks {
  int Enabled;
  int AutoUpdate;
};

class TRowTableWindow : public QDialog {
  Q_OBJECT

 public:
  bool Busy() const { return busy_.Busy(); }
  bool Validated() const { return validated_; }

  void ActionLoad();
  void ActionSave();
  virtual void ActionClear();
  // A tick box of the row clicked.
  void TickClicked(int row, int column, bool ticked);
  void SelectRow(int row);

 protected:
  TRowTableWindow(TRowTable& rows, QWidget* parent);

  // After the form's set-up.
  void WireRowTable(const TRowTableControls& controls, QSize size, QStringList headers,
                    std::vector<TTickColumn> ticks, TRowTableTicks switches);
  // The load and save of the window's rows, made on the main thread.
  virtual std::function<std::optional<core::Reply>(core::TServerObject&)> LoadWork() const = 0;
  virtual std::function<apps::TOperationReply(core::TServerObject&)> SaveWork() const = 0;
  // The rows made safe to send, as the save starts.
  virtual void CleanForSave() = 0;
  // A tick clicked on a row that another window handles; true when it did.
  virtual bool TickHandledElsewhere(int row);

  core::windows::TBusyState busy_;
  TRowsModel* model_ = nullptr;

 private:
  void Loaded(std::optional<core::Reply> reply);
  void Saved(const apps::TOperationReply& reply);

  TRowTable& rows_;
  TRowTableControls controls_{};
  TRowTableTicks switches_{};
  bool validated_ = false;
};

}  // namespace zr::votes
