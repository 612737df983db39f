// The upload run's scheduler, counter and registration.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "apps/upload/AppletFilesUpload.h"

namespace zr::apps {
namespace {

// Drives a TAppletFilesUpload by hand. Rows enter through Add, NextToStart hands out those that
// may begin, and the tests report how each one ended with Arrived, Failed or Cancel. Rows are
// named by their index in adding order, which stays valid after other rows are cancelled. The
// counter and the registration are read from the same rows, so each test checks them after a given
// order of calls.
TAppletFilesUpload WithRows(int count) {
  TAppletFilesUpload upload;
  for (int i = 0; i < count; ++i)
    EXPECT_EQ(upload.Add(QStringLiteral("/tmp/f%1.png").arg(i), {}),
              TAppletFilesUpload::TAddOutcome::Added);
  return upload;
}

TEST(AppletFilesUpload, AtMostThreeRunInAddingOrder) {
  TAppletFilesUpload upload = WithRows(5);
  EXPECT_EQ(upload.NextToStart(), (std::vector<int>{0, 1, 2}));
  // NextToStart itself marks the rows it returns as under way, so a second call finds all three
  // places taken.
  EXPECT_TRUE(upload.NextToStart().empty());
  EXPECT_EQ(upload.Counter().Text(), "0 / 5");
  upload.Arrived(1);
  EXPECT_EQ(upload.NextToStart(), (std::vector<int>{3}));
  upload.Arrived(0);
  EXPECT_EQ(upload.NextToStart(), (std::vector<int>{4}));
  for (int row : {2, 3, 4}) upload.Arrived(row);
  EXPECT_TRUE(upload.Counter().Complete());
  EXPECT_EQ(upload.Counter().Text(), "5 / 5");
}

TEST(AppletFilesUpload, FailedRowKeepsItsPlaceUntilReloaded) {
  TAppletFilesUpload upload = WithRows(4);
  upload.NextToStart();
  upload.Failed(0);
  // A failure does not lower the running count: rows 0, 1 and 2 still hold the three places, so
  // row 3 has to wait for an arrival.
  EXPECT_EQ(upload.Running(), 3);
  EXPECT_TRUE(upload.NextToStart().empty());
  upload.Arrived(1);
  EXPECT_EQ(upload.NextToStart(), (std::vector<int>{3}));
  EXPECT_FALSE(upload.Reload(1));  // only a failed row reloads
  EXPECT_TRUE(upload.Reload(0));
  EXPECT_EQ(upload.Row(0).State, TUploadState::Uploading);
}

TEST(AppletFilesUpload, CancelLeavesCounterAndFreesAPlace) {
  TAppletFilesUpload upload = WithRows(4);
  upload.NextToStart();
  upload.Arrived(0);
  upload.Arrived(1);
  EXPECT_EQ(upload.NextToStart(), (std::vector<int>{3}));
  EXPECT_TRUE(upload.Cancel(2));  // under way: the caller aborts it
  EXPECT_TRUE(upload.Cancel(3));
  // Cancelled rows leave both sides of the counter: four rows less 2 and 3 gives a total of 2, and
  // both of those have arrived.
  EXPECT_EQ(upload.Counter().Text(), "2 / 2");
  EXPECT_TRUE(upload.Counter().Complete());
  EXPECT_FALSE(upload.Cancel(0));
  EXPECT_FALSE(upload.Cancel(1));
  EXPECT_FALSE(upload.Counter().Complete());  // nothing shown
}

TEST(AppletFilesUpload, AddingSkipsEmptyAndRefusesBackquotes) {
  TAppletFilesUpload upload;
  EXPECT_EQ(upload.Add({}, {}), TAppletFilesUpload::TAddOutcome::Skipped);
  EXPECT_EQ(upload.Add("/tmp/a`b.png", {}), TAppletFilesUpload::TAddOutcome::Refused);
  EXPECT_EQ(upload.Size(), 0);
}

TEST(AppletFilesUpload, HdChangeRestartsAtTheTransfersEnd) {
  TAppletFilesUpload upload = WithRows(2);
  EXPECT_EQ(upload.ChangeHd(0), THdAction::None);  // not started
  upload.NextToStart();
  EXPECT_EQ(upload.ChangeHd(0), THdAction::AbortThenRestart);
  // The restart waits for the aborted transfer to report its end, and TakeHdRestart hands it out
  // once, so the second call is false.
  upload.Failed(0);  // the aborted transfer ends
  EXPECT_TRUE(upload.TakeHdRestart(0));
  EXPECT_FALSE(upload.TakeHdRestart(0));
  upload.Arrived(1);
  EXPECT_EQ(upload.ChangeHd(1), THdAction::RestartNow);
}

TEST(AppletFilesUpload, RegistrationNamesShownArrivedFiles) {
  QTemporaryDir dir;
  const auto make = [&dir](const QString& name, int size) {
    QFile file(QDir(dir.path()).filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(size, 'x'));
    // The file is closed when the lambda returns, so all its bytes are on disk before Add receives
    // the path.
    return file.fileName();
  };
  TAppletFilesUpload upload;
  upload.Add(make("a.pdf", 1024), {});
  upload.Add(make("b.png", 2048), {});
  upload.Add(make("c.txt", 10), {});
  upload.NextToStart();
  upload.Arrived(0);
  upload.Arrived(1);
  upload.Arrived(2);
  // An arrived row can still be cancelled, and it then drops out of the registration.
  upload.Cancel(2);
  const std::vector<TRegisteredFile> files = upload.Registration();
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].Name, "a.pdf");
  EXPECT_EQ(files[0].Size, 1024);
  EXPECT_EQ(files[1].Name, "b.png");
  EXPECT_EQ(files[1].Size, 2048);
}

}  // namespace
}  // namespace zr::apps
