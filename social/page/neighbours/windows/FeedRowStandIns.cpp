// One labelled frame serves every row interface; each factory call keeps
// its arguments as text for tests and screenshots.
#include "social/page/neighbours/windows/FeedRowStandIns.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QVBoxLayout>

namespace zr::social::page {
namespace {

// Builds a labelled frame for whichever feed row is asked for and records the request on it. The
// factory turns the arguments of each call into a string list and hands them, with a class name
// and an alignment, to one row class that implements all the row interfaces. That row writes them
// as dynamic properties on itself and on its frame, so they can be read from either. The frame
// belongs to the parent widget as well as to the row, and whichever goes first takes it away. Most
// row operations do nothing; hiding, repainting, the header text, the link and the upload start
// leave a visible or readable trace.
QString N(qint64 value) {
  return QString::number(value);
}

// A plain object, so that its owner's pointer never frees a frame its
// parent has freed already; the frame and the object carry the same marks.
class TRowStandIn final : public QObject,
                          public IDataRepeaterImagesTags,
                          public IDataRepeaterHorizontalImages,
                          public IDataRepeaterVideoPlayer,
                          public IUserSuggestions,
                          public core::IDataRepeaterUrlPublish,
                          public core::IDataRepeaterMediaDonwload,
                          public core::IDataRepeaterMediaUpload {
 public:
  // The parent is used only if it is a widget; with null or another kind of object the frame has
  // no parent and becomes a window of its own. The QObject base gets no parent in either case, so
  // the row's lifetime rests with the pointer the factory returns.
  TRowStandIn(QObject* parent, const QString& className, const QStringList& arguments,
              TDivAlign align, const core::TZRImageHeader* header = nullptr)
      : frame_(new QFrame(qobject_cast<QWidget*>(parent))) {
    frame_->setFrameShape(QFrame::Box);
    Mark("Arguments", arguments);
    // Stored as a number in the order of the enum: Top 0, Bottom 1, Client 2.
    Mark("DivAlign", int(align));
    auto* layout = new QVBoxLayout(frame_);
    auto* label = new QLabel(className, frame_);
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label);
    // Only the three media rows pass a header; the other rows keep a default one. The pointer is
    // not kept after construction.
    if (header) header_.Assign(*header);
    QWidget* owner = frame_->parentWidget();
    // Takes the parent's width as it is now and does not follow later resizes; without a parent
    // the width is 200.
    frame_->resize(owner ? owner->width() : 200, 40);
    // Qt leaves a child hidden when it is added to a parent already on screen, so it has to be
    // shown explicitly.
    frame_->show();
  }
  // The pointer has become null if the parent freed the frame first, and deleting null does
  // nothing. Otherwise the frame goes here, and its destructor takes it out of the parent.
  ~TRowStandIn() override { delete frame_.data(); }

  void HideLayer() override {
    if (frame_) frame_->hide();
  }
  void RepaintLayer() override {
    if (frame_) frame_->update();
  }
  // Null once the frame is gone, and also for a frame made without a parent widget.
  QObject* LayerParent() override { return frame_ ? frame_->parent() : nullptr; }
  QObject* Layer() override { return frame_.data(); }
  void BuildTagsImages() override {}
  void SetHeader(const QString& text) override { Mark("Header", text); }
  QObject* PanelZRTags() override { return frame_.data(); }
  void BuildList() override {}
  void BuildSuggestion() override {}
  void StopPublishImageIndicator() override {}
  // Refers to the row's own member, so it is valid only while the row lives. Changes made through
  // it do not reach the "Arguments" text, which was fixed at construction.
  core::TZRImageHeader& ZRImageHeader() override { return header_; }
  void SetProgressBarVisible(bool) override {}
  void SetCancelButton(const QString&, int) override {}
  void ClickCancelButton() override {}
  void ShowListenTrackBar() override {}
  void SetTimerListen(QTimer*) override {}
  void TimerListenTimer() override {}
  void DoDownload() override {}
  void ShowImageUploadEnd(const QImage&) override {}
  void SetDataRepeaterMediaDonwload(core::IDataRepeaterMediaDonwload*) override {}
  // Kept for tests as "Link" ("type,number") and "Started".
  void SetLink(int LinkType, qint64 LinkNEng) override {
    // Type 3 and number 42 are kept as "3,42"; a second call replaces the first.
    Mark("Link", N(LinkType) + u',' + N(LinkNEng));
  }
  void SavePhotoTempStart() override { Mark("Started", true); }

