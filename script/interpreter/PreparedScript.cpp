// Preparation: the statements of a bound main code cut once into blocks, as the reference road
// cuts them on every pass; anything it does not take leaves the script to the reference road.
#include "script/interpreter/PreparedScript.h"

#include <algorithm>

#include "script/interpreter/ElementTags.h"
#include "script/interpreter/EvaluatorElements.h"

namespace zr::interp::prepared {
namespace {

struct TUnprepared {};  // thrown inside the preparer only

std::optional<TArith> ArithOf(const QString& text) {
  if (text == u"+") return TArith::Add;
  if (text == u"-") return TArith::Sub;
  if (text == u"*" || text == u"X") return TArith::Mul;
  if (text == u"DIV") return TArith::IntDiv;
  if (text == u"/") return TArith::Div;
  return std::nullopt;
}

std::optional<TCompare> CompareOf(const QString& text) {
  if (text == u"=") return TCompare::Eq;
  if (text == u"<>") return TCompare::Ne;
  if (text == u"<") return TCompare::Lt;
  if (text == u">") return TCompare::Gt;
  if (text == u"<=") return TCompare::Le;
  if (text == u">=") return TCompare::Ge;
  return std::nullopt;
}

std::optional<TConnect> ConnectOf(const QString& text) {
  if (text == u"AND") return TConnect::And;
  if (text == u"OR") return TConnect::Or;
  if (text == u"XOR") return TConnect::Xor;
  return std::nullopt;
}

struct TPendingCall {
  int site;
  std::size_t at;  // the name's element
  int depth = 0;
};

class TPreparer final {
 public:
  TPreparer(const TiCodeSource& main, const TiCodeSource* callers, TPreparedScript& out)
      : items_(main.Expression), variables_(main.Variables), callers_(callers), out_(out) {}

  void Script() {
    for (const TiVariableRecord& v : variables_) {
      // A caller's variable of the same name is what a read of the script's variable answers.
      if (callers_ && callers_->VariableIndex(v.Nom) >= 0) throw TUnprepared{};
      const std::optional<TValue> value = FromText(TypeFromName(v.TypeVariable), v.Valeur);
      if (!value) throw TUnprepared{};
      out_.initial.push_back(*value);
    }
    for (const TiExpressionRecord& e : items_)
      if (e.Jump || !e.Error.isEmpty()) throw TUnprepared{};
    out_.blocks.emplace_back();
    used_.assign(variables_.size(), false);
    while (pos_ < items_.size()) Statement(0, false);
    for (std::size_t k = 0; k < used_.size(); ++k)
      if (used_[k]) out_.used.push_back(int(k));
  }

 private:
  const TiExpressionRecord& At(std::size_t i) const {
    if (i >= items_.size()) throw TUnprepared{};
    return items_[i];
  }
  const TiExpressionRecord& Peek() const { return At(pos_); }
  bool PeekIs(QLatin1StringView tag) const {
    return pos_ < items_.size() && items_[pos_].TypeElement == tag;
  }
  bool PeekText(QLatin1StringView tag, const char* text) const {
    return PeekIs(tag) && items_[pos_].Element == text;
  }
  const TiExpressionRecord& Take(QLatin1StringView tag) {
    if (!PeekIs(tag)) throw TUnprepared{};
    return items_[pos_++];
  }
  void TakeText(QLatin1StringView tag, const char* text) {
    if (!PeekText(tag, text)) throw TUnprepared{};
    ++pos_;
  }
  void TakeEnd() { TakeText(tag::POINTVIRGULE, ";"); }

  int Slot(const TiExpressionRecord& e) {
    const int slot = e.IndiceVariable;
    if (e.ScopeVariable != kScopeMainVariables || slot < 0 || slot >= int(variables_.size()) ||
        variables_[std::size_t(slot)].Nom != e.Element.text().toUpper() ||
        variables_[std::size_t(slot)].TypeVariable != e.TypeVariable.text())
      throw TUnprepared{};
    used_[std::size_t(slot)] = true;
    return slot;
  }

