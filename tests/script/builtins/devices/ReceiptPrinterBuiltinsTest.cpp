// The POS_SPRT_ built-ins on the recording SDK: arguments passed on, JSON status texts by the
// SDK's answer, conversion failures reported and logged.
#include <gtest/gtest.h>

#include "platform/receiptprinter/ReceiptPrinter.h"
#include "tests/script/builtins/devices/DeviceFixture.h"

namespace zr::builtins::test {
namespace {

using receiptprinter::TFakeReceiptPrinterSdk;

// The recording SDK is put in place of the process-wide one for the length of a test. Codes sets
// the answer by SDK function name, while Calls and Texts keep what the built-ins passed on, in
// order.
class ReceiptPrinterBuiltins : public ::testing::Test {
 protected:
  void SetUp() override { receiptprinter::SetReceiptPrinterSdk(sdk); }
  // The SDK slot outlives the test, so it is reset here and the next user does not reach this
  // recorder.
  void TearDown() override { receiptprinter::SetReceiptPrinterSdk(nullptr); }
  QString Call(const char* name, const QStringList& args) {
    return f.CallTexts(name, args).ResultString;
  }

  std::shared_ptr<TFakeReceiptPrinterSdk> sdk = std::make_shared<TFakeReceiptPrinterSdk>();
  DeviceFixture f;
};

// A positive code is the connection's number and is handed back as such: 3 gives ID "3". Zero and
// negative codes fail with ID "0", and codes without a name of their own, such as 0 and -4, share
// POS_ES_OTHERERRORS.
TEST_F(ReceiptPrinterBuiltins, OpenAnswersByTheSdksCode) {
  const struct {
    int code;
    const char* text;
  } cases[] = {
      {3, R"({"Status":"True", "SPRTConnectionID":"3", "Message":"Open Successfully"})"},
      {-5, R"({"Status":"False", "SPRTConnectionID":"0", "Message":"POS_ES_OVERTIME"})"},
      {-2, R"({"Status":"False", "SPRTConnectionID":"0", "Message":"POS_ES_WRITEFAIL"})"},
      {0, R"({"Status":"False", "SPRTConnectionID":"0", "Message":"POS_ES_OTHERERRORS"})"},
      {-4, R"({"Status":"False", "SPRTConnectionID":"0", "Message":"POS_ES_OTHERERRORS"})"},
  };
  for (const auto& c : cases) {
    sdk->Codes["POS_Port_OpenA"] = c.code;
    EXPECT_EQ(Call("POS_SPRT_PORT_OPEN", {"SP-POS88", "0", "1", "out.prn"}), c.text) << c.code;
  }
  // The third argument is a flag: "1" in the cases above arrives as true, "yes" as false.
  Call("POS_SPRT_PORT_OPEN", {"Caf\u00e9", "2", "yes", "x.prn"});
  EXPECT_EQ(sdk->Calls.first(), "POS_Port_OpenA(SP-POS88|0|true|out.prn)");
  EXPECT_EQ(sdk->Calls.last(), "POS_Port_OpenA(Caf\u00e9|2|false|x.prn)");
}

TEST_F(ReceiptPrinterBuiltins, PrintsAndDrawerAnswerResult) {
  EXPECT_EQ(Call("POS_SPRT_CONTROL_CASHDRAW", {"3", "0", "100", "200"}),
            R"({"Status":"True", "Result":"1", "Message":"Open Successfully"})");
  sdk->Codes["POS_Output_PrintStringA"] = -3;
  EXPECT_EQ(Call("POS_SPRT_PORT_WRITE", {"3", "Caf\u00e9\n"}),
            R"({"Status":"False", "Result":"0", "Message":"POS_ES_READFAIL"})");
  // Any positive answer is a success and is passed through as Result, here 7; it need not be 1.
  sdk->Codes["POS_Output_PrintStringA"] = 7;
  EXPECT_EQ(Call("POS_SPRT_PORT_WRITE_DECIMAL", {"3", "10"}),
            R"({"Status":"True", "Result":"7", "Message":"Open Successfully"})");
  // The decimal form sends one character by its code: 233 becomes the single byte E9, and 0
  // arrives as an empty text.
  Call("POS_SPRT_PORT_WRITE_DECIMAL", {"3", "233"});
  Call("POS_SPRT_PORT_WRITE_DECIMAL", {"3", "0"});
  Call("POS_SPRT_PORT_WRITE_FONT", {"3", "1", "1", "2", "2", "1", "Big"});
  // Text reaches the SDK as one byte per character, so the accented letter is E9 and not a
  // two-byte UTF-8 sequence. The cash drawer call adds no text, hence five entries for six calls.
  EXPECT_EQ(sdk->Texts, (std::vector<QByteArray>{"Caf\xE9\n", "\n", "\xE9", "", "Big"}));
  // Skips the drawer call, which was made first and is checked on its own below.
  EXPECT_EQ(sdk->Calls.mid(1),
            (QStringList{"POS_Output_PrintStringA(3)", "POS_Output_PrintStringA(3)",
                         "POS_Output_PrintStringA(3)", "POS_Output_PrintStringA(3)",
                         "POS_Output_PrintFontStringA(3|1|1|2|2|1)"}));
  EXPECT_EQ(sdk->Calls.first(), "POS_Control_CashDraw(3|0|100|200)");
}

// Status stays "True" whatever the SDK answers, so a script can tell the outcomes apart only by
// ResultCode and Message. Both 0 and 1 map to POS_ES_OTHERERRORS.
TEST_F(ReceiptPrinterBuiltins, CloseIsAlwaysTrue) {
  for (const auto& [code, name] : std::vector<std::pair<int, QString>>{
           {-1, "POS_ES_INVALIDPARA"}, {1, "POS_ES_OTHERERRORS"}, {0, "POS_ES_OTHERERRORS"}}) {
    sdk->Codes["POS_Port_Close"] = code;
    EXPECT_EQ(Call("POS_SPRT_PORT_CLOSE", {"3"}),
              QStringLiteral("{\"Status\":\"True\", \"ResultCode\":\"%1\", \"Message\":\"%2\"}")
                  .arg(code)
                  .arg(name));
  }
}

// A different argument is bad in different rows, such as "w" in the middle of the font call. The
// category is the exact start of the log line and is not always the called function's own name, so
// it is listed per row.
TEST_F(ReceiptPrinterBuiltins, BadNumbersAreReportedAndLogged) {
  const struct {
    const char* name;
    QStringList args;
    const char* category;
  } cases[] = {
      {"POS_SPRT_PORT_OPEN", {"P", "abc", "1", "f"}, "POS_SPRT_PORT_OPEN [Open]"},
      {"POS_SPRT_PORT_WRITE", {"abc", "x"}, "POS_SPRT_PORT_OPEN [Open]"},
      {"POS_SPRT_PORT_WRITE_FONT",
       {"1", "1", "1", "w", "1", "1", "x"},
       "POS_SPRT_PORT_OPEN [Open]"},
      {"POS_SPRT_PORT_CLOSE", {"abc"}, "POS_SPRT_PORT_CLOSE [Close]"},
  };
  for (const auto& c : cases) {
    const TAllResultTypeExtended r = f.CallTexts(c.name, c.args);
    EXPECT_TRUE(r.ResultString.startsWith("0. \"")) << r.ResultString.toStdString();
    EXPECT_TRUE(r.Errors.isEmpty());
    EXPECT_TRUE(r.ResultBoolean1);
    EXPECT_TRUE(f.LastLog().startsWith(QLatin1StringView(c.category) + u'|')) << c.name;
  }
  // Arguments are converted before the SDK is called, so a bad number leaves no recorded call at
  // all.
  EXPECT_TRUE(sdk->Calls.isEmpty());
  // A missing argument is a failed call, unlike a bad number: ResultBoolean1 turns false and the
  // message has no "0. " in front.
  const TAllResultTypeExtended r = f.CallTexts("POS_SPRT_PORT_WRITE", {"1"});
  EXPECT_FALSE(r.ResultBoolean1);
  EXPECT_TRUE(
      r.ResultString.startsWith("Invalid parameters count for function call "
                                "[POS_SPRT_PORT_WRITE(SPRTConnectionID: String; Str : "
                                "String)]. Error : "));
}

}  // namespace
}  // namespace zr::builtins::test
