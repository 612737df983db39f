// Test support: a publication reply of three products, the second (502) the
// one opened, as the viewer's details load receives it.
#pragma once

#include <QStringList>

namespace zr::social::feed::viewer::test {

inline QStringList ThreeProducts(const QString& owner = QStringLiteral("5010"),
                                 const QString& count = QStringLiteral("3")) {
  QStringList s(45);
  s[0] = count;
  s[1] = "601";
  s[2] = "Mama Ngo Foods";
  s[5] = owner;
  s[6] = "Market week";
  s[8] = "1";
  s[9] = "0";
  s[10] = "1";
  s[14] = "yes";
  s[15] = "01/02/2024";
  s[16] = "28/02/2024";
  s[17] = "08:00";
  s[18] = "18:00";
  s[20] = "1000`1234.5`900`";
  s[21] = "501`502`503`";
  s[22] = "Oil`Rice`Beans`";
  s[23] = "Red oil``Dry beans`";
  s[26] = "XAF`XAF`XAF`";
  s[27] = "610`611`612`";
  s[28] = "1/2/2024``3/2/2024`";
  s[29] = "9001`9002`9003`";
  s[37] = "88";
  return s;
}

}  // namespace zr::social::feed::viewer::test
