// A titled group that opens and closes its body with a click on its title
// bar; closed when made.
#pragma once

#include <QWidget>

class QToolButton;
class QVBoxLayout;

namespace zr::apps {

class TExpander final : public QWidget {
  Q_OBJECT

 public:
  explicit TExpander(const QString& caption, QWidget* parent = nullptr);

  QVBoxLayout* Body() const { return body_; }
  QWidget* BodyWidget() const { return bodyWidget_; }
  bool IsExpanded() const;
  void SetExpanded(bool expanded);

 private:
  QToolButton* title_;
  QWidget* bodyWidget_;
  QVBoxLayout* body_;
};

}  // namespace zr::apps
