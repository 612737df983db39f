// The layer's two named actions: connection check and component properties.
#include <gtest/gtest.h>

#include <QFont>
#include <QTemporaryDir>

#include "script/runtime/layer/MultipurposeLayer.h"

namespace zr::runtime {
namespace {

// A window-like object with the kinds of property the action handles.
class Scriptable final : public QObject {
  Q_OBJECT
  Q_PROPERTY(double ratio MEMBER ratio)
  Q_PROPERTY(QString caption MEMBER caption)
  Q_PROPERTY(QFont font MEMBER font)
 public:
  // The properties are bound to these fields with MEMBER, so a write through the action lands here
  // directly and the test can check the field without asking the action again.
  double ratio = 1.5;
  QString caption = "c";
  QFont font;
};

class Actions : public ::testing::Test {
 protected:
  // The two lines are what the first case of the component test expects back, joined by a line
  // feed.
  void SetUp() override { layer.Memo1.setPlainText("line one\nline two"); }
  // Goes through the action's registered name, so layer.Start() must have run first. The answer is
  // one text: "1," and a value or Done, or "0," and a reason.
  QString Run(const QString& json) {
    return layer.Actions.ZRSActionExecute("ComponentAction", json).ResultString;
  }
  // Static because the layer's member initialiser calls it. The folder is static too: it outlives
  // every layer built on it and is shared by the tests of one process.
  static TLayerEnvironment Environment() {
    static QTemporaryDir dir;
    TLayerEnvironment env;
    env.ExecutableName = "zandorel";
    env.DataFolder = dir.filePath("data");
    env.DocumentsFolder = dir.filePath("docs");
    env.ConfigFolder = dir.filePath("config");
    return env;
  }
  TMultipurposeLayer layer{Environment()};
};

TEST_F(Actions, ComponentActionReadsAndWritesTheLayersComponents) {
  layer.Start();  // registers the actions
  // Stopped so that it cannot fire while its interval is changed; the interval below is the known
  // value the first read expects.
  layer.TimerTask.stop();
  layer.TimerTask.setInterval(1000);
  // The order matters, as the cases share one timer: "abc" is refused, "250" is stored, and the
  // read after it must give 250.
  struct Case {
    const char* input;
    const char* answer;
  } cases[] = {
      {R"({"Name":"Memo1","PropertyName":"Lines","SubPropertyName":"x"})", "1,line one\nline two"},
      {R"({"Name":"TimerTask","PropertyName":"Interval"})", "1,1000"},
      {R"({"Name":"TimerTask","PropertyName":"Interval","PropertyValue":"abc"})",
       "0, Exception: 'abc' is not a valid integer value"},
      {R"({"Name":"TimerTask","PropertyName":"Interval","PropertyValue":"250"})", "1,Done"},
      {R"({"Name":"TimerTask","PropertyName":"Interval"})", "1,250"},
      {R"({"Form":"X","PropertyName":"Interval"})", "0,Form \"X\" not found"},
      {R"({"Name":"Nope","PropertyName":"Interval"})", "0,Component \"Nope\" not found"},
      {R"({"Name":"TimerTask","PropertyName":"Colour"})", "0,Property \"Colour\" not found"},
      {R"({"Name":"TimerTask"})", "0,Invalid PropertyName \"\""},
  };
  for (const Case& c : cases) EXPECT_EQ(Run(c.input), QString::fromUtf8(c.answer)) << c.input;
}

TEST_F(Actions, OnlyRegisteredWindowsAreReached) {
  layer.Start();
  Scriptable window;
  window.setObjectName("Payments");
  // The object name alone is not enough: the window exists and is called Payments, yet it is not
  // found until it is registered.
  EXPECT_EQ(Run(R"({"Form":"Payments","PropertyName":"caption"})"),
            "0,Form \"Payments\" not found");
  layer.RegisterScriptableWindow(&window);
  // The form is asked for as "payments" and still reaches Payments, so window names match without
  // regard to letter case.
  EXPECT_EQ(Run(R"({"Form":"payments","PropertyName":"caption","PropertyValue":"new"})"), "1,Done");
  EXPECT_EQ(window.caption, "new");
  EXPECT_EQ(Run(R"({"Form":"Payments","PropertyName":"font","SubPropertyName":"Size",
                    "PropertyValue":"17"})"),
            "1,Done");
  EXPECT_EQ(window.font.pointSize(), 17);
  EXPECT_EQ(Run(R"({"Form":"Payments","PropertyName":"font","SubPropertyName":"Size"})"), "1,17");
  // A font cannot be read as a whole. An absent sub-property name and an unknown one answer
  // differently, and the unknown one is quoted in lower case: Shadow comes back as "shadow".
  EXPECT_EQ(Run(R"({"Form":"Payments","PropertyName":"font"})"), "0, Invalid SubPropertyName \"\"");
  EXPECT_EQ(Run(R"({"Form":"Payments","PropertyName":"font","SubPropertyName":"Shadow"})"),
            "0,sub property \"shadow\" not found");
}

TEST_F(Actions, CheckOdbcConnectionNamesTheReason) {
  layer.Start();
  const QString empty = layer.Actions.ZRSActionExecute("CheckOdbcConnection", "").ResultString;
  EXPECT_TRUE(empty.startsWith("0, Exception: ")) << empty.toStdString();
  // Longer than the bare prefix, so some reason must follow it; its wording is left open.
  EXPECT_GT(empty.size(), QString("0, Exception: ").size());
}

}  // namespace
}  // namespace zr::runtime

#include "ActionsTest.moc"
