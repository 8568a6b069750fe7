/*
 * Serves as the test fixture for a control used alone and as the host that a cell editor reports
 * to. With enter the control is visited as a plain field; with openInGrid it is first tied to the
 * fixture, so that leaving it is recorded in exits. The records grow over several openings until a
 * test clears them.
 */
#pragma once

#include "controls/edits/qv_line_edit.h"
#include "support/gui/input.h"
#include "support/test.h"

#include <QVBoxLayout>

/// An active window with the control under test, an edit after it and a grid that only takes notes.
template <class Control>
class EditForm : public testing::Test, public CellEditorHost {
protected:
    EditForm()
    {
        auto *column = new QVBoxLayout(&window);
        for (QWidget *widget : std::initializer_list<QWidget *>{control, next, grid})
            column->addWidget(widget);
        grid->setFocusPolicy(Qt::StrongFocus);
        grid->setMinimumSize(300, 100);
        test::showActive(window);
        // Starting on the neighbour makes the later step into the control a real change of focus,
        // which begins a visit.
        gui::setActiveControl(next);
    }
    ~EditForm() override
    {
        // The window deletes the control only after this body, when the host's overrides are gone,
        // so the tie is cut here. A test may have deleted the control already.
        if (control)
            control->gridCapability().set_grid(nullptr);
    }

    void enter(const QString &text)
    {
        control->setText(text);
        gui::setActiveControl(control);
    }
    void openInGrid(const QString &text)
    {
        control->gridCapability().set_grid(this);
        test::settle();
        control->setEditorValue(text, window.font());
        control->placeEditor({10, 10, 200, 34});
        control->show();
        gui::setActiveControl(control);
    }
    QWidget *active() const { return gui::activeControl(&window); }

    QWidget &gridWidget() override { return *grid; }
    QWidget &editorParent() override { return *grid; }
    void RemoveEditor(QWidget *editor) override { removed = editor; }
    // Key and modifiers share one number, so a plain key compares equal to its Qt constant.
    void editorLeft(int key, Qt::KeyboardModifiers shift) override { exits.push_back(key | shift.toInt()); }
    void fitCurrentRow() override { ++fits; }

    std::vector<int> exits;
    QWidget *removed = nullptr;
    int fits = 0;
    QWidget window;
    // Turns null when the control is deleted, which the destructor above relies on.
    QPointer<Control> control = new Control(&window);
    QV_line_edit *next = new QV_line_edit(&window);
    QWidget *grid = new QWidget(&window);
};
