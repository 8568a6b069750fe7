/*
 * Carries out the library window's commands: it asks the user what is needed, has the library do
 * the work, and reports what went wrong. Replacing, grouping, ungrouping, moving, deleting and
 * importing go through change(), which runs a step, has the window rebuild its rows, and then
 * shows a failure. Inserting and exporting stay outside it and report for themselves, so they
 * cause no refresh here. A Choice carries pointers into the library, so it must be used before the
 * step that deletes what it points at.
 */
#include "ui/library/library_commands.h"

#include "engine/predicate/selector.h"
#include "platform/core/event.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/gui/message_box.h"
#include "ui/common/file_dialog.h"
#include "ui/common/gui_utils.h"
#include "ui/common/input_dialog.h"
#include "ui/plugin.h"

namespace library {
namespace {

using gui_utils::FileDialog;

FileDialog archiveDialog(FileDialog::Kind kind, const QString &proposedName = {})
{
    return {.kind = kind,
            .filter = Plugin::getFilterText("text.ExportedLibrary", "extension.Zip"),
            .defaultExtension = Plugin::getText("extension.Zip"),
            .fileName = proposedName};
}

} // namespace

template <class Item>
LibraryCommands<Item>::LibraryCommands(QWidget &window, Library<Item> &library, Refresh refresh)
    : m_window(window)
    , m_library(library)
    , m_refresh(std::move(refresh))
{
}

template <class Item>
bool LibraryCommands<Item>::change(const std::function<const Group<Item> *()> &step)
{
    const Group<Item> *toSelect = nullptr;
    // The exception is held back so that the refresh below runs on both outcomes. When the step
    // throws, `toSelect` is still null and no group gets selected.
    const std::exception_ptr failure = platform::failureOf([&] { toSelect = step(); });
    // This must precede the message: even a failed step may have deleted items that the old rows
    // point at, and the window can be repainted while the message is open.
    m_refresh(toSelect);
    if (failure)
        gui_utils::showException(&m_window, failure);
    return !failure;
}

template <class Item>
void LibraryCommands<Item>::insert(Item &item, const QString &name, const Group<Item> *group)
{
    // The caller's object is changed before it is stored, so it keeps the new name and GUID even
    // when storing fails.
    item.name = name;
    item.changeGuid();
    if (platform::failureOf([&] { m_library.addItem(item, group ? group->name() : QString()); }))
        gui_utils::showError(&m_window, "message.CantSaveToLibrary");
}

template <class Item>
bool LibraryCommands<Item>::replace(Item &oldItem, Item &item, const QString &name)
{
    // With the name "  " the item takes the old item's name, and with " Walls " it becomes
    // "Walls". The old name is read here because the step below replaces that item.
    const QStringView trimmed = platform::trim(name);
    item.name = trimmed.isEmpty() ? oldItem.name : trimmed.toString();
    item.changeGuid();
    return change([&] {
        m_library.replaceItem(oldItem, item);
        return nullptr;
    });
}

template <class Item>
const Group<Item> *LibraryCommands<Item>::moveItems(const Choice<Item> &choice, Group<Item> &target)
{
    // The choice is a set, so an item checked under two groups is moved once.
    for (Item *item : choice.items)
        m_library.moveObjectToGroup(*item, target);
    return &target;
}

template <class Item>
void LibraryCommands<Item>::group(const Choice<Item> &choice)
{
    if (choice.items.empty())
        return;
    const QString name =
        dialog::getTextFromUser(&m_window, Plugin::getText("text.EnterGroupName"), Plugin::getText("text.NewGroup"));
    // The group is created inside the step, so a failure to add it is reported like a failed move.
    // An empty name creates nothing.
    if (!name.isEmpty())
        change([&] { return moveItems(choice, *m_library.addGroup(name)); });
}

template <class Item>
void LibraryCommands<Item>::ungroup(const Choice<Item> &choice)
{
    change([&] {
        for (Group<Item> *group : choice.groups)
            m_library.removeGroup(group);
        return nullptr;
    });
}

template <class Item>
void LibraryCommands<Item>::moveToGroup(const Choice<Item> &choice, const QString &groupName)
{
    // The group is looked up by name when the command runs; if there is none by then, nothing
    // happens, not even a refresh.
    if (Group<Item> *target = m_library.findGroup(groupName))
        change([&] { return moveItems(choice, *target); });
}

template <class Item>
void LibraryCommands<Item>::remove(const Choice<Item> &choice, const QString &name)
{
    const char *key = name.isEmpty() ? "message.DoYouWantToDeleteAllChecked" : "message.DoYouWantToDelete";
    if (gui::messageBox(&m_window, platform::format(Plugin::getText(key), name), Plugin::getText("text.Question"),
                        MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    change([&] {
        // The items first: a group takes its members along.
        for (Item *item : choice.items)
            m_library.deleteItem(*item);
        // With a group and one of its members both chosen, the member is already gone here. The
        // other order would leave `choice.items` pointing at a deleted item.
        for (Group<Item> *group : choice.groups)
            m_library.deleteGroup(group);
        return nullptr;
    });
}

template <class Item>
void LibraryCommands<Item>::importArchive()
{
    FileDialog dialog = archiveDialog(FileDialog::Kind::Open);
    if (!dialog.execute(&m_window))
        return;
    change([&] {
        // Translated within the step, so that change() shows the readable message after its
        // refresh. Other exceptions pass through as they are.
        try {
            return m_library.importItems(dialog.fileName);
        } catch (const CantLoadFromPathException &error) {
            throw platform::Error(platform::format(Plugin::getText("message.NoExportedLibrary"), error.path));
        }
    });
}

template <class Item>
void LibraryCommands<Item>::exportArchive(const Choice<Item> &choice)
{
    FileDialog dialog = archiveDialog(FileDialog::Kind::Save, Plugin::getText("text.Library"));
    if (!dialog.execute(&m_window))
        return;
    if (choice.exported.empty())
        gui_utils::showWarning(&m_window, "text.NoTemplatesToExport");
    else if (const auto failure = platform::failureOf([&] { m_library.exportItems(dialog.fileName, choice.exported); }))
        gui_utils::showException(&m_window, failure);
}

// The member functions are defined in this source file, so another item type needs its own
// instantiation here, or its users will not link.
template class LibraryCommands<predicate::Selector>;

} // namespace library
