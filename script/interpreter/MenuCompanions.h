// Objects scripts keep by name beside their menus: input fields, grids and CSV files being
// assembled.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace zr::interp {

// One field of an input form.
struct TInputField {
  TInputField(QString InputName, QString FieldName, QString Visible, QString Password,
              QString Default, QString Length, QString Align, QString PickList, QString Data,
              QString Color, QString TextColor, QString Disabled, QString ReadOnly,
              QString DigitsOnly, QString InputID, QString BodyID, QString Options);

  QString InputName;
  QString FieldName;
  QString Visible;
  QString Password;
  QString Default;
  QString Length;
  QString Align;
  QString PickList;
  QString Data;
  QString Color;
  QString TextColor;
  QString Disabled;
  QString ReadOnly;
  QString DigitsOnly;
  QString InputID;
  QString BodyID;
  QString Options;
};

// One column of a script grid.
struct TGridColumn {
  TGridColumn(QString ColName, QString id, QString index, QString width, QString editable,
              QString edittype, QString editoptions, QString align, QString sorttype,
              QString sortable);

  QString ColName;
  QString nameid;  // ColName with blanks as "_", letters A-Z in lower case
  QString id;
  QString index;
  QString width;
  QString editable;
  QString edittype;
  QString editoptions;
  QString align;
  QString sorttype;
  QString sortable;
};

// A script grid: its columns and data lines.
struct TGridZR {
  explicit TGridZR(QString Name) : Name(std::move(Name)) {}

  QString Name;
  int ColumnCount = 0;
  std::vector<std::unique_ptr<TGridColumn>> GridCulumnsObjects;
  QStringList GridCulumnsLines;
};

// A CSV file being assembled: one list of values per column.
struct TCSVFileZR {
  TCSVFileZR(QString Name, int ColumnCount);

  QString Name;
  int ColumnCount = 0;
  // ColumnCount + 1 slots; the first ColumnCount hold a list, the last none.
  std::vector<std::unique_ptr<QStringList>> RowObjects;
};

}  // namespace zr::interp
