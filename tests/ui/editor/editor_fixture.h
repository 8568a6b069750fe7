#pragma once

#include "ui/main_window/main_window_fixture.h"

#include <QTabWidget>

namespace test {

/// One editor window at a time, opened from the main window.
class Editor : public MainWindow {
protected:
    static QWidget &editor() { return form("formEditGroup"); }
    static bool isOpen() { return !forms("formEditGroup").isEmpty(); }
    static QTabWidget &pages() { return child<QTabWidget>(editor(), "pageControl"); }
    static QString tab() { return pages().tabText(pages().currentIndex()); }
    static QWidget &page() { return *pages().currentWidget(); }
    static GridView rows() { return GridView(child(page(), "grid")); }

    /// Of the page that is shown. A dialog leaves no window active.
    static void command(const QString &action)
    {
        trigger(page(), action);
        showActive(editor());
    }

    static void add()
    {
        run("actionAddGroup");
        showActive(editor());
    }

    static void edit(const QString &name)
    {
        choose(name);
        run("actionEditGroups");
        showActive(editor());
    }

    static void click(const QString &button)
    {
        QTest::mouseClick(&child(editor(), button), Qt::LeftButton, {}, QPoint(8, 8));
        settle();
    }

    /// The groups as the project would store them.
    QByteArray stored()
    {
        workspace.saveProject(scratchPath("stored.kxf"));
        return host.project.entries["selectors.selectors"];
    }
};

} // namespace test