  // A caller's variable: read-only for the script; a read answers the last of that name.
  int Caller(const TiExpressionRecord& e) {
    if (!callers_) throw TUnprepared{};
    const std::vector<TiVariableRecord>& variables = callers_->Variables;
    const int first = e.IndiceVariable;
    if (first < 0 || first >= int(variables.size()) ||
        variables[std::size_t(first)].Nom != e.Element.text() ||
        variables[std::size_t(first)].TypeVariable != e.TypeVariable.text())
      throw TUnprepared{};
    const QString name = e.Element.text().toUpper();
    int last = -1;
    for (int k = 0; k < int(variables.size()); ++k)
      if (variables[std::size_t(k)].Nom == name) last = k;
    const TValueType type = TypeFromName(e.TypeVariable.text());
    if (last < 0 || type == TValueType::None) throw TUnprepared{};
    for (std::size_t k = 0; k < out_.callers.size(); ++k)
      if (out_.callers[k].variable == last && out_.callers[k].type == type) return int(k);
    out_.callers.push_back({type, last});
    return int(out_.callers.size()) - 1;
  }

  TOperand Operand() {
    const TiExpressionRecord& e = Peek();
    TOperand operand;
    if (e.TypeElement == tag::FUNCTION) {
      operand.call = Call();
      return operand;
    }
    if (PeekText(tag::PARENTHESE, "(")) {
      operand.group = Group();
      return operand;
    }
    if (e.TypeElement == tag::VARIABLE && e.ScopeVariable == kScopeCodeVariables) {
      operand.caller = Caller(e);
    } else if (e.TypeElement == tag::VARIABLE) {
      operand.slot = Slot(e);
    } else if (e.TypeElement == tag::CONSTANTE) {
      const std::optional<TValue> value = FromText(TypeFromName(e.TypeVariable), e.ElementValeur);
      if (!value) throw TUnprepared{};
      operand.constant = Constant(*value);
    } else {
      throw TUnprepared{};
    }
    ++pos_;
    return operand;
  }

  // The type an operand always has, where preparation knows it (a call's answer may vary).
  TValueType StaticType(const TOperand& operand) const {
    if (operand.slot >= 0) return out_.initial[std::size_t(operand.slot)].type;
    if (operand.constant >= 0) return out_.constants[std::size_t(operand.constant)].type;
    if (operand.caller >= 0) return out_.callers[std::size_t(operand.caller)].type;
    return TValueType::None;
  }

  int Constant(const TValue& value) {
    out_.constants.push_back(value);
    TValue argument;
    Merge(argument, value);
    out_.constantTexts.push_back(ToText(argument));
    return int(out_.constants.size()) - 1;
  }

  // Constants of one type with their operators become the one constant they make, as the run
  // would make it on every pass; a step that fails is left for the run to report, and so is a
  // step whose running value changed type (a call's argument reports it).
  void Fold(TExpr& expr) {
    if (expr.steps.empty() || expr.first.constant < 0) return;
    const TValueType type = StaticType(expr.first);
    for (const TExprStep& step : expr.steps)
      if (step.operand.constant < 0 || StaticType(step.operand) != type) return;
    TValue value;
    try {
      Merge(value, out_.constants[std::size_t(expr.first.constant)]);
      for (const TExprStep& step : expr.steps) {
        if (value.type != type) return;
        Arith(value, out_.constants[std::size_t(step.operand.constant)], step.op);
      }
    } catch (const TLeave&) {
      return;
    }
    expr.first = TOperand{};
    expr.first.constant = Constant(value);
    expr.steps.clear();
    expr.integers = value.type == TValueType::Integer;
  }

  // An operand that is an INTEGER, or may be one at run time (a call's answer).
  bool MayBeInteger(const TOperand& operand) const {
    return operand.call >= 0 || StaticType(operand) == TValueType::Integer;
  }

  TExpr Expr() {
    TExpr expr = Terms();
    Fold(expr);
    return expr;
  }

  // An expression as written, constants not folded yet. depth: a comparison's left side, where
  // closing parentheses may stand between its steps (the reference walk reads a parenthesis
  // that opens a comparison as no grouping at all).
  TExpr Terms(int* depth = nullptr) {
    TExpr expr{Operand(), {}};
    expr.integers = StaticType(expr.first) == TValueType::Integer;
    bool mayBe = MayBeInteger(expr.first);
    for (;;) {
      if (depth) SkipParentheses(")", -1, *depth);
      if (!PeekIs(tag::OPERATEUR)) break;
      const std::optional<TArith> op = ArithOf(Peek().Element);
      if (!op) throw TUnprepared{};
      ++pos_;
      expr.steps.push_back({*op, Operand()});
      const TOperand& operand = expr.steps.back().operand;
      expr.integers =
          expr.integers && *op != TArith::Div && StaticType(operand) == TValueType::Integer;
      mayBe = mayBe && *op != TArith::Div && MayBeInteger(operand);
    }
    expr.integerCalls = mayBe && !expr.integers;
    return expr;
  }

