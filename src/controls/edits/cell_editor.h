// The two sides of in-cell editing, so that neither grids nor input controls know the other's classes.
#pragma once

#include "platform/gui/rect.h"

#include <QFont>
#include <QString>

class QV_grid_capability;
class QWidget;

/// What a grid sees of a control that can edit a cell. Found with dynamic_cast from the control's QWidget.
class CellEditor {
public:
    virtual ~CellEditor() = default;

    virtual QWidget &editorWidget() = 0;
    virtual QV_grid_capability &gridCapability() = 0;
    virtual bool isComboBox() const { return false; }

    virtual QString editorText() const = 0;
    /// Before the editor is shown. The caret goes after the text, unless the editor selects all of it on entry.
    virtual void setEditorValue(const QString &text, const QFont &font) = 0;
    /// In the coordinates of CellEditorHost::editorParent(), for every kind of editor.
    virtual void placeEditor(const gui::Rect &rect) = 0;
    /// Left and right of the text, in pixels.
    virtual void setEditorMargins(int /*margin*/) {}

    /// Sheds what has no place in a cell, such as a sunken frame and scroll bars.
    virtual void adaptToGrid() {}
};

/// What an editor sees of the grid that it serves.
class CellEditorHost {
public:
    virtual ~CellEditorHost() = default;

    /// The control that becomes active when the editor is left by a key.
    virtual QWidget &gridWidget() = 0;
    /// The parent of all editors: the grid or its viewport.
    virtual QWidget &editorParent() = 0;

    /// The control is being destroyed and serves only as an address.
    virtual void RemoveEditor(QWidget *control) = 0;
    /// The editor was left, by the key or otherwise (0), and is hidden. The grid takes the key as its last pressed
    /// one, runs editor_exit(), fits the current row and, for Up and Down, handles the key itself.
    virtual void editorLeft(int key, Qt::KeyboardModifiers shift) = 0;
    /// The text of a multi-line editor changed: the current row's height is recomputed and the grid redrawn.
    virtual void fitCurrentRow() = 0;
};
