// The session's form helper: creates windows on first use and prepares them
// (grid menu and focus, common fill, drag by background), and offers the
// shared window services (grid totals, copy box, hints, picture saving,
// sounds, chat windows, deferred freeing). Lives on the main thread and must
// be destroyed before the QApplication.
#pragma once

#include <QLabel>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTableWidget>
#include <memory>
#include <vector>

#include "core/records/ClientRecords.h"
#include "core/windows/ChatOpener.h"
#include "core/windows/CopyBox.h"
#include "core/windows/FormDestroyer.h"
#include "core/windows/HintsController.h"

class QDialog;
class QMenu;
class QWidget;

namespace zr::core::windows {

class TFormHelper final : public QObject {
  Q_OBJECT

 public:
  explicit TFormHelper(QObject* parent = nullptr);
  ~TFormHelper() override;

  // Windows that keep their own fill.
  static const QStringList& FillExcludedWindows();

  // Creates the window into `Reference` once and prepares it; always true.
  // The window is not shown. FormCreateType and ShowType change nothing.
  template <typename T>
  bool iZRForm(QPointer<T>& Reference, int FormCreateType = 0, int ShowType = 0);

  void PrepareWindow(QWidget* window);
  // With no window: every top-level window of the application.
  void LoadAllGrids(QWidget* ThisFormOnly = nullptr);
  void LoadAllColors(QWidget* ThisFormOnly = nullptr);
  void LoadAllFormsOnMouseDown(QWidget* ThisFormOnly = nullptr);

  QTableWidget* GrilleZR() const { return grilleZR_; }
  void GridOnEnter(QTableWidget* grid) { grilleZR_ = grid; }
  // "Show grid total": the column totals of the last focused grid.
  void Voirlestotaux1Click();
  QMenu* PopupMenuForDbGrid() const { return gridMenu_.get(); }

  // The picture menu ("Preview", "Save in computer") on a picture control.
  void AttachPictureMenu(QLabel* picture);
  QMenu* PopupMenuZRImages() const { return pictureMenu_.get(); }
  void MenuItemSaveClick(QLabel* picture);

  bool ShowZR(QWidget* window);
  bool ShowModalZR(QDialog* window);

  TCopyBox& CopyBox() { return copyBox_; }
  THintsController& Hints() { return hints_; }
  TFormDestroyer& Destroyer() { return destroyer_; }

  // Plays the alert type's sound; see AlertSoundFor.
  void DoSystemAlert(int Freq, int Duration, int AlertType);

  void SetChatOpener(std::shared_ptr<IChatOpener> messenger);
  // A new chat window opened on the contact; every call creates one.
  void ZRSendMessage(qint64 ContactUserID, const QString& ContactName, bool CreateOnly,
                     int CallMode);
  int NBZRSendMessage() const { return static_cast<int>(chatWindows_.size()); }
  const QList<QPointer<QWidget>>& ChatWindows() const { return chatWindows_; }
  // Closes and frees every chat window (sign-out).
  void FreeChatWindows();

 signals:
  // "Preview" chosen on a picture.
  void PreviewRequested(QLabel* picture);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PrepareGrid(QTableWidget* grid);
  QList<QWidget*> TargetWindows(QWidget* ThisFormOnly) const;
  void Adopt(QWidget* window);

  std::unique_ptr<QMenu> gridMenu_;
  std::unique_ptr<QMenu> pictureMenu_;
  QPointer<QTableWidget> grilleZR_;
  QPointer<QLabel> menuPicture_;
  TCopyBox copyBox_;
  THintsController hints_;
  TFormDestroyer destroyer_;
  std::shared_ptr<IChatOpener> messenger_;
  QList<QPointer<QWidget>> chatWindows_;
  QList<QPointer<QWidget>> ownedWindows_;
};

template <typename T>
bool TFormHelper::iZRForm(QPointer<T>& Reference, int, int) {
  if (Reference) return true;
  try {
    Reference = new T();
    Adopt(Reference);
    PrepareWindow(Reference);
  } catch (...) {
    // A window that cannot be built stays absent; callers check the reference.
  }
  return true;
}

}  // namespace zr::core::windows
