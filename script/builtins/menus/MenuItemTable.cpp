// The table of the menu-item built-ins: per row its count, signature, item layout, checks and
// look-ups. Arguments are counted from 0, the menu name.
#include "script/builtins/menus/MenuItemRow.h"
#include "script/builtins/menus/MenuLookups.h"

namespace zr::builtins {
namespace {

using enum TCountRule;
using enum TGateKind;

const QString kCenter = QStringLiteral("center");

// Stands for the text a look-up leaves in TItemWork::Found. A row that uses it also needs a
// BeforeMenu or AfterMenu look-up that fills Found, as StoredScript, UserCard, the two gallery
// look-ups and ModuleTester do.
TField FoundField() {
  return {{{TPartKind::Found, 0, {}}}, {}};
}
// Prefix + argument Arg, or nothing when the call leaves it out.
TField IfGiven(int arg, const char* prefix) {
  // Used for trailing optional arguments, where the prefix must vanish together with the argument.
  // IfGiven(9, "0:") turns a tenth argument "0.5" into "0:0.5" and adds nothing when the call
  // stops at nine.
  return {{{TPartKind::ArgIfGiven, arg, QString::fromLatin1(prefix)}}, {}};
}

// The eleven-parameter layout: the identifier (argument 3) gets ":0:0:0:" unless Plain.
TMenuItemRow Standard(const char* name, const char* kind, const char* identifier,
                      TLookupWork afterMenu = nullptr, bool plain = false) {
  // Only the identifier's name differs between these rows, so it is spliced into one shared text.
  // The opening bracket has its "]" at the end, as in the other signatures of this table.
  const QString signature =
      QStringLiteral("(MenuName : String; RawText : String; Text : String; ") +
      QLatin1StringView(identifier) +
      QStringLiteral(
          " : String; Hint : String; Color : String; Blink : String; "
          "Height : String; TextAlign : String; ImageNEngAndClick : String "
          "= '; Others : String = ')]");
  // An identifier "42" becomes "42:0:0:0:" in SelectID. MENUITEMADDADVANCED passes plain and gets
  // the bare "42".
  const TField select = plain ? ArgField(3) : Concat({ArgPart(3), TextPart(":0:0:0:")});
  // Nine arguments, 0 to 8, are required. Arguments 9 and 10 are the two that the signature shows
  // with a default, so the rule is AtLeast and not Exactly. The nullptr fills the slot ahead of
  // AfterMenu, because these rows have no look-up before the menu.
  return {name,
          AtLeast,
          9,
          signature,
          Layout({{fRawText, ArgField(1)},
                  {fText, ArgField(2)},
                  {fSelectID, select},
                  {fHint, ArgField(4)},
                  {fInput, TextField(kind)},
                  {fColor, ArgField(5)},
                  {fBlink, ArgField(6)},
                  {fHeight, ArgField(7)},
                  {fTextAlign, LowerArg(8)},
                  {fImage, ArgField(9)},
                  {fOthers, ArgField(10)}}),
          {},
          nullptr,
          afterMenu};
}

// Rows whose fields are laid out by the caller.
TMenuItemRow Row(const char* name, TCountRule rule, int count, const QString& signature,
                 const char* kind, TItemLayout layout, std::vector<TGate> gates = {}) {
  // Written last, so an fInput entry in the caller's layout is overwritten by kind. A row that
  // needs a composed Input has to set it after Row returns, as WebLinkRow does.
  layout[fInput] = TextField(kind);
  return {name, rule, count, signature, std::move(layout), std::move(gates)};
}

// One argument into RawText and one into Height.
TMenuItemRow Block(const char* name, int count, const QString& signature, const char* kind,
                   std::vector<TGate> gates = {}) {
  return Row(name, AtLeast, count, signature, kind,
             Layout({{fRawText, ArgField(1)}, {fHeight, ArgField(2)}}), std::move(gates));
}

// The built-in's name goes between prefix and suffix, so one gate text serves several rows. With
// copy set, the text is also meant for the result.
TGate NamedGate(TGateKind kind, const char* prefix, const char* suffix, bool copy = false) {
  return {kind, 0, {prefix, suffix}, copy};
}
// The false turns off the insertion of the name, so the text has to be complete and must spell the
// built-in itself where it wants it mentioned.
TGate PlainGate(TGateKind kind, const char* text) {
  return {kind, 0, {text, {}, false}};
}
// For checks that look at one argument. The prefix ends in "[" and the suffix is a signature
// ending in ")]", so the two only read properly as a pair around the name.
TGate ArgGate(TGateKind kind, int arg, const char* prefix, const QString& suffix) {
  return {kind, arg, {prefix, suffix}};
}

TGate RealUserOnly() {
  return NamedGate(NoActiveSession, "Function \"", "\" execute on real user session only");
}
TGate ActiveAndReal() {
  return PlainGate(NotActiveOne, "Function works only in active and real user session");
}
// Takes the signature without its name. A caller whose signature text lacks the opening
// parenthesis, such as WebLinkRow, gets exactly that text in the message.
TGate EmptyMenuName(const QString& text) {
  return ArgGate(EmptyArg, 0, "Invalid MenuName paramameter for function call [", text);
}

// Builds the rows that need no look-up before the menu. The Standard ones share the
// eleven-parameter layout and differ in name, Input text, identifier and, for three of them, a
// check that runs as AfterMenu.
std::vector<TMenuItemRow> NamedMenuRows() {
  const QString pages = QStringLiteral(
      "(MenuName : String; ListTitle : String; ContactsUsersIDs : String; DisplaySize : String)]");
  const QString tags2 =
      QStringLiteral("(MenuName : String; Options : String; Align : String; Margin : String)]");
  const QString blocks = QStringLiteral("(MenuName : String; Options : String; Margin : String)]");
  // Shared by MENUITEMADDTAGSITEMS2 and MENUITEMADDBIGTAG, whose parameters are the same. Changing
  // it alters both. The margin argument travels in Height, a habit that runs through the whole
  // table.
  const TItemLayout aligned =
      Layout({{fRawText, ArgField(1)}, {fTextAlign, ArgField(2)}, {fHeight, ArgField(3)}});
  // Where several arguments share RawText, their order and joiner are the format of the item.
  // MENUITEMADDTAGSITEMS with "1", "2", "3" and "4" gives "1:+:+:2:+:+:3:+:+:4", and its sixth
  // argument goes to Height. Each count covers the menu name too, so a count of 6 means arguments
  // 0 to 5.
  return {
      Standard("MENUITEMADDCONTACT", "56", "UserID"),
      Standard("MENUITEMADDLASTCHATP2P", "83", "UserID"),
      Standard("MENUITEMADDLASTCHATGROUP", "84", "GroupID", &GroupMemberCheck),
      Standard("MENUITEMADDSOCIALNOTIFICATION", "85", "NotificationID", &SocialNotificationCheck),
      Standard("MENUITEMADDAPPLETNOTIFICATION", "86", "NotificationID", &AppletNotificationCheck),
      Standard("MENUITEMADDGROUP", "57", "GroupID"),
      Standard("MENUITEMADDACTIVITYLINK", "58", "ActivityID"),
      Standard("MENUITEMADDAPPLICATION", "59", "AppID"),
      Standard("MENUITEMADDADVANCED", "60", "AppID", nullptr, true),
      Row("MENUITEMADDPAGES", AtLeast, 3, pages, "42", Layout({{fRawText, Joined({1, 2, 3})}})),
      Row("MENUITEMADDTAGSITEMS", AtLeast, 6,
          "(MenuName : String; ItemsIDs : String; ItemsTypes : String; ItemsTexts : String; "
          "ItemsLinks : String; Margin : String)]",
          "53",
          Layout({{fRawText, Joined({1, 2, 3, 4}, QStringLiteral(":+:+:"))},
                  {fHeight, ArgField(5)},
                  {fTextAlign, TextField(kCenter)}})),
      Row("MENUITEMADDTAGSITEMS2", AtLeast, 4, tags2, "65", aligned),
      Row("MENUITEMADDTAGSITEMS3", AtLeast, 5,
          "(MenuName : String; Items : String; Options : String; Align : String; Margin : "
          "String)]",
          "88",
          Layout({{fRawText, ArgField(1)},
                  {fText, ArgField(2)},
                  {fTextAlign, ArgField(3)},
                  {fHeight, ArgField(4)}})),
      Row("MENUITEMADDBIGTAG", AtLeast, 4, tags2, "91", aligned),
      Block("MENUITEMADDGROUPBLOCKS", 3, blocks, "98"),
      Block("MENUITEMADDRATEBLOCK", 3, blocks, "99"),
  };
}

// RawText is not argument 1 directly but whatever StoredScript puts in Found: the ScriptText of
// the call or the text of the stored script named by argument 3. ScriptType, argument 2, goes to
// Text.
TMenuItemRow ScriptRow() {
  TMenuItemRow row =
      Row("MENUITEMADDSCRIPT", AtLeast, 4,
          "(MenuName : String; ScriptText : String; ScriptType : String; ScriptID : Integer)]",
          "92", Layout({{fRawText, FoundField()}, {fText, ArgField(2)}}),
          {{PlatformOwner, 0, {}, false},
           PlainGate(EngineNotProduction, "\"MENUITEMADDSCRIPT\" works only on production.")});
  // Index 1 is the production gate, because PlatformOwner comes first and carries no text. Adding
  // or moving a gate in the list above means changing this index as well.
  row.Gates[1].CopyToResult = true;
  row.AfterMenu = &StoredScript;
  return row;
}

// Differs from Standard in that Input is composed from two arguments and Text is left out of the
// layout. SelectID is the plain argument 3, without the ":0:0:0:" ending.
TMenuItemRow WebLinkRow() {
  const QString parameters = QStringLiteral(
      "MenuName : String; RawText : String; WebLink : String; SelectID : String; Hint : String; "
      "Color : String; Blink : String; Height : String; TextAlign : String; ImageNEngAndClick : "
      "String = '; Others : String = ')]");
  // The opening parenthesis is added here because parameters is kept without it for the empty-name
  // message. The empty kind is only a placeholder that is replaced below.
  TMenuItemRow row = Row("MENUITEMADDWEBLINK", AtLeast, 9, u'(' + parameters, "",
                         Layout({{fRawText, ArgField(1)},
                                 {fSelectID, ArgField(3)},
                                 {fHint, ArgField(4)},
                                 {fColor, ArgField(5)},
                                 {fBlink, ArgField(6)},
                                 {fHeight, ArgField(7)},
                                 {fTextAlign, LowerArg(8)},
                                 {fImage, ArgField(9)},
                                 {fOthers, ArgField(10)}}),
                         {EmptyMenuName(parameters)});
  row.Gates[0].CopyToResult = true;
  // Must come after Row, which writes its own Input. A link "page" with SelectID "7" gives
  // "3::page::7", so the identifier appears both here and in SelectID.
  row.Layout[fInput] = Concat({TextPart("3::"), ArgPart(2), TextPart("::"), ArgPart(3)});
  return row;
}

TMenuItemRow ChartRow() {
  const QString signature = QStringLiteral(
      "(MenuName : String; ChartTitle : String; ChatType : String; ChartTheme : String; "
      "XCoordinates : String; YCoordinates : String; Animation : Integer; Margins : String; "
      "interactivity : Integer; Transparency : String (0-1))]");
  // Arguments 1 to 6 run from the title to the animation. Margins, argument 7, is left out because
  // it goes to Height.
  TField raw = Joined({1, 2, 3, 4, 5, 6});
  // The row requires eight arguments, 0 to 7, so interactivity may be missing. ArgOr puts "1" in
  // its place and keeps the seventh part of RawText present, so that the number of parts does not
  // depend on the call.
  raw.Parts.push_back({TPartKind::ArgOr, 8, QStringLiteral("1")});
  // The note on the separator belongs to the row's signature only. The gate below gets the
  // signature without it. Transparency, argument 9, is optional and reaches Others as "0:" plus
  // its value.
  TMenuItemRow row =
      Row("MENUITEMADDCHART", AtLeast, 8, signature + "//Coordonate Seperator is \":\"", "23",
          Layout({{fRawText, raw}, {fHeight, ArgField(7)}, {fOthers, IfGiven(9, "0:")}}),
          {EmptyMenuName(signature)});
  row.Gates[0].CopyToResult = true;
  return row;
}

// Six arguments are required and Options, argument 6, is the optional seventh. The fields do not
// follow the argument order: Colors is argument 3, Margins 4 and TextAlign 5, while Options lands
// in SelectID.
TMenuItemRow SearchRow() {
  const QString signature = QStringLiteral(
      "(MenuName, SearchHint, ZRScriptID, Colors, Margins, TextAlign, Options : String)]");
  TMenuItemRow row = Row("MENUITEMADDSEARCH", AtLeast, 6, signature, "55",
                         Layout({{fRawText, ArgField(1)},
                                 {fText, ArgField(2)},
                                 {fSelectID, ArgField(6)},
                                 {fColor, ArgField(3)},
                                 {fHeight, ArgField(4)},
                                 {fTextAlign, ArgField(5)}}),
                         {EmptyMenuName(signature)});
  row.Gates[0].CopyToResult = true;
  // The only row in this table that sets this flag.
  row.CountInResult = true;
  return row;
}

// The user and the display type form RawText: user "17" with type "1" gives "17:1". Image comes
// from Found, which UserCard fills only when argument 4 is "1".
TMenuItemRow UserFormRow() {
  TMenuItemRow row =
      Row("MENUITEMADDUSERFORM", AtLeast, 4,
          "(MenuName : String; Caption : String; UserID : String; ClickDisplayType : String "
          "(1=Large Form, 2=Small Form); ShowProfile : String (0=Hide, 1=Show))]",
          "30",
          Layout({{fRawText, Joined({2, 3}, QStringLiteral(":"))},
                  {fText, ArgField(1)},
                  {fImage, FoundField()}}),
          {ActiveAndReal()});
  // UserCard reads UserID from argument 2 and ShowProfile from argument 4, so reordering the
  // parameters means changing that look-up too.
  row.BeforeMenu = &UserCard;
  return row;
}

// The owner text goes into Text; real sessions only.
TMenuItemRow MediasRow(const char* name, int count, const char* signature, const char* kind,
                       TItemLayout layout) {
  // Replaces a Text entry the caller may have put in the layout, so the layouts handed in leave
  // Text out.
  layout[fText] = Concat({{TPartKind::OwnerText, 0, {}}});
  // The prefix is empty because the message starts with the name, as in "MENUITEMADDMEDIAS works
  // only on real session".
  TGate gate = NamedGate(NoActiveSession, "", " works only on real session", true);
  return Row(name, AtLeast, count, signature, kind, std::move(layout), {gate});
}

// Exactly six arguments: 1 to 4 form RawText and 5, the margins, goes to Height. The two map rows
// differ only in the meaning of arguments 1 and 2, which the signature tells the script's author.
TMenuItemRow MapRow(const char* name, const char* signature, const char* kind) {
  return Row(name, Exactly, 6, signature, kind,
             Layout({{fRawText, Joined({1, 2, 3, 4})}, {fHeight, ArgField(5)}}), {RealUserOnly()});
}

std::vector<TMenuItemRow> SpecialItemRows() {
  const QString grid = QStringLiteral("(MenuName : String; Grid : String; Margins : String)]");
  const QString contacts = QStringLiteral(
      "(MenuName : String; ListTitle : String; ContactsUsersIDs : String; DisplaySize : String)]");
  // RawText pairs the owner account with the image, so owner 12 and image "5" give "12:5".
  // OwnedImage looks the picture up under that same owner account, so the check and the item must
  // keep naming the same one.
  TMenuItemRow background = Row(
      "MENUITEMADDBACKGROUNDIMAGE", Exactly, 2, "(MenuName : String; ImageID : String)]", "26",
      Layout({{fRawText, Concat({{TPartKind::OwnerAccount, 0, {}}, TextPart(":"), ArgPart(1)})}}));
  background.BeforeMenu = &OwnedImage;
  // Watch the gaps in the joined lists, which are deliberate mappings.
  // MENUITEMADDGOOGLEMAPINTERACTIVE skips 5 because the margins go to Height, and its arguments 6
  // to 9 are optional. MENUITEMADDSTATUS skips 2, the title, and 5, the margin.
  // MENUITEMADDPENDINGDISPLAY joins 1 to 12 and sends 13, the last of its fourteen, to Height.
  return {
      ScriptRow(),
      Block("MENUITEMADDGRID", 3, grid, "95"),
      Block("MENUITEMADDCATEGORIES", 3, grid, "103"),
      Block("MENUITEMADDGRID2", 3, grid, "102"),
      Row("MENUITEMADDSTATUS", AtLeast, 7,
          "(MenuName : String; Status : Integer; Title : String; Sound : Integer; Vibration : "
          "Integer; Margin : String; DisplayImageType : Integer)]",
          "50",
          Layout({{fRawText, Joined({1, 3, 4, 6})},
                  {fText, ArgField(2)},
                  {fHeight, ArgField(5)},
                  {fTextAlign, TextField(kCenter)}})),
      Row("MENUITEMADDCONTACTS", AtLeast, 3, contacts, "40",
          Layout({{fRawText, Joined({1, 2, 3})}})),
      Row("MENUITEMADDGROUPS", AtLeast, 3,
          "(MenuName : String; ListTitle : String; GroupsIDs : String; DisplaySize : String)]",
          "41", Layout({{fRawText, Joined({1, 2, 3})}})),
      MediasRow("MENUITEMADDMEDIAS", 3, "(MenuName, Options, Margins : String)]", "67",
                Layout({{fRawText, ArgField(1)}, {fHeight, ArgField(2)}})),
      MediasRow("MENUITEMADDRICHMEDIAS", 5,
                "(MenuName, ItemsOptions, ItemsClicks, Hint, Margins : String)]", "68",
                Layout({{fRawText, ArgField(1)},
                        {fSelectID, ArgField(2)},
                        {fHint, ArgField(3)},
                        {fHeight, ArgField(4)}})),
      WebLinkRow(),
      ChartRow(),
      SearchRow(),
      UserFormRow(),
      Row("MENUITEMADDGOOGLEMAPINTERACTIVE", AtLeast, 6,
          "(MenuName : String; Ids : String; Type : String; Delay : String; Zoom : String; "
          "Margins : String; TerminalLinks : String; WebLinks : String; LinksCaptions : String; "
          "ItemsIcons : String)]",
          "33", Layout({{fRawText, Joined({1, 2, 3, 4, 6, 7, 8, 9})}, {fHeight, ArgField(5)}}),
          {RealUserOnly()}),
      MapRow("MENUITEMADDGOOGLEMAPPOINT",
             "(MenuName : String; Latitude : String; Longitude : String; Description : String; "
             "Zoom : String; Margins : String)]",
             "25"),
      MapRow("MENUITEMADDGOOGLEMAPAREA",
             "(MenuName : String; Latitudes : String; Longitudes : String; Description : String; "
             "Zoom : String; Margins : String)]",
             "44"),
      Row("MENUITEMADDIFRAMEAREA", Exactly, 3,
          "(MenuName : String; Url : String; Margins : String)]", "45",
          Layout({{fRawText, ArgField(1)}, {fHeight, ArgField(2)}}), {RealUserOnly()}),
      background,
      Row("MENUITEMADDPENDINGDISPLAY", AtLeast, 14,
          "(MenuName, GetUrl, UrlSuccessReturn, UrlFailureReturn, SuccessMsg, ErrorMsg, "
          "RedirectCodeOnSucces, RedirectCodeOnFailure, RedirectCodeOnTimeOut : String, TimeOut, "
          "CheckInterval, DisplayType, RedirectDelay : Integer, Margins : String)]",
          "28",
          Layout({{fRawText, Joined({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})},
                  {fHeight, ArgField(13)}})),
      Row("MENUITEMADDPENDINGDISPLAYADVANCED", AtLeast, 3,
          "(MenuName : String, Parameters : String, Margins : String)]", "52",
          Layout(
              {{fRawText, ArgField(1)}, {fHeight, ArgField(2)}, {fTextAlign, TextField(kCenter)}}),
          {ActiveAndReal(), PlainGate(Simulation, "Function works only in production")}),
  };
}

// The production text names the built-in as the catalogue spells it.
TGate ProductionText(const QString& spelled) {
  // The row name is in capitals while this text may be in mixed case, so the spelling is passed in
  // and the insertion of the row's name is switched off.
  return {NotProduction, 0, {"Function \"" + spelled + "\" execute on production only", {}, false}};
}

// The first two rows take RawText from a look-up that keeps only known media. The two EXT rows
// pass argument 1 on as given and have no look-up.
std::vector<TMenuItemRow> GalleryRows() {
  const QString mediaIDs = QStringLiteral("(MenuName : String; MediaIDs : String)]");
  // Only the menu name and MediaIDs are required. Parameters is argument 4 but fills SelectID,
  // ThumbType fills Text and BackColors fills Color. The message for an empty MediaIDs uses the
  // short two-parameter signature, not the row's full one.
  TMenuItemRow gallery =
      Row("MEDIAS_GALERY", AtLeast, 2,
          "(MenuName : String; MediaIDs : String; BackColors : String; ThumbType : String; "
          "Parameters : String; Margins : String; Transparency : String (0-1))]",
          "20",
          Layout({{fRawText, FoundField()},
                  {fText, ArgField(3)},
                  {fSelectID, ArgField(4)},
                  {fColor, ArgField(2)},
                  {fHeight, ArgField(5)},
                  {fOthers, IfGiven(6, "0:")}}),
          {ArgGate(EmptyArg, 1, "Invalid parameter MediaIDs for function call [", mediaIDs),
           ProductionText(QStringLiteral("Medias_Galery"))});
  // MediaGallery runs before the menu and replaces the requested list with the known part of it,
  // which FoundField then writes to RawText. Without it the item would have no media.
  gallery.BeforeMenu = &MediaGallery;
  gallery.AnswerOne = true;
  TMenuItemRow system =
      Row("MEDIAS_GALERY_SYSTEM", AtLeast, 2,
          "(MenuName : String; MediaNEngs : String; MediaTypes : Integer, Margins : String)]", "74",
          Layout({{fRawText, FoundField()}, {fText, ArgField(2)}, {fHeight, ArgField(3)}}),
          {ArgGate(EmptyArg, 1, "Invalid parameter MediaNEngs for function call [",
                   QStringLiteral("(MenuName : String; MediaNEngs : String)]")),
           ProductionText(QStringLiteral("Medias_Galery_System"))});
  // Same work as the row above, but the identifiers are looked up among the images and are not
  // limited to an account or application.
  system.BeforeMenu = &SystemGallery;
  system.AnswerOne = true;
  return {
      gallery,
      system,
      Row("MEDIAS_GALERY_EXT", AtLeast, 2,
          "(MenuName : String; MediasIDs, MediaIDsButtons, MediaIDsButtonsValues, "
          "MediaIDsButtonsExeType : String; Parameters : String; Margins : String; Transperency "
          ": String)]",
          "43",
          Layout({{fRawText, ArgField(1)},
                  {fSelectID, ArgField(2)},
                  {fHint, ArgField(3)},
                  {fColor, ArgField(4)},
                  {fBlink, ArgField(5)},
                  {fHeight, ArgField(6)},
                  {fOthers, Concat({TextPart("0:"), ArgPart(7)})}}),
          {ArgGate(EmptyArg, 1, "Invalid parameter MediaIDs for function call [", mediaIDs),
           ProductionText(QStringLiteral("MEDIAS_GALERY_EXT"))}),
      Row("MEDIAS_GALERY_EXT2", AtLeast, 5,
          "(MenuName : String; Items : String; Parameters : String; Margins : String; "
          "Transperency : String)]",
          "94",
          Layout({{fRawText, ArgField(1)},
                  {fText, ArgField(2)},
                  {fHeight, ArgField(3)},
                  {fOthers, ArgField(4)}}),
          {ProductionText(QStringLiteral("MEDIAS_GALERY_EXT2"))}),
  };
}

// Uses both look-ups. ModuleScript confirms that the script exists, and ModuleTester later writes
// the tester description to Found, which fills Hint. Margins is argument 2 and goes to Height,
// while DeepCaching and Params go to Text and SelectID.
TMenuItemRow ModuleRow() {
  const QString signature = QStringLiteral(
      "(MenuName : String; ScriptID : String, Margins, DeepCaching, Params : String)]");
  // ScriptID has its own gate kind because "0" counts as not given, just like an empty text.
  TMenuItemRow row =
      Row("MENUITEMADDMODULE", AtLeast, 2, signature, "75",
          Layout({{fRawText, ArgField(1)},
                  {fText, ArgField(3)},
                  {fSelectID, ArgField(4)},
                  {fHint, FoundField()},
                  {fHeight, ArgField(2)}}),
          {ArgGate(EmptyArg, 0, "Invalid parameter MenuName for function call [", signature),
           ArgGate(EmptyOrZero, 1, "Invalid parameter ScriptID for function call [", signature),
           ProductionText(QStringLiteral("MENUITEMADDMODULE"))});
  row.BeforeMenu = &ModuleScript;
  // Has to be the look-up that fills Found, since ModuleScript leaves it alone.
  row.AfterMenu = &ModuleTester;
  return row;
}

// A chat needs a user or a group, so the gate refuses only when both are empty. It carries
// argument 2, the first of the pair. User "17" and group "5" give "17:5" in Text.
TMenuItemRow MessengerRow() {
  const QString signature =
      QStringLiteral("(MenuName : String; TagName : String; UserID : String; GroupID : String)]");
  TMenuItemRow row = Row(
      "MESSENGERBOX_CALL", Exactly, 4, signature, "22",
      Layout({{fRawText, ArgField(1)}, {fText, Joined({2, 3}, QStringLiteral(":"))}}),
      {ArgGate(BothEmpty, 2, "Invalid parameter UserID and GroupID for function call [", signature),
       ProductionText(QStringLiteral("MessengerBox_Call")),
       PlainGate(NoActiveSession,
                 "Function \"MessengerBox_Call\" execute on real user session only")});
  // Checks the user only. It passes a call without UserID, so a group-only chat goes through
  // without a query.
  row.BeforeMenu = &MessengerUser;
  return row;
}

std::vector<TMenuItemRow> AllRows() {
  std::vector<TMenuItemRow> rows = NamedMenuRows();
  // The returned vector lives until the loop ends, so its rows can be moved out instead of copied.
  // A new group of rows has to be added in this function to become part of the table.
  for (TMenuItemRow& row : SpecialItemRows()) rows.push_back(std::move(row));
  for (TMenuItemRow& row : GalleryRows()) rows.push_back(std::move(row));
  rows.push_back(ModuleRow());
  rows.push_back(MessengerRow());
  return rows;
}

}  // namespace

TPart ArgPart(int Arg) {
  return {TPartKind::Arg, Arg, {}};
}
TPart TextPart(const QString& Text) {
  return {TPartKind::Text, 0, Text};
}
TField ArgField(int Arg) {
  return {{ArgPart(Arg)}, {}};
}
TField TextField(const QString& Text) {
  return {{TextPart(Text)}, {}};
}
// The third member asks for lower case, so "Center" and "center" give the same alignment. Rows
// that use ArgField for TextAlign keep the script's spelling.
TField LowerArg(int Arg) {
  return {{ArgPart(Arg)}, {}, true};
}
// Argument numbers may be skipped and need not be in order. The joiner stands between parts only:
// Joined({2, 3}, ":") has one.
TField Joined(std::initializer_list<int> Args, const QString& Joiner) {
  TField field{{}, Joiner};
  for (int arg : Args) field.Parts.push_back(ArgPart(arg));
  return field;
}
TField Concat(std::vector<TPart> Parts) {
  return {std::move(Parts), {}};
}
TItemLayout Layout(std::initializer_list<std::pair<TFieldIndex, TField>> Fields) {
  TItemLayout layout;
  // A field named twice keeps the later entry. Fields not named stay as the default layout has
  // them.
  for (const auto& [index, field] : Fields) layout[index] = field;
  return layout;
}

const std::vector<TMenuItemRow>& MenuItemTable() {
  // Built on the first call and kept until the program ends, so references to rows stay valid. The
  // language makes this first build happen once even when several threads arrive together.
  static const std::vector<TMenuItemRow> rows = AllRows();
  return rows;
}

}  // namespace zr::builtins
