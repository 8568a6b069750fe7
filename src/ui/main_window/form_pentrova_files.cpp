// New, open, append and save. A command that fails leaves the groups and their file as they were.
#include "controls/grids/qv_tree_grid.h"
#include "engine/model/selectors_file.h"
#include "frame/recent/last_opened_files_menu.h"
#include "platform/gui/ribbon/bar_manager.h"
#include "platform/gui/ribbon/popup_menu.h"
#include "ui/common/gui_utils.h"
#include "ui/main_window/form_pentrova.h"
#include "ui/plugin.h"
#include "ui/settings.h"

// Sets up the file dialogs and the menus of recent files, and runs the commands that start, load
// and save a document. Opening and appending meet in tryLoadGroupsFromFile(), whether the path
// comes from a dialog or a menu, and both kinds of saving meet in trySaveGroupsToFile(). Whatever
// would discard groups asks first; appending discards none and doesn't ask.
void TformPentrova::initFiles()
{
    using Kind = gui_utils::FileDialog::Kind;
    const QString filter = Plugin::getFilterText("text.SelectorsFile", "extension.SelectorsFile");
    m_openDialog = {.kind = Kind::Open, .filter = filter};
    m_saveDialog = {.kind = Kind::Save,
                    .filter = filter,
                    .defaultExtension = getText("extension.SelectorsFile"),
                    .fileName = getText("text.Selectors")};

    const auto recentFiles = [this](const char *buttonName, QV_config_list *files, const char *title,
                                    const char *noFiles, const char *tipHeader) {
        const gui::BarItem &button = m_manager->item(buttonName);
        auto menu = std::make_unique<LastOpenedFilesMenu>(button.dropDown()->links());
        menu->setTitle(getText(title));
        menu->setNoFilesText(getText(noFiles));
        menu->setScreenTipRepository(m_tips);
        menu->setScreenTipHeaderText(getText(tipHeader));
        menu->setScreenTipHeaderGlyph(button.icon());
        menu->setFileNames(files);
        return menu;
    };
    Settings &settings = m_plugin.settings();
    m_lastLoadedFiles = recentFiles("buttonOpenFile", settings.getLastLoadedFiles(), "text.LastOpendedFiles",
                                    "text.NoLastOpenedFiles", "text.OpenFile");
    m_lastAppendedFiles = recentFiles("buttonAppendFile", settings.getLastAppendedFiles(), "text.LastAppendedFiles",
                                      "text.NoLastAppendedFiles", "text.AppendFile");
    m_lastLoadedFiles->setOnLoadFileEvent(
        std::bind_front(&TformPentrova::lastLoadedFilesMenuControllerOnLoadFile, this));
    m_lastAppendedFiles->setOnLoadFileEvent(
        std::bind_front(&TformPentrova::lastAppendedFilesMenuControllerOnLoadFile, this));
}

bool TformPentrova::lastLoadedFilesMenuControllerOnLoadFile(const QString &path)
{
    // A refusal to drop the current groups answers false, so the file keeps its place in the list;
    // true needs a load that was tried and failed.
    return canLoadGroupsFromFile() && !tryLoadGroupsFromFile(path, /*append=*/false);
}

bool TformPentrova::lastAppendedFilesMenuControllerOnLoadFile(const QString &path)
{
    return !tryLoadGroupsFromFile(path, /*append=*/true);
}

void TformPentrova::actionNewFileExecute()
{
    const bool hasProject = !m_plugin.getLoadedKxfPath().isEmpty();
    // Groups in a project without a file of their own need no question about unsaved data, only
    // one about open editors.
    const bool belongsToProject = hasProject && !document().isOpen();
    if (!(belongsToProject ? canCloseEditors(this) : canLoadGroupsFromFile()))
        return;

    // Counted before the document is replaced, as the new one is empty. Without a project the
    // viewer's mark is cleared, with a project that had groups it is set, and with a project that
    // had none it is left alone.
    const bool hadGroups = groups().getGroupsCount() > 0;
    m_plugin.setDocument(std::make_unique<SelectorsFile>());
    rebuildTree();
    // With no groups here, the project may still store some that were deleted: its mark must stay.
    if (!hasProject || hadGroups)
        m_plugin.viewerDataWasChanged(hasProject);
    m_plugin.pluginDataWasChanged(false);
}

bool TformPentrova::canLoadGroupsFromFile()
{
    // Open editors are asked about first, and a refusal there skips the question about unsaved
    // data.
    return canCloseEditors(this) && (!document().changed || gui_utils::askYesNoWarning(this, "message.NeedSaveData"));
}

void TformPentrova::actionOpenFileExecute()
{
    if (!canLoadGroupsFromFile())
        return;
    if (m_openDialog.execute(this) && !tryLoadGroupsFromFile(m_openDialog.fileName, /*append=*/false))
        m_lastLoadedFiles->removeFile(m_openDialog.fileName, /*pinned=*/false);
    setActiveControl(m_grid);
}

void TformPentrova::actionAppendFileExecute()
{
    if (m_openDialog.execute(this))
        tryLoadGroupsFromFile(m_openDialog.fileName, /*append=*/true);
    setActiveControl(m_grid);
}

bool TformPentrova::tryLoadGroupsFromFile(const QString &path, bool append)
{
    forceEditorsExit(/*cancel=*/true);
    // An exception is kept rather than passed on, so that the steps after loading run on success
    // and on failure alike.
    const std::exception_ptr failure = platform::failureOf([&] {
        if (append) {
            SelectorsFile other;
            other.tryOpenFile(path, /*create=*/false);
            document().load(other, /*append=*/true);
        } else {
            m_plugin.setDocument(std::make_unique<SelectorsFile>(path));
            // If the old document held the same file, its lock has gone only now.
            document().tryOpenFile(path, /*create=*/false);
        }
    });
    // The tree is renewed before any error is shown, because a message box runs an event loop in
    // which the grid could paint rows of groups that have gone.
    rebuildTree();
    setActiveControl(m_grid);
    if (failure) {
        gui_utils::showException(this, failure);
        return false;
    }
    (append ? m_lastAppendedFiles : m_lastLoadedFiles)->addFile(path, /*pinned=*/false);
    post({append ? Message::DataChanged : Message::ViewerDataChanged});
    return true;
}

void TformPentrova::actionSaveFileExecute()
{
    // Save As also follows when the write failed and the user chose to try another path.
    if (!document().canWrite() || !trySaveGroupsToFile(document().getFilePath()))
        actionSaveFileAsExecute();
}

void TformPentrova::actionSaveFileAsExecute()
{
    // The dialog returns after a failed write until a path is accepted, the user gives up or the
    // dialog is cancelled.
    while (m_saveDialog.execute(this)) {
        if (trySaveGroupsToFile(m_saveDialog.fileName))
            break;
    }
    setActiveControl(m_grid);
}

bool TformPentrova::trySaveGroupsToFile(const QString &path)
{
    // Yes means "choose another path" and makes trySaveGroupsToFile() answer false; No ends the
    // attempt with true. True therefore doesn't prove that the file was written.
    const auto givesUp = [&] { return !gui_utils::askYesNoQuestion(this, "message.CantWriteFile", path); };
    try {
        if (!document().saveAs(path))
            return givesUp();
        m_plugin.pluginDataWasChanged(false);
    } catch (const model::CantWriteFileError &) {
        return givesUp();
    } catch (...) {
        // Other errors are shown once and end the attempt, since another path is not offered for
        // them.
        gui_utils::showException(this, std::current_exception());
    }
    return true;
}
