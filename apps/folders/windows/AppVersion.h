// "Production Version": sets an application's version, major.minor.release.
// build, never below the loaded one, with a description.
#pragma once

#include <QDialog>
#include <QStringList>
#include <memory>

#include "apps/folders/AppActivationRequests.h"
#include "core/windows/BusyState.h"

namespace Ui {
class TAppVersion;
}

namespace zr::apps {

class TAppVersion final : public QDialog {
  Q_OBJECT

 public:
  explicit TAppVersion(QWidget* parent = nullptr);
  ~TAppVersion() override;

  // False at once for AppID 0; else Prepare, modal, Validated.
  bool Open(qint64 AppID);
  bool Prepare(qint64 AppID);
  void Complete();
  bool Validated() const { return validated_; }
  bool Busy() const { return busy_.Busy(); }
  // The four boxes' texts.
  QStringList Parts() const;

 private:
  void Fill(const TAppVersionInfo& info);

  std::unique_ptr<Ui::TAppVersion> ui_;
  core::windows::TBusyState busy_;
  qint64 appID_ = 0;
  bool validated_ = false;
};

}  // namespace zr::apps
