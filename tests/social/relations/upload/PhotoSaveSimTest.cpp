// SAVE_PHOTO_ZR through the real request road: the lists reach the
// platform with every separator.
#include <gtest/gtest.h>

#include "core/images/ImageHeader.h"
#include "core/login/SessionRequestContext.h"
#include "core/request/ServerObject.h"
#include "social/relations/upload/PhotoSaveRequests.h"
#include "tests/tools/SimTestSupport.h"
#include "tools/platform-sim/CommandRules.h"

namespace zr::social::relations::upload {
namespace {

class PhotoSaveSimTest : public test::SimTest {};

TEST_F(PhotoSaveSimTest, SeparatorsArriveAndTheIdentifiersComeBack) {
  auto table = sim::LoadCommandTable(ZR_SIM_DEMO_DATA);
  ASSERT_TRUE(table);
  Sim().SetCommands(*table);
  Sim().UseDemoModel(ZR_SIM_DEMO_DATA);
  TSavedRow row;
  row.Visible = row.Uploaded = true;
  row.Description = "ab";
  row.FileName = "/t/ZRPhoto_x1.jpg";
  row.TagUserIDs = {2101};
  const TGatheredRows rows = GatherRows({row, row});
  core::TZRImageHeader header;
  header.SetAsComment = true;
  header.AccountID = 1001;  // Demo Shop and its user keep the pictures
  header.USerID = 2001;
  TPhotoSaveArgs args = PhotoSaveArgs(header, {}, {}, rows);
  core::TServerObject server{core::SessionRequestContext()};
  const auto saved = SavePhoto(server, args);
  ASSERT_TRUE(saved);
  EXPECT_TRUE(saved->Ok);
  // The two pictures are new ones of the model, one after the other.
  const QStringList ids = saved->ImagesIDs.split(',');
  ASSERT_EQ(ids.size(), 2);
  EXPECT_EQ(ids[1].toLongLong(), ids[0].toLongLong() + 1);
  EXPECT_EQ(saved->ImageID, ids[0].toLongLong());
  const auto sent = RequestsOf("SAVE_PHOTO_ZR");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].slotList.value(5), "ab`ab`");
  EXPECT_EQ(sent[0].slotList.value(17), "2101`2101`");
  EXPECT_EQ(sent[0].slotList.value(23), "ZRPhoto_x1.jpg`ZRPhoto_x1.jpg`");
  EXPECT_EQ(sent[0].slotList.value(30), "0,0,0,0,0,0`0,0,0,0,0,0`");
}

}  // namespace
}  // namespace zr::social::relations::upload
