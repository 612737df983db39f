// Shared texts of the tokeniser's elements, built once so that appending an element copies
// implicitly shared strings instead of allocating new ones.
#pragma once

#include <QLatin1StringView>
#include <QString>
#include <array>

namespace zr::interp::tokeniser {

// A keyword or word test of the tokeniser: the upper-cased word and the tag it gives.
struct WordRule {
  QLatin1StringView word;
  const QString* tag;
  bool resetsAssignments;  // FOR, TO and DOWNTO open a new assignment
};

class TokenTexts final {
 public:
  // A symbol token: its tag, its upper-cased text and the text as written.
  struct Symbol {
    const QString* tag = nullptr;
    QString element;
    QString value;
    bool resetsAssignments = false;
  };

  static const TokenTexts& Shared();

  // The symbol a character starts, or null; "<=", "<>" and ">=" through TwoCharComparator.
  const Symbol* OneCharSymbol(QChar c) const;
  const Symbol* TwoCharComparator(QChar first, QChar second) const;
  // The keyword rule of an upper-cased word, or null.
  const WordRule* Keyword(const QString& upper) const;

  const QString parenthese{QStringLiteral("PARENTHESE")};
  const QString virgule{QStringLiteral("VIRGULE")};
  const QString pointvirgule{QStringLiteral("POINTVIRGULE")};
  const QString idecvar0{QStringLiteral("IDECVAR0")};
  const QString idecvar1{QStringLiteral("IDECVAR1")};
  const QString typevariable{QStringLiteral("TYPEVARIABLE")};
  const QString affectation{QStringLiteral("AFFECTATION")};
  const QString operateur{QStringLiteral("OPERATEUR")};
  const QString comparateur{QStringLiteral("COMPARATEUR")};
  const QString conditionnel{QStringLiteral("CONDITIONNEL")};
  const QString ifor{QStringLiteral("IFOR")};
  const QString ito{QStringLiteral("ITO")};
  const QString idownto{QStringLiteral("IDOWNTO")};
  const QString ido{QStringLiteral("IDO")};
  const QString iwhile{QStringLiteral("IWHILE")};
  const QString ibreak{QStringLiteral("IBREAK")};
  const QString iexit{QStringLiteral("IEXIT")};
  const QString icontinue{QStringLiteral("ICONTINUE")};
  const QString function{QStringLiteral("FUNCTION")};
  const QString variable{QStringLiteral("VARIABLE")};
  const QString constante{QStringLiteral("CONSTANTE")};
  const QString typeString{QStringLiteral("STRING")};
  const QString typeInteger{QStringLiteral("INTEGER")};
  const QString typeDouble{QStringLiteral("DOUBLE")};

  Symbol assign;

 private:
  TokenTexts();
  Symbol Make(const QString& tag, const char* written, bool resets = false) const;

  std::array<Symbol, 13> oneChar_;
  std::array<Symbol, 3> twoChar_;
  std::array<WordRule, 20> keywords_;
};

}  // namespace zr::interp::tokeniser