  // Parentheses inside a condition only group whole comparisons: they are skipped, since the
  // reference walk gives every connective the rest of the condition whatever the grouping.
  // The closing parenthesis of the whole condition is left for the caller.
  void SkipParentheses(const char* text, int step, int& depth) {
    while (PeekText(tag::PARENTHESE, text) && depth + step >= 0) {
      ++pos_;
      depth += step;
    }
  }

  // A condition between the parenthesis at pos_ and its match, both taken; untilThen: the
  // condition up to the THEN at its own level, parenthesised or not (the THEN is not taken).
  TCondition Condition(bool untilThen) {
    if (!untilThen) TakeText(tag::PARENTHESE, "(");
    TCondition condition;
    int depth = 0;
    for (;;) {
      SkipParentheses("(", 1, depth);
      condition.atoms.push_back(Comparison(depth));
      SkipParentheses(")", -1, depth);
      const std::optional<TConnect> connect =
          PeekIs(tag::COMPARATEUR) ? ConnectOf(Peek().Element) : std::nullopt;
      if (!connect) break;
      ++pos_;
      condition.connects.push_back(*connect);
    }
    if (depth != 0) throw TUnprepared{};
    if (!untilThen) TakeText(tag::PARENTHESE, ")");
    return condition;
  }

  // "left op right", or one operand alone, which the reference walk merges into the empty
  // condition: its own Boolean, arithmetic on it is not taken.
  TComparison Comparison(int& depth) {
    TComparison atom;
    atom.left = Terms(&depth);
    const std::optional<TCompare> op =
        PeekIs(tag::COMPARATEUR) ? CompareOf(Peek().Element) : std::nullopt;
    if (!op) {
      if (!atom.left.steps.empty()) throw TUnprepared{};
      atom.alone = true;
      atom.left.integers = atom.left.integerCalls = false;
      return atom;
    }
    Fold(atom.left);
    ++pos_;
    atom.op = *op;
    atom.right = Expr();
    atom.integers = atom.right.integers && atom.left.integers;
    atom.integerCalls = !atom.integers && (atom.left.integers || atom.left.integerCalls) &&
                        (atom.right.integers || atom.right.integerCalls);
    return atom;
  }

  int NewBlock() {
    out_.blocks.emplace_back();
    return int(out_.blocks.size()) - 1;
  }

  // "( statements )" or one simple statement with its ";"; true for the parenthesised form.
  bool Part(int block, bool inLoop) {
    if (!PeekText(tag::PARENTHESE, "(")) {
      Simple(block, inLoop);
      return false;
    }
    ++pos_;
    while (!PeekText(tag::PARENTHESE, ")")) Statement(block, inLoop);
    ++pos_;
    return true;
  }

  void Add(int block, TStatement statement) {
    out_.blocks[std::size_t(block)].statements.push_back(std::move(statement));
  }

  void Simple(int block, bool inLoop) {
    Instruction(block, inLoop);
    TakeEnd();
  }

  // An assignment, BREAK, CONTINUE or EXIT, its end left to the caller.
  void Instruction(int block, bool inLoop) {
    TStatement s;
    if (PeekIs(tag::VARIABLE)) {
      s.kind = TKind::Assign;
      s.slot = Slot(Peek());
      ++pos_;
      Take(tag::AFFECTATION);
      if (choicesAllowed_) choices_ = &s.choices;
      s.calls = Calls(s.groups, [&] { s.expr = Expr(); });
      choices_ = nullptr;
      if (s.calls.empty() && s.expr.integers &&
          out_.initial[std::size_t(s.slot)].type == TValueType::Integer)
        s.kind = TKind::AssignInteger;
    } else if (PeekIs(tag::IBREAK) || PeekIs(tag::ICONTINUE)) {
      if (!inLoop) throw TUnprepared{};
      s.kind = PeekIs(tag::IBREAK) ? TKind::Break : TKind::Continue;
      ++pos_;
    } else if (PeekIs(tag::IEXIT)) {
      s.kind = TKind::Exit;
      ++pos_;
    } else {
      throw TUnprepared{};
    }
    Add(block, std::move(s));
  }

  bool PeekSeparator(const char* text) const {
    return PeekText(text[0] == ',' ? tag::VIRGULE : tag::PARENTHESE, text) && !Peek().InQuotes;
  }

