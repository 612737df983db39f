// A blank hidden window that holds a start-up class's place (its name and
// its turn in the order) until the real window is built.
#pragma once

#include <QWidget>

#include "core/session/MessagesQueue.h"

namespace zr::core::startup {

class TStandInWindow final : public QWidget, public IMessageConsumer {
  Q_OBJECT

 public:
  explicit TStandInWindow(const QString& className, QWidget* parent = nullptr);

  QString ClassName() const { return className_; }

  // Acts on no notice, but takes the ones posted to it (the sign-in's list
  // loaders post to the password window's place) so they are reused.
  void ActionMessagesExecute() override;

 private:
  QString className_;
};

}  // namespace zr::core::startup
