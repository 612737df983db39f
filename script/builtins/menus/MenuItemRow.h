// The menu-item built-ins as data: count, signature, the item's layout, the checks and the
// look-ups each one runs around the shared steps.
#pragma once

#include <QString>
#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

// Where one piece of an item field comes from.
enum class TPartKind {
  Arg,           // argument Arg, empty when the call leaves it out
  ArgOr,         // argument Arg, Text when left out
  ArgIfGiven,    // Text + argument Arg, nothing when left out
  Text,          // the constant Text
  OwnerText,     // the owner account in decimal, "0" for the platform's own account
  OwnerAccount,  // the owner account in decimal
  Found,         // what the row's look-up handed over
};

struct TPart {
  TPartKind Kind = TPartKind::Text;
  int Arg = 0;
  QString Text;
};

// One item field: its pieces joined by Joiner; Lower turns A to Z into a to z.
struct TField {
  std::vector<TPart> Parts;
  QString Joiner;
  bool Lower = false;
};

// The eleven values AddItem takes, in its order.
enum TFieldIndex : int {
  fRawText,
  fText,
  fSelectID,
  fHint,
  fInput,
  fColor,
  fBlink,
  fHeight,
  fTextAlign,
  fImage,
  fOthers,
  kFieldCount
};
using TItemLayout = std::array<TField, kFieldCount>;

// A refusal text: Prefix + the built-in's name + Suffix, or Prefix alone when not Named.
struct TGateText {
  QString Prefix;
  QString Suffix;
  bool Named = true;
  QString For(const QString& Name) const { return Named ? Prefix + Name + Suffix : Prefix; }
};

enum class TGateKind {
  EmptyArg,             // argument Arg is empty
  EmptyOrZero,          // argument Arg is empty or "0"
  BothEmpty,            // arguments Arg and Arg + 1 are empty
  NoActiveSession,      // the session's IsActiveSession is 0
  NotActiveOne,         // the session's IsActiveSession is not 1
  Simulation,           // the session's IsSimulationSession is 1
  NotProduction,        // the interpreter is not in production
  EngineNotProduction,  // neither in production nor a stand-alone engine
  PlatformOwner,        // the platform-account guard (it writes its own text)
};

// An argument or mode check: the call fails with Text in Errors (and in ResultString when
// CopyToResult).
struct TGate {
  TGateKind Kind;
  int Arg = 0;
  TGateText Text;
  bool CopyToResult = false;
};

// What a row's look-up hands to the layout.
struct TItemWork {
  QString Found;
};

// A look-up: false when it refused (the result already says why) and the call ends.
using TLookupWork = bool (*)(TBuiltinCall& Call, TItemWork& Work);

struct TMenuItemRow {
  QString Name;
  TCountRule Rule = TCountRule::AtLeast;
  int Count = 0;
  QString Signature;
  TItemLayout Layout;
  std::vector<TGate> Gates;
  TLookupWork BeforeMenu = nullptr;  // runs before the named menu is found or made
  TLookupWork AfterMenu = nullptr;   // runs once the menu exists, before the item
  bool CountInResult = false;        // the count text also in ResultString
  bool AnswerOne = false;            // "1" in place of the item's identifier
};

// The 42 rows.
const std::vector<TMenuItemRow>& MenuItemTable();

// Layout pieces for the table.
TPart ArgPart(int Arg);
TPart TextPart(const QString& Text);
TField ArgField(int Arg);
TField TextField(const QString& Text);
TField LowerArg(int Arg);
// Arguments joined by Joiner.
TField Joined(std::initializer_list<int> Args, const QString& Joiner = QStringLiteral("::::"));
// Pieces put together without a separator.
TField Concat(std::vector<TPart> Parts);
TItemLayout Layout(std::initializer_list<std::pair<TFieldIndex, TField>> Fields);

}  // namespace zr::builtins
