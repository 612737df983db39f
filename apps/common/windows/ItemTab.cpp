// The item tabs' shared controls, found by their names.
#include "apps/common/windows/ItemTab.h"

#include <QListView>

namespace zr::apps {
namespace {

// Collects an item tab's views, edit boxes and buttons into one structure by looking up their
// object names. Controls that differ between tabs come ready in the form argument. A lookup needs
// both the name and the control type to match and gives null otherwise, so renaming a control in a
// form has to be matched here.
template <class Control>
Control* Named(QWidget* tab, const char* name) {
  return tab->findChild<Control*>(QString::fromLatin1(name));
}

}  // namespace

TItemTabControls FindItemTabControls(QWidget* tab, const TItemTabForm& form) {
  const auto view = [tab](const char* name) { return Named<QListView>(tab, name); };
  const auto box = [tab](const char* name) { return Named<QLineEdit>(tab, name); };
  const auto button = [tab](const char* name) { return Named<QAbstractButton>(tab, name); };
  // When off, the sub-vote and hint columns keep their own scroll position while the other columns
  // move together; row selection is still shared.
  const bool follow = form.SubVotesAndHintsFollow;
  // The initialiser is positional, so its order must match the fields of TItemTabControls; two
  // neighbouring buttons of the same type could be swapped without a compile error. View rows give
  // the view, its table column, whether it follows scrolling and the column of its ticks, which
  // only the first has. Box rows pair an edit with the TItemEntry field it stands for.
  // EditInsertItem appears twice, as the Text box and as a control on its own.
  TItemTabControls controls{{{view("ListBoxFields"), ItemTexts, true, ItemStates},
                             {view("ListBoxItemIDs"), ItemIDs},
                             {view("ListBoxSubInquiries"), SubInquiryNames},
                             {view("ListBoxSubVotes"), SubVoteNames, follow},
                             {form.LimitsView, Limits},
                             {view("ListBoxActivitiesIDs"), Activities},
                             {view("ListBoxDescriptions"), Descriptions},
                             {view("ListBoxItemsCosts"), Costs},
                             {view("ListBoxDirectLink"), Links},
                             {view("ListBoxImagesIDs"), ImageIDs},
                             {view("ListBoxHints"), Hints, follow}},
                            {{box("EditInsertItem"), &TItemEntry::Text},
                             {box("EditInsertItemDescription"), &TItemEntry::Description},
                             {box("EditInsertItemCost"), &TItemEntry::Cost},
                             {form.LimitBox, &TItemEntry::Limit},
                             {box("EditInsertItemActivity"), &TItemEntry::Activity},
                             {box("EditInsertLink"), &TItemEntry::Link},
                             {box("EditInsertItemImageID"), &TItemEntry::ImageID},
                             {box("EditInsertItemHint"), &TItemEntry::Hint}},
                            box("EditInsertItem"),
                            Named<QComboBox>(tab, "ComboBoxSubInquiries"),
                            Named<QComboBox>(tab, "ComboBoxSubVotes"),
                            button("ImageUp"),
                            button("ImageDown"),
                            form.Update,
                            button("ImageRemove"),
                            form.Cancel,
                            button("ButtonClear"),
                            button("ImageHelpHints")};
  // The ID box is optional, so it is appended only when the form supplies one; tabs without it get
  // no null entry for it in Boxes.
  if (form.IDBox) controls.Boxes.push_back({form.IDBox, &TItemEntry::ID});
  return controls;
}

// The message shows five parts parted by colons. In its example "Text" is the hint, the two $
// values are the text and back colours, 0 is the blink part and the rest is the link.
void ShowItemHintsHelp() {
  TItemColumns::ShowPlainMessage(
      QStringLiteral("Extended Format : HintText:TextColor:BackColor:Blink:PopTerminalLink.\n"
                     "Exple : Text:$FFFFFFFF:$FFCFB8B8:0:*zr*5*1#"));
}

}  // namespace zr::apps
