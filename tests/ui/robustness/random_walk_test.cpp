// A seeded random walk through the module, meant for the sanitizers.
// PENTROVA_WALK=STEPS:SEED sets its length and course; PENTROVA_WALK_TRACE=1 prints each step.
#include "engine/library/library.h"
#include "engine/objects/info.h"
#include "engine/predicate/selector.h"
#include "platform/core/os.h"
#include "support/files.h"
#include "ui/end_to_end.h"
#include "ui/robustness/walker.h"

#include <QApplication>
#include <QDir>

using test::scratchPath;

namespace {

int walkSetting(int position, int standard)
{
    const QString value = qEnvironmentVariable("PENTROVA_WALK").section(u':', position, position);
    return value.isEmpty() ? standard : value.toInt();
}

class RandomWalk : public test::EndToEnd {
protected:
    void hostStep()
    {
        const int dice = walker.below(20);
        walker.count(QString("host %1").arg(dice));
        if (dice < 8) {
            selectSomeObjects();
        } else if (dice < 12) {
            workspace.openContextMenu();
            host.buttons.click(walker.pick(host.buttons.all()).id);
        } else if (dice < 14) {
            workspace.setTheme(host::Theme(walker.below(3)));
        } else if (dice < 15) {
            host::notify(walker.oneIn(2) ? host.callbacks.on_property_change : host.callbacks.on_object_list_changed);
        } else if (dice < 16) {
            workspace.saveProject(project);
        } else if (dice < 19) {
            changeModel();
        } else if (walker.oneIn(2)) {
            restart();
        } else {
            expectSavedGroupsToReadBack();
        }
        test::settle();
    }

    void selectSomeObjects()
    {
        std::vector<host::ObjectId> ids;
        for (int count = host.model.objects().empty() ? 0 : walker.below(8); count > 0; --count)
            ids.push_back(walker.pick(host.model.objects()).id);
        workspace.select(ids);
    }

    void changeModel()
    {
        const QString model = test::sourcePath("samples/office.ifc");
        if (walker.oneIn(8))
            workspace.open(host::Model());
        else if (walker.oneIn(4) && host.project.models.size() < 2)
            workspace.add(model);
        else
            workspace.open(walker.pick(QStringList{model, project, project, test::binaryPath("samples/office.kxf")}));
    }

    QByteArray savedGroups()
    {
        workspace.saveProject(project);
        return host.project.entries["selectors.selectors"];
    }

    /// The name and the number of objects of each group.
    QStringList shownGroups()
    {
        const QWidget &window = openMainWindow();
        while (test::isEnabled(window, "actionCollapseTreeOneLevel"))
            test::trigger(window, "actionCollapseTreeOneLevel");
        const test::GridView grid(test::child(window, "grid"));
        return grid.column(4) + grid.column(3);
    }

    /// Through the project entry and a new start of the module, then through a selectors file.
    void expectSavedGroupsToReadBack()
    {
        const QString file = scratchPath("check.selectors");
        const auto check = [&] {
            // A name that is still being typed is shown, but not saved.
            if (test::child(openMainWindow(), "editGroupName").isVisible())
                test::pressKey(Qt::Key_Escape);
            const QStringList shown = shownGroups();
            const QByteArray saved = savedGroups();
            const auto earlierErrors = walker.errors;

            restart();
            EXPECT_EQ(shownGroups(), shown);
            EXPECT_EQ(savedGroups(), saved);
            for (const char *action : {"actionSaveFileAs", "actionOpenFile"})
                test::child<QAction>(test::form("formPentrova"), action).trigger();
            EXPECT_EQ(savedGroups(), saved);
            EXPECT_EQ(walker.errors, earlierErrors);
        };
        test::writeFile(file, test::readFile(test::sourcePath("samples/office.selectors")));
        walker.agreeTo(check, file);
    }

    /// Each item's file is read, and writing what was read changes nothing.
    static void expectLibraryToReadBack()
    {
        const QDir folder(platform::dataFolder(platform::DataFolder::Roaming) +
                          "/Korveth/plugins/pentrova/SelectorLibrary");
        const QString groupsFile = folder.filePath("groups.xml");
        const QByteArray groups = QFile::exists(groupsFile) ? test::readFile(groupsFile) : QByteArray();

        library::Library<predicate::Selector> shelf(objectsInfo);
        shelf.load(test::binaryPath("plugins/pentrova_data/SelectorLibrary"), folder.path(), "selector");
        EXPECT_EQ(std::ssize(shelf.userItems()), folder.entryList(QDir::Files).size() - !groups.isEmpty());
        if (!groups.isEmpty()) {
            shelf.save();
            EXPECT_EQ(test::readFile(groupsFile), groups);
        }
    }

    const QString project = scratchPath("walk.kxf");
    test::Walker walker{hostWindow, static_cast<unsigned>(walkSetting(1, 1)), walkSetting(0, 400)};
};

TEST_F(RandomWalk, EndsSoundAndWhatItSavedReadsBack)
{
    openSample();
    workspace.saveProject(project);
    while (walker.stepsLeft() > 0 && !HasFailure()) {
        const bool hostIsBlocked = QApplication::activePopupWidget() || QApplication::activeModalWidget();
        if (!hostIsBlocked && walker.oneIn(12))
            hostStep();
        else if (!walker.step() || (!hostIsBlocked && test::forms("formPentrova").isEmpty() && walker.oneIn(10)))
            host.buttons.click(host.buttons.mainButton());
    }
    expectSavedGroupsToReadBack();
    workspace.unloadPlugin();
    expectLibraryToReadBack();
    for (const QWidget *left : QApplication::topLevelWidgets())
        EXPECT_TRUE(left == &hostWindow || left->windowType() == Qt::ToolTip) << left->metaObject()->className();

    for (const auto &counts : {walker.visits, walker.errors}) {
        for (const auto &[text, count] : counts)
            std::printf("%6d  %s\n", count, qPrintable(text));
    }
}

} // namespace
