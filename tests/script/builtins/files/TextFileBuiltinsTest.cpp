// The text-file reader and writer, and the array, text and zip built-ins on a private data
// folder: bytes on disk, the remembered encoding, the owner checks and the editor's grid.
#include <gtest/gtest.h>
#include <zip.h>

#include <QDir>

#include "script/builtins/files/TextFile.h"
#include "script/builtins/frame/ArrayStore.h"
#include "script/runtime/editor/ResultPagesLink.h"
#include "tests/support/script/HostFixture.h"

namespace zr::builtins::test {
namespace {

// An archive holding one entry under exactly this name.
void WriteOneEntryArchive(const QString& path, const char* name, const QByteArray& content) {
  int error = 0;
  // Creates the archive, or discards the content of one already at this path, so that no earlier
  // entry remains in it.
  zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  // The final 0 leaves the buffer with the caller. libzip reads it when the archive is closed, so
  // content has to stay alive until then.
  zip_source_t* source = zip_source_buffer(archive, content.constData(), content.size(), 0);
  // On success the archive takes over the source. The entry name goes in as given, which lets a
  // caller store a name such as "../x".
  ASSERT_GE(zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8), 0);
  // The archive reaches the disk at this point. A failed ASSERT in this helper leaves the helper,
  // not the test that called it.
  ASSERT_EQ(zip_close(archive), 0);
}

TEST(TextFileReader, MarksLineEndsAndNul) {
  using E = TTextFileEncoding;
  // CR LF, a lone LF and a lone CR end one line apiece. A line end at the very end of the bytes
  // adds no further empty line, and text after the last one still counts as a line. The UTF-16
  // rows pass their length because they contain zero bytes. The UTF-8 literal is split since the
  // "c" of "caf" would otherwise be read as another hex digit of \xBF.
  const struct {
    QByteArray bytes;
    QStringList lines;
    E encoding;
  } cases[] = {
      {"", {}, E::Ansi},
      {"a\r\nb\nc\rd", {"a", "b", "c", "d"}, E::Ansi},
      {"a\n\rb\n", {"a", "", "b"}, E::Ansi},  // LF CR ends two lines
      {"a\r\n\r\n", {"a", ""}, E::Ansi},
      {"caf\xE9\n", {"café"}, E::Ansi},
      {"one\0two\nthree", {"one"}, E::Ansi},
      {"\xEF\xBB\xBF"
       "caf\xC3\xA9\r\nx",
       {"café", "x"},
       E::Utf8},
      {QByteArray("\xFF\xFEh\0i\0\n\0", 8), {"hi"}, E::Utf16LE},
      {QByteArray("\xFE\xFF\0h\0\r\0\n\0j", 10), {"h", "j"}, E::Utf16BE},
      // A second mark after the first is text: it survives a save and a read.
      {"\xEF\xBB\xBF\xEF\xBB\xBFx", {QStringLiteral("\uFEFFx")}, E::Utf8},
      {QByteArray("\xFF\xFE\xFF\xFEx\0", 6), {QStringLiteral("\uFEFFx")}, E::Utf16LE},
  };
  for (const auto& c : cases) {
    const TTextFileLines read = ReadTextLines(c.bytes);
    // The bytes are printed as hex on a failure, which identifies the row even where it holds
    // unprintable characters.
    EXPECT_EQ(read.Lines, c.lines) << c.bytes.toHex().toStdString();
    EXPECT_EQ(read.Encoding, c.encoding) << c.bytes.toHex().toStdString();
  }
}

TEST(TextFileWriter, EveryLineEndsWithCrLfInItsEncoding) {
  EXPECT_EQ(WriteTextLines({"abc"}, TTextFileEncoding::Ansi), "abc\r\n");
  // An empty line is written as a bare line end, so two lines give E9 0D 0A 0D 0A. The ANSI form
  // carries no mark in front.
  EXPECT_EQ(WriteTextLines({"é", ""}, TTextFileEncoding::Ansi), "\xE9\r\n\r\n");
  EXPECT_EQ(WriteTextLines({"é"}, TTextFileEncoding::Utf8), "\xEF\xBB\xBF\xC3\xA9\r\n");
  // The literal is split after \xFE because "a" is a hex digit too. The length 8 covers two bytes
  // of mark and two for each of "a", CR and LF.
  EXPECT_EQ(WriteTextLines({"a"}, TTextFileEncoding::Utf16LE), QByteArray("\xFF\xFE"
                                                                          "a\0\r\0\n\0",
                                                                          8));
  EXPECT_EQ(WriteTextLines({"a"}, TTextFileEncoding::Utf16BE),
            QByteArray("\xFE\xFF\0a\0\r\0\n", 8));
  // Without lines the mark is still written, but no line end follows it.
  EXPECT_EQ(WriteTextLines({}, TTextFileEncoding::Utf8), "\xEF\xBB\xBF");
}

// googletest builds a new fixture for each test, so arrays, files and the remembered encoding do
// not carry over. Tests that check Errors or ResultBoolean1 use f.Call, because Call passes on the
// result string alone.
class TextFiles : public ::testing::Test {
 protected:
  QString Call(const char* name, const std::vector<Arg>& args) {
    return f.Call(name, args).ResultString;
  }
  QStringList Array(const char* name, int dimension = 0) {
    const int index = FindArray(*f.run.compiler, name);
    return index < 0 ? QStringList{"<none>"} : ArrayDimension(*f.run.compiler, index, dimension);
  }
  HostFixture f;
};

// The order of calls matters: the first save happens before any read and comes out as ANSI without
// a mark. Reading a file with a UTF-8 mark then changes what the same save writes.
TEST_F(TextFiles, TextSaveUsesTheEncodingOfTheLastFileRead) {
  EXPECT_EQ(Call("TEXTSAVETOFILE", {S("abc"), S("out.txt")}), "1,Saved");
  EXPECT_EQ(f.Read(f.Path("out.txt")), "abc\r\n");
  f.Write(f.Path("bom.txt"), "\xEF\xBB\xBFxyz");
  // The loaded text is put together again from its lines, so "xyz" without a line end comes back
  // with one.
  EXPECT_EQ(Call("TEXTLOADFROMFILE", {S("bom.txt")}), "xyz\r\n");
  EXPECT_EQ(Call("TEXTSAVETOFILE", {S("abc"), S("out.txt")}), "1,Saved");
  EXPECT_EQ(f.Read(f.Path("out.txt")),
            "\xEF\xBB\xBF"
            "abc\r\n");
  // Arrays are written in the ANSI code page whatever was read.
  Call("ARRAYLOADFROMFILE", {S("a"), S("bom.txt")});
  EXPECT_EQ(Call("ARRAYSAVETOFILE", {S("A"), S("arr.txt")}), "1,Saved");
  EXPECT_EQ(f.Read(f.Path("arr.txt")), "xyz\r\n");
}

TEST_F(TextFiles, ArraysLoadAppendAndSaveTheirDimensions) {
  f.Write(f.Path("three.txt"), "a\nb\nc\n");
  EXPECT_EQ(Call("ARRAYLOADFROMFILE", {S("list"), S("three.txt")}), "1,3");
  // The second load appends to the same array, as names ignore case. The number in the answer is
  // what this call read, 3, and not the array's new size of 6.
  EXPECT_EQ(Call("ARRAYLOADFROMFILE", {S("LIST"), S("three.txt")}), "1,3");
  EXPECT_EQ(Array("LIST"), (QStringList{"a", "b", "c", "a", "b", "c"}));
  // QStringList(6) is six empty strings: the other dimensions grow in step with the first, though
  // nothing was loaded into them.
  EXPECT_EQ(Array("LIST", 1), QStringList(6));
  EXPECT_EQ(Array("LIST", 2), QStringList(6));

  // ArrayDimension gives access to the stored list itself, so this assignment changes what the
  // next save of dimension 1 writes.
  ArrayDimension(*f.run.compiler, FindArray(*f.run.compiler, "LIST"), 1)[0] = "second";
  // Dimension 1 holds "second" and five empty rows, hence six line ends. The dimensions "7" and
  // "x" fall back to dimension 0 instead of failing.
  const struct {
    const char* dimension;
    QByteArray bytes;
  } cases[] = {{"1", "second\r\n\r\n\r\n\r\n\r\n\r\n"},
               {"7", "a\r\nb\r\nc\r\na\r\nb\r\nc\r\n"},
               {"x", "a\r\nb\r\nc\r\na\r\nb\r\nc\r\n"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Call("ARRAYSAVETOFILE", {S("list"), S("d.txt"), S(c.dimension)}), "1,Saved");
    EXPECT_EQ(f.Read(f.Path("d.txt")), c.bytes) << c.dimension;
  }
  // Saving an unknown array succeeds, writes no bytes and leaves an empty array of that name
  // behind.
  EXPECT_EQ(Call("ARRAYSAVETOFILE", {S("fresh"), S("empty.txt")}), "1,Saved");
  EXPECT_EQ(f.Read(f.Path("empty.txt")), "");
  EXPECT_EQ(Array("FRESH"), QStringList());
}

TEST_F(TextFiles, RefusalsTouchNothing) {
  // The file exists, so the refusals below come from its place outside the script folder and not
  // from a failed search.
  f.Write(QDir(f.data.path()).filePath("outside.txt"), "secret\n");
  TAllResultTypeExtended r = f.Call("TEXTLOADFROMFILE", {S("../outside.txt")});
  EXPECT_TRUE(r.Errors.contains("is outside the folders open to scripts"))
      << r.Errors.toStdString();
  EXPECT_FALSE(r.ResultString.contains("secret"));
  r = f.Call("ARRAYLOADFROMFILE", {S("x"), S("../outside.txt")});
  EXPECT_TRUE(r.ResultString.startsWith("0,Compiler function [Exception] ARRAYLOADFROMFILE"));
  // A refused load must not leave an empty array behind.
  EXPECT_EQ(FindArray(*f.run.compiler, "X"), -1);
  r = f.Call("TEXTSAVETOFILE", {S("x"), S("../written.txt")});
  EXPECT_FALSE(QFile::exists(QDir(f.data.path()).filePath("written.txt")));

  r = f.Call("TEXTLOADFROMFILE", {S("missing.txt")});
  EXPECT_EQ(r.Errors,
            "Unexpected error in function TEXTLOADFROMFILE. [File \"missing.txt\" not found]");
  EXPECT_TRUE(r.ResultString.startsWith("0,File \"missing.txt\" not found. Error : "));
  r = f.Call("ARRAYSAVETOFILE", {S("a"), S("")});
  EXPECT_EQ(r.Errors, "Unexpected error in function ARRAYSAVETOFILE. [Invalid File name]");
  // Saving does not create missing folders. The failure is reported in the result text after "0,"
  // while ResultBoolean1 stays true.
  r = f.Call("TEXTSAVETOFILE", {S("x"), S("no-folder/sub/t.txt")});
  EXPECT_TRUE(r.ResultBoolean1);
  EXPECT_TRUE(r.ResultString.startsWith("0,Cannot create file")) << r.ResultString.toStdString();
}

TEST_F(TextFiles, OwnerChecksByPlatform) {
  f.service.session.OwnerAccountID = 5;
  f.Write(f.Path("t.txt"), "t");
  EXPECT_EQ(Call("TEXTLOADFROMFILE", {S("t.txt")}), "t\r\n");
  // With an owner account set, these platforms refuse the function, although the same call has
  // just worked on the fixture's initial platform.
  for (const char* platform : {"PF_HUBHOST", "PF_CASHWORKER", "PF_JOBWORKER"}) {
    f.run.compiler->ZRPlatform = platform;
    EXPECT_EQ(f.Call("TEXTLOADFROMFILE", {S("t.txt")}).Errors,
              "Unexpected error in function TEXTLOADFROMFILE. [Function \"TEXTLOADFROMFILE\" "
              "cannot be executed in this environment]")
        << platform;
  }
  // The platform is still "PF_JOBWORKER" from the last round of the loop, so the stand-alone
  // engine type alone lifts the refusal.
  f.run.compiler->StandAloneEngineType = 1;
  EXPECT_EQ(Call("TEXTLOADFROMFILE", {S("t.txt")}), "t\r\n");
  f.run.compiler->StandAloneEngineType = 0;
  f.run.compiler->ZRPlatform = "PF_COUNTER_DESK";
  // This refusal arrives as the result text. It comes before the archive is created, as the
  // missing a.zip shows.
  EXPECT_TRUE(Call("ZIPADDFILE", {S("a.zip"), S(".")})
                  .startsWith("Your account has no access to this Function \"ZIPADDFILE\"."));
  EXPECT_FALSE(QFile::exists(f.Path("a.zip")));
}

TEST_F(TextFiles, ZipPacksAFolderAndRefusesEntriesLeavingIt) {
  f.Write(f.Path("in/a.txt"), "A");
  f.Write(f.Path("in/sub/b.txt"), "B");
  // An empty answer means success. Entries are stored relative to the packed folder, so
  // "in/sub/b.txt" unpacks as "out/sub/b.txt".
  EXPECT_EQ(Call("ZIPADDFILE", {S("pack.zip"), S("in")}), "");
  EXPECT_EQ(Call("ZIPEXTRACTFILE", {S("pack.zip"), S("out")}), "");
  EXPECT_EQ(f.Read(f.Path("out/sub/b.txt")), "B");
  // A source folder that does not exist is not reported as an error.
  EXPECT_EQ(Call("ZIPADDFILE", {S("none.zip"), S("no-such-folder")}), "");

  f.Write(f.Path("plain.txt"), "not a zip");
  EXPECT_EQ(Call("ZIPEXTRACTFILE", {S("plain.txt"), S("out2")}), "Invalid zip file");
  EXPECT_EQ(Call("ZIPEXTRACTFILE", {S("missing.zip"), S("out2")}), "Invalid zip file");

  // An entry "../x" would land beside the target: refused, nothing written.
  WriteOneEntryArchive(f.Path("evil.zip"), "../x", "X");
  EXPECT_EQ(Call("ZIPEXTRACTFILE", {S("evil.zip"), S("target")}), "Invalid zip file");
  EXPECT_FALSE(QFile::exists(f.Path("x")));
}

TEST_F(TextFiles, TheEditorShowsTheFirst128Lines) {
  runtime::editor::TResultPages pages;
  // The function supplies the id of the run the pages belong to. Results reach them when the
  // compiler's ExecutionID equals it.
  const auto link = runtime::editor::LinkResultPages(pages, [] { return QStringLiteral("run-1"); });
  f.run.compiler->ExecutionID = QStringLiteral("run-1");
  f.service.session.IsSimulationSession = 1;
  QByteArray text;
  for (int i = 0; i < 500; ++i) text += "line" + QByteArray::number(i) + "\n";
  f.Write(f.Path("long.txt"), text);
  EXPECT_EQ(Call("ARRAYLOADFROMFILE", {S("big"), S("long.txt")}), "1,500");
  using runtime::editor::TResultPage;
  ASSERT_EQ(pages.Count(TResultPage::Arrays), 1);
  const runtime::editor::TResultTab& tab = pages.Tabs(TResultPage::Arrays)[0];
  EXPECT_EQ(tab.key, "BIG");
  // The caption counts the 128 lines shown plus the "Truncated" row, which gives 129. Rows are
  // numbered from 0, so the last real one is 127.
  EXPECT_EQ(tab.caption, "BIG (129 Items)");
  ASSERT_EQ(tab.rows.size(), 129u);
  EXPECT_EQ(tab.rows[127], (QStringList{"127", "line127"}));
  EXPECT_EQ(tab.rows[128], (QStringList{"Truncated", "Truncated"}));
  // The cut affects the display alone; the script's array keeps its 500 lines.
  EXPECT_EQ(Array("BIG").size(), 500);

  // Any other run leaves the pages alone.
  f.run.compiler->ExecutionID = QStringLiteral("run-2");
  EXPECT_EQ(Call("ARRAYLOADFROMFILE", {S("other"), S("long.txt")}), "1,500");
  EXPECT_EQ(pages.Count(TResultPage::Arrays), 1);
}

}  // namespace
}  // namespace zr::builtins::test
