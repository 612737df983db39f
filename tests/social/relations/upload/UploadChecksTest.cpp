// The uploader's refusals: entry, added files and "Complete", each table
// in the order the user meets them.
#include <gtest/gtest.h>

#include "core/images/ImageHeader.h"
#include "social/relations/upload/UploadChecks.h"

namespace zr::social::relations::upload {
namespace {

// Runs tables of headers, file names and window states through the uploader's checks. EntryRefusal
// judges the header before the window opens, AddRefusal a single file, and CheckComplete the state
// when the user finishes. Each gives back a refusal with text and title, or none when the step may
// go on. EntryRefusal also rewrites the header's file list, and CheckComplete also reports whether
// audio goes along, so both effects are asserted apart from the tables.
struct EntryCase {
  const char* name;
  std::function<void(core::TZRImageHeader&)> set;
  QStringList files;
  std::optional<QString> refusal;  // "" refuses without a message
};

TEST(UploadChecks, EntryRefusalsInOrder) {
  const std::vector<EntryCase> cases = {
      {"profile with two files",
       [](auto& h) { h.SetAsProfile = true; },
       {"a.jpg", "b.png"},
       "Cannot set many images as profile image."},
      {"comment with two files",
       [](auto& h) { h.SetAsComment = true; },
       {"a.jpg", "b.png"},
       "Cannot set many images as comment image."},
      {"profile with one picture",
       [](auto& h) { h.SetAsProfile = true; },
       {"a.jpg", "n.txt"},
       std::nullopt},
      {"album in an album",
       [](auto& h) { h.CreateAlbum = true, h.AlbumID = 2; },
       {"a.jpg"},
       "Cannot create an album in an album."},
      {"album in the root",
       [](auto& h) { h.CreateAlbum = true, h.AlbumID = 1; },
       {"a.jpg"},
       std::nullopt},
      {"no picture left", [](auto&) {}, {"a.txt"}, ""},
      {"empty list", [](auto&) {}, {}, ""},
      {"video list is not filtered", [](auto& h) { h.MediaType = 1; }, {"a.mp4"}, std::nullopt},
      {"auto tags with a blank item", [](auto& h) { h.AutoTagUsersIDs = "7,,8"; }, {"a.jpg"}, ""},
      {"auto tags not decimal", [](auto& h) { h.AutoTagUsersIDs = "7, 8"; }, {"a.jpg"}, ""},
      {"repeated auto tags", [](auto& h) { h.AutoTagUsersIDs = "7,7,8"; }, {"a.jpg"}, std::nullopt},
      {"no auto tags", [](auto& h) { h.AutoTagUsersIDs = "0"; }, {"a.jpg"}, std::nullopt},
  };
  for (const EntryCase& c : cases) {
    // A new header for each case, since the case's setter and EntryRefusal both change it.
    core::TZRImageHeader header;
    *header.FilesList = c.files;
    c.set(header);
    const auto refusal = EntryRefusal(header);
    ASSERT_EQ(refusal.has_value(), c.refusal.has_value()) << c.name;
    // Past the assertion above, no refusal here means none was expected, so there is no text to
    // compare.
    if (!refusal) continue;
    EXPECT_EQ(refusal->Text, *c.refusal) << c.name;
    // A silent refusal has an empty title as well as an empty text.
    EXPECT_EQ(refusal->Title, c.refusal->isEmpty() ? "" : "Alert") << c.name;
  }
  core::TZRImageHeader filtered;
  *filtered.FilesList = QStringList{"a.txt", "b.JPEG", "c.gif"};
  EXPECT_FALSE(EntryRefusal(filtered));
  // The list is filtered in place and the ending is matched without regard to case: "b.JPEG"
  // stays, while "a.txt" and "c.gif" go.
  EXPECT_EQ(*filtered.FilesList, QStringList{"b.JPEG"});
  core::TZRImageHeader none;
  none.FilesList.reset();
  // A missing list is refused silently, like an empty one, and must not be dereferenced.
  EXPECT_EQ(EntryRefusal(none)->Text, "");
}

TEST(UploadChecks, AddedFilesThatCannotTravel) {
  // The backtick separates the items of the saved lists, so a file name holding one would split
  // into two.
  EXPECT_EQ(AddRefusal("/tmp/a`b.jpg", kPhotoMedia)->Title, "Alert");
  EXPECT_EQ(AddRefusal("/tmp/clip.mov", kVideoMedia)->Text, "Only MP4 videos can be sent.");
  EXPECT_FALSE(AddRefusal("/tmp/clip.MP4", kVideoMedia));
  EXPECT_FALSE(AddRefusal("/tmp/a`dir/b.jpg", kPhotoMedia));  // only the name travels
}

TEST(UploadChecks, CompleteRefusalsInOrder) {
  // The fields are visible, uploaded and description, in that order. A cancelled row is one that
  // is no longer visible.
  const TCompleteRow done{true, true, "Sunset"};
  const TCompleteRow blank{true, true, ""};
  const TCompleteRow waiting{true, false, "x"};
  const TCompleteRow cancelled{false, false, ""};
  struct Case {
    const char* name;
    TCompleteState state;
    const char* text;
    const char* title;
  };
  // The states are filled by position: rows, comment, chat, three wave flags, album, album name. A
  // new member in the middle of TCompleteState would shift the flags of these cases without a
  // compile error.
  const std::vector<Case> cases = {
      {"a row still posting", {{done, waiting}}, "Photo Upload not completed.", "Alert"},
      {"cancelled rows do not count", {{done, cancelled}}, nullptr, nullptr},
      {"no row at all", {}, nullptr, nullptr},
      {"comment without text", {{blank}, true}, "Type a comment.", "Alert"},
      {"posting beats comment", {{blank, waiting}, true}, "Photo Upload not completed.", "Alert"},
      {"wave still posting",
       {{done}, false, false, true, true, false},
       "Wave upload not completed.",
       "Alerte"},
      {"hidden wave is no wave", {{done}, false, false, true, false, false}, nullptr, nullptr},
      {"chat without text", {{blank, blank}, false, true}, "Type a message.", "Alert"},
      {"chat with one text", {{blank, done}, false, true}, nullptr, nullptr},
      {"album without name",
       {{done}, false, false, false, false, false, true, ""},
       "Album name required.",
       "Alert"},
      {"album with name",
       {{done}, false, false, false, false, false, true, "Trip"},
       nullptr,
       nullptr},
  };
  for (const Case& c : cases) {
    const TCompleteCheck check = CheckComplete(c.state);
    ASSERT_EQ(check.Refusal.has_value(), c.text != nullptr) << c.name;
    // A null text stands for "may complete", so there is no refusal to read.
    if (!c.text) continue;
    EXPECT_EQ(check.Refusal->Text, c.text) << c.name;
    EXPECT_EQ(check.Refusal->Title, c.title) << c.name;
  }
  TCompleteState wave{{done}, false, false, true, true, true};
  // The wave counts as audio when it is both visible and posted. Hiding the same wave turns the 1
  // into 0.
  EXPECT_EQ(CheckComplete(wave).MediaWithAudio, 1);
  wave.WaveVisible = false;
  EXPECT_EQ(CheckComplete(wave).MediaWithAudio, 0);
}

TEST(UploadChecks, SavedDescriptionDropsSeparatorsAndLineBreaks) {
  EXPECT_EQ(SavedDescription("a`b"), "ab");
  EXPECT_EQ(SavedDescription("c\r\nd"), "cd");
  EXPECT_EQ(SavedDescription("e\nf\rg"), "efg");  // the memo's own breaks
}

}  // namespace
}  // namespace zr::social::relations::upload
