// Emotion labels in token order; each picture a coloured disc with its number.
#include "social/page/neighbours/windows/EmotionBoardStandIn.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <array>

namespace zr::social::page {
namespace {

// Serves a fixed table of 48 labels as emotion names and draws a numbered disc for each picture on
// request. Callers count from 1 while the table counts from 0, and a number outside the table
// yields an empty picture or name. Entries 37 to 42 repeat as 43 to 48, so there only the number
// in the style name tells two emotions apart.
constexpr std::array<const char*, 48> kLabels = {
    "In Love",
    "Drinking",
    "Uggly",
    "I love you",
    "Robot",
    "Will you marry me?",
    "Angry",
    "Kiss",
    "Stop",
    "Busy",
    "Hahaha, Please stop, I am dying over here",
    "Hummm",
    "Wonderfull",
    "Opposition",
    "Woowwww",
    "Problems",
    "Driving, angry",
    "Admiration",
    "Youpiiiiii",
    "Splendid",
    "Toilette",
    "Tired",
    "Let's Celebrate this",
    "Wait and see",
    "Speechless",
    "Hoo Yeah",
    "Bravooo",
    "Pretty",
    "You are welcome",
    "Couple",
    "Hero",
    "Studying",
    "I am there",
    "Afraid",
    "Gentleman",
    "Sponsoring",
    "Good",
    "Fan",
    "ZR",
    "Yes",
    "No",
    "Market",
    "Good",
    "Fan",
    "ZR",
    "Yes",
    "No",
    "Market",
};

constexpr int kPictureSize = 40;

class TEmotionBoardStandIn final : public IEmotionBoard {
 public:
  QPixmap Emotion(int number) const override {
    if (!Known(number)) return {};
    QPixmap picture(kPictureSize, kPictureSize);
    // A new pixmap starts with undefined pixels, so the corners outside the disc need this fill.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Spreads the hues over the circle: 1 gives 360 / 48 = 7, and 48 gives 360, which the
    // remainder turns into 0.
    painter.setBrush(QColor::fromHsv((number * 360 / int(kLabels.size())) % 360, 150, 235));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(2, 2, kPictureSize - 4, kPictureSize - 4);
    painter.setPen(Qt::black);
    painter.drawText(picture.rect(), Qt::AlignCenter, QString::number(number));
    return picture;
  }
  QString StyleName(int number) const override {
    if (!Known(number)) return {};
    // The shift by one finds the label: number 1 reads entry 0 and gives "In Love -<:1".
    return QString::fromUtf8(kLabels[std::size_t(number - 1)]) + QStringLiteral(" -<:") +
           QString::number(number);
  }

 private:
  static bool Known(int number) { return number >= 1 && number <= int(kLabels.size()); }
};

}  // namespace

std::shared_ptr<IEmotionBoard> EmotionBoardStandIn() {
  return std::make_shared<TEmotionBoardStandIn>();
}

}  // namespace zr::social::page
