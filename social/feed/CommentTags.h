// Relation tags ("<holder name>") in a comment being written: where a new
// tag goes, which relations the picker leaves out, and what a posted
// comment carries.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "core/records/ReferenceLists.h"

namespace zr::social::feed {

using TRelations = std::vector<core::TZRUserHeader>;

// The input with the relation's name written as a tag: after a comma when
// the input already holds a recognised tag, else after a blank, alone when
// the input is empty.
QString InsertRelationTag(const QString& input, const QString& name, const TRelations& relations);

// The indexes of the relations already tagged in the input (zeros kept).
QStringList TagExclusions(const QString& input, const TRelations& relations);

struct TOwnComment {
  QString Comment;      // the tags' marks removed
  QString TaggedUsers;  // their user identifiers joined by ","
};
TOwnComment OwnComment(const QString& input, const TRelations& relations);

// A block's tagged users with more appended after a ",".
QString AppendTaggedUsers(const QString& tagsUsersIds, const QString& more);

}  // namespace zr::social::feed
