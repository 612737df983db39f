// What the array and grid built-ins show on the editor's arrays page during its test run. Each
// call does nothing when Pages is null (any other run).
#pragma once

#include <QString>
#include <QStringList>

#include "script/services/EditorResultPages.h"

namespace zr::builtins {

// The most items or rows an adding built-in shows; one more row then says "Truncated".
constexpr int kShownItemsLimit = 126;

// A tab for the list Name on Page, cut back to its header row; its caption shows 0 items.
void ShowListCleared(IEditorResultPages* Pages, TResultPage Page, const QString& Name);

void ShowArrayItemAdded(IEditorResultPages* Pages, const QString& Name, int Index,
                        const QStringList& Values);
void ShowArrayLoaded(IEditorResultPages* Pages, const QString& Name, const QStringList& Items);
void ShowArrayItemRemoved(IEditorResultPages* Pages, const QString& Name, int Index);
void ShowArrayValue(IEditorResultPages* Pages, const QString& Name, int Index, int Dimension,
                    const QString& Value);

void ShowGridRowAdded(IEditorResultPages* Pages, const QString& Name, const QStringList& Cells);
void ShowGridLoaded(IEditorResultPages* Pages, const QString& Name,
                    const QList<QStringList>& Columns);
void ShowGridCell(IEditorResultPages* Pages, const QString& Name, int Column, int Row,
                  const QString& Value);
void ShowGridCleared(IEditorResultPages* Pages, const QString& Name);

}  // namespace zr::builtins
