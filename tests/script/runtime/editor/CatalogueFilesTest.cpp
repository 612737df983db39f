// The six catalogue files and the snippet request: file format, partial loads, slots and replies.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/login/SessionRequestContext.h"
#include "script/runtime/editor/PublishedFunctions.h"
#include "script/runtime/editor/SnippetRequest.h"
#include "tests/tools/SimTestSupport.h"

namespace zr::runtime::editor {
namespace {

// Checks how published functions are kept in six text files and how the reply to a snippet request
// is split into its columns. Sample holds two functions as parallel lists, one list for each file,
// where the position ties together what belongs to one function. The file tests save these lists
// and load them back, with all files present or one removed. The reply tests first read slots
// built by hand and then send the request to the simulator.
TPublishedFunctions Sample() {
  TPublishedFunctions f;
  f.Names = {"Fn1", "Fèe"};
  f.ScriptIDs = {"11", "12"};
  // The empty second entry must still take a line in its file, otherwise this list would load
  // shorter than the others.
  f.Parameters = {"A : String", ""};
  f.Returns = {"String", "None"};
  f.Descriptions = {"two\r\nlines", "plain"};
  f.Authors = {"Ann", "Bob"};
  return f;
}

TEST(CatalogueFiles, AnsiLinesEndingWithCrLfAndPrivate) {
  QTemporaryDir dir;
  ASSERT_TRUE(SaveCatalogueFiles(dir.path(), Sample()));
  QFile names(dir.filePath("RegisteredNames.zr"));
  ASSERT_TRUE(names.open(QIODevice::ReadOnly));
  // The accented letter is the single byte E8, not the two bytes of UTF-8. The literal is split
  // because the "e" after \xe8 would otherwise be read as a further hex digit.
  EXPECT_EQ(names.readAll(), QByteArray("Fn1\r\nF\xe8"
                                        "e\r\n"));
  EXPECT_EQ(names.permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
  QFile desc(dir.filePath("RegisteredDescription.zr"));
  ASSERT_TRUE(desc.open(QIODevice::ReadOnly));
  // A line break inside an entry would shift every later entry of that file.
  EXPECT_EQ(desc.readAll(), QByteArray("two lines\r\nplain\r\n"));

  TPublishedFunctions loaded;
  EXPECT_EQ(LoadCatalogueFiles(dir.path(), loaded), 6);
  // The descriptions could not be compared with Sample() in this way: the line break in
  // "two\r\nlines" became a blank in the file.
  EXPECT_EQ(loaded.Names, Sample().Names);
  EXPECT_EQ(loaded.Parameters, Sample().Parameters);
  EXPECT_EQ(loaded.Authors, Sample().Authors);
}

TEST(CatalogueFiles, AMissingFileStopsTheLoadThere) {
  QTemporaryDir dir;
  ASSERT_TRUE(SaveCatalogueFiles(dir.path(), Sample()));
  ASSERT_TRUE(QFile::remove(dir.filePath("RegisteredReturn.zr")));
  TPublishedFunctions loaded;
  loaded.Descriptions = {"kept"};
  // Three files, parameters among them, are read before the missing one ends the load. Lists that
  // come later keep what they held, as the preset description shows, so a partial load can mix new
  // and old entries.
  EXPECT_EQ(LoadCatalogueFiles(dir.path(), loaded), 3);
  EXPECT_EQ(loaded.Parameters, Sample().Parameters);
  EXPECT_TRUE(loaded.Returns.isEmpty());
  EXPECT_EQ(loaded.Descriptions, QStringList{"kept"});

  TPublishedFunctions none;
  // An absent folder counts as no file read and leaves the lists empty.
  EXPECT_EQ(LoadCatalogueFiles(dir.filePath("absent"), none), 0);
  EXPECT_EQ(none.Count(), 0);
}

const QString kSep = QStringLiteral("`");

TEST(SnippetReply, ColumnsSplitByTheirGroupCounts) {
  // Slot 0 counts the snippets, whose names and codes are in slots 2 and 3. Slot 4 counts the
  // published functions, whose six columns fill slots 5 to 10. Each value ends with a backquote,
  // so "Hello`Loop`" is two names and not three, and the semicolons inside the code do not split
  // it.
  const QStringList slotList = {"2",       "",      "Hello`Loop`", "a:=1;`FOR i:=0 TO 2 DO ();`",
                                "1",       "Fn1`",  "77`",         "A : String`",
                                "String`", "Does`", "Ann`"};
  const auto read = ReadSnippetReply(core::Reply(slotList));
  ASSERT_TRUE(read);
  ASSERT_EQ(read->snippets.size(), 2u);
  EXPECT_EQ(read->snippets[1].name, "Loop");
  EXPECT_EQ(read->snippets[1].code, "FOR i:=0 TO 2 DO ();");
  EXPECT_EQ(read->published.Names, QStringList{"Fn1"});
  EXPECT_EQ(read->published.ScriptIDs, QStringList{"77"});
  EXPECT_EQ(read->published.Authors, QStringList{"Ann"});

  for (const QStringList& bad : {QStringList{"x", "", "", "0"}, QStringList{"0", "", "", "-1"},
                                 QStringList{"999999999", "", "", "0"}, QStringList{}}) {
    // An unreadable reply gives no value at all, which a caller can tell apart from a reply
    // without entries.
    EXPECT_FALSE(ReadSnippetReply(core::Reply(bad))) << qPrintable(bad.join('|'));
  }
}

class SnippetRequestSim : public test::SimTest {};

TEST_F(SnippetRequestSim, SendsElevenSlotsAndReadsTheReply) {
  // One snippet and no published function: the second count is "0" and its six columns are sent
  // empty.
  Sim().SetReply(SnippetCommand(), {"1", "", "Demo`", "x:=1;`", "0", "", "", "", "", "", ""});
  const auto read = RequestSnippets(core::SessionRequestContext());
  ASSERT_TRUE(read);
  ASSERT_EQ(read->snippets.size(), 1u);
  EXPECT_EQ(read->snippets[0].name, "Demo");
  const auto requests = Sim().Requests();
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests.back().command, "ACCOUNT_GET_COMPILER_CODES_SNIPPED");
  // The request is as wide as the reply, eleven slots, although only the first one carries text.
  ASSERT_EQ(requests.back().slotList.size(), 11);
  EXPECT_EQ(requests.back().slotList[0], "get all");
  for (int i = 1; i < 11; ++i) EXPECT_TRUE(requests.back().slotList[i].isEmpty());
}

TEST_F(SnippetRequestSim, NoConnectionGivesNothing) {
  // With the simulator stopped the request gets no reply, and the caller sees the same missing
  // value as for an unreadable one.
  Sim().Stop();
  EXPECT_FALSE(RequestSnippets(core::SessionRequestContext()));
}

}  // namespace
}  // namespace zr::runtime::editor
