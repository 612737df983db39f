// A comment block's reply editor: opening, the echo block and what is
// posted, mentions, emoticons and a voice note.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "core/login/Login.h"
#include "platform/clock/Clock.h"
#include "social/feed/windows/CommentBlockParts.h"
#include "social/feed/windows/CommentReplyEditor.h"
#include "tests/social/feed/windows/CommentBlockFixture.h"
#include "tests/support/social/page/RecordingChromeNeighbours.h"
#include "ui_CommentBlock.h"

namespace zr::social::feed {
namespace {

// Drives a comment's reply editor through real clicks and key strokes and checks both results of a
// reply: the echo block added at once under the comment, and the request sent to the simulator.
// Each test begins with Open(), which clicks "Reply", waits for the replies already stored and
// keeps their number in shown_, so that later checks count from there. Posted() then waits for the
// workers and returns the slots sent. The recording chrome supplies the voice note and logs the
// upload calls.
class CommentReplyEditorTest : public CommentBlockTest {
 protected:
  void SetUp() override {
    CommentBlockTest::SetUp();
    // The second slot is the number given to the stored reply. The voice note test finds it again
    // in "SetLink 9001 4".
    Sim().SetReply(QStringLiteral("ZR_INSERT_COMMENT"), {"OK", "9001"});
    core::TRelations relations;
    core::TZRUserHeader ann;
    ann.UserID = 42;
    ann.AccountHolderName = QStringLiteral("Ann");
    relations.ZRRelations.push_back(ann);
    core::Login().ReferenceLists.SetRelations(relations);
    // The item's rows are the recording chrome's, as the page's are.
    Customise = [](TActivityItemServices& s) { s.Rows = page::PageNeighbours().Rows; };
  }
  // Comment 6001 with its editor opened by a click on "Reply".
  TCommentReplyEditor& Open() {
    parent_ = &Comment(MakeItem());
    QTest::mouseClick(parent_->Controls().TextDoInstantCommentsReply, Qt::LeftButton);
    EXPECT_NE(parent_->ReplyEditor(), nullptr);
    // The replies shown so far arrive first.
    EXPECT_TRUE(WaitFor([&] { return parent_->Controls().AniIndicatorLoadComment->isHidden(); }));
    // The workers and the events they queue must be finished before the replies are counted. A
    // reply arriving after shown_ is taken would make each "shown_ + 1" check wrong.
    QThreadPool::globalInstance()->waitForDone();
    Settle();
    shown_ = parent_->DataRepeaterCommentSub.size();
    return *parent_->ReplyEditor();
  }
  template <class T = QWidget>
  T* Find(TCommentReplyEditor& e, const char* name) {
    return e.PanelSocialFooter()->findChild<T*>(QString::fromLatin1(name));
  }
  QPlainTextEdit* Memo(TCommentReplyEditor& e) {
    return Find<QPlainTextEdit>(e, "EditSocialComment");
  }
  void Enter(TCommentReplyEditor& e) { QTest::keyClick(Memo(e), Qt::Key_Return); }
  // The stored replies, once every post has been answered.
  std::vector<QStringList> Posted(std::size_t count) {
    // The count is the total for the whole test, not the number since the last call, because
    // Sent() returns the requests recorded so far.
    EXPECT_TRUE(WaitFor([&] { return Sent("ZR_INSERT_COMMENT").size() == count; }));
    QThreadPool::globalInstance()->waitForDone();
    Settle();
    return Sent("ZR_INSERT_COMMENT");
  }

