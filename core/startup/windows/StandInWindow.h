// A blank hidden window that holds a start-up class's place (its name and
// its turn in the order) until the real window is built.
#pragma once

#include <QWidget>

namespace zr::core::startup {

class TStandInWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit TStandInWindow(const QString& className, QWidget* parent = nullptr);

  QString ClassName() const { return className_; }

 private:
  QString className_;
};

}  // namespace zr::core::startup
