// What the form built-ins share: the session kind, the envelope items around a form, the
// background image check and the hand-over of the rendered form to the input wait.
#pragma once

#include <QString>
#include <QStringList>

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::interp {
class TUssdMenu;
}

namespace zr::builtins {

enum class TFormSession { Native, Virtual, Graphical };

TFormSession FormSessionOf(TRunState& Compiler);

// In production or as a stand-alone engine forms go to the terminal; otherwise to the desktop.
bool FormsOnTerminal(const TRunState& Compiler);

// A display line; CR LF gives an empty one.
void AddFormLine(interp::TUssdMenu& Menu, const QString& Line);
void AddEmptyFormLine(interp::TUssdMenu& Menu);
// An item carrying only its raw text and kind code.
void AddKindItem(interp::TUssdMenu& Menu, const QString& RawText, const QString& Kind);

// The names each trimmed and joined by "*", leading empty names adding no "*".
QString FormNamesLine(const QStringList& Names);

// The background image item: the owner account, ":" and the image.
void AddBackgroundImageItem(TBuiltinCall& Call, interp::TUssdMenu& Menu, const QString& ImageID);

// Options' JSON member "HideGoBack" is "1"; unreadable JSON keeps the go-back.
bool GoBackHidden(const QString& Options);
// Unless hidden: an empty line, then the go-back item.
void AddFormGoBack(interp::TUssdMenu& Menu, bool Hidden);

// Looks the owner account's background image up; false, with the not-found answer set, when
// there is none. The image and account are bound values.
bool BackgroundImageFound(TBuiltinCall& Call, const QString& ImageID);

// Sets the type failure (Errors and ResultString) unless argument Index is absent or has Type.
bool ArgumentTypeFits(TBuiltinCall& Call, int Index, const QString& Type, const QString& Message);

struct TFormRequest {
  QString Header;
  QString Inputs;
  QString TerminalText;
  int TimeOut = 0;
  QString FieldsOptions;
  QString FieldSeparator;
  QString ReturnSeparator;
  QString PropertySeparator;
};

// Asks the desktop dialog or the terminal; the answer is the built-in's result.
void HandOverForm(TBuiltinCall& Call, const TFormRequest& Request);

// The rendering kept in the menu's Text, through the USSD filter for native sessions.
QString RenderForm(TBuiltinCall& Call, interp::TUssdMenu& Menu, bool Filter);

}  // namespace zr::builtins