  // "( expression )" as an operand (all of one type, as a group walk wants it), made with its
  // statement's groups, or in a call's arguments right before the call. Not opening with a
  // parenthesis, which ends the reference road's group at the first closing one.
  int Group() {
    if (!groups_) throw TUnprepared{};
    ++pos_;
    if (PeekText(tag::CONDITIONNEL, "IF")) return Choice();
    if (PeekText(tag::PARENTHESE, "(")) throw TUnprepared{};
    TExpr expr = Expr();
    TakeText(tag::PARENTHESE, ")");
    out_.groups.push_back(std::move(expr));
    const int index = int(out_.groups.size()) - 1;
    groups_->push_back(index);
    return index;
  }

  // "name(argument, ...)", "name()" or "name" alone, inside a part whose calls are made first
  // (Collect).
  int Call() {
    if (!pending_) throw TUnprepared{};
    const std::size_t at = pos_;
    const int index = int(out_.calls.size());
    out_.calls.emplace_back();  // the place is kept: inner calls follow it
    TCallSite site;
    site.name = Take(tag::FUNCTION).Element.text();
    if (!PeekText(tag::PARENTHESE, "(")) {
      site.bare = true;
    } else {
      if (!PeekSeparator("(")) throw TUnprepared{};
      ++pos_;
      std::vector<int>* const statementGroups = groups_;
      groups_ = &site.groups;
      if (!PeekSeparator(")")) {
        for (;;) {
          site.arguments.push_back(Argument());
          if (!PeekSeparator(",")) break;
          ++pos_;
        }
      }
      groups_ = statementGroups;
      if (!PeekSeparator(")")) throw TUnprepared{};
      ++pos_;
    }
    out_.calls[std::size_t(index)] = std::move(site);
    pending_->push_back({index, at});
    return index;
  }

  // "( IF condition THEN ( value ) ELSE ( value ) )" ending an assignment that is a statement of
  // its own, without calls or groups in it. The reference road cuts the statement at the ELSE
  // part's parenthesis: the closing one and the ";" make an empty statement after it.
  int Choice() {
    // Opening the value, the group is no group to the reference road, and the IF an instruction.
    if (!choices_ || pos_ < 2 || items_[pos_ - 2].TypeElement != tag::OPERATEUR)
      throw TUnprepared{};
    std::vector<TPendingCall>* const pending = pending_;
    std::vector<int>* const groups = groups_;
    pending_ = nullptr;
    groups_ = nullptr;
    ++pos_;
    TChoice choice;
    choice.condition = Condition(true);
    TakeText(tag::CONDITIONNEL, "THEN");
    choice.then = ChoiceValue();
    TakeText(tag::CONDITIONNEL, "ELSE");
    choice.other = ChoiceValue();
    pending_ = pending;
    groups_ = groups;
    TakeText(tag::PARENTHESE, ")");
    if (!PeekIs(tag::POINTVIRGULE)) throw TUnprepared{};
    choice.group = int(out_.groups.size());
    out_.groups.emplace_back();  // its place in the run's table
    out_.choices.push_back(std::move(choice));
    choices_->push_back(int(out_.choices.size()) - 1);
    choices_ = nullptr;
    cut_ = true;
    return out_.choices.back().group;
  }

  // "( value )", read as a group's content.
  TExpr ChoiceValue() {
    TakeText(tag::PARENTHESE, "(");
    if (PeekText(tag::PARENTHESE, "(")) throw TUnprepared{};
    TExpr expr = Expr();
    TakeText(tag::PARENTHESE, ")");
    return expr;
  }

  // A call's argument. The argument's walk passes over parentheses opening it and ends at the
  // first closing one: an argument that is one group, "((x))" alike, is read as its content;
  // anything after such a group's parenthesis is left to the reference road.
  TExpr Argument() {
    if (!PeekText(tag::PARENTHESE, "(")) return Expr();
    ++pos_;
    TExpr expr = Argument();
    TakeText(tag::PARENTHESE, ")");
    return expr;
  }

  // The calls of the part parse takes, in the order the reference road makes them.
  // The part's groups go to groups, inner ones first.
  template <typename TParse>
  std::vector<int> Calls(std::vector<int>& groups, TParse parse) {
    return Order(Collect(groups, parse));
  }

