// A text block of the viewer's detail column: a person's picture and name,
// the text with its emotion pictures and a date line.
#pragma once

#include <QFrame>
#include <memory>
#include <vector>

class QLabel;

namespace Ui {
class TCommentDIV;
}

namespace zr::social::page {
class IEmotionBoard;
}

namespace zr::social::feed::viewer {

// The text's kind for the description editor.
inline constexpr int kProductDescriptionTag = 3;

class TCommentDIV final : public QFrame {
  Q_OBJECT

 public:
  explicit TCommentDIV(QWidget* parent = nullptr);
  ~TCommentDIV() override;

  // The board the emotion pictures come from; none gives empty pictures.
  void SetEmotionBoard(const page::IEmotionBoard* board) { board_ = board; }
  // The extra height a visible tag strip under the text takes.
  void SetTagStrip(QWidget* strip) { tagStrip_ = strip; }

  // The text without its emotion tokens, cut after 512 characters.
  void AddComment(const QString& text);
  // Takes the emotion tokens out, shows their pictures, returns the rest.
  QString EmotionsLoad(const QString& InputStr);
  void TextTypeResize();
  void ShowAllCommentText();
  // The publication's own account edits the description by a click.
  void SetEditable(bool editable);
  bool Editable() const { return editable_; }
  // The text shown, placeholder or not.
  void SetShownText(const QString& text);
  int TextHeight() const;

  QString Comment;
  qint64 ImageID = 0;
  int TextTag = 0;
  qint64 UserTag = 0;  // the person shown
  Ui::TCommentDIV& Form() { return *ui_; }
  const std::vector<QLabel*>& EmoImages() const { return emoImages_; }

 signals:
  void userClicked();
  void editClicked();

 protected:
  // A new width wraps the text anew.
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The owner edits the text; anyone else sees all of it.
  void CommentClick();

  std::unique_ptr<Ui::TCommentDIV> ui_;
  const page::IEmotionBoard* board_ = nullptr;
  QWidget* tagStrip_ = nullptr;
  std::vector<QLabel*> emoImages_;
  bool editable_ = false;
};

}  // namespace zr::social::feed::viewer
