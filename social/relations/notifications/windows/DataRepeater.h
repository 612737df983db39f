// One row of the notification centre's notification, sponsor, circle, sales
// and chat lists: its fields, its pictures and strips, its emotions and its
// seen look. What a click opens is the centre's to decide.
#pragma once

#include <QFrame>
#include <QPointer>
#include <memory>
#include <vector>

#include "social/page/neighbours/IFeedRows.h"
#include "social/relations/notifications/NotificationColumns.h"
#include "social/relations/notifications/NotificationRecords.h"

namespace Ui {
class NotificationRow;
}

class QLabel;

namespace zr::core {
class IDataRepeaterMediaDonwload;
}
namespace zr::social::page {
class IEmotionBoard;
}

namespace zr::social::relations::notifications {

inline constexpr int kRowWidth = 316;
inline constexpr int kRowHeight = 87;

class TDataRepeater final : public QFrame {
  Q_OBJECT

 public:
  explicit TDataRepeater(QWidget* ParentLayer);
  ~TDataRepeater() override;

  Ui::NotificationRow& Form() const { return *ui_; }

  // The text without its emotion tokens; the emotions show as pictures under
  // it (a token the board lacks leaves an empty picture).
  QString EmotionsLoad(const QString& InputStr, const page::IEmotionBoard* board);
  void SetHeader(const QString& text, const QString& style);
  void SetBody(const QString& text);
  void SetDateLine(const QString& text);
  // Not seen: the dot shows and the row takes `style`; else the plain look.
  void SetSeen(bool notSeen, const QString& notSeenStyle);
  // A click or a preview: the dot goes and the row takes `style`.
  void MarkOpened(const QString& style);
  QString Style() const;
  // A strip of small pictures under the text, built and captioned.
  void AddStrip(std::unique_ptr<page::IDataRepeaterImagesTags> strip, const QString& caption);
  // The voice recording's item in the wave row.
  void SetVoiceItem(std::unique_ptr<core::IDataRepeaterMediaDonwload> item);
  // Hidden, and marked for freeing once nothing refers to it.
  void Release();
  // The prototype's height, or more when the body, its margins, the date and
  // the rows under the body need it.
  void NotificationTextResize();

  TNotificationFields Fields;
  TFlow DisplayingAlert = TFlow::Notifications;
  // The row's entry in its list (the Tag of the original controls).
  int Entry = -1;
  bool ReadyForDestroy = false;
  std::vector<QLabel*> EmoImages;

 signals:
  void Clicked(zr::social::relations::notifications::TDataRepeater* row);
  void Entered(zr::social::relations::notifications::TDataRepeater* row);
  void Left(zr::social::relations::notifications::TDataRepeater* row);

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;

 private:
  std::unique_ptr<Ui::NotificationRow> ui_;
  std::vector<std::unique_ptr<page::IDataRepeaterImagesTags>> strips_;
  std::unique_ptr<core::IDataRepeaterMediaDonwload> voice_;
};

}  // namespace zr::social::relations::notifications
