// How a label draws its picture: as it is, fitted with its shape kept,
// stretched over the label, or centred at its own size.
#pragma once

#include <QLabel>
#include <QRect>
#include <QSize>

class QCoreApplication;

namespace zr::core::windows {

// Values are what the image service remembers and puts back.
enum class TPictureWrap {
  Original = 0,  // as the label draws it by itself
  Fit = 1,       // scaled to the label, the picture's ratio kept, centred
  Stretch = 2,   // scaled to the label's shape
  Center = 3,    // its own pixels, centred, cut where it passes the label
};

// Fit and Center are drawn for plain labels; a label class of its own keeps
// its own drawing and only learns the wrap.
void SetPictureWrap(QLabel* label, TPictureWrap wrap);
// A label that scales its picture with no wrap of its own (a form's
// `scaledContents`) is fitted: it stretches only when told Stretch, by
// SetPictureWrap or by its dynamic property "WrapMode" set to 2.
TPictureWrap PictureWrap(const QLabel* label);

// From now on every such label of the program draws its picture fitted.
// Answers the watcher, owned by the application; deleting it ends the watch.
QObject* KeepPictureShapes(QCoreApplication& app);

// Where a picture of `picture` size is drawn inside `area`.
QRect WrappedPictureRect(QSize picture, const QRect& area, TPictureWrap wrap);

}  // namespace zr::core::windows
