// The composer's rules without its controls: the web address a post text
// previews, the composer's height, the emotion insertion and the values the
// publish request reads.
#pragma once

#include <QString>
#include <QtGlobal>
#include <span>

namespace zr::social::page {

// The first "http:", else the first "https:", else the first "www.", up to
// the blank after it (line breaks included); empty when the text holds none.
QString FindWebAddress(const QString& text);

// A post of nothing but line breaks is not published.
bool IsBlankPost(const QString& text);

struct TComposerHeightInputs {
  int TextHeight = 0;    // TextExpressionResise
  int BottomHeight = 0;  // PanelPostPublishBottom
  bool TagsVisible = false;
  bool UploadingVisible = false;
  bool UrlVisible = false;
  int UrlHeight = 0;  // PanelUrlPublish with its top and bottom margins
};
int ComposerHeight(const TComposerHeightInputs& in);

// An emotion's style name (caption, blank, token) into the post text: whole
// into an empty post, else a blank and the token.
QString InsertEmotion(const QString& text, const QString& styleName);

// One tag edit of the composer: Tag is the chosen relation's index, -1 none.
struct TTagEdit {
  bool Visible = false;
  int Tag = -1;
};

// The chosen relations' user identifiers in edit order, joined by ",";
// indexes outside the relations are skipped.
QString PostPublishTags(std::span<const TTagEdit> edits, std::span<const qint64> relationUserIDs);
// The picker's exclusion list: the indexes already chosen.
QString ChosenTagIndexes(std::span<const TTagEdit> edits);

}  // namespace zr::social::page
