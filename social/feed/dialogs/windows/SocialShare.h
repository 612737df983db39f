// The share dialog of a social item: its texts, a comment and Share; modal,
// true once the item was shared.
#pragma once

#include <QDialog>
#include <memory>

#include "core/home/windows/HomePictures.h"
#include "core/windows/BusyState.h"
#include "social/feed/dialogs/ShareRequests.h"

namespace Ui {
class TSocialShare;
}

namespace zr::social::dialogs {

class TSocialShare final : public QDialog {
  Q_OBJECT

 public:
  // The photo's picture comes through `pictures`; none takes the image service.
  explicit TSocialShare(QWidget* parent = nullptr, core::home::TPictureLoader pictures = {});
  ~TSocialShare() override;

  // Shows the dialog modally; true when the share went through.
  bool ShareLink(const TShareItem& item);
  // Everything ShareLink does before the modal show.
  void Prepare(const TShareItem& item);
  bool Validated() const { return validated_; }

 private:
  void LoadInfos();
  void LoadPicture();
  void Share();
  void Shared(bool ok);

  std::unique_ptr<Ui::TSocialShare> ui_;
  core::windows::TBusyState busy_;
  core::home::TPictureLoader pictures_;
  TShareItem item_;
  bool validated_ = false;
};

}  // namespace zr::social::dialogs
