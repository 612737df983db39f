// The shared picture records: descriptor copies, cache and remote names,
// the request table's indexes.
#include <gtest/gtest.h>

#include "core/images/ImageHeader.h"
#include "core/images/ImageNames.h"
#include "core/images/ImageRequests.h"
#include "core/images/SocialRecords.h"
#include "core/login/Login.h"

namespace zr::core {
namespace {

// Runs Assign() with and without a file list on the source side. The other fields must be copied
// in both cases.
TEST(ImageHeader, AssignCopiesAllButUploadSuccessAndKeepsItsOwnList) {
  struct Case {
    const char* name;
    bool otherHasList;
    QStringList expectedFiles;
  };
  const Case cases[] = {
      {"list copied item by item", true, {"a.jpg", "b.jpg"}},
      {"no list on the other side: own list kept", false, {"mine.jpg"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TZRImageHeader other(Login());
    *other.FilesList = {"a.jpg", "b.jpg"};
    if (!c.otherHasList) other.FilesList.reset();
    // Larger than 32 bits can hold, so an identifier cut short on the way would show.
    other.ItemID = 5'000'000'000;
    other.MediaAutoPlay = true;
    // Set against the default, which is true, so that a field left uncopied is noticed.
    other.RestrickToAutoTag = false;
    other.GalleryDescription = QStringLiteral("Market day");
    other.UploadSuccess = true;
    QObject form;
    other.UploaderForm = &form;

    TZRImageHeader mine(Login());
    *mine.FilesList = {"mine.jpg"};
    // The address is kept to show that Assign() fills the list that is already there. Sharing or
    // replacing the list would change the pointer.
    QStringList* ownList = mine.FilesList.get();
    mine.Assign(other);
    EXPECT_EQ(*mine.FilesList, c.expectedFiles);
    EXPECT_EQ(mine.FilesList.get(), ownList);
    EXPECT_EQ(mine.ItemID, 5'000'000'000);
    EXPECT_TRUE(mine.MediaAutoPlay);
    EXPECT_FALSE(mine.RestrickToAutoTag);
    EXPECT_EQ(mine.GalleryDescription, u"Market day");
    EXPECT_EQ(mine.UploaderForm.data(), &form);
    EXPECT_FALSE(mine.UploadSuccess);
  }
}

TEST(ImageHeader, DefaultsComeFromTheSession) {
  // The identity is set before the records are built, since they take their defaults from the
  // session on construction.
  Login().Identity.Edit([](TSessionIdentity& id) {
    id.AccountID = 1001;
    id.UserID = 2001;
    id.AccountName = QStringLiteral("Demo Shop");
  });
  const TZRImageHeader header(Login());
  EXPECT_EQ(header.AccountID, 1001);
  EXPECT_EQ(header.USerID, 2001);
  EXPECT_TRUE(header.RestrickToAutoTag);
  const TSocialRecords social(Login());
  EXPECT_EQ(social.UserID, 2001);
  EXPECT_EQ(social.UserAccount, u"Demo Shop");
  EXPECT_EQ(social.ImageType, 3);
  EXPECT_EQ(social.SocialType, 5);
  EXPECT_EQ(social.NBImages, 1);
  // The session is shared, so its identity is emptied again for the tests that follow.
  Login().Identity.Set({});
}

TEST(ImageNames, CacheAndRemoteNames) {
  struct Case {
    TImageKey key;
    const char* cache;
    const char* remote;
  };
  // The key reads item, type, size, picture. {1001, 1, 2, 77} gives "1_1001_Thumb2_77.JPG"; with
  // picture 0 or -1 the last part is left out, as in "2_2001_Thumb1.JPG". Type 9 has no remote
  // folder, so its remote path is empty although it still gets a cache name.
  const Case cases[] = {
      {{1001, 1, 2, 77}, "1_1001_Thumb2_77.JPG", "Accounts/Account_1001_Thumb2_77.JPG"},
      {{2001, 2, 1, 0}, "2_2001_Thumb1.JPG", "Users/User_2001_Thumb1.JPG"},
      {{3001, 3, 4, -1}, "3_3001_Thumb4.JPG", "Products/Product_3001_Thumb4.JPG"},
      {{7'000'000'001, 3, 4, 9'000'000'000},
       "3_7000000001_Thumb4_9000000000.JPG",
       "Products/Product_7000000001_Thumb4_9000000000.JPG"},
      {{5, 9, 2, 1}, "9_5_Thumb2_1.JPG", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CacheFileName(c.key), QLatin1String(c.cache));
    EXPECT_EQ(RemotePicturePath(c.key), QLatin1String(c.remote));
  }
  EXPECT_EQ(RemotePictureUrl("img.example:8080", {1001, 1, 2, 77}),
            u"http://img.example:8080/zandorel/Pictures/Accounts/Account_1001_Thumb2_77.JPG");
}

TEST(ImageRequests, KeyIndexFollowsANewIdentifierAndControlsShedFinishedRequests) {
  TImageRequests table;
  TZRImagesManager request;
  // -1 stands for a picture number not known yet; SetImageID() fills it in below.
  request.Key = {1001, 1, 2, -1};
  request.IsProfile = true;
  QObject control;
  request.ImageObject = &control;
  const int index = table.Append(request);
  // Numbering starts at 1, which leaves 0 free: the image service returns 0 for a refused request.
  EXPECT_EQ(index, 1);
  table.SetImageID(index, 77);
  // Giving the number must move the request in the key index: the old key finds nothing, the new
  // one finds it. Profiles() leaves the picture number out, so asking with 55 still finds the
  // request for 77.
  EXPECT_TRUE(table.SameKey({1001, 1, 2, -1}).empty());
  EXPECT_EQ(table.SameKey({1001, 1, 2, 77}), std::vector<int>{1});
  EXPECT_EQ(table.Profiles({1001, 1, 2, 55}), std::vector<int>{1});

  EXPECT_EQ(table.UnfinishedOfControl(&control), std::vector<int>{1});
  // A request counts as finished for its control once it is both ready and shown; both flags are
  // set here.
  table[index].Ready = true;
  table[index].VCLLoaded = true;
  EXPECT_TRUE(table.UnfinishedOfControl(&control).empty());
}

}  // namespace
}  // namespace zr::core
