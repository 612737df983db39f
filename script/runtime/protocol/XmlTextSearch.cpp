// Text-search XML helpers; the nesting-aware pair records every tag before choosing.
#include "script/runtime/protocol/XmlTextSearch.h"

#include <algorithm>
#include <vector>

namespace zr::runtime {
namespace {

// An angle bracket in the name would let the search text run across tag borders. The public
// functions apply this test before they search.
bool UsableName(const QString& document, const QString& name) {
  return !document.isEmpty() && !name.isEmpty() && !name.contains(u'<') && !name.contains(u'>');
}

// Matches the bare tag only: for the name "a", neither <a id="1"> nor <a/> is found.
QString OpenTag(const QString& name) {
  return u'<' + name + u'>';
}
QString CloseTag(const QString& name) {
  return QStringLiteral("</") + name + u'>';
}

// The value after the n-th opening tag up to `end` (searched from after that tag).
QString ValueAfterTag(const QString& document, const QString& name, int occurence,
                      const QString& fallback, const QString& end) {
  // Occurrences count from 1. The fallback covers unusable arguments and too few opening tags.
  if (occurence <= 0 || !UsableName(document, name)) return fallback;
  const QString open = OpenTag(name);
  qsizetype after = 0;
  for (int n = 0; n < occurence; ++n) {
    const qsizetype at = document.indexOf(open, after);
    if (at < 0) return fallback;
    after = at + open.size();
  }
  const qsizetype stop = document.indexOf(end, after);
  // When the tag is there but `end` never follows, the result is an empty string and not the
  // fallback.
  return stop < 0 ? QString() : document.mid(after, stop - after);
}

struct Element {
  qsizetype innerStart;
  qsizetype innerEnd;
};

// The outermost complete elements, in order.
std::vector<Element> OutermostElements(const QString& document, const QString& name) {
  struct Tag {
    qsizetype at;
    bool opening;
  };
  std::vector<Tag> tags;
  const QString open = OpenTag(name);
  const QString close = CloseTag(name);
  for (qsizetype at = document.indexOf(open); at >= 0; at = document.indexOf(open, at + 1))
    tags.push_back({at, true});
  for (qsizetype at = document.indexOf(close); at >= 0; at = document.indexOf(close, at + 1))
    tags.push_back({at, false});
  // The two sweeps leave all openings before all closings; sorting by position restores document
  // order, which the depth count needs. An opening and a closing tag cannot start at the same
  // place, so there are no ties.
  std::sort(tags.begin(), tags.end(), [](const Tag& a, const Tag& b) { return a.at < b.at; });
  std::vector<Element> elements;
  int depth = 0;
  qsizetype start = 0;
  for (const Tag& tag : tags) {
    if (tag.opening) {
      // Only the opening that leaves depth 0 sets the start, so inner tags of the same name stay
      // part of the content.
      if (depth++ == 0) start = tag.at + open.size();
    } else if (depth > 0 && --depth == 0) {
      // <a>1<a>2</a></a><a>3</a> gives "1<a>2</a>" and "3". A closing tag at depth 0 is ignored.
      // An opening that is never closed keeps the depth above 0, so <a>1<a>2</a> gives no element.
      elements.push_back({start, tag.at});
    }
  }
  return elements;
}

}  // namespace

// Stops at the next "<" whatever tag it belongs to: <a>x<b>y</b></a> gives "x" for a.
QString XmlNodeValue(const QString& Document, const QString& Name, int Occurence,
                     const QString& Default) {
  return ValueAfterTag(Document, Name, Occurence, Default, QStringLiteral("<"));
}

// Stops at the first closing tag of the name, without counting nesting: <a>1<a>2</a></a> gives
// "1<a>2". Use XmlNodeValueExt2 to get the whole outer content.
QString XmlNodeValueExt(const QString& Document, const QString& Name, int Occurence,
                        const QString& Default) {
  return ValueAfterTag(Document, Name, Occurence, Default, CloseTag(Name));
}

QString XmlNodeValueExt2(const QString& Document, const QString& Name, int Occurence,
                         const QString& Default) {
  // With no opening tag at all the answer is Default; with tags but too few complete elements it
  // is an empty string.
  if (Occurence <= 0 || !UsableName(Document, Name) || !Document.contains(OpenTag(Name)))
    return Default;
  const std::vector<Element> elements = OutermostElements(Document, Name);
  if (qsizetype(elements.size()) < Occurence) return QString();
  const Element& e = elements[size_t(Occurence - 1)];
  return Document.mid(e.innerStart, e.innerEnd - e.innerStart);
}

// -1 means no opening tag or unusable arguments, 0 means tags but no complete element. Nested
// elements of the same name count once, with their outermost one.
int XmlNodeCountExt(const QString& Document, const QString& Name) {
  if (!UsableName(Document, Name) || !Document.contains(OpenTag(Name))) return -1;
  return int(OutermostElements(Document, Name).size());
}

QString XmlTagValue(const QString& Document, const QString& TagName, int Occurence,
                    const QString& Default) {
  if (Occurence <= 0 || !UsableName(Document, TagName)) return Default;
  // The name is looked for as element content, between ">" and "<". In
  // <name>a</name><value>1</value> the TagName "a" gives "1".
  const QString nameContent = u'>' + TagName + u'<';
  const QString valueTag = QStringLiteral("<value>");
  qsizetype from = 0;
  QString value = Default;
  for (int n = 0; n < Occurence; ++n) {
    const qsizetype name = Document.indexOf(nameContent, from);
    if (name < 0) return Default;
    // Takes the next <value> anywhere after the name, whatever lies between them.
    const qsizetype tag = Document.indexOf(valueTag, name + nameContent.size());
    if (tag < 0) return Default;
    // The next round starts behind this value tag, so each occurrence is a name followed by its
    // value.
    from = tag + valueTag.size();
    const qsizetype end = Document.indexOf(u'<', from);
    if (end < 0) return Default;
    value = Document.mid(from, end - from);
  }
  return value;
}

}  // namespace zr::runtime
