// Session and application variables on the process store and the refusals, answered as status
// objects byte for byte; the store shared by threads; the layer's masked connection text.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <thread>

#include "tests/script/builtins/variables/VariablesFixture.h"

namespace zr::builtins::test {
namespace {

// Calls the session and application variable built-ins by name through VariablesFixture and
// compares the JSON they return as plain text, so key order and spelling count. Except for one
// argument check, the database stays disabled and the values live in the layer's SessionObjects
// store, keyed by name and group. Within a test the calls build on each other, since an add
// changes what later reads, updates and removals find. The refusal tests change the platform, the
// simulation flag or the arguments instead, and the last two tests cover threads and a value
// seeded from a configuration file.
TEST(VariableStore, AddOverwritesAndRemoveGroupCounts) {
  VariablesFixture f;
  EXPECT_EQ(
      f.Answer("SESSIONVARIABLEADD", {"city", "Douala"}),
      R"({"Status":"1","Name":"city","Value":"Douala","GroupID":"","Message":"Added Successfully"})");
  EXPECT_EQ(
      f.Answer("SESSIONVARIABLEADD", {"city", "Kribi"}),
      R"({"Status":"1","Name":"city","Value":"Kribi","GroupID":"","Message":"Added Successfully"})");
  // Taken as a baseline instead of a fixed number, so the later counts do not depend on what the
  // layer already holds. The second add of city has overwritten the first by now.
  const int used = f.layer->SessionObjects.Count();
  EXPECT_EQ(f.Answer("SESSIONVARIABLEGETVALUE", {"city"}),
            R"({"Status":"1","Name":"city","Value":"Kribi","GroupID":"","Message":"Successfull"})");
  // A name alone finds only the empty group.
  EXPECT_EQ(
      f.Answer("SESSIONVARIABLEGETVALUE", {"city", "g"}),
      R"({"Status":"0","Name":"city","Value":"","GroupID":"g","Message":"Session Variable not found"})");

  // One variable goes in through each family of names, both in group g, and the store grows by
  // two.
  f.Answer("SESSIONVARIABLEADD", {"a", "1", "g"});
  f.Answer("SESSIONAPPVARIABLEADD", {"b", "{\"k\":1}", "g"});
  EXPECT_EQ(f.layer->SessionObjects.Count(), used + 2);
  // The twins share the one store; a JSON value comes back unquoted.
  EXPECT_EQ(f.Answer("SESSIONVARIABLEGETVALUE", {"b", "g"}),
            R"({"Status":"1","Name":"b","Value":{"k":1},"GroupID":"g","Message":"Successfull"})");
  EXPECT_EQ(f.Answer("SESSIONVARIABLEREMOVEGROUP", {"g"}),
            R"({"Status":"1","GroupID":"g","Message":"2 items deleted"})");
  // The group is empty after the first removal, and here an empty group is a failure with status 0
  // rather than a count of zero.
  EXPECT_EQ(f.Answer("SESSIONVARIABLEREMOVEGROUP", {"g"}),
            R"({"Status":"0","GroupID":"g","Message":"Failed"})");
  // Removed used are reused, the store never shrinks.
  f.Answer("SESSIONVARIABLEADD", {"c", "1"});
  // The count includes freed places: with a and b removed, adding c takes one of them, so the
  // figure is neither used + 1 nor used + 3.
  EXPECT_EQ(f.layer->SessionObjects.Count(), used + 2);
}

TEST(VariableStore, UpdateAndRemoveNeverCreate) {
  VariablesFixture f;
  // The rows run in order on one fixture and depend on each other. Update and remove first fail on
  // an absent n, the add creates n in group G, the update changes v to w, the read sees w, and
  // after the removal the last read finds nothing. Session and application names alternate on the
  // same entry.
  const struct {
    const char* name;
    QStringList args;
    const char* answer;
  } cases[] = {
      {"SESSIONVARIABLEUPDATEVALUE",
       {"n", "v"},
       R"({"Status":"0","Name":"n","Value":"v","GroupID":"","Message":"Failed"})"},
      {"SESSIONVARIABLEREMOVE",
       {"n"},
       R"({"Status":"0","Name":"n","Value":"","GroupID":"","Message":"Failed"})"},
      {"SESSIONVARIABLEADD",
       {"n", "v", "G"},
       R"({"Status":"1","Name":"n","Value":"v","GroupID":"G","Message":"Added Successfully"})"},
      {"SESSIONAPPVARIABLEUPDATEVALUE",
       {"n", "w", "G"},
       R"({"Status":"1","Name":"n","Value":"w","GroupID":"G","Message":"Successfull"})"},
      {"SESSIONAPPVARIABLEGETVALUE",
       {"n", "G"},
       R"({"Status":"1","Name":"n","Value":"w","GroupID":"G","Message":"Successfull"})"},
      {"SESSIONVARIABLEREMOVE",
       {"n", "G"},
       R"({"Status":"1","Name":"n","Value":"","GroupID":"G","Message":"Successfull"})"},
      {"SESSIONVARIABLEGETVALUE",
       {"n", "G"},
       R"({"Status":"0","Name":"n","Value":"","GroupID":"G","Message":"Session Variable not found"})"},
  };
  for (const auto& c : cases) EXPECT_EQ(f.Answer(c.name, c.args), c.answer) << c.name;
}

TEST(VariableRefusals, RoadsOffTheDeskAnswerTheirOwnPairs) {
  VariablesFixture f;
  // The fixture starts on PF_COUNTER_DESK, where the store answers. On this platform, with the
  // test enabling neither production nor the database, the same calls are refused.
  f.compiler->ZRPlatform = QStringLiteral("PF_CODEHOST");
  // One row per built-in, because the wording, the key order and the echoed arguments differ: the
  // session add leaves Name empty while the application add returns n.
  const struct {
    const char* name;
    QStringList args;
    const char* answer;
  } production[] = {
      {"SESSIONVARIABLEADD",
       {"n", "v"},
       R"({"Status":"0","Value":"","Name":"","GroupID":"","Message":"Session not in production"})"},
      {"SESSIONVARIABLEUPDATEVALUE",
       {"n", "v"},
       R"({"Status":"0","Name":"n","Value":"v","Message":"Session not in production, database not enabled"})"},
      {"SESSIONVARIABLEGETVALUE",
       {"n"},
       R"({"Status":"0","Value":"","Name":"","GroupID":"","Message":"Session not in production, database not activated"})"},
      {"SESSIONVARIABLEREMOVE",
       {"n"},
       R"({"Status":"0","Value":"","Name":"","Message":"Sessionnot in production"})"},
      {"SESSIONVARIABLEREMOVEGROUP",
       {"g"},
       R"({"Status":"0","Value":"","Name":"","Message":"Session not in production"})"},
      {"SESSIONAPPVARIABLEADD",
       {"n", "v", "g"},
       R"({"Status":"0","Name":"n","Value":"v","GroupID":"g","Message":"Session not in production, database not enabled"})"},
      {"SESSIONAPPVARIABLEGETVALUE",
       {"n"},
       R"({"Status":"0","Name":"n","Value":"","GroupID":"","Message":"Session not in production, no database enabled"})"},
  };
  for (const auto& c : production) EXPECT_EQ(f.Answer(c.name, c.args), c.answer) << c.name;

  // The platform is still the refused one, yet the message now speaks of simulations, so the
  // simulation check comes before the production check.
  f.service.session.IsSimulationSession = 1;
  EXPECT_EQ(
      f.Answer("SESSIONVARIABLEADD", {"n", "v"}),
      R"({"Status":"0","Value":"","Name":"","GroupID":"","Message":"No Session in simulations"})");
  EXPECT_EQ(
      f.Answer("SESSIONAPPVARIABLEUPDATEVALUE", {"n", "v"}),
      R"({"Status":"0","Name":"n","Value":"v","GroupID":"","Message":"No Session in simulations"})");
}

TEST(VariableRefusals, ArgumentChecks) {
  VariablesFixture f;
  // The built-in takes one argument; the second one triggers the count check, whose message quotes
  // the whole signature.
  interp::TAllResultTypeExtended r = f.Call(*f.compiler, "SESSIONVARIABLEREMOVEGROUP", {"a", "b"});
  EXPECT_EQ(
      r.Errors,
      "Unexpected error in function SESSIONVARIABLEREMOVEGROUP. [Invalid parameters count for "
      "function call [SESSIONVARIABLEREMOVEGROUP(GroupID : String)]]");
  // An empty Name is refused as an invalid parameter, unlike an empty GroupID, which is a valid
  // group.
  r = f.Call(*f.compiler, "SESSIONVARIABLEGETVALUE", {""});
  EXPECT_EQ(r.Errors,
            "Unexpected error in function SESSIONVARIABLEGETVALUE. [Invalid parameter Name for "
            "function call [SESSIONVARIABLEGETVALUE(Name, GroupID : String)]]");
  // Fifty characters is the last accepted length for a name and 51 the first refused, so this pair
  // pins the limit from both sides.
  EXPECT_TRUE(f.Call(*f.compiler, "SESSIONVARIABLEADD", {QString(50, 'n'), "v"}).ResultBoolean1);
  r = f.Call(*f.compiler, "SESSIONVARIABLEADD", {QString(51, 'n'), "v"});
  EXPECT_FALSE(r.ResultBoolean1);
  EXPECT_TRUE(
      r.Errors.contains("Invalid length for parameter Name in function call "
                        "[SESSIONVARIABLEADD]. Max is 50 caracters"));
  // 65536 characters is one more than the limit of 65535 for a value.
  r = f.Call(*f.compiler, "SESSIONAPPVARIABLEADD", {"n", QString(65536, 'v')});
  EXPECT_TRUE(
      r.Errors.contains("Invalid length for parameter Value in function call "
                        "[SESSIONAPPVARIABLEADD]. Max is 65535 caracters"));
  // An update puts the refusal in ResultString as well: the JSON object comes first, with its
  // fields blank and the reason in Message, followed by an error text. The check is therefore on
  // the start of the string, not on the whole.
  r = f.Call(*f.compiler, "SESSIONVARIABLEUPDATEVALUE", {"n", "v", QString(51, 'g')});
  const QString group =
      "Invalid length for parameter GroupID in function call "
      "[SESSIONVARIABLEUPDATEVALUE]. Max is 50 caracters";
  EXPECT_TRUE(r.ResultString.startsWith(
      R"({"Status":"0","Name":"","Value":"","GroupID":"","Message":")" + group + "\"}. Error : "))
      << r.ResultString.toStdString();
  // A persistence argument is read only with the database enabled.
  EXPECT_TRUE(f.Call(*f.compiler, "SESSIONVARIABLEADD", {"p", "v", "", "x"}).ResultBoolean1);
  // The arguments of the next call are the same as before; the flag alone turns the unread x into
  // an exception.
  f.compiler->DatabaseEnabled = true;
  r = f.Call(*f.compiler, "SESSIONVARIABLEADD", {"p", "v", "", "x"});
  EXPECT_TRUE(r.Errors.contains("Compiler function [Exception] SESSIONVARIABLEADD"));
}

TEST(VariableStore, EightThreadsShareTheStore) {
  VariablesFixture f;
  constexpr int kThreads = 8;
  constexpr int kRounds = 50;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // The thread number is captured by value because the loop changes t, while f is shared by
    // reference and stays alive until the joins below.
    threads.emplace_back([&f, t] {
      // Each thread has its own service object and interpreter, so the layer's store and the
      // fixture's executor are what the threads share. The object is declared before the
      // interpreter that points to it, and so outlives it.
      interp::test::FakeServiceObject own;
      auto compiler = f.NewInterpreter(own);
      const QString group = "T" + QString::number(t);
      for (int i = 0; i < kRounds; ++i) {
        // The names v0 to v49 are the same in all threads; only the group keeps them apart, so a
        // store that ignored the group would give wrong counts at the end.
        const QString name = "v" + QString::number(i);
        f.Call(*compiler, "SESSIONVARIABLEADD", {name, group, group});
        f.Call(*compiler, "SESSIONVARIABLEGETVALUE", {name, group});
        // Odd rounds remove what they have just added: 1, 3 and so on up to 49, which is 25 of the
        // 50 names.
        if (i % 2) f.Call(*compiler, "SESSIONVARIABLEREMOVE", {name, group});
      }
    });
  }
  // The counts below are exact only once the threads have finished, and destroying a std::thread
  // that is still joinable would end the program.
  for (std::thread& t : threads) t.join();
  for (int t = 0; t < kThreads; ++t)
    EXPECT_EQ(f.Answer("SESSIONVARIABLEREMOVEGROUP", {"T" + QString::number(t)}),
              R"({"Status":"1","GroupID":"T)" + QString::number(t) +
                  R"(","Message":"25 items deleted"})");
}

