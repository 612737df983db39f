// The design state of a window's entry controls, taken once after its set-up,
// so that a window reused for a new record starts from it again.
#pragma once

#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <vector>

namespace zr::apps {

class TFormSnapshot {
 public:
  // Line and text edits, check and radio boxes, choosers, spin boxes, date
  // and time edits and tab pages under `form`, as they are now.
  explicit TFormSnapshot(QWidget* form);
  // Puts every control back without firing its change signals.
  void Restore() const;

 private:
  struct TEntry {
    QPointer<QWidget> Control;
    QVariant Value;
  };
  std::vector<TEntry> entries_;
};

}  // namespace zr::apps