  // The calls of the part parse takes, each with its depth in parentheses from where the part
  // starts.
  template <typename TParse>
  std::vector<TPendingCall> Collect(std::vector<int>& groups, TParse parse) {
    std::vector<TPendingCall> pending;
    pending_ = &pending;
    groups_ = &groups;
    const std::size_t from = pos_;
    parse();
    pending_ = nullptr;
    groups_ = nullptr;
    for (TPendingCall& call : pending)
      for (std::size_t k = from; k < call.at; ++k)
        call.depth += elements::ParenthesisDelta(items_[k]);
    return pending;
  }

  // Deepest in parentheses first, the later one first on equal depth.
  static std::vector<int> Order(std::vector<TPendingCall> pending) {
    std::sort(pending.begin(), pending.end(), [](const TPendingCall& a, const TPendingCall& b) {
      return a.depth != b.depth ? a.depth > b.depth : a.at > b.at;
    });
    std::vector<int> order;
    for (const TPendingCall& call : pending) order.push_back(call.site);
    return order;
  }

  // A declaration anywhere is made once, when the code is bound: a pass meeting it does nothing.
  void Statement(int block, bool inLoop) {
    if (PeekIs(tag::IDECVAR0)) return Declaration(block);
    if (PeekIs(tag::IFOR)) return For(block);
    if (PeekText(tag::IWHILE, "WHILE")) return While(block);
    if (PeekText(tag::CONDITIONNEL, "IF")) return If(block, inLoop);
    choicesAllowed_ = true;
    Simple(block, inLoop);
    choicesAllowed_ = false;
    if (!cut_) return;
    cut_ = false;
    Add(block, TStatement{});
  }

  void Declaration(int block) {
    for (++pos_; !PeekIs(tag::POINTVIRGULE); ++pos_) {
      const auto& type = Peek().TypeElement;
      if (type != tag::VARIABLE && type != tag::VIRGULE && type != tag::IDECVAR1 &&
          type != tag::TYPEVARIABLE)
        throw TUnprepared{};
    }
    TakeEnd();
    Add(block, TStatement{});
  }

  // A statement of one instruction (one ";") has its calls made before it runs, the loop bodies
  // left out: a FOR's bounds' calls are then made together, before the start is assigned, and a
  // bound whose last element is a call's closing parenthesis is not read at all (the start
  // stays unassigned, the stop is refused), which is left to the reference road. Otherwise each
  // bound makes its own calls when it is evaluated. A bound's groups are made with it, after
  // the calls.
  void For(int block) {
    TStatement s;
    s.kind = TKind::For;
    const std::size_t first = pos_;
    ++pos_;
    if (Peek().TypeVariable != vtype::INTEGER) throw TUnprepared{};
    s.slot = Slot(Take(tag::VARIABLE));
    Take(tag::AFFECTATION);
    std::vector<TPendingCall> start = Collect(s.groups, [&] { s.expr = Bound(); });
    bool callLast = EndsWithCall();
    if (PeekIs(tag::IDOWNTO))
      s.down = true;
    else if (!PeekIs(tag::ITO))
      throw TUnprepared{};
    ++pos_;
    std::vector<TPendingCall> stop = Collect(s.stopGroups, [&] { s.stop = Bound(); });
    callLast = callLast || EndsWithCall();
    Take(tag::IDO);
    s.body = NewBlock();
    if (Part(s.body, true)) TakeEnd();
    if (Instructions(first) < 2) {
      if (callLast) throw TUnprepared{};
      start.insert(start.end(), stop.begin(), stop.end());
      stop.clear();
    }
    s.calls = Order(std::move(start));
    s.stopCalls = Order(std::move(stop));
    Add(block, std::move(s));
  }

  // A FOR's bound; one opening with a group is read as no grouping at all by the reference road,
  // and left to it.
  TExpr Bound() {
    if (PeekText(tag::PARENTHESE, "(")) throw TUnprepared{};
    return Expr();
  }

  // The element before pos_ closes a call's parenthesis (a group's closing one does not count).
  bool EndsWithCall() const {
    if (pos_ == 0 || elements::ParenthesisDelta(items_[pos_ - 1]) >= 0) return false;
    int depth = 0;
    for (std::size_t k = pos_; k-- > 0;) {
      depth -= elements::ParenthesisDelta(items_[k]);
      if (depth == 0) return k > 0 && items_[k - 1].TypeElement == tag::FUNCTION;
    }
    return false;
  }

  // The ";" from first to here, as the reference road counts a statement's instructions.
  int Instructions(std::size_t first) const {
    int count = 0;
    for (std::size_t k = first; k < pos_; ++k)
      if (items_[k].TypeElement == tag::POINTVIRGULE) ++count;
    return count;
  }

