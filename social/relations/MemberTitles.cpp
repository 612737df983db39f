// The member titles, in the order their stored indexes refer to.
#include "social/relations/MemberTitles.h"

namespace zr::social::relations {

// Callers index this list with a number that was stored or received, so order is part of the data:
// 0 is "Member", 1 "Founder", 43 the empty entry. Inserting or moving an entry would retitle
// existing members. An index must be checked against 0 to 43 before it is used here.
const QStringList& MemberTitles() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const QStringList titles{
      "Member",
      "Founder",
      "Co founder",
      "Shareholder",
      "Owner",
      "Chairman",
      "President",
      "Vice-President",
      "Executive Director",
      "Administrator",
      "CEO",
      "CTO",
      "Director",
      "Technical Director",
      "Manager",
      "Branch Manager",
      "Brand Manager",
      "Senior Engineer",
      "Junior Engineer",
      "Field Engineer",
      "Engineer",
      "Senior Project Manager",
      "Project Manager",
      "Deputy Technical Director",
      "Secretary General",
      "Assistant Secretary",
      "Treasurer",
      "Assistant Treasurer",
      "Censor",
      "Deputy censor",
      "Editor in Chief",
      "Editor",
      "Steering Committee",
      "Moderator",
      "Adviser",
      "Head of Mission",
      "Head Office",
      "Chief",
      "Chief of center",
      "Chief Architec",
      "Legal Assistant",
      "Coordinator",
      "Consultant",
      "",
  };
  return titles;
}

}  // namespace zr::social::relations