  // Must stay above chromeServices: members are built in the order they are declared, and the next
  // one is built from this pointer.
  std::shared_ptr<page::TRecordingChromeNeighbours> chrome =
      std::make_shared<page::TRecordingChromeNeighbours>();
  page::TScopedPageNeighbours chromeServices{page::WithChrome(page::PageNeighbours(), chrome)};
  TDataRepeaterComment* parent_ = nullptr;
  // Replies under the comment once Open() has settled, before the test adds its own.
  std::size_t shown_ = 0;
};

TEST_F(CommentReplyEditorTest, AMentionIsEchoedAndPostedWithTheRelationsUser) {
  TCommentReplyEditor& editor = Open();
  EXPECT_TRUE(editor.Opened());
  // The angle brackets mark a mention. "<Ann>" is matched with the relation set up above, so the
  // text becomes "hi Ann" and her user number 42 travels in a slot of its own.
  QTest::keyClicks(Memo(editor), QStringLiteral("hi <Ann>"));
  Enter(editor);
  ASSERT_EQ(parent_->DataRepeaterCommentSub.size(), shown_ + 1);
  EXPECT_EQ(parent_->NBCommentsSub, int(shown_ + 1));
  ICommentBlock& echo = *parent_->DataRepeaterCommentSub.back();
  EXPECT_EQ(PartOf<QLabel>(echo, TCommentPart::TextCommentUser)->text(), "hi Ann");
  EXPECT_EQ(PartOf<QLabel>(echo, TCommentPart::TextCommentUserLogin)->text(), "Demo Shop");
  EXPECT_TRUE(PartOf<QLabel>(echo, TCommentPart::TextDateTime)->text().endsWith("  PC App"));
  EXPECT_TRUE(Memo(editor)->toPlainText().isEmpty());
  // Under the replies shown, above the editor.
  const int echoY = PartOf(echo, TCommentPart::Layer)->y();
  for (std::size_t k = 0; k < shown_; ++k)
    EXPECT_LT(PartOf(*parent_->DataRepeaterCommentSub[k], TCommentPart::Layer)->y(), echoY);
  EXPECT_GT(editor.PanelSocialFooter()->y(), echoY);
  // Slot 0 holds the text, slot 15 the comment being answered and slot 17 the tagged users.
  const QStringList sent = Posted(1).at(0);
  EXPECT_EQ(sent[0], "hi Ann");
  EXPECT_EQ(sent[15], "6001");
  EXPECT_EQ(sent[17], "42");
}

TEST_F(CommentReplyEditorTest, TheEchosDateLineFollowsTheRegionalSettings) {
  TCommentReplyEditor& editor = Open();
  for (const char* name : {"C", "en_US", "fr_FR"}) {
    const auto fs = settings::FormatSettings::FromLocale(QLocale(QString::fromLatin1(name)));
    // The settings change while the editor is already open, so the date line has to read them at
    // each Enter and not once at opening.
    core::Login().FormatSettings.Set(fs);
    const QString day = QLocale::c().toString(clock::Today(), fs.ShortDateFormat);
    QTest::keyClicks(Memo(editor), QStringLiteral("x"));
    Enter(editor);
    const QString line =
        PartOf<QLabel>(*parent_->DataRepeaterCommentSub.back(), TCommentPart::TextDateTime)->text();
    EXPECT_TRUE(line.startsWith(day + u' ')) << name << " " << line.toStdString();
    EXPECT_TRUE(line.endsWith("  PC App")) << name;
  }
  // Lets the three posts be answered before the fixture is taken down.
  Posted(3);
}

TEST_F(CommentReplyEditorTest, OpeningTwiceGrowsTheBlockOnce) {
  TCommentReplyEditor& editor = Open();
  QWidget* layer = PartOf(*parent_, TCommentPart::Layer);
  const int height = layer->height();
  // A second request to reply finds the editor open and must leave the layer's height as it was.
  parent_->DoCommentReply();
  Settle();
  EXPECT_EQ(layer->height(), height);
  EXPECT_GE(height, editor.PanelSocialFooter()->y() + editor.PanelSocialFooter()->height());
}

TEST_F(CommentReplyEditorTest, BlanksAloneSendNothingUnlessAPictureWaits) {
  TCommentReplyEditor& editor = Open();
  QTest::keyClicks(Memo(editor), QStringLiteral("  "));
  // Enter is pressed twice to show that the first one leaves nothing behind that the second would
  // send.
  Enter(editor);
  Enter(editor);
  EXPECT_EQ(parent_->DataRepeaterCommentSub.size(), shown_);
  // A waiting picture is enough to post without text. Its number 44 goes out in slot 16, and the
  // typed blanks are dropped from slot 0.
  parent_->Values().CommentImageNEng = 44;
  parent_->Values().TagsUsersIds = QStringLiteral("2101");
  Enter(editor);
  ASSERT_EQ(parent_->DataRepeaterCommentSub.size(), shown_ + 1);
  const QStringList sent = Posted(1).at(0);
  EXPECT_EQ(sent[0], "");
  EXPECT_EQ(sent[16], "44");
  EXPECT_EQ(sent[17], "") << "Enter clears the users tagged on the picture";
}

TEST_F(CommentReplyEditorTest, EmoticonsAndRelationsGoIntoTheMemo) {
  TCommentReplyEditor& editor = Open();
  editor.EmotionOnClick(QStringLiteral("Angry -<:7"));
  EXPECT_EQ(Memo(editor)->toPlainText(), "Angry -<:7");
  // In an empty memo the emoticon is written with its name. After other text just the token
  // follows, so "x" becomes "x -<:7".
  Memo(editor)->setPlainText(QStringLiteral("x"));
  editor.EmotionOnClick(QStringLiteral("Angry -<:7"));
  EXPECT_EQ(Memo(editor)->toPlainText(), "x -<:7");

  Memo(editor)->clear();
  editor.OptionAddRelation();
  auto* pick = Find<QLineEdit>(editor, "EditTagRelation");
  pick->setText(QStringLiteral("Ann"));
  // The name alone is not a pick: without an index in the box's "Tag" property nothing is
  // inserted.
  editor.OptionAddRelationInsert();
  EXPECT_EQ(Memo(editor)->toPlainText(), "") << "nothing picked";
  for (const char* want : {"<Ann>", "<Ann> <Ann>"}) {
    pick->setText(QStringLiteral("Ann"));
    // Index 0 is Ann, the one relation set up. The same relation may be inserted twice, with a
    // blank between.
    pick->setProperty("Tag", 0);
    editor.OptionAddRelationInsert();
    EXPECT_EQ(Memo(editor)->toPlainText(), want);
  }
  // The memo stays disabled while the relation panel is open, and cancelling gives it back.
  EXPECT_FALSE(Memo(editor)->isEnabled());
  editor.OptionAddRelationCancel();
  EXPECT_TRUE(Memo(editor)->isEnabled());
  EXPECT_TRUE(Find(editor, "PanelTagRelation")->isHidden());
}

TEST_F(CommentReplyEditorTest, AWaveIsEchoedAndUploadedOnceStored) {
  TCommentReplyEditor& editor = Open();
  chrome->recordedAudio.clear();
  editor.AddCommentWave();
  EXPECT_EQ(parent_->DataRepeaterCommentSub.size(), shown_) << "nothing recorded";
  chrome->recordedAudio = QStringLiteral("/tmp/wave.mp3");
  editor.AddCommentWave();
  ASSERT_EQ(parent_->DataRepeaterCommentSub.size(), shown_ + 1);
  ICommentBlock& echo = *parent_->DataRepeaterCommentSub.back();
  EXPECT_EQ(PartOf<QLabel>(echo, TCommentPart::TextCommentUser)->text(), "Wave");
  EXPECT_EQ(Posted(1).at(0)[22], "2");
  ASSERT_TRUE(WaitFor([&] { return chrome->calls.contains("SavePhotoTempStart"); }));
  // The upload is linked to 9001, the number from the reply, so it cannot start before the post is
  // answered.
  EXPECT_TRUE(chrome->calls.contains("SetLink 9001 4"));
  // The media type is back to 0, so the next reply is not sent as a voice note.
  EXPECT_EQ(parent_->Values().MediaType, 0);
}

}  // namespace
}  // namespace zr::social::feed
