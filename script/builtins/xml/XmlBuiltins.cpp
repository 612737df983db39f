// The XML family's table: one row per built-in, the work of each above it. Every call parses its
// own copy of the text and keeps nothing.
#include "script/builtins/xml/XmlBuiltins.h"

#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinRow.h"
#include "script/builtins/frame/CaughtException.h"
#include "script/runtime/protocol/XmlDom.h"
#include "script/runtime/protocol/XmlTextSearch.h"

namespace zr::builtins {
namespace {

// Answers script calls that count, read or extend XML text. A table pairs the names of each
// built-in with a count rule, a signature, an exception form and a work function, and the work
// writes its answer into the call's Result. Some works walk the root's children themselves after
// Loaded or LoadedForWalk; the others pass the text on to runtime helpers. An exception is either
// caught by Guarded, which fills the Result through a form of the work's own, or leaves the work,
// for which the row names the form.
const QString kString = QStringLiteral("STRING");
const QString kInteger = QStringLiteral("INTEGER");
const QString kTagValueNotFound = QStringLiteral("*#ZRTagValueNotFound#*");

// The text of argument index (0 = the first) when the call has it, else empty.
QString Optional(const TBuiltinCall& c, int index) {
  return c.Count() > index ? c.Text(index) : QString();
}

// For a call named N and the message "bad" this gives "0:::N bad".
QString TripleColonText(const TBuiltinCall& c, const QString& message) {
  return QStringLiteral("0:::") + c.Name + u' ' + message;
}

// Runs work; an exception ends in form (the call and the exception's message).
template <typename Work, typename Form>
void Guarded(TBuiltinCall& c, Work work, Form form) {
  try {
    // Whatever the work stored before it raised stays in the Result, so a form has to overwrite
    // each field that must differ after a failure.
    work();
  } catch (...) {
    form(c, CurrentException().Message);
  }
}

// The -1 goes out as text in ResultString while the explanation goes to Errors; ResultInteger is
// left as it was.
void ChildCountForm(TBuiltinCall& c, const QString& message) {
  c.Result.TypeResult = kInteger;
  c.Result.ResultString = QStringLiteral("-1");
  c.Result.Errors = TripleColonText(c, message);
}

// Leaves ResultString alone, so the failure shows in Errors only.
void TripleColonErrorsForm(TBuiltinCall& c, const QString& message) {
  c.Result.TypeResult = kString;
  c.Result.Errors = TripleColonText(c, message);
}

// Here the prefixed text is the string result and Errors holds the bare message, the reverse of
// the forms that put the prefixed text into Errors.
void TripleColonIntegerForm(TBuiltinCall& c, const QString& message) {
  c.Result.TypeResult = kInteger;
  c.Result.ResultString = TripleColonText(c, message);
  c.Result.Errors = message;
}

// Errors and ResultString carry the same prefixed text, and the integer result becomes -1, which
// no real count can be.
void NodeCountForm(TBuiltinCall& c, const QString& message) {
  c.Result.TypeResult = kInteger;
  c.Result.Errors = TripleColonText(c, message);
  c.Result.ResultString = c.Result.Errors;
  c.Result.ResultInteger = -1;
}

// The parsed document of the own-walking bodies; a refused or broken text raises.
QDomDocument Loaded(const QString& text) {
  // Turns the loader's Ok flag into an exception, so the walking bodies can use the document
  // without a test of their own.
  runtime::TXmlLoad load = runtime::LoadXml(text);
  if (!load.Ok) throw interp::EZRException(load.Error);
  return load.Document;
}

// The index starts at 0 and counts the root's direct children of every node type, not just
// elements.
void XmlNodeValueFromIndex(TBuiltinCall& c) {
  c.Result.TypeResult = kString;
  const QDomDocument document = Loaded(c.Text(0));
  const QDomNodeList children = document.documentElement().childNodes();
  const qint32 index = ArgToInt32(c.Text(1));
  // With three children the indexes 0 to 2 are accepted; 3 or -1 raises, and the message quotes
  // the index.
  if (index < 0 || index >= children.count())
    throw interp::EZRException(QStringLiteral("Child index out of range (") +
                               QString::number(index) + u')');
  c.Result.ResultString = runtime::XmlNodeText(children.at(index));
}

// The count covers direct children of the root only, not deeper descendants. Loading happens
// inside the guarded work, so broken text ends in TripleColonIntegerForm.
void XmlNodeCount(TBuiltinCall& c) {
  Guarded(
      c,
      [&c] {
        c.Result.TypeResult = kInteger;
        c.Result.ResultInteger = Loaded(c.Text(0)).documentElement().childNodes().count();
      },
      &TripleColonIntegerForm);
}

void XmlNode(TBuiltinCall& c) {
  c.Result.TypeResult = kString;
  const QDomDocument document = Loaded(c.Text(0));
  const qint32 asked = ArgToInt32(c.Text(2));
  // Occurrences are counted from 1, and 0 or a negative number is taken as the first.
  const qint32 wanted = asked > 1 ? asked : 1;
  // Cleared before the walk, so a name with too few occurrences answers an empty text, not an
  // error.
  c.Result.ResultString.clear();
  const QDomNodeList children = document.documentElement().childNodes();
  const int count = children.count();
  int seen = 0;
  for (int i = 0; i < count; ++i) {
    // The counter rises only for a child whose name matches, because the right side of the or is
    // skipped otherwise. With wanted 2, the first match makes seen 1 and is passed over, and the
    // second makes it 2 and is answered. Names are compared with regard to case.
    if (children.at(i).nodeName() != c.Text(1) || ++seen < wanted) continue;
    c.Result.ResultString = runtime::XmlNodeText(children.at(i));
    return;
  }
}

void XmlAttribute(TBuiltinCall& c) {
  c.Result.TypeResult = kString;
  const QDomElement root = Loaded(c.Text(0)).documentElement();
  c.Result.ResultString.clear();
  // Looks at the root element alone. A missing attribute and one with an empty value both give an
  // empty text.
  if (root.hasAttribute(c.Text(1))) c.Result.ResultString = root.attribute(c.Text(1));
}

// A successful count is put into ResultInteger; a failure is reported through ChildCountForm,
// whose -1 stands in ResultString instead.
void GetXmlChildNodesCount(TBuiltinCall& c) {
  Guarded(
      c,
      [&c] {
        c.Result.TypeResult = kInteger;
        c.Result.ResultInteger = runtime::XmlChildNodesCount(c.Text(0));
      },
      &ChildCountForm);
}

// The type is set before the helper runs and again by the form, so both outcomes are strings.
// After a failure only Errors tells that no new text was made.
void XmlAddChild(TBuiltinCall& c) {
  Guarded(
      c,
      [&c] {
        c.Result.TypeResult = kString;
        c.Result.ResultString = runtime::XmlWithTopElement(c.Text(0), c.Text(1));
      },
      &TripleColonErrorsForm);
}

// Shares its failure form with XmlAddChild and differs from it in the helper that builds the new
// text.
void XmlCreateNode(TBuiltinCall& c) {
  Guarded(
      c,
      [&c] {
        c.Result.TypeResult = kString;
        c.Result.ResultString = runtime::XmlWithSampleNode(c.Text(0), c.Text(1));
      },
      &TripleColonErrorsForm);
}

void GetXmlChildNodeXml(TBuiltinCall& c) {
  // The third argument is optional because the row asks for two; an omitted one reaches the helper
  // as an empty fallback. The marker text is passed separately, so the helper receives both.
  const QString fallback = Optional(c, 2);
  c.Result.TypeResult = kString;
  c.Result.ResultString =
      runtime::XmlChildNodeXml(c.Text(0), ArgToInt32(c.Text(1)), fallback, kTagValueNotFound);
}

void GetXmlChildNodeValue(TBuiltinCall& c) {
  const QString fallback = Optional(c, 2);
  c.Result.TypeResult = kString;
  // The value helper takes the fallback alone, without the marker that the XML, name and attribute
  // helpers also receive.
  c.Result.ResultString = runtime::XmlChildNodeValue(c.Text(0), ArgToInt32(c.Text(1)), fallback);
}

void GetXmlChildNodeName(TBuiltinCall& c) {
  const QString fallback = Optional(c, 2);
  c.Result.TypeResult = kString;
  c.Result.ResultString =
      runtime::XmlChildNodeName(c.Text(0), ArgToInt32(c.Text(1)), fallback, kTagValueNotFound);
}

void XmlChildNodeAttribute(TBuiltinCall& c) {
  // The attribute name takes argument 2 here, so the fallback moves to argument 3.
  const QString fallback = Optional(c, 3);
  c.Result.TypeResult = kString;
  c.Result.ResultString = runtime::XmlChildNodeAttribute(c.Text(0), ArgToInt32(c.Text(1)),
                                                         c.Text(2), fallback, kTagValueNotFound);
}

void XmlArrayItemsCount(TBuiltinCall& c) {
  c.Result.TypeResult = kInteger;
  // The count is given both as integer and as text. There is no Guarded here, so an exception
  // leaves for the form named in the row.
  c.Result.ResultInteger = runtime::XmlElementsCount(c.Text(0), c.Text(1));
  c.Result.ResultString = QString::number(c.Result.ResultInteger);
}

using TTextSearch = QString (*)(const QString& document, const QString& name, int occurence,
                                const QString& fallback);

// One body serves several searches. The search is a template argument, so each instance is a plain
// function of the call whose address fits into a row.
template <TTextSearch Search>
void NodeValue(TBuiltinCall& c) {
  const QString fallback = Optional(c, 3);
  c.Result.TypeResult = kString;
  c.Result.ResultString = Search(c.Text(0), c.Text(1), ArgToInt32(c.Text(2)), fallback);
}

// A non-numeric occurrence asks for the first.
template <TTextSearch Search>
void NodeValueFirstWhenBad(TBuiltinCall& c) {
  qint32 occurence = 0;
  // Rewrites the call's own argument before NodeValue converts it: "abc" becomes "1", while a text
  // that converts is kept even when it is 0 or negative. Argument 2 must exist, which the count of
  // 3 in the rows provides.
  if (!TryArgToInt32(c.Text(2), occurence)) c.Args[2].ElementValeur = QStringLiteral("1");
  NodeValue<Search>(c);
}

void GetXmlNodeCountExt(TBuiltinCall& c) {
  // The row asks for no arguments, so the count is tested here. That lets this failure set the
  // integer and boolean results besides the message, and it must come before the arguments are
  // read below.
  if (c.Count() < 2) {
    c.Result.Errors =
        CountText(QStringLiteral("(XMLTest : String; NodeName : String; Occurence : Integer); "
                                 "//Return String]"))
            .For(c.Name);
    c.Result.ResultString = c.Result.Errors;
    c.Result.ResultInteger = -1;
    c.Result.ResultBoolean1 = false;
    return;
  }
  Guarded(
      c,
      [&c] {
        c.Result.TypeResult = kInteger;
        c.Result.ResultInteger = runtime::XmlNodeCountExt(c.Text(0), c.Text(1));
      },
      &NodeCountForm);
}

// The root's children of the text for the by-name walks, or none after the "No child node"
// answer (DefaultValue, success kept).
std::optional<QDomNodeList> ChildrenByName(TBuiltinCall& c, const QDomDocument& document,
                                           bool parsed) {
  // A parsed document gives its children even when there are none, so an empty list and nullopt
  // mean different things: the first lets the caller search and end with its default, the second
  // tells it to stop because the answer is already set.
  if (parsed) return document.documentElement().childNodes();
  c.Result.Errors = QStringLiteral("No child node in function call [") + c.Name +
                    QStringLiteral("(XMLText : String, NodeName : String); //Return String]");
  c.Result.ResultString = c.Text(2);
  return std::nullopt;
}

// One parse stands for the helpers' per-child parses: on a document that parses they answer the
// same for every position inside the count.
runtime::TXmlLoad LoadedForWalk(const QString& text) {
  // An empty text skips the parser and comes back as a default-made load; callers look at Ok, so
  // nothing is raised on this path.
  if (text.isEmpty()) return {};
  return runtime::LoadXml(text);
}

void GetXmlChildNodeValueByName(TBuiltinCall& c) {
  const runtime::TXmlLoad load = LoadedForWalk(c.Text(0));
  const std::optional<QDomNodeList> children = ChildrenByName(c, load.Document, load.Ok);
  if (!children) return;
  c.Result.TypeResult = kString;
  // The default is stored first, so a walk without a match needs no further step. The first
  // matching child replaces it and ends the walk.
  c.Result.ResultString = c.Text(2);
  for (int i = 0; i < children->count(); ++i) {
    if (children->at(i).nodeName() != c.Text(1)) continue;
    c.Result.ResultString = runtime::XmlNodeValueText(children->at(i));
    return;
  }
}

void GetXmlChildNodeXmlByName(TBuiltinCall& c) {
  const runtime::TXmlLoad load = LoadedForWalk(c.Text(0));
  const std::optional<QDomNodeList> children = ChildrenByName(c, load.Document, load.Ok);
  if (!children) return;
  const int count = children->count();
  c.Result.TypeResult = kString;
  c.Result.ResultString = c.Text(2);
  // Stays 0 when the fourth argument is left out, and then the range test is skipped as well.
  qint32 position = 0;
  if (c.Count() > 3) {
    position = ArgToInt32(c.Text(3));
    if (count < position) {
      // The out-of-range answer replaces the default in ResultString and leaves Errors untouched;
      // the position is quoted as the caller wrote it.
      c.Result.ResultString = QStringLiteral("0:::Occurence (") + c.Text(3) +
                              QStringLiteral(") out of range (") + QString::number(count) +
                              QStringLiteral(") in function") + c.Name;
      return;
    }
  }
  for (int i = 0; i < count; ++i) {
    if (children->at(i).nodeName() != c.Text(1)) continue;
    c.Result.ResultString = runtime::XmlNodeText(children->at(i));
    // Position is compared with the child's index among all children, not with a count of matches.
    // For children a, b, a, a and the name a, position 2 ends at index 2; position 1 meets no
    // match there, so the walk goes on and the last a is answered.
    if (i == position) return;
  }
}

// Known to the executor, absent from the catalogue: the platform check refuses every call.
void XmlValue(TBuiltinCall&) {}

using enum TCountRule;
using enum TExceptionForm;

// A row without type checks whose count failure also copies the message into ResultString.
TBuiltinRow Row(QStringList names, TCountRule rule, int count, const QString& signature,
                TExceptionForm form, TRowWork work) {
  TBuiltinRow row = UntypedRow(std::move(names), rule, count, signature, form, work);
  // Set after UntypedRow, whose parameters do not include it, so rows made here all share this
  // behaviour on a wrong count.
  row.CountExtra = TCountExtra::CopyMessage;
  return row;
}

// The count in a row protects its work: it must cover the highest argument the work reads
// directly. XMLCHILDNODEATTRIBUTE asks for 3 because its work reads argument 2 and takes argument
// 3 through Optional. Lowering a count means adding a test to the work, as GetXmlNodeCountExt has.
// Works that catch their own exceptions carry the Outer form.
std::vector<TBuiltinRow> XmlRows() {
  // Shared by the value and name rows, which take the same arguments.
  const QString indexSignature = QStringLiteral(
      "(XMLText : String, NodeIndex : Integer; DefaultValue : String); //Return String]");
  const QString valueSignature = QStringLiteral(
      "(XMLTest : String; NodeName : String; Occurence : Integer; DefaultValue : String); "
      "//Return String]");
  // Built ahead of the list because Row has no parameter for FormValue, which is set to -1 on the
  // finished row.
  TBuiltinRow arrayItems =
      Row({"XMLARRAYITEMSCOUNT"}, AtLeast, 2, "(XMLDocument, TagName : String); //Return String]",
          Integer, &XmlArrayItemsCount);
  arrayItems.FormValue = -1;
  return {
      Row({"XMLNODEVALUEFROMINDEX"}, AtLeast, 2,
          "(XMLTest : String, Index : Integer); //Return String]", TripleColon,
          &XmlNodeValueFromIndex),
      Row({"GETXMLCHILDNODESCOUNT"}, AtLeast, 1, "(XMLText : String); //Return Integer]", Outer,
          &GetXmlChildNodesCount),
      Row({"XMLADDCHILD"}, AtLeast, 2, "(XMLDocument, TagName : String); //Return String]", Outer,
          &XmlAddChild),
      Row({"XMLCREATENODE"}, AtLeast, 2, "(XMLDocument, NodeName : String); //Return String]",
          Outer, &XmlCreateNode),
      Row({"GETXMLCHILDNODEXML"}, AtLeast, 2,
          "(XMLText : String, NodeIndex : Integer, DefaultValue : String); //Return String]",
          TripleColon, &GetXmlChildNodeXml),
      arrayItems,
      Row({"GETXMLCHILDNODEVALUE"}, AtLeast, 2, indexSignature, TripleColon, &GetXmlChildNodeValue),
      Row({"GETXMLCHILDNODEVALUEBYNAME"}, AtLeast, 3,
          "(XMLText : String, NodeName : String, DefaultValue : String); //Return String]",
          TripleColon, &GetXmlChildNodeValueByName),
      Row({"GETXMLCHILDNODEXMLBYNAME"}, AtLeast, 3,
          "(XMLText : String, NodeName : String, DefaultValue : String; Occurence : Integer); "
          "//Return String]",
          TripleColon, &GetXmlChildNodeXmlByName),
      Row({"GETXMLCHILDNODENAME"}, AtLeast, 2, indexSignature, TripleColon, &GetXmlChildNodeName),
      Row({"XMLCHILDNODEATTRIBUTE"}, AtLeast, 3,
          "(XMLText : String, NodeIndex : Integer, AttributeName : String; DefaultValue : "
          "String); //Return String]",
          TripleColon, &XmlChildNodeAttribute),
      Row({"XMLNODECOUNT"}, AtLeast, 1, "(XMLText : String); //Return Integer]", Outer,
          &XmlNodeCount),
      Row({"XMLNODE"}, Exactly, 3,
          "(XMLText : String; NodeName : String; Occurence : Integer); //Return Integer]",
          TripleColon, &XmlNode),
      Row({"XMLATTRIBUTE"}, AtLeast, 2,
          "(XMLText : String; AttributeName : String); //Return Integer]", TripleColon,
          &XmlAttribute),
      Row({"XMLNODEVALUE", "GETXMLNODEVALUE"}, AtLeast, 3,
          "(XMLTest : String; NodeName : String; Occurence : Integer, DefaultValue : String); "
          "//Return String]",
          TripleColon, &NodeValue<&runtime::XmlNodeValue>),
      Row({"XMLNODEVALUEEXT", "GETXMLNODEVALUEEXT"}, AtLeast, 3, valueSignature, TripleColon,
          &NodeValueFirstWhenBad<&runtime::XmlNodeValueExt>),
      Row({"GETXMLNODEVALUEEXT2"}, AtLeast, 3, valueSignature, TripleColon,
          &NodeValueFirstWhenBad<&runtime::XmlNodeValueExt2>),
      Row({"GETXMLNODECOUNTEXT"}, AtLeast, 0, QString(), Outer, &GetXmlNodeCountExt),
      Row({"GETXMLTAGVALUE"}, AtLeast, 3,
          "(XMLTest : String; TagName : String; Occurence : Integer; DefaultValue : String); "
          "//Return String]",
          TripleColon, &NodeValue<&runtime::XmlTagValue>),
      Row({"XMLVALUE"}, AtLeast, 0, QString(), Outer, &XmlValue),
  };
}

}  // namespace

// The sole way in from outside: the works and the table have internal linkage, so a new built-in
// needs a row in XmlRows to be reachable.
void RegisterXmlBuiltins(interp::TBuiltinRegistry& Registry) {
  RegisterRows(Registry, XmlRows());
}

}  // namespace zr::builtins
