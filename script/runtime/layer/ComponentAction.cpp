// Property reads and writes of "ComponentAction" over Qt's meta-object properties.
#include "script/runtime/layer/ComponentAction.h"

#include <QBrush>
#include <QFont>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMetaProperty>
#include <QPen>

#include "platform/settings/RegionalSettings.h"

namespace zr::runtime {
namespace {

// Turns a JSON request into one read or write of a Qt property and answers in text, "1," for
// success and "0," for a refusal. ParseRequest fills the request; Answer finds the form, the
// component and the property, then passes fonts, brushes and pens to ObjectProperty and the rest
// to ValueProperty. Helpers further down refuse by throwing EAnswer, whose text ComponentAction
// returns unchanged. Nothing is kept between calls.
struct TRequest {
  QString Form, Name, PropertyName, SubPropertyName, PropertyValue;
  bool Write = false;
};

// A finished refusal on its way out of nested helpers. It does not derive from std::exception, so
// it needs its own catch.
class EAnswer {
 public:
  explicit EAnswer(QString text) : text(std::move(text)) {}
  QString text;
};

// Searches the whole tree below the form, not just its direct children, and leaves out the form
// itself. The first match wins when several names differ only in case.
QObject* FindChild(QObject* form, const QString& name) {
  for (QObject* child : form->findChildren<QObject*>())
    if (child->objectName().compare(name, Qt::CaseInsensitive) == 0) return child;
  return nullptr;
}

// Qt's own lookup by name is case-sensitive, hence the loop. The index counts inherited properties
// too, so it fits metaObject()->property(); -1 means none.
int FindProperty(const QObject* object, const QString& name) {
  const QMetaObject* meta = object->metaObject();
  for (int i = 0; i < meta->propertyCount(); ++i)
    if (QString::fromLatin1(meta->property(i).name()).compare(name, Qt::CaseInsensitive) == 0)
      return i;
  return -1;
}

// Outer spaces are ignored, so " 12 " gives 12; "12.5" or an empty text throws, quoting the text
// as it was received.
qlonglong Integer(const QString& text) {
  bool ok = false;
  const qlonglong value = text.trimmed().toLongLong(&ok);
  if (!ok)
    throw EAnswer(QStringLiteral("0, Exception: '%1' is not a valid integer value").arg(text));
  return value;
}

double Floating(const QString& text) {
  QString normal = text.trimmed();
  normal.replace(settings::Regional().DecimalSeparator, u'.');
  bool ok = false;
  const double value = normal.toDouble(&ok);
  if (!ok)
    throw EAnswer(
        QStringLiteral("0, Exception: '%1' is not a valid floating point value").arg(text));
  return value;
}

QString FloatText(double value) {
  // Fifteen significant digits hide binary rounding: 0.1 + 0.2 comes out as 0.3, not
  // 0.30000000000000004.
  QString text = QString::number(value, 'g', 15);
  return text.replace(u'.', settings::Regional().DecimalSeparator);
}

bool IsOrdinal(const QMetaProperty& property) {
  // Tested before the switch because an enum property reports its own type id, not that of Int.
  if (property.isEnumType()) return true;
  switch (property.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
    case QMetaType::Char:
    case QMetaType::QChar:
    case QMetaType::Short:
    case QMetaType::UShort:
      return true;
    default:
      return false;
  }
}

// Expects `kind` and `sub` in lower case, as ObjectProperty passes them. A sub-property of another
// kind, such as "width" on a brush, falls through to the refusal at the end.
QString ObjectSubRead(const QVariant& value, const QString& kind, const QString& sub) {
  if (kind == QLatin1String("font")) {
    const QFont font = value.value<QFont>();
    if (sub == QLatin1String("name")) return font.family();
    // Qt gives -1 here when the font's size was set in pixels.
    if (sub == QLatin1String("size")) return QString::number(font.pointSize());
    if (sub == QLatin1String("bold")) return QString::number(int(font.bold()));
    if (sub == QLatin1String("italic")) return QString::number(int(font.italic()));
  } else if (kind == QLatin1String("brush")) {
    // name() has the form "#rrggbb", so any transparency is left out of the answer.
    if (sub == QLatin1String("color")) return value.value<QBrush>().color().name();
  } else if (kind == QLatin1String("pen")) {
    const QPen pen = value.value<QPen>();
    if (sub == QLatin1String("color")) return pen.color().name();
    if (sub == QLatin1String("width")) return QString::number(pen.width());
  }
  throw EAnswer(QStringLiteral("0,sub property \"%1\" not found").arg(sub));
}

// A new object of the kind with one sub-property set; the others keep their defaults.
QVariant ObjectSubWrite(const QString& kind, const QString& sub, const QString& text) {
  if (kind == QLatin1String("font")) {
    QFont font;
    if (sub == QLatin1String("name"))
      font.setFamily(text);
    else if (sub == QLatin1String("size"))
      font.setPointSize(int(Integer(text)));
    else if (sub == QLatin1String("bold"))
      font.setBold(Integer(text) != 0);
    else if (sub == QLatin1String("italic"))
      font.setItalic(Integer(text) != 0);
    else
      throw EAnswer(QStringLiteral("0,sub property \"%1\" not found").arg(sub));
    return font;
  }
  // QColor takes "#rrggbb" or a colour name. A brush built from a colour is solid, while a default
  // QBrush paints nothing.
  if (kind == QLatin1String("brush") && sub == QLatin1String("color")) return QBrush(QColor(text));
  if (kind == QLatin1String("pen") && sub == QLatin1String("color")) return QPen(QColor(text));
  if (kind == QLatin1String("pen") && sub == QLatin1String("width")) {
    QPen pen;
    pen.setWidth(int(Integer(text)));
    return pen;
  }
  throw EAnswer(QStringLiteral("0,sub property \"%1\" not found").arg(sub));
}

QString ObjectProperty(QObject* target, const QMetaProperty& property, const TRequest& request) {
  // The kind comes from the requested name, not from the property's type: a QFont property called
  // "titleFont" gets here through IsObjectKind but is refused as not supported.
  const QString kind = request.PropertyName.toLower();
  if (request.SubPropertyName.isEmpty())
    throw EAnswer(QStringLiteral("0, Invalid SubPropertyName \"%1\"").arg(request.SubPropertyName));
  if (kind != QLatin1String("font") && kind != QLatin1String("brush") &&
      kind != QLatin1String("pen"))
    throw EAnswer(
        QStringLiteral("0, Exception: Property \"%1\" is not supported").arg(request.PropertyName));
  const QString sub = request.SubPropertyName.toLower();
  if (!request.Write) return QStringLiteral("1,") + ObjectSubRead(property.read(target), kind, sub);
  property.write(target, ObjectSubWrite(kind, sub, request.PropertyValue));
  return QStringLiteral("1,Done");
}

// Decides by type alone which of the two handlers Answer calls; ObjectProperty then checks the
// name.
bool IsObjectKind(const QMetaProperty& property) {
  const int id = property.metaType().id();
  return id == QMetaType::QFont || id == QMetaType::QBrush || id == QMetaType::QPen;
}

QString ValueProperty(QObject* target, const QMetaProperty& property, const TRequest& request) {
  const int id = property.metaType().id();
  if (!request.Write) {
    const QVariant value = property.read(target);
    // Ordinals are answered as numbers: true reads as "1,1" and an enum as its numeric value.
    if (IsOrdinal(property)) return QStringLiteral("1,") + QString::number(value.toLongLong());
    if (id == QMetaType::Double || id == QMetaType::Float)
      return QStringLiteral("1,") + FloatText(value.toDouble());
    return QStringLiteral("1,") + value.toString();
  }
  QVariant value;
  // Integer yields a 64-bit value that write() converts to the property's own type. A bool
  // therefore takes "0" or "1", while "True" is refused as not an integer.
  if (IsOrdinal(property))
    value = QVariant(Integer(request.PropertyValue));
  else if (id == QMetaType::Double || id == QMetaType::Float)
    value = Floating(request.PropertyValue);
  else
    value = request.PropertyValue;
  // write() returns false for a read-only property or a value it cannot convert.
  if (!property.write(target, value))
    throw EAnswer(QStringLiteral("0, Exception: Property \"%1\" cannot be written")
                      .arg(request.PropertyName));
  return QStringLiteral("1,Done");
}

TRequest ParseRequest(const QString& input, const QString& defaultForm) {
  // Text that is not a JSON object yields an empty one; PropertyName is then empty and Answer
  // refuses the request.
  const QJsonObject json = QJsonDocument::fromJson(input.toUtf8()).object();
  TRequest request;
  request.Form = json.value(QStringLiteral("Form")).toString(defaultForm);
  request.Name = json.value(QStringLiteral("Name")).toString();
  request.PropertyName = json.value(QStringLiteral("PropertyName")).toString();
  request.SubPropertyName = json.value(QStringLiteral("SubPropertyName")).toString();
  // The key's presence makes the request a write, whatever its value: "PropertyValue":"" writes an
  // empty text, while leaving the key out reads.
  request.Write = json.contains(QStringLiteral("PropertyValue"));
  const QJsonValue value = json.value(QStringLiteral("PropertyValue"));
  // Values without quotes are accepted too: 5 becomes "5" and true becomes "true".
  request.PropertyValue = value.isString() ? value.toString() : value.toVariant().toString();
  return request;
}

QString Answer(const TRequest& request, const FormFinder& findForm) {
  if (request.PropertyName.isEmpty())
    return QStringLiteral("0,Invalid PropertyName \"%1\"").arg(request.PropertyName);
  QObject* form = findForm ? findForm(request.Form) : nullptr;
  if (!form) return QStringLiteral("0,Form \"%1\" not found").arg(request.Form);
  // Without a name the request addresses the form itself.
  QObject* target = request.Name.isEmpty() ? form : FindChild(form, request.Name);
  if (!target) return QStringLiteral("0,Component \"%1\" not found").arg(request.Name);
  // "lines" stands for plainText on an object that has that property. It is handled before the
  // general lookup, which would search for a property really called "lines".
  const bool memo = FindProperty(target, QStringLiteral("plainText")) >= 0;
  if (memo && request.PropertyName.compare(QLatin1String("lines"), Qt::CaseInsensitive) == 0) {
    if (!request.Write) return QStringLiteral("1,") + target->property("plainText").toString();
    target->setProperty("plainText", request.PropertyValue);
    return QStringLiteral("1,Done");
  }
  const int index = FindProperty(target, request.PropertyName);
  if (index < 0) return QStringLiteral("0,Property \"%1\" not found").arg(request.PropertyName);
  const QMetaProperty property = target->metaObject()->property(index);
  if (IsObjectKind(property)) return ObjectProperty(target, property, request);
  return ValueProperty(target, property, request);
}

}  // namespace

QString ComponentAction(const QString& input, const FormFinder& findForm,
                        const QString& defaultForm) {
  // Refusals and standard exceptions both end here as text, so the caller has only the "0," prefix
  // to test.
  try {
    return Answer(ParseRequest(input, defaultForm), findForm);
  } catch (const EAnswer& answer) {
    return answer.text;
  } catch (const std::exception& e) {
    return QStringLiteral("0, Exception: ") + QString::fromUtf8(e.what());
  }
}

}  // namespace zr::runtime
