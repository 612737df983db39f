// The picture release of rows scrolled out of view.
#include "social/page/windows/ImageRelease.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>

#include "core/images/windows/PictureWrap.h"
#include "social/page/PageScrollRules.h"

namespace zr::social::page {
namespace {

// Swaps a row's pictures for the placeholder file when the row leaves the view and loads them back
// from disk when it returns. ReleaseRow measures the row, asks ItemView where it lies and calls
// ShowPlaceholder or ShowOwnFiles. The file path in each label and the mark on the first picture
// carry the state from one pass to the next.
QString FileOf(const QLabel* picture) {
  return picture->property("StyleName").toString();
}

double MarkOf(const QLabel* picture) {
  return picture->property("TagFloat").toDouble();
}

bool AllDownloaded(const TReleasable& row) {
  // One picture without a file path keeps the whole row out of the release, as it could not be
  // restored.
  for (const QLabel* picture : row.Pictures)
    if (!picture || FileOf(picture).isEmpty()) return false;
  return true;
}

void Fit(QLabel* picture, bool fitted) {
  using core::windows::TPictureWrap;
  core::windows::SetPictureWrap(picture, fitted ? TPictureWrap::Fit : TPictureWrap::Stretch);
}

void ShowPlaceholder(const TReleasable& row) {
  const QPixmap placeholder(PlaceholderFile());
  // A missing placeholder leaves the row as it is.
  if (placeholder.isNull()) return;
  for (QLabel* picture : row.Pictures) picture->setPixmap(placeholder);
  for (QLabel* picture : row.Fitted) Fit(picture, true);
  row.Pictures.front()->setProperty("TagFloat", kTagPlaceholder);
}

void ShowOwnFiles(const TReleasable& row) {
  for (QLabel* picture : row.Pictures) picture->setPixmap(QPixmap(FileOf(picture)));
  for (QLabel* picture : row.Fitted) Fit(picture, false);
  row.Pictures.front()->setProperty("TagFloat", 0.0);
}

}  // namespace

QString PlaceholderFile() {
  return QCoreApplication::applicationDirPath() + QStringLiteral("/Empty.jpg");
}

void ReleaseRow(const TReleasable& row, const TReleaseView& view, bool onlyUnmarked) {
  if (!row.Layer || row.Pictures.empty() || !AllDownloaded(row)) return;
  // mapTo needs Contents to be an ancestor of the row.
  if (!view.Contents || !view.Contents->isAncestorOf(row.Layer)) return;
  const double top = row.Layer->mapTo(view.Contents, QPoint(0, 0)).y();
  const double mark = MarkOf(row.Pictures.front());
  switch (ItemView(top, row.Layer->height(), view.Height, view.Position)) {
    case TItemView::Out:
      // With a mark of 5, for example, an ordinary row is released and an `onlyUnmarked` row is
      // left; at 11 neither is released again.
      if (onlyUnmarked ? mark == 0 : mark != kTagPlaceholder) ShowPlaceholder(row);
      break;
    case TItemView::In:
      if (mark == kTagPlaceholder) ShowOwnFiles(row);
      break;
    case TItemView::Neither:
      break;
  }
}

}  // namespace zr::social::page
