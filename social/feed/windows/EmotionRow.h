// The row of emotion pictures under a text: one 40 x 40 picture per token,
// taken from the emotion board with its label as hint.
#pragma once

#include <QStringList>
#include <vector>

class QLabel;
class QWidget;

namespace zr::social::page {
class IEmotionBoard;
}

namespace zr::social::feed {

inline constexpr int kEmotionPictureSize = 40;

// Shows the row 40 high and adds the pictures after those already there; a
// token the board has no picture for gives an empty one. Nothing without
// tokens. Returns the pictures added, owned by the row.
std::vector<QLabel*> FillEmotionRow(QWidget* flow, const QStringList& tokens,
                                    const page::IEmotionBoard* board);

}  // namespace zr::social::feed
