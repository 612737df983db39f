// Construction of the menu's companion objects.
#include "script/interpreter/MenuCompanions.h"

namespace zr::interp {
namespace {

// Fills the companion objects from texts taken by value and moved into the members, so a caller's
// temporaries are not copied. Input fields store their texts unchanged, grid columns also derive
// nameid from the column name, and CSV files allocate their column lists up front.
QString GridNameId(const QString& ColName) {
  QString id = ColName;
  id.replace(u' ', u'_');
  // Only A to Z change, whatever the locale: "Prix Été" becomes "prix_Été".
  for (QChar& c : id)
    if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + (u'a' - u'A'));
  return id;
}

}  // namespace

TInputField::TInputField(QString InputName, QString FieldName, QString Visible, QString Password,
                         QString Default, QString Length, QString Align, QString PickList,
                         QString Data, QString Color, QString TextColor, QString Disabled,
                         QString ReadOnly, QString DigitsOnly, QString InputID, QString BodyID,
                         QString Options)
    : InputName(std::move(InputName)),
      FieldName(std::move(FieldName)),
      Visible(std::move(Visible)),
      Password(std::move(Password)),
      Default(std::move(Default)),
      Length(std::move(Length)),
      Align(std::move(Align)),
      PickList(std::move(PickList)),
      Data(std::move(Data)),
      Color(std::move(Color)),
      TextColor(std::move(TextColor)),
      Disabled(std::move(Disabled)),
      ReadOnly(std::move(ReadOnly)),
      DigitsOnly(std::move(DigitsOnly)),
      InputID(std::move(InputID)),
      BodyID(std::move(BodyID)),
      Options(std::move(Options)) {}

// nameid reads this->ColName because the parameter of that name has already been moved from. This
// relies on ColName being declared before nameid, as members are initialised in declaration order.
TGridColumn::TGridColumn(QString ColName, QString id, QString index, QString width,
                         QString editable, QString edittype, QString editoptions, QString align,
                         QString sorttype, QString sortable)
    : ColName(std::move(ColName)),
      nameid(GridNameId(this->ColName)),
      id(std::move(id)),
      index(std::move(index)),
      width(std::move(width)),
      editable(std::move(editable)),
      edittype(std::move(edittype)),
      editoptions(std::move(editoptions)),
      align(std::move(align)),
      sorttype(std::move(sorttype)),
      sortable(std::move(sortable)) {}

TCSVFileZR::TCSVFileZR(QString Name, int ColumnCount)
    : Name(std::move(Name)), ColumnCount(std::max(ColumnCount, 0)) {
  // this->ColumnCount is the clamped member, not the parameter. A count of 3 gives four slots with
  // lists in 0 to 2; a negative count gives one empty slot.
  RowObjects.resize(std::size_t(this->ColumnCount) + 1);
  for (int i = 0; i < this->ColumnCount; ++i) RowObjects[i] = std::make_unique<QStringList>();
}

}  // namespace zr::interp
