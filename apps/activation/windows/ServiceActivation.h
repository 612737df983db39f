// How openers reach the paid activation: the shared "Service Activation"
// window, made on first use; tests put a recorder in its place.
#pragma once

#include <QtGlobal>
#include <functional>

#include "core/records/ClientRecords.h"

namespace zr::apps {

using TActivateService = std::function<core::records::TAllResultType(
    qint64 AccountID, qint64 SertiveID, int SertiveType)>;

// Main thread only: modal.
core::records::TAllResultType ActivateService(qint64 AccountID, qint64 SertiveID, int SertiveType);

// Replaces the window for a scope and puts the previous road back.
class TScopedServiceActivation final {
 public:
  explicit TScopedServiceActivation(TActivateService activate);
  ~TScopedServiceActivation();
  TScopedServiceActivation(const TScopedServiceActivation&) = delete;
  TScopedServiceActivation& operator=(const TScopedServiceActivation&) = delete;

 private:
  TActivateService previous_;
};

}  // namespace zr::apps
