#pragma once

#include "controls/edits/focus_colors.h"
#include "controls/edits/qv_grid_capability.h"
#include "platform/core/event.h"

class QLineEdit;

/// The conventions of every input control: focus colours, insert mode, Escape as an undo of the visit, Enter as a
/// move to the next control, and service as a cell editor. A second base, after gui::Control.
class InputControl : public FocusColors, public CellEditor {
public:
    platform::Event<QWidget *> OnChange;

    /// False means that typed characters overwrite.
    bool InsertMode() const { return m_insertMode; }
    void set_insert_mode(bool insert) { m_insertMode = insert; }
    /// Escape put the contents back during the present or the last visit.
    bool Aborted() const { return m_aborted; }

    virtual void save_contents() {}
    virtual void return_contents() {}
    /// Activates the next tab stop of the window.
    virtual void select_next();

    QWidget &editorWidget() final { return m_control; }
    QV_grid_capability &gridCapability() final { return m_capability; }
    void placeEditor(const gui::Rect &rect) override;

protected:
    explicit InputControl(QWidget &widget);

    virtual void Change();

    /// For DoEnter(): active colours, and no longer aborted.
    void beginVisit();
    /// For Escape.
    void abortVisit();
    /// For KeyDown(): the grid may take the key; an Enter that it leaves moves on.
    void offerToGrid(int &key, Qt::KeyboardModifiers shift);

    /// Whether typing the character at the position replaces what stands there.
    bool overwrites(char16_t character, QStringView text, qsizetype position) const;
    /// For KeyPress(): where the character overwrites, types and consumes it.
    void overwriteIn(QLineEdit &edit, char16_t &character) const;

    QV_grid_capability m_capability;

private:
    bool m_insertMode = true;
    bool m_aborted = false;
};
