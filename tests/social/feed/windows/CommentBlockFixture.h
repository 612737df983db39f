// Comment blocks of an activity item on the social page, signed in against
// the in-process simulator.
#pragma once

#include <QThreadPool>

#include "social/feed/windows/ActivityItemServices.h"
#include "social/feed/windows/CommentThread.h"
#include "social/feed/windows/DataRepeaterComment.h"
#include "social/feed/windows/DataRepeaterSocialActitity.h"
#include "social/page/neighbours/windows/EmotionBoardStandIn.h"
#include "social/page/neighbours/windows/FeedRowStandIns.h"
#include "tests/social/page/windows/SocialPageFixture.h"

namespace zr::social::feed {

// A reply page: rows of {NEng, text}, total replies on the platform.
inline QStringList ReplyPage(const std::vector<std::pair<qint64, QString>>& rows, int total) {
  // Slot 0 holds the number of rows in the page, slot 1 the total. Slots 2 to 35 are columns with
  // one value per row, each ended by a backtick: rows 7006 and 7007 make slot 9 "7006`7007`". A
  // text must not contain a backtick itself.
  QStringList reply(36);
  reply[0] = QString::number(rows.size());
  reply[1] = QString::number(total);
  for (const auto& [neng, text] : rows) {
    for (int k = 2; k < 36; ++k) {
      // Columns without a meaning here still get a "0" for each row, so all columns have the same
      // number of values.
      QString v = QStringLiteral("0");
      if (k == 7) v = QStringLiteral("1050");
      if (k == 8) v = QStringLiteral("15/3/2024 9:05:00");
      if (k == 9) v = QString::number(neng);
      if (k == 10) v = text;
      if (k == 16) v = QStringLiteral("Awa Ndiaye");
      if (k == 31) v = QStringLiteral("1");
      reply[k] += v + u'`';
    }
  }
  return reply;
}

class CommentBlockTest : public page::SocialPageTest {
 protected:
  // The maker of comment blocks is process-wide and must be set before an item adds a comment.
  void SetUp() override {
    SocialPageTest::SetUp();
    SetCommentBlocks(DataRepeaterComments(board));
    container.resize(440, 3000);
  }
  void TearDown() override {
    // Worker threads finish first and their queued results are delivered while the items still
    // exist. Then the items go, then the maker of their blocks, and the page last.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    items.clear();
    SetCommentBlocks({});
    SocialPageTest::TearDown();
  }

  // Customise runs last and so can replace any default. It is read when an item is made, which
  // means a test sets it before MakeItem.
  TActivityItemServices Services() {
    TActivityItemServices s;
    s.Pictures = [](QLabel*, const core::home::TPictureAsk&) {};
    s.Rows = page::FeedRowStandIns();
    s.Comments = std::make_shared<TCommentServices>(SessionCommentServices());
    if (Customise) Customise(s);
    return s;
  }

  // An item of three pictures holding comment 6001.
  TDataRepeaterSocialActitity& MakeItem() {
    auto item = std::make_unique<TDataRepeaterSocialActitity>(&Form(), &container, true, false,
                                                              false, Services());
    TActivityRecord& r = item->Record;
    r.ReferenceID = r.NEng = 8001;
    r.ItemAccountID = 1101;
    r.NBImages = 3;
    r.ImageType = 4;
    r.Visibility = 1;
    r.UsersIDs = QStringLiteral("2101");
    r.FocusCommentID = 7007;
    item->BuildActivity();
    item->Layer()->show();
    // The fixture keeps the item. The returned reference stays valid when the vector grows,
    // because the vector moves just the pointers.
    items.push_back(std::move(item));
    return *items.back();
  }

  // Adds a block and gives it number 6001, as if it were stored. The static_cast relies on SetUp
  // having installed DataRepeaterComments.
  TDataRepeaterComment& Comment(TDataRepeaterSocialActitity& item) {
    TCommentThread& thread = *item.CommentThread();
    const int k = thread.AddCommentDIV(QStringLiteral("parent"), true);
    auto& block =
        static_cast<TDataRepeaterComment&>(*thread.DataRepeaterComment.at(std::size_t(k)));
    block.Values().NEng = 6001;
    return block;
  }

  // The argument lists of the requests with this command, in the order the simulator received
  // them.
  std::vector<QStringList> Sent(const char* command) {
    std::vector<QStringList> sent;
    for (const auto& r : Sim().Requests())
      if (r.command == QLatin1String(command)) sent.push_back(r.slotList);
    return sent;
  }

  std::shared_ptr<page::IEmotionBoard> board = page::EmotionBoardStandIn();
  std::function<void(TActivityItemServices&)> Customise;
  QWidget container;
  std::vector<std::unique_ptr<TDataRepeaterSocialActitity>> items;
};

}  // namespace zr::social::feed