 private:
  // Writes the object first and the frame only while it exists, so a mark set after the parent has
  // freed the frame can still be read from the row.
  void Mark(const char* name, const QVariant& value) {
    setProperty(name, value);
    if (frame_) frame_->setProperty(name, value);
  }

  // Clears itself when the frame is destroyed; a raw pointer would dangle after the parent's
  // deletion, and the null checks in this class depend on it.
  QPointer<QFrame> frame_;
  core::TZRImageHeader header_;
};

// The order is fixed, as readers of "Arguments" find the values by position: item 42 of type 3
// starts the list with "42", "3".
QStringList HeaderArguments(const core::TZRImageHeader& h) {
  return {N(h.ItemID), N(h.ItemType), N(h.AlbumID), N(h.ImageID), N(h.GroupID)};
}

class TFeedRowStandIns final : public IFeedRows {
 public:
  std::unique_ptr<core::IDataRepeaterUrlPublish> UrlPublish(QObject* parent, const QString& link,
                                                            const QString& image,
                                                            const QString& title, TDivAlign align,
                                                            const QString& ussd) override {
    return std::make_unique<TRowStandIn>(parent, QStringLiteral("TDataRepeaterUrlPublish"),
                                         QStringList{link, image, title, ussd}, align);
  }
  std::unique_ptr<IUserSuggestions> UserSuggestions(QObject* parent, int type, qint64 header,
                                                    const QString& ids, TDivAlign align) override {
    return std::make_unique<TRowStandIn>(parent, QStringLiteral("TUserSuggestions"),
                                         QStringList{N(type), N(header), ids}, align);
  }
  std::unique_ptr<IDataRepeaterHorizontalImages> HorizontalImages(
      QObject* parent, const QString& headerIDs, int type, int thumb, const QString& ids,
      TDivAlign align, int width, int media, const QString& reference, bool inverted) override {
    // The alignment is left out of the list, since it has its own "DivAlign" mark. Positions
    // therefore differ from the parameter order after the identifiers: width is entry 4, and the
    // inverted flag is entry 7 as "1" or "0".
    return std::make_unique<TRowStandIn>(
        parent, QStringLiteral("TDataRepeaterHorizontalImages"),
        QStringList{headerIDs, N(type), N(thumb), ids, N(width), N(media), reference,
                    inverted ? QStringLiteral("1") : QStringLiteral("0")},
        align);
  }
  std::unique_ptr<IDataRepeaterImagesTags> ImagesTags(QObject* parent, int type, qint64 header,
                                                      const QString& ids, int maxTags,
                                                      TDivAlign align, int sizeType,
                                                      const QString& reference,
                                                      int width) override {
    return std::make_unique<TRowStandIn>(
        parent, QStringLiteral("TDataRepeaterImagesTags"),
        QStringList{N(type), N(header), ids, N(maxTags), N(sizeType), reference, N(width)}, align);
  }
  std::unique_ptr<IDataRepeaterVideoPlayer> VideoPlayer(const core::TZRImageHeader& header,
                                                        QObject* owner) override {
    return std::make_unique<TRowStandIn>(owner, QStringLiteral("TDataRepeaterVideoPlayer"),
                                         HeaderArguments(header), TDivAlign::Client, &header);
  }
  std::unique_ptr<core::IDataRepeaterMediaDonwload> MediaDownload(
      const core::TZRImageHeader& header, QObject* owner, bool) override {
    // The flag for showing the owner is not recorded, so two calls differing only in it give equal
    // marks.
    return std::make_unique<TRowStandIn>(owner, QStringLiteral("TDataRepeaterMediaDonwload"),
                                         HeaderArguments(header), TDivAlign::Top, &header);
  }
  std::unique_ptr<core::IDataRepeaterMediaUpload> MediaUpload(const core::TZRImageHeader& header,
                                                              QObject* owner) override {
    return std::make_unique<TRowStandIn>(owner, QStringLiteral("TDataRepeaterMediaUpload"),
                                         HeaderArguments(header), TDivAlign::Top, &header);
  }
};

}  // namespace

std::shared_ptr<IFeedRows> FeedRowStandIns() {
  return std::make_shared<TFeedRowStandIns>();
}

}  // namespace zr::social::page
