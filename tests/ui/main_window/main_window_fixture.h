/*
 * Opens the sample project and the main window for each test, and gives the tests short ways to
 * act on the window and to observe the result. Commands and clicks go in through the window's
 * actions and grid, while the sets of visible, selected and coloured objects are read from the
 * host, so a test compares what the user did with what the host received. The project has to be
 * open before the window. Changes made on the host's side are followed by settle(), so that the
 * window can catch up before the next step.
 */
#pragma once

#include "ui/end_to_end.h"

#include <QAbstractButton>

#include <set>

namespace test {

/// The main window, open on the sample project.
class MainWindow : public EndToEnd {
protected:
    using Ids = std::set<host::ObjectId>;
    // The values are the grid's column indexes, so their order must follow the order of the
    // columns on screen.
    enum Column { Check, Ordinal, Type, Count, Name, Guid, Color };

    static inline const QStringList sampleGroups{"External walls",        "Doors and windows", "Frame",
                                                 "Concrete above ground", "Rooms over 50 m2",  "Site inspection"};

    MainWindow()
    {
        openSample();
        openMainWindow().resize(1000, 700);
        settle();
    }

    static QWidget &window() { return form("formPentrova"); }
    static GridView grid() { return GridView(child(window(), "grid")); }
    static QStringList names() { return grid().column(Name); }
    static void run(const QString &action) { trigger(window(), action); }
    static bool can(const QString &action) { return isEnabled(window(), action); }

    // The name must be in a row that is shown now. The click goes to the ordinal cell, which
    // chooses the row without ticking its box.
    static void choose(const QString &name) { grid().click(grid().rowOf(Name, name), Ordinal); }
    static void check(int row) { grid().click(row, Check, Qt::ControlModifier); }
    // Shift+Right opens the group, Down goes to its text row, and Shift+Right opens that too. The
    // text row is current afterwards, so a test that needs the group must choose it again.
    static void expandCurrentGroup()
    {
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Right})
            pressKey(key, key == Qt::Key_Right ? Qt::ShiftModifier : Qt::NoModifier);
    }

    /// The buttons that one of the window's bars shows, from left to right.
    static QList<QAbstractButton *> buttonsOf(const QString &bar)
    {
        auto buttons = child(window(), bar).findChildren<QAbstractButton *>();
        buttons.removeIf([](const QWidget *button) { return !button->isVisible(); });
        // findChildren returns buttons in the order of the object tree, which need not be the
        // order on screen, so they are sorted by position.
        std::ranges::sort(buttons, {}, &QWidget::x);
        return buttons;
    }

    static QStringList captionsOf(const QString &bar)
    {
        QStringList captions;
        for (const QAbstractButton *button : buttonsOf(bar))
            captions << button->text();
        return captions;
    }

    // The test is given the state that the host's view holds for an object, not anything that the
    // plug-in remembers.
    template <class Test>
    Ids objectsWhere(Test test) const
    {
        Ids ids;
        for (const auto &object : host.model.objects()) {
            if (test(host.view.state(object.id)))
                ids.insert(object.id);
        }
        return ids;
    }

    Ids all() const
    {
        return objectsWhere([](const auto &) { return true; });
    }
    Ids visible() const
    {
        return objectsWhere([](const auto &state) { return state.visible; });
    }
    Ids selected() const
    {
        return objectsWhere([](const auto &state) { return state.selected; });
    }
    Ids colored() const
    {
        // A fill counts whatever its value, so black is a colour too and only the absence of one
        // excludes the object.
        return objectsWhere([](const auto &state) { return state.fill.has_value(); });
    }

    Ids doorsAndWindows() const
    {
        Ids ids;
        for (const char *entity : {"IfcDoor", "IfcWindow"})
            std::ranges::copy(objectsOf(entity), std::inserter(ids, ids.end()));
        return ids;
    }

    void selectInHost(const std::vector<host::ObjectId> &ids)
    {
        workspace.select(ids);
        settle();
    }
};

} // namespace test
