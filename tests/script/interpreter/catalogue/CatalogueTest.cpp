// Catalogue table, name look-up and platform rule.
#include <gtest/gtest.h>

#include <QSet>
#include <QString>
#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "script/interpreter/catalogue/Catalogue.h"

namespace zr::interp {
namespace {

using catalogue::Count;
using catalogue::Entry;
using catalogue::IndexOf;

// The table keeps plain char texts. They are turned into QString here so that names can be
// compared without regard to case.
QString Name(int i) {
  return QString::fromLatin1(Entry(i).name);
}

// The total of 477 against 476 different names allows for one repeated name. Entries 204 and 205
// agree in all their texts, so it makes no difference that a look-up reaches just the first.
TEST(Catalogue, HoldsFourHundredSeventySevenEntriesWithOneNameTwice) {
  ASSERT_EQ(Count(), 477);
  QSet<QString> distinct;
  // Lower case, because the look-up ignores case: two names that differ only in case would clash
  // there and must count as one here.
  for (int i = 0; i < Count(); ++i) distinct.insert(Name(i).toLower());
  EXPECT_EQ(distinct.size(), 476);

  EXPECT_STREQ(Entry(204).name, "MenuItemAddRichMedias");
  EXPECT_STREQ(Entry(205).name, "MenuItemAddRichMedias");
  EXPECT_STREQ(Entry(204).platforms, Entry(205).platforms);
  EXPECT_STREQ(Entry(204).params, Entry(205).params);
  EXPECT_STREQ(Entry(204).result, Entry(205).result);
  EXPECT_STREQ(Entry(204).desc, Entry(205).desc);
  EXPECT_EQ(IndexOf(u"MenuItemAddRichMedias"), 204);
}

// The longest name has 37 characters and is entry 364. A longer name added to the table fails
// here, as a reminder that the element width has to hold it.
TEST(Catalogue, NamesFitTheElementWidth) {
  std::size_t longest = 0;
  for (int i = 0; i < Count(); ++i) longest = std::max(longest, std::strlen(Entry(i).name));
  EXPECT_EQ(longest, 37u);
  EXPECT_EQ(IndexOf(u"GetFinancialOperatorLastTransactionID"), 364);
}

TEST(Catalogue, LookUpIgnoresCaseAndFindsTheFirstEntry) {
  EXPECT_EQ(IndexOf(u"abs"), 0);
  EXPECT_EQ(IndexOf(u"ABS"), 0);
  EXPECT_EQ(IndexOf(u"Abs"), 0);
  // The look-up also takes a Latin-1 view, beside the UTF-16 texts used above.
  EXPECT_EQ(IndexOf(QLatin1StringView("aBs")), 0);
  EXPECT_EQ(IndexOf(u"if-else"), 14);
  EXPECT_EQ(IndexOf(u"GETTIMESTAMP"), 476);
  // Near misses must not be found: the empty text, a beginning such as AB, a longer word such as
  // ABSX. The last one shows that blanks are not trimmed.
  for (const char16_t* absent : {u"", u"AB", u"ABSX", u"XMLValue", u"CryptoJS1", u"GetFloatValue",
                                 u"MySMS_Select", u"abs "}) {
    EXPECT_EQ(IndexOf(absent), -1) << QString::fromUtf16(absent).toStdString();
  }
}

// The hash index must answer exactly what a scan from the start of the table answers, in any letter
// case.
TEST(Catalogue, LookUpAgreesWithAScanForEveryName) {
  for (int i = 0; i < Count(); ++i) {
    // The scan needs no upper bound, since entry i matches its own name and stops it at the latest
    // there. For i = 205 it stops at 204, the answer expected of IndexOf too.
    int first = 0;
    while (Name(first).compare(Name(i), Qt::CaseInsensitive) != 0) ++first;
    EXPECT_EQ(IndexOf(Name(i)), first) << Entry(i).name;
    EXPECT_EQ(IndexOf(Name(i).toUpper()), first) << Entry(i).name;
    EXPECT_EQ(IndexOf(Name(i).toLower()), first) << Entry(i).name;
  }
}

// Eight threads ask for the same name at once and must get the same answer as a later call from
// one thread.
TEST(Catalogue, LookUpFromManyThreadsAtOnce) {
  std::vector<std::thread> threads;
  // Starts at -2 and not at -1, so a slot that was not written differs from a name that was not
  // found.
  std::vector<int> found(8, -2);
  for (int t = 0; t < 8; ++t) {
    // Each thread writes to its own slot of a vector that does not grow, so no lock is needed. The
    // slot number is captured by value, because the loop goes on changing t.
    threads.emplace_back([t, &found] { found[std::size_t(t)] = IndexOf(u"query_recordscount"); });
  }
  // The slots may be read only after the join, which also makes the threads' writes visible here.
  for (auto& th : threads) th.join();
  for (int f : found) EXPECT_EQ(f, IndexOf(u"Query_RecordsCount"));
}

// Written from the list of restricted entries, independently of the table.
TEST(Catalogue, CounterDeskRefusesExactlyTheStandAloneOnlyEntries) {
  // Two sets are compared as a whole, so an entry refused too many fails just like one refused too
  // few.
  const std::set<std::string> standAloneOnly = {"SocketConnectionClose",
                                                "SocketConnectionDisconnect",
                                                "SocketConnectionGetInfo",
                                                "SocketConnectionSetInfo",
                                                "WriteLogs2",
                                                "ZCompressString",
                                                "ZDecompressString"};
  std::set<std::string> refused;
  for (int i = 0; i < Count(); ++i) {
    if (!catalogue::IsAllowedOn(i, u"PF_COUNTER_DESK")) refused.insert(Entry(i).name);
  }
  EXPECT_EQ(refused, standAloneOnly);
}

// Covers the three kinds of platform list. ABS names six platforms and refuses others,
// JavaScriptRunPcWebView names two, and Copy is open to ALL, so that even an unknown platform name
// is accepted.
TEST(Catalogue, RestrictedEntriesFollowTheirPlatformLists) {
  struct Case {
    const char16_t* name;
    const char16_t* platform;
    bool allowed;
  };
  const Case cases[] = {
      {u"ABS", u"PF_KIOSKAPP", false},
      {u"ABS", u"HEAPPROBE", false},
      {u"ABS", u"MATCHDAY", false},
      {u"ABS", u"PF_JOBWORKER", true},
      {u"MySQL_Insert", u"PF_KIOSKAPP", false},
      {u"MySQL_Insert", u"PF_HUBHOST", true},
      {u"JavaScriptRunPcWebView", u"PF_COUNTER_DESK", true},
      {u"JavaScriptRunPcWebView", u"PF_KIOSKAPP", true},
      {u"JavaScriptRunPcWebView", u"PF_STAND_ALONE", false},
      {u"JavaScriptRunPcWebView", u"PF_CODEHOST", false},
      {u"TTS_Voices", u"PF_COUNTER_DESK", true},
      {u"UNZIP", u"PF_COUNTER_DESK", true},
      {u"ZIP", u"PF_HUBHOST", false},
      {u"TTS_Speack", u"PF_CODEHOST", true},
      {u"SystemPickFiles", u"PF_KIOSKAPP", false},
      {u"WriteLogs2", u"PF_STAND_ALONE", true},
      {u"ZCompressString", u"PF_CODEHOST", false},
      {u"Copy", u"HEAPPROBE", true},
      {u"Copy", u"anything", true},
  };
  for (const Case& c : cases) {
    const int index = IndexOf(c.name);
    // ASSERT, because a mistyped name gives -1, which must not go on to IsAllowedOn as an index.
    ASSERT_GE(index, 0);
    EXPECT_EQ(catalogue::IsAllowedOn(index, c.platform), c.allowed)
        << QString::fromUtf16(c.name).toStdString() << " on "
        << QString::fromUtf16(c.platform).toStdString();
  }
}

// These two platforms appear in no list by name, so only an entry marked ALL lets them in. Adding
// one of them to a list makes this test fail.
TEST(Catalogue, HeapProbeAndMatchDayGetOnlyTheAllEntries) {
  for (int i = 0; i < Count(); ++i) {
    // Made into a string first: comparing two char pointers would compare addresses and not texts.
    const bool all = std::string(Entry(i).platforms) == "ALL";
    EXPECT_EQ(catalogue::IsAllowedOn(i, u"HEAPPROBE"), all) << Entry(i).name;
    EXPECT_EQ(catalogue::IsAllowedOn(i, u"MATCHDAY"), all) << Entry(i).name;
  }
}

// A platform must equal a whole item between commas, in any letter case. PF_COUNTER_DESK is
// therefore not found in PF_COUNTER_DESK_2, nor does the beginning PF_ match PF_A.
TEST(Catalogue, PlatformRuleMatchesWholeItemsOnly) {
  using catalogue::PlatformListAllows;
  EXPECT_TRUE(PlatformListAllows(u"ALL", u"PF_HUBHOST"));
  EXPECT_TRUE(PlatformListAllows(u"all", u"X"));
  EXPECT_TRUE(PlatformListAllows(u"PF_A,PF_B", u"pf_b"));
  EXPECT_FALSE(PlatformListAllows(u"PF_COUNTER_DESK_2", u"PF_COUNTER_DESK"));
  EXPECT_FALSE(PlatformListAllows(u"PF_A,PF_B", u"PF_"));
  EXPECT_FALSE(PlatformListAllows(u"PF_A, PF_B", u"PF_B"));  // items are not trimmed
  // ALL opens an entry when it is the whole list. As one item among others it does not let PF_B
  // in.
  EXPECT_FALSE(PlatformListAllows(u"ALL,PF_A", u"PF_B"));
  EXPECT_FALSE(PlatformListAllows(u"", u"PF_A"));
  // An empty list refuses a named platform but matches an empty platform name, so a caller that
  // passes no name is let in here.
  EXPECT_TRUE(PlatformListAllows(u"", u""));
}

// Samples from the first entry, 0, to the last, 476. An entry inserted or removed shifts the ones
// behind it, which fails on the names here.
TEST(Catalogue, TextsOfEntriesAtTheStartMiddleAndEnd) {
  struct Texts {
    int index;
    const char* name;
    const char* platforms;
    const char* params;
    const char* result;
    const char* desc;
  };
  // The platform list of ABS, kept apart so that its row stays readable. Order and commas count,
  // since the text is compared as a whole.
  const char* six =
      "PF_CODEHOST,PF_HUBHOST,PF_CASHWORKER,PF_JOBWORKER,PF_COUNTER_DESK,PF_STAND_ALONE";
  // The texts must match the table character by character, with its spelling, blanks and line
  // breaks. Neighbouring literals without a comma between them are joined into one field, so a
  // missing comma would shift the fields that follow. Entry 376 has empty texts, which gtest keeps
  // apart from null pointers.
  const Texts expected[] = {
      {0, "ABS", six, "Value : Double", "Integer", "Abolute value"},
      {3, "Copy", "ALL", "Str : String, StartIndex : Integer, NbCharacters : Integer", "String",
       "Copy substring"},
      {13, "IF", "ALL", "IF (1=1) THEN\r\n  (\r\n\r\n  );\r\n", "",
       "Basic Conditionner. always end with \";\""},
      {14, "IF-ELSE", "ALL", "IF (1=1) THEN\r\n  (\r\n\r\n  );\r\nELSE\r\n  (\r\n\r\n  );", "",
       "Basic Conditionner. always end with \";\""},
      {15, "FOR", "ALL", "FOR i:=0 TO 11 DO\r\n (\r\n\r\n);\r\n", "",
       "Basic loop. always end with \";\""},
      {16, "WHILE", "ALL", "WHILE (i<11) DO\r\n (\r\n\r\n );\r\n", "None",
       "Basic loop. always end with \";\""},
      {18, "Continue", "ALL", "Continue;", "None", "Go to next iteration \";\""},
      {70, "SocketConnectionClose", "PF_STAND_ALONE",
       "SocketConnectionID, CloseMessage, CloseCode : String", "String",
       "Json string : {\"Status\":\"True or xxx\",\"Message\":\"\"}"},
      {106, "Execute_Script", "ALL",
       "ScriptRessource : String, Parameters : String, ScriptRessourceType : String (0=File, "
       "1=Text), "
       "InheritedDB : Integer = 0",
       "String", "Returns script result variable"},
      {112, "Sleep", "ALL", "ADuration : Integer", "Integer",
       "Return ADuration Integer in milliseconds"},
      {183, "JavaScriptRunPcWebView", "PF_COUNTER_DESK,PF_KIOSKAPP", "JavaScriptCode : String",
       "String", "Return script result"},
      {351, "MySQL_Select", "ALL",
       "QueryName : String, Optional : String, FieldsNames : String, Conditions : String, OrderBy "
       ": String, "
       "Limit : Integer, String(Group By), String(Having), String(ConnectionStr), "
       "String(TableSuffix), "
       "String(ParamsArray)",
       "QueryName Object", "General databasse Select"},
      {359, "WriteLogs", "ALL", "Str : String, DebugMode : Integer = 1", "String Object",
       "write on console, if DebugMode = 0 then write to consol is skip, set DebugMode to 0 on "
       "production server"},
      {364, "GetFinancialOperatorLastTransactionID", "ALL", "OperatorID : Integer",
       "Integer LastTransactionID", "LastTransactionID Integer value"},
      {376, "Check_External_Payment_Request", "ALL", "", "", ""},
      {417, "Query_RecordsCount", "ALL", "QueryName : String", "Integer",
       "Return Query Records Count"},
      {476, "GetTimeStamp", "ALL", "", "String", "Return TimeStamp"},
  };
  for (const Texts& t : expected) {
    SCOPED_TRACE(t.name);
    const CatalogueEntry& e = Entry(t.index);
    EXPECT_STREQ(e.name, t.name);
    EXPECT_STREQ(e.platforms, t.platforms);
    EXPECT_STREQ(e.params, t.params);
    EXPECT_STREQ(e.result, t.result);
    EXPECT_STREQ(e.desc, t.desc);
  }
}

// The catalogue's stated make-up: how many entries carry each result text, and the shared texts.
TEST(Catalogue, ResultTextsAndParameterTextsAddUp) {
  std::map<std::string, int> results;
  int emptyParams = 0;
  int selectParams = 0;
  for (int i = 0; i < Count(); ++i) {
    // The text is the key, not its address, so equal results stored in different places are
    // counted together. A result seen for the first time starts at 0.
    ++results[Entry(i).result];
    if (*Entry(i).params == '\0') ++emptyParams;
    // Counts the entries that share the parameter text of MySQL_Select. That entry is among the
    // 24.
    if (std::string(Entry(i).params) == Entry(IndexOf(u"MySQL_Select")).params) ++selectParams;
  }
  const std::map<std::string, int> expected = {{"String", 371},
                                               {"Integer", 39},
                                               {"QueryName Object", 27},
                                               {"None", 17},
                                               {"Double", 7},
                                               {"String Object", 7},
                                               {"String Value", 2},
                                               {"Integer LastTransactionID", 1},
                                               {"", 6}};
  EXPECT_EQ(results, expected);
  EXPECT_EQ(emptyParams, 41);
  EXPECT_EQ(selectParams, 24);
}

// The blank at the end of each word is part of the text, and the order is fixed too. Dropping the
// blank or sorting the words fails here.
TEST(Catalogue, SqlCommandWordsInOrder) {
  const std::vector<std::string> expected = {"SELECT ",   "DELETE ", "UPDATE ", "DROP ",
                                             "TRUNCATE ", "RENAME ", "ALTER ",  "REVOKE ",
                                             "KILL ",     "GRANT ",  "INSERT ", "SHOW "};
  const auto words = catalogue::SqlCommandWords();
  // ASSERT, because the loop reads expected with the index of words and would run past its end if
  // the table grew.
  ASSERT_EQ(words.size(), 12u);
  for (std::size_t i = 0; i < words.size(); ++i) EXPECT_EQ(words[i], expected[i]);
}

// The four functions are checked in their fixed order. The blanks after the commas in the
// parameter texts differ from one to the next and are compared as they stand.
TEST(Catalogue, JavaScriptSideFunctions) {
  const auto js = catalogue::JsFunctions();
  // Stops the test if entries are lacking, since the lines below read up to js[3].
  ASSERT_EQ(js.size(), 4u);
  EXPECT_STREQ(js[0].name, "DisplayTerminalLink");
  EXPECT_STREQ(js[0].params, "TerminalLink, WindowHeader, WindowSize,OnSuccess,OnError");
  EXPECT_STREQ(js[0].desc, "Display a terminal from terminal link window within your html app");
  EXPECT_STREQ(js[1].name, "DisplayTerminalFunction");
  EXPECT_STREQ(js[1].params, "FileID, FileParam, WindowHeader, WindowSize,OnSuccess,OnError");
  // The first two functions share one description, so changing just one of them is noticed.
  EXPECT_STREQ(js[1].desc, js[0].desc);
  EXPECT_STREQ(js[2].name, "ZrScript");
  EXPECT_STREQ(js[2].params, "ScriptID,PostData,OnSuccess,OnError");
  EXPECT_STREQ(js[2].desc, "Consume backend server functions on ZR");
  EXPECT_STREQ(js[3].name, "ZrImageLink");
  EXPECT_STREQ(js[3].params, "AccountID, ImageID, ImageType, Thumb, OnSuccess, OnError");
  EXPECT_STREQ(js[3].desc, "Get ZR image link");
  for (const auto& f : js) EXPECT_STREQ(f.result, "String");
}

}  // namespace
}  // namespace zr::interp
