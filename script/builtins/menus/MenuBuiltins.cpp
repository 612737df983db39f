// The shared steps of every menu-item built-in, run from its row: own checks, look-ups, the named
// menu, one item laid out from the row, and the answer.
#include "script/builtins/menus/MenuBuiltins.h"

#include <QHash>

#include "script/builtins/frame/AsciiCase.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/HostGuards.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/menus/MenuItemRow.h"
#include "script/builtins/shared/MenuStore.h"

namespace zr::builtins {
namespace {

// Runs every menu-item built-in from its table row. MenuBuiltinRows registers the same work
// function under each name; when called, it finds the row by that name and RunMenuItem takes it
// through the checks, the look-up before the menu, the menu itself, the look-up after it and the
// new item. The first step that refuses ends the call, with the reason already in the result. A
// TItemWork carries what a look-up found to the fields laid out from the row.
QString OwnerText(TBuiltinCall& c, bool platformAsZero) {
  const qint64 owner = SessionOf(c.Compiler).OwnerAccountID;
  if (platformAsZero && owner == kPlatformAccountID) return QStringLiteral("0");
  return QString::number(owner);
}

QString PartText(TBuiltinCall& c, const TPart& part, const TItemWork& work) {
  // An argument passed as an empty text counts as given, so ArgOr then yields the empty text and
  // not its default.
  const bool given = part.Arg < c.Count();
  switch (part.Kind) {
    case TPartKind::Arg:
      return given ? c.Text(part.Arg) : QString();
    case TPartKind::ArgOr:
      return given ? c.Text(part.Arg) : part.Text;
    case TPartKind::ArgIfGiven:
      return given ? part.Text + c.Text(part.Arg) : QString();
    case TPartKind::Text:
      return part.Text;
    case TPartKind::OwnerText:
      return OwnerText(c, true);
    case TPartKind::OwnerAccount:
      return OwnerText(c, false);
    case TPartKind::Found:
      return work.Found;
  }
  return {};
}

QString FieldText(TBuiltinCall& c, const TField& field, const TItemWork& work) {
  QStringList pieces;
  for (const TPart& part : field.Parts) pieces.append(PartText(c, part, work));
  // Empty pieces keep their place: "a" and a left-out argument joined by "::::" give "a::::".
  const QString text = pieces.join(field.Joiner);
  return field.Lower ? AsciiLower(text) : text;
}

// True means the call is to be refused. Unlike PartText, this reads arguments without looking at
// the count, so a gate should name arguments the row's count rule requires.
bool GateHolds(TBuiltinCall& c, const TGate& gate) {
  const TRunState& compiler = c.Compiler;
  switch (gate.Kind) {
    case TGateKind::EmptyArg:
      return c.Text(gate.Arg).isEmpty();
    case TGateKind::EmptyOrZero:
      return c.Text(gate.Arg).isEmpty() || c.Text(gate.Arg) == u"0";
    case TGateKind::BothEmpty:
      return c.Text(gate.Arg).isEmpty() && c.Text(gate.Arg + 1).isEmpty();
    case TGateKind::NoActiveSession:
      return SessionOf(c.Compiler).IsActiveSession == 0;
    case TGateKind::NotActiveOne:
      // Stricter than the case above: a value of 2 passes NoActiveSession but is refused here.
      return SessionOf(c.Compiler).IsActiveSession != 1;
    case TGateKind::Simulation:
      return SessionOf(c.Compiler).IsSimulationSession == 1;
    case TGateKind::NotProduction:
      return !compiler.InProduction;
    case TGateKind::EngineNotProduction:
      return !compiler.InProduction && compiler.StandAloneEngineType == 0;
    case TGateKind::PlatformOwner:
      return false;  // the guard below writes its own text
  }
  return false;
}

// False when a check refused the call.
bool PassGates(TBuiltinCall& c, const TMenuItemRow& row) {
  // Gates run in table order and the first one that holds supplies the message, so their order in
  // a row decides which error the script sees.
  for (const TGate& gate : row.Gates) {
    if (gate.Kind == TGateKind::PlatformOwner) {
      if (!PlatformAccountGuard(c)) return false;
      continue;
    }
    if (!GateHolds(c, gate)) continue;
    const QString text = gate.Text.For(c.Name);
    if (gate.CopyToResult) c.Result.ResultString = text;
    ErrorsFailure(c, text);
    return false;
  }
  return true;
}

void AddTheItem(TBuiltinCall& c, const TMenuItemRow& row, interp::TUssdMenu& menu,
                const TItemWork& work) {
  std::array<QString, kFieldCount> v;
  // A field the row leaves without parts comes out empty, so AddItem gets all eleven values.
  for (int i = 0; i < kFieldCount; ++i) v[std::size_t(i)] = FieldText(c, row.Layout[i], work);
  const QString id =
      menu.AddItem(v[fRawText], v[fText], v[fSelectID], v[fHint], v[fInput], v[fColor], v[fBlink],
                   v[fHeight], v[fTextAlign], v[fImage], v[fOthers]);
  SetString(c, row.AnswerOne ? QStringLiteral("1") : id);
  // Set after the text answer, whether that is "1" or the item's identifier.
  c.Result.ResultInteger = 1;
}

void RunMenuItem(TBuiltinCall& c, const TMenuItemRow& row) {
  if (!PassGates(c, row)) return;
  TItemWork work;
  if (row.BeforeMenu && !row.BeforeMenu(c, work)) return;
  // The place of this step matters: a refusal by BeforeMenu comes before the menu is found or
  // made, while one by AfterMenu leaves the menu without the new item. The reference is held
  // across AfterMenu, which must therefore leave the menu in place.
  interp::TUssdMenu& menu = NamedMenu(c.Compiler, c.Text(0), SessionOf(c.Compiler));
  if (row.AfterMenu && !row.AfterMenu(c, work)) return;
  AddTheItem(c, row, menu, work);
}

const TMenuItemRow& RowNamed(const QString& name) {
  // Filled once, on the first call. It stores pointers into the vector MenuItemTable returns, so
  // that vector must not change afterwards. If two rows shared a name, the later one would win.
  static const QHash<QString, const TMenuItemRow*> byName = [] {
    QHash<QString, const TMenuItemRow*> made;
    for (const TMenuItemRow& row : MenuItemTable()) made.insert(row.Name, &row);
    return made;
  }();
  const TMenuItemRow* row = byName.value(name);
  if (!row) throw interp::EZRException(QStringLiteral("No menu item row for ") + name);
  return *row;
}

// Every row runs here; its data is found by the name the frame called it by.
void MenuItemWork(TBuiltinCall& c) {
  RunMenuItem(c, RowNamed(c.Name));
}

}  // namespace

std::vector<TBuiltinRow> MenuBuiltinRows() {
  std::vector<TBuiltinRow> rows;
  for (const TMenuItemRow& item : MenuItemTable()) {
    // The item's name is both what gets registered and the key RowNamed searches by, so the two
    // cannot drift apart.
    TBuiltinRow row = UntypedRow({item.Name}, item.Rule, item.Count, item.Signature,
                                 TExceptionForm::Outer, &MenuItemWork);
    if (item.CountInResult) row.CountExtra = TCountExtra::CopyMessage;
    rows.push_back(std::move(row));
  }
  return rows;
}

void RegisterMenuBuiltins(interp::TBuiltinRegistry& Registry) {
  RegisterRows(Registry, MenuBuiltinRows());
}

}  // namespace zr::builtins
