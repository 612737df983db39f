// The "ComponentAction" named action: reads or writes one property of a window or its component.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace zr::runtime {

// The window of that name (compared without case) among those scripts may reach; null when none.
using FormFinder = std::function<QObject*(const QString& name)>;

// The input is a JSON object ("Form", "Name", "PropertyName", "SubPropertyName",
// "PropertyValue"); the answer "1," + text or "0," + text. Runs on the objects' thread.
QString ComponentAction(const QString& input, const FormFinder& findForm,
                        const QString& defaultForm);

// A memo's text as a property ("plainText"), for objects that are not widgets.
class TMemoText final : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString plainText READ plainText WRITE setPlainText)
 public:
  using QObject::QObject;
  QString plainText() const { return text_; }
  void setPlainText(const QString& text) { text_ = text; }
  void Clear() { text_.clear(); }

 private:
  QString text_;
};

}  // namespace zr::runtime
