// The result codes that reach one invitation row.
#include <gtest/gtest.h>

#include "social/relations/notifications/InvitationAnswers.h"

namespace zr::social::relations {
namespace {

TEST(InvitationAnswers, EachCodeNamesItsRowAndWhatHappensToIt) {
  // One result code with its texts, and the step it should lead to. An empty step means that no
  // row may be touched.
  struct Case {
    int VarInt1, VarInt2;
    const char* VarStr1;
    const char* VarStr2;
    std::optional<TInvitationStep> step;
  };
  // Where the row number sits depends on the code. Codes 8 and 9 carry it in VarInt2, so {8, 4}
  // means row 4, while 100011 carries it in VarStr1 and is accepted with "8" in VarStr2 but not
  // with "5". For code 8, VarStr1 tells whether the answer took effect: "1" hides the row and
  // reloads the page, "0" leaves both alone.
  const Case cases[] = {
      {8, 4, "1", "", TInvitationStep{4, true, false, true}},
      {8, 4, "0", "", TInvitationStep{4, false, false, false}},
      {9, 2, "", "", TInvitationStep{2, true, false, false}},
      {100011, 100010, "3", "8", TInvitationStep{3, false, true, false}},
      // The offline message of a list, or one that names no row.
      {100011, 100010, "3", "5", std::nullopt},
      {100011, 100010, "x", "8", std::nullopt},
      {8, -1, "1", "", std::nullopt},
      {0, 100001, "0", "2", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto step = InvitationStep(c.VarInt1, c.VarInt2, c.VarStr1, c.VarStr2);
    // Presence is asserted first because both optionals are dereferenced below.
    ASSERT_EQ(step.has_value(), c.step.has_value()) << c.VarInt1 << " " << c.VarStr2;
    if (!step) continue;
    EXPECT_EQ(step->Row, c.step->Row);
    EXPECT_EQ(step->HideRow, c.step->HideRow) << c.VarInt1;
    EXPECT_EQ(step->ShowAction, c.step->ShowAction) << c.VarInt1;
    EXPECT_EQ(step->ReloadPage, c.step->ReloadPage) << c.VarInt1;
  }
}

}  // namespace
}  // namespace zr::social::relations
