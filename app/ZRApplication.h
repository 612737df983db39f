// The program's application object: an exception escaping an event handler
// ends the event loop so the start-up can report it.
#pragma once

#include <QApplication>

class TZRApplication final : public QApplication {
  Q_OBJECT

 public:
  TZRApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
  // True once a handler threw; the loop was ended with exit code 1.
  bool HandlerFailed() const { return handlerFailed_; }

 private:
  bool handlerFailed_ = false;
};
