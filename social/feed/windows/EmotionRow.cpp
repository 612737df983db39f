// Emotion pictures laid left to right, wrapping at the row's width.
#include "social/feed/windows/EmotionRow.h"

#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include "core/images/windows/PictureWrap.h"
#include "core/windows/HintsController.h"
#include "social/feed/EmotionTokens.h"
#include "social/page/neighbours/MessengerServices.h"

namespace zr::social::feed {

std::vector<QLabel*> FillEmotionRow(QWidget* flow, const QStringList& tokens,
                                    const page::IEmotionBoard* board) {
  std::vector<QLabel*> pictures;
  // A missing row or an empty list returns before show(), so a hidden row stays hidden.
  if (!flow || tokens.isEmpty()) return pictures;
  flow->show();
  flow->resize(flow->width(), kEmotionPictureSize);
  // A 130 wide row takes 130 / 40 = 3 pictures a line. A row narrower than 40 would give 0 and a
  // division by zero below, hence at least 1.
  const int perLine = std::max(1, flow->width() / kEmotionPictureSize);
  // Counts the labels already in the row, so a second call goes on behind them. With 3 a line,
  // index 4 lands at x 40, y 40. Any other direct QLabel child would take a place too.
  int index = int(flow->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly).size());
  for (const QString& token : tokens) {
    auto* picture = new QLabel(flow);
    picture->setGeometry((index % perLine) * kEmotionPictureSize,
                         (index / perLine) * kEmotionPictureSize, kEmotionPictureSize,
                         kEmotionPictureSize);
    core::windows::SetPictureWrap(picture, core::windows::TPictureWrap::Fit);
    const int number = EmotionNumber(token);
    // Without a board, a positive number or a style name the label stays blank but keeps its
    // place.
    if (board && number > 0) {
      const QString style = board->StyleName(number);
      if (!style.isEmpty()) {
        picture->setPixmap(board->Emotion(number));
        picture->setProperty(core::windows::kHintProperty, style);
        picture->setToolTip(style);
      }
    }
    picture->show();
    pictures.push_back(picture);
    ++index;
  }
  return pictures;
}

}  // namespace zr::social::feed