TEST(VariableStore, TheSeededConnectionTextStaysMasked) {
  QTemporaryDir dir;
  QDir().mkpath(dir.filePath("config"));
  QFile file(dir.filePath("config/ZRUssdServer.txt"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The value contains equals signs of its own; the expected answer keeps everything after the
  // first one, with the password replaced by asterisks.
  file.write("ConnectionStr=Server=db;User ID=zrs;Password=s3cret\n");
  // Closing flushes the text to disk before the layer is built and started on this folder.
  file.close();
  runtime::TLayerEnvironment env;
  env.ExecutableName = QStringLiteral("HUBHOST.EXE");
  env.DataFolder = dir.filePath("data");
  env.DocumentsFolder = dir.filePath("docs");
  env.ConfigFolder = dir.filePath("config");
  runtime::TMultipurposeLayer layer(env);
  layer.Start();
  // The fixture borrows the started layer, so its calls reach the seeded store and not the layer
  // it makes for itself. Being declared later, it is also destroyed before the layer it points to.
  VariablesFixture f(&layer);
  const QString answer = f.Answer("SESSIONVARIABLEGETVALUE", {"ConnectionStr", "DataBase"});
  EXPECT_EQ(answer, R"({"Status":"1","Name":"ConnectionStr","Value":"Server=db;User ID=zrs;)"
                    R"(Password=****","GroupID":"DataBase","Message":"Successfull"})");
  EXPECT_FALSE(answer.contains("s3cret"));
  layer.Stop();
}

}  // namespace
}  // namespace zr::builtins::test
