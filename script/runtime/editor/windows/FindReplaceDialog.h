// The code memo's find dialog and find-and-replace dialog (one class, two modes).
#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QsciScintilla;

namespace zr::runtime::editor {

class TFindReplaceDialog final : public QDialog {
  Q_OBJECT

 public:
  TFindReplaceDialog(QsciScintilla* memo, bool replace, QWidget* parent = nullptr);

  void SetFindText(const QString& text);
  QString FindText() const;
  // False when the text is not found (from the caret to the end, then wrapping).
  bool FindNext();
  // Replaces the found selection and finds the next one.
  bool ReplaceOne();
  int ReplaceAll();

 private:
  QsciScintilla* memo_;
  QLineEdit* find_ = nullptr;
  QLineEdit* replace_ = nullptr;
  QCheckBox* matchCase_ = nullptr;
  bool found_ = false;
};

}  // namespace zr::runtime::editor
