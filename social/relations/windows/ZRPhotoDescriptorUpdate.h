// A small modal text dialog: a picture's description saved on the platform,
// or the own online-status text checked online and handed back.
#pragma once

#include <QDialog>
#include <memory>
#include <optional>

#include "core/windows/BusyState.h"
#include "social/feed/DescriptionRequests.h"

namespace Ui {
class TZRPhotoDescriptorUpdate;
}

namespace zr::social::relations {

using feed::TZRImageDescription;

struct TOnlineMessageResult {
  bool ResultBoolean = false;
  QString ResultString;
};

class TZRPhotoDescriptorUpdate final : public QDialog {
  Q_OBJECT

 public:
  explicit TZRPhotoDescriptorUpdate(QWidget* parent = nullptr);
  ~TZRPhotoDescriptorUpdate() override;

  // The saved description (Saved True), or the one passed with Saved False
  // when left; an empty one while the dialog is already open.
  TZRImageDescription UpdatePhotDescription(const TZRImageDescription& description);
  TOnlineMessageResult UpdateOnlineMessage(const QString& CurrentMessage);
  // The entries without the modal loop, for their callers' tests.
  void PrepareDescription(const TZRImageDescription& description);
  void PrepareOnlineMessage(const QString& CurrentMessage);
  // "Validate": nothing while a save runs.
  void ActionSave();

  Ui::TZRPhotoDescriptorUpdate& Form() const { return *ui_; }
  bool Resultat = false;
  int ActionType = 0;
  TZRImageDescription ZRImageDescription;

 private:
  void UpdateDescription();
  void UpdateOnlineText();
  void StopSaving();

  std::unique_ptr<Ui::TZRPhotoDescriptorUpdate> ui_;
  core::windows::TBusyState busy_;
};

// The program's one dialog, made on first use and gone with the application.
TZRPhotoDescriptorUpdate& ZRPhotoDescriptorUpdate();
// The page's online-text entry: the confirmed text, nothing when left.
std::optional<QString> UpdateOnlineMessageDialog(const QString& CurrentMessage);

}  // namespace zr::social::relations
