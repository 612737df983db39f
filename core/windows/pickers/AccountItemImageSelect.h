// The drop-down of the signed-in user's relations under a caller's edit:
// typing filters them, a click writes the relation into the edit and runs
// the caller's action.
#pragma once

#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QFrame;
class QLineEdit;

namespace Ui {
class TAccountItemImageSelect;
}

namespace zr::core::windows {

// The edit's property that takes the picked relation's index.
inline constexpr auto kPickedIndexProperty = "Tag";

// One shown relation.
struct TDataRepeaterSelected {
  QFrame* Layer = nullptr;
  int Index = 0;
  int SelectionIndex = 0;  // index in the session's relation list
  qint64 UserID = 0;
  qint64 ProfileImageID = 0;
};

class TAccountItemImageSelect final : public QWidget {
  Q_OBJECT

 public:
  explicit TAccountItemImageSelect(QWidget* parent = nullptr);
  ~TAccountItemImageSelect() override;

  // Attaches the picker to SearchControl (or its own edit without one) and
  // returns false; the pick arrives through the edit. Exclusion: relation
  // indexes not to offer, for this pick only.
  bool GetItemID(int ItemType, QLineEdit* SearchControl, QPoint LayerPosition,
                 QWidget* DiaplyParent, bool HitTest, std::optional<QStringList> Exclusion,
                 QWidget* ExitFocus, QAction* ActionJob);

  // The rows shown now, and a click on one of them.
  const std::vector<TDataRepeaterSelected>& Rows() const { return rows_; }
  void RowClicked(int row);
  int HighLightIndex() const { return highLightIndex_; }
  bool DropDownShown() const;
  bool Picking() const { return !searchControl_.isNull(); }
  QWidget* DropDown() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SearchChanged(const QString& text);
  void Search(const QString& text);
  void FreeRows();
  void AddRow(int selectionIndex);
  void PlaceDropDown();
  void Hover(int row);
  void KeyboardLeft();
  void EndPick();
  int RowOf(QObject* object) const;

  std::unique_ptr<Ui::TAccountItemImageSelect> ui_;
  int itemType_ = 0;
  QStringList exclusion_;
  QPointer<QLineEdit> searchControl_;
  QPointer<QObject> focusWatch_;  // the search control's focus-loss watch
  QString lastText_;
  bool callerSignalsBlocked_ = false;
  QPoint layerPosition_;
  bool hitTest_ = true;
  QPointer<QWidget> displayParent_;
  QPointer<QWidget> exitFocus_;
  QPointer<QAction> actionJob_;
  std::vector<TDataRepeaterSelected> rows_;
  int highLightIndex_ = -1;
};

}  // namespace zr::core::windows
