// "Production Version": sets an application's version, major.minor.release.
// build, never below the loaded one, with a description.
#pragma once

#include <QDialog>
#include <QStringList>
#include <memory>

#include "apps/folders/AppActivationRequests.h"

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
  bool Busy() const;
  // The four boxes' texts.
  QStringList Parts() const;

 private:
  void Fill(const TAppVersionInfo& info);
  void SetBusy(bool busy);

  std::unique_ptr<Ui::TAppVersion> ui_;
  qint64 appID_ = 0;
  bool validated_ = false;
};

}  // namespace zr::apps