  void While(int block) {
    TStatement s;
    s.kind = TKind::While;
    ++pos_;
    s.calls = Calls(s.groups, [&] { s.condition = Condition(false); });
    Take(tag::IDO);
    s.body = NewBlock();
    if (Part(s.body, true)) TakeEnd();
    Add(block, std::move(s));
  }

  void If(int block, bool inLoop) {
    TStatement s;
    s.kind = TKind::If;
    ++pos_;
    s.calls = Calls(s.groups, [&] { s.condition = Condition(true); });
    TakeText(tag::CONDITIONNEL, "THEN");
    s.body = NewBlock();
    const bool grouped = PeekText(tag::PARENTHESE, "(");
    // A THEN part without parentheses ends at its ";" or at an ELSE, whose part never runs: the
    // reference road finds an ELSE only after a parenthesis.
    if (grouped)
      Part(s.body, inLoop);
    else
      Instruction(s.body, inLoop);
    if (!PeekText(tag::CONDITIONNEL, "ELSE")) {
      TakeEnd();
    } else if (!grouped) {
      ++pos_;
      Unrun(inLoop);
    } else {
      ++pos_;
      s.other = NewBlock();
      if (Part(s.other, inLoop)) TakeEnd();
    }
    Add(block, std::move(s));
  }

  // A simple statement the reference road never reads: taken so that it holds nothing the
  // preparer does not know, then dropped with all it added.
  void Unrun(bool inLoop) {
    const std::size_t blocks = out_.blocks.size(), calls = out_.calls.size(),
                      constants = out_.constants.size(), groups = out_.groups.size(),
                      callers = out_.callers.size();
    Simple(NewBlock(), inLoop);
    out_.blocks.resize(blocks);
    out_.calls.resize(calls);
    out_.constants.resize(constants);
    out_.constantTexts.resize(constants);
    out_.groups.resize(groups);
    out_.callers.resize(callers);
  }

  const std::vector<TiExpressionRecord>& items_;
  const std::vector<TiVariableRecord>& variables_;
  const TiCodeSource* callers_;
  TPreparedScript& out_;
  std::vector<TPendingCall>* pending_ = nullptr;  // the calls of the part being taken
  std::vector<int>* groups_ = nullptr;            // and its groups
  std::vector<int>* choices_ = nullptr;           // and its choice, where one may stand
  bool choicesAllowed_ = false;                   // a statement of its own is being taken
  bool cut_ = false;                              // a choice cut it: an empty statement follows
  std::vector<bool> used_;
  std::size_t pos_ = 0;
};

// Each operand's place in the run's one table of values, so a read is one index.
void PlaceOperands(TPreparedScript& script) {
  const int callers = int(script.initial.size());
  const int calls = callers + int(script.callers.size());
  const int constants = calls + int(script.calls.size());
  const int groups = constants + int(script.constants.size());
  const auto place = [&](TOperand& o) {
    if (o.slot >= 0)
      o.at = o.slot;
    else if (o.caller >= 0)
      o.at = callers + o.caller;
    else if (o.call >= 0)
      o.at = calls + o.call;
    else if (o.constant >= 0)
      o.at = constants + o.constant;
    else if (o.group >= 0)
      o.at = groups + o.group;
  };
  const auto placeAll = [&](TExpr& expr) {
    place(expr.first);
    for (TExprStep& step : expr.steps) place(step.operand);
  };
  for (TBlock& block : script.blocks)
    for (TStatement& s : block.statements) {
      placeAll(s.expr);
      placeAll(s.stop);
      for (TComparison& atom : s.condition.atoms) {
        placeAll(atom.left);
        placeAll(atom.right);
      }
    }
  for (TCallSite& site : script.calls)
    for (TExpr& argument : site.arguments) placeAll(argument);
  for (TExpr& group : script.groups) placeAll(group);
  for (TChoice& choice : script.choices) {
    for (TComparison& atom : choice.condition.atoms) {
      placeAll(atom.left);
      placeAll(atom.right);
    }
    placeAll(choice.then);
    placeAll(choice.other);
  }
}

}  // namespace

std::optional<TPreparedScript> PrepareScript(const TiCodeSource& main,
                                             const TiCodeSource* callerVariables) {
  TPreparedScript script;
  try {
    TPreparer(main, callerVariables, script).Script();
  } catch (const TUnprepared&) {
    return std::nullopt;
  }
  PlaceOperands(script);
  return script;
}

}  // namespace zr::interp::prepared
