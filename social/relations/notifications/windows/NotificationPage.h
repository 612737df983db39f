// The social page as the centre's rows use it: its circle list, its
// activity preview pane and the reloads an accepted invitation asks for.
#pragma once

class QFrame;
class QLabel;
class QScrollArea;
class QWidget;

namespace zr::social::relations::notifications {

class INotificationPage {
 public:
  virtual ~INotificationPage() = default;
  // The circle activities list, whose rows are notifications below
  // relevance 2.
  virtual QScrollArea* CircleList() = 0;
  // A new circle row while "Circle Activities" is collapsed blinks its dot.
  virtual void CircleRowAdded() = 0;
  // The page follows new circle rows to the top when the user asked so.
  virtual bool CircleAutoScroll() const { return false; }
  virtual void RefreshCircleActivities() {}
  virtual void ActivityPreviewClose() = 0;
  // The page's form layer (the viewer's host) while it shows.
  virtual QWidget* LayoutForm() = 0;
  virtual QFrame* PreviewPane() = 0;
  virtual QScrollArea* PreviewScrollBox() = 0;
  // The pane's own picture of the previewed item, inside its panel.
  virtual QFrame* PanelImageActivityPreview() { return nullptr; }
  virtual QLabel* ImageActivityPreview() { return nullptr; }
  // Hides the page's activity item shown in the preview box, if any.
  virtual void HidePreviewedActivity() {}
  // The page's parent for the preview's activity item.
  virtual QWidget* PageWindow() = 0;
  virtual void ReloadContactsAndRelations() = 0;
};

}  // namespace zr::social::relations::notifications
