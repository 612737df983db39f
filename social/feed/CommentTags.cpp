// Relation tags of the comment input over the session's relations.
#include "social/feed/CommentTags.h"

#include "core/services/TextHelpers.h"
#include "core/wire/FieldLists.h"

namespace zr::social::feed {

// Edits the comment input's relation tags and derives user lists from them, leaving recognition to
// ExtractTagsFromComment. A new tag follows a comma when the input already holds a recognised tag,
// otherwise a blank: "Hi" with Ann becomes "Hi <Ann>".
QString InsertRelationTag(const QString& input, const QString& name, const TRelations& relations) {
  const QString tag = u'<' + name + u'>';
  if (!core::services::ExtractTagsFromComment(input, relations).ResultString.isEmpty())
    return input + QStringLiteral(", ") + tag;
  return input.isEmpty() ? tag : input + u' ' + tag;
}

QStringList TagExclusions(const QString& input, const TRelations& relations) {
  QStringList indexes;
  core::GetIDListDyn(core::services::ExtractTagsFromComment(input, relations).ResultString, indexes,
                     u",", true, false, false);
  // The tag list ends with its separator.
  indexes.removeAll(QString());
  return indexes;
}

TOwnComment OwnComment(const QString& input, const TRelations& relations) {
  const auto tags = core::services::ExtractTagsFromComment(input, relations);
  // One trailing comma is dropped, "4,9," becoming "4,9", so that AppendTaggedUsers does not
  // double it.
  QString users = tags.ResultString1;
  if (users.endsWith(u',')) users.chop(1);
  return {tags.Comment, users};
}

// "4,9" and "12" give "4,9,12"; an empty side adds no comma. Duplicates are kept.
QString AppendTaggedUsers(const QString& tagsUsersIds, const QString& more) {
  if (more.isEmpty()) return tagsUsersIds;
  return tagsUsersIds.isEmpty() ? more : tagsUsersIds + u',' + more;
}

}  // namespace zr::social::feed
