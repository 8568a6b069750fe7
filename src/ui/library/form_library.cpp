/*
 * Runs the dialog in which templates are loaded from a library or saved into it. Filter edits and
 * library commands change the tree of rows, after which showRows() gives the grid its root again
 * and setButtonsState() matches buttons and actions to the rows. Commands report back through
 * refresh(), which rebuilds the tree. A rename in the grid must end before rows are rebuilt or a
 * choice is read, hence the calls of CheckFinishEditing().
 */
#include "ui/library/form_library.h"

#include "controls/buttons/qv_custom_button.h"
#include "controls/edits/qv_line_edit.h"
#include "controls/grids/grid_iterator.h"
#include "controls/grids/qv_tree_grid.h"
#include "engine/predicate/selector.h"
#include "frame/bar_helpers.h"
#include "frame/vcl_qv/plugin_base.h"
#include "platform/core/text.h"
#include "platform/gui/actions.h"
#include "platform/gui/icons.h"
#include "platform/gui/ribbon/popup_menu.h"
#include "platform/gui/widgets.h"
#include "ui/settings.h"

#include <QGuiApplication>
#include <QPushButton>

namespace library {
namespace {

constexpr int imageGap = 4;

// The date follows the system's short format, while the time is fixed to 24 hours with seconds.
QString dateText(platform::DateTime date)
{
    const QDateTime moment = platform::toQDateTime(date);
    return QLocale::system().toString(moment.date(), QLocale::ShortFormat) + moment.toString(u" HH:mm:ss");
}

// The modifiers must match exactly, so Ctrl+Shift+Backspace does not count.
bool isCtrlBackspace(int key, gui::ShiftState shift)
{
    return key == Qt::Key_Backspace && shift == Qt::ControlModifier;
}

} // namespace

// Wires things up but shows no rows yet: that waits for formShow(), when it is settled whether
// there is an item to save.
template <class Item>
TformLibrary<Item>::TformLibrary(QWidget *owner, Library<Item> &library, Settings &settings)
    : vcl_qv::Dialog(vcl_qv::PluginBase::current(), owner)
    , m_library(library)
    , m_settings(settings)
    , m_tree(library, getText("text.Library"), getText("text.UserLibrary"))
    , m_commands(*this, library, [this](const Group<Item> *toSelect) { refresh(toSelect); })
    , m_ui(createControls())
{
    setObjectName("formLibrary");
    setWindowTitle("text.SelectorLibrary");
    setWindowIcon(gui::icon("library"));
    setMinimumSize(400, 400);
    resize(635, 400);
    OnShow = [this](Frame *) { formShow(); };
    localize();

    initFilter();
    initGrid();
    initButtons();
}

template <class Item>
TformLibrary<Item>::~TformLibrary()
{
    // With the handler gone, an exit raised while the controls are torn down cannot rename a
    // group.
    m_ui.editGroupName->OnExit = nullptr;
    // Left to Qt, the grid would outlive the nodes and the handlers that it calls.
    delete m_ui.grid;
    // Saved however the dialog was closed: the commands work on the library itself, so Close does
    // not take their changes back.
    platform::guarded([this] { m_library.save(); });
}

// Setting up

template <class Item>
LibraryControls TformLibrary<Item>::createControls()
{
    // This runs while m_ui is still being initialized. The handlers may name it all the same,
    // since they capture this and read the member only when triggered.
    const std::vector<gui::ActionRow> actions{
        {"actionGroup", "text.GroupTemplates", ".hint", "new-folder", "Ctrl+G",
         [this] { m_commands.group(takeChoice()); }},
        {"actionUngroup", "text.UngroupTemplates", ".hint", "ungroup", "Shift+Ctrl+G",
         [this] { m_commands.ungroup(takeChoice()); }},
        {"actionDelete", "text.Delete", "text.DeleteTemplates.hint", "delete", "", [this] { deleteClick(); }},
        {"actionImport", "text.ImportTemplates", ".hint", "import", "Ctrl+I",
         [this] {
             // Import needs no chosen rows and so bypasses takeChoice(), which ends a rename for
             // the other commands.
             m_ui.grid->CheckFinishEditing(m_ui.editGroupName);
             m_commands.importArchive();
         }},
        {"actionExport", "text.ExportTemplates", ".hint", "export", "Ctrl+E",
         [this] { m_commands.exportArchive(takeChoice()); }},
    };
    gui::addActions(*this, actions);
    return LibraryControls(*this);
}

template <class Item>
void TformLibrary<Item>::initFilter()
{
    m_ui.editFilter->OnChange = [this](QWidget *) { updateFilter(); };
    m_ui.editFilter->OnKeyDown = [this](QWidget *, int &key, gui::ShiftState shift) {
        if (isCtrlBackspace(key, shift)) {
            // Zero marks the key as handled, so the edit does not process it as well.
            key = 0;
            m_ui.editFilter->clear();
        }
    };
    m_ui.buttonClearFilter->OnClick = [this](QWidget *) { m_ui.editFilter->clear(); };

    // Ties a button to a setting in both directions. The handler keeps a reference to the setting,
    // so the settings must outlive the dialog, and it stores the new state before apply() because
    // updateFilter() reads it from there.
    const auto bindToggle = [](QV_custom_button *button, bool &setting, std::function<void()> apply) {
        button->setDown(setting);
        button->OnClick = [button, &setting, apply = std::move(apply)](QWidget *) {
            setting = button->Down();
            apply();
        };
    };
    bindToggle(m_ui.buttonCaseSensitive, m_settings.filterCaseSensitive, [this] { updateFilter(); });
    bindToggle(m_ui.buttonWholeWords, m_settings.filterWholeWords, [this] { updateFilter(); });
    // Highlighting changes how names are drawn but not which rows exist, so a redraw is enough.
    bindToggle(m_ui.buttonHighlight, m_settings.filterHighlightResults, [this] { m_ui.grid->ForceRedraw(); });
}

template <class Item>
void TformLibrary<Item>::initGrid()
{
    // In the order of Column.
    static constexpr GRID_COLUMN columns[] = {
        {.id = "None", .width = 25},
        {"Name", u"column.Name", u"88888888888888"},
        {"Date", u"column.Date", u"8888-88-88 88:88:88:88"},
    };
    const INIT_GRID setup{.colCount = std::size(columns),
                          .rowCount = 2,
                          .alignCol = NameColumn,
                          .fixedCols = 1,
                          .fixedRows = 1,
                          .id = "GridLibrary",
                          .treeCol = NameColumn};
    // In the order of Image.
    for (const char *name : {"folder", "group-rules"})
        m_images.add(gui::icon(name));

    QV_tree_grid *grid = m_ui.grid;
    grid->init_grid(&setup, columns, nullptr);
    grid->setShowButtonAndMenu(false);
    grid->setAutoRowHeight(false);
    grid->setOneLineList(true);
    // Rows must be tall enough for the image: with images of 16 and a default height of 18, the
    // height becomes 16 + 4 = 20.
    grid->setDefaultRowHeight(std::max(m_images.width() + imageGap, grid->DefaultRowHeight()));
    grid->setColEditors(NameColumn, m_ui.editGroupName);
    m_ui.editGroupName->OnExit = [this](QWidget *, bool &) { editGroupNameExit(); };

    grid->OnCellData = [this](auto *, GridCellData &cell) { gridCellData(cell); };
    // Moves the name to the right by the image and its gap; OnCellFinish draws the image into that
    // space. Both must use the same condition, or text and image would overlap.
    grid->OnCellTextRect = [this](auto *, gui::Rect &rect, GridCellData &cell) {
        if (cell.data && cell.colId == NameColumn)
            rect.left += m_images.width() + imageGap;
    };
    grid->OnCellFinish = [this, grid](auto *, gui::Canvas &canvas, const gui::Rect &rect, GridCellData &cell) {
        const Node *row = Node::of(static_cast<Smp_Node *>(cell.data));
        if (row && cell.colId == NameColumn) {
            m_images.draw(canvas, grid->GetNodeOffset(row, true), (rect.height() - m_images.height()) / 2,
                          row->item ? ItemImage : FolderImage);
        }
    };

    grid->OnSelectCellEx = [this](auto *, GridSelectCell &move) {
        setButtonsState(Node::of(static_cast<Smp_Node *>(move.data)));
    };
    grid->OnCheckChanged = [this](auto *, TRange) { setButtonsState(currentRow()); };
    grid->OnExpandCollapse = [this, grid](auto *, Smp_Node *row, bool expand) {
        // Ends a rename first, while the row being renamed is still the current one.
        grid->CheckFinishEditing(m_ui.editGroupName);
        // Checks belong to row numbers, which are about to change.
        grid->ClearChecks();
        m_tree.storeExpanded(row, expand);
        return expand;
    };
    // The cursor stays where it is after a rename, also once the grid has looked for another editable cell.
    grid->OnSelectNextCell = [](auto *, int col, int row, int &nextCol, int &nextRow, int) {
        nextCol = col;
        nextRow = row;
    };

    grid->setUseKeyPress(false);
    grid->OnKeyPress = [this](QWidget *, char16_t &character) { gridKeyPress(character); };
    // Typing in the grid edits the filter, so Delete clears the filter here and does not delete
    // templates.
    grid->OnKeyDown = [this](QWidget *, int &key, gui::ShiftState shift) {
        if (key == Qt::Key_Delete || isCtrlBackspace(key, shift)) {
            key = 0;
            m_ui.editFilter->clear();
        }
    };
    // On a group the OK button is disabled and click() does nothing, so a double click closes the
    // dialog only for an item.
    grid->OnDblClick = [this](QWidget *) {
        if (mode() == Mode::Load)
            m_ui.buttonOk->click();
    };
}

template <class Item>
void TformLibrary<Item>::initButtons()
{
    // These two get no modal result, because the dialog may close only after their command has
    // run. OK and Close have nothing to wait for.
    platform::connectGuarded(m_ui.buttonInsert, &QPushButton::clicked, this, [this] { insertClick(); });
    platform::connectGuarded(m_ui.buttonReplace, &QPushButton::clicked, this, [this] { replaceClick(); });
    setModalResultOf(*m_ui.buttonOk, mrOk);
    setModalResultOf(*m_ui.buttonClose, mrCancel);
    // Filled at each opening, so the menus show the groups that exist at that moment.
    for (gui::PopupMenu *menu : m_ui.moveMenus)
        menu->OnPopup = [this](gui::PopupMenu *opening) { fillMoveMenu(*opening); };
}

// Following the mode, the filter and the library

template <class Item>
void TformLibrary<Item>::formShow()
{
    if (m_itemToSave)
        m_ui.editSaveName->setText(m_itemToSave->name);
    updateMode();
}

// Saving goes into the user's library and offers Insert and Replace; loading offers OK. The
// default button set here is also the one that Enter in the grid presses, see gridKeyPress().
template <class Item>
void TformLibrary<Item>::updateMode()
{
    const bool saves = mode() == Mode::Save;
    m_ui.panelSaveName->setVisible(saves);
    m_ui.buttonInsert->setVisible(saves);
    m_ui.buttonReplace->setVisible(saves);
    m_ui.buttonOk->setVisible(!saves);
    (saves ? m_ui.buttonInsert : m_ui.buttonOk)->setDefault(true);
    showRows();
    // A press on a button may have ended a rename; without the focus the button would drop that click.
    if (QGuiApplication::mouseButtons() == Qt::NoButton || !isVisible())
        setActiveControl(saves ? static_cast<QWidget *>(m_ui.editSaveName) : m_ui.grid);
}

// The text and both switches go to the tree together, so a change to one of them applies the
// others as they stand.
template <class Item>
void TformLibrary<Item>::updateFilter()
{
    m_ui.grid->CheckFinishEditing(m_ui.editGroupName);
    m_tree.setFilter(m_ui.editFilter->text(), m_settings.filterCaseSensitive, m_settings.filterWholeWords);
    showRows();
}

template <class Item>
void TformLibrary<Item>::showRows()
{
    // When saving, the grid is confined to the user's part of the tree, as new items can go
    // nowhere else.
    m_ui.grid->setRoot(mode() == Mode::Save ? m_tree.userRow() : m_tree.systemRow());
    // Checks are kept by row number and would now mark other rows. The buttons come last, since
    // they depend on both the checks and the current row.
    m_ui.grid->ClearChecks();
    setButtonsState(currentRow());
}

// Selecting must come last: the group's row exists only after createTree(), and showRows() sets
// the root anew. Rows fetched before this call have to be looked up again afterwards.
template <class Item>
void TformLibrary<Item>::refresh(const Group<Item> *toSelect)
{
    m_tree.createTree();
    updateMode();
    if (toSelect)
        selectGroup(*toSelect);
}

// False when the tree has no row for the group.
template <class Item>
bool TformLibrary<Item>::selectGroup(const Group<Item> &group)
{
    Node *row = m_tree.rowOf(group);
    m_ui.grid->select_node(row);
    setButtonsState(currentRow());
    return row;
}

// OK and Replace look at the current row alone, while the actions follow the checked rows if there
// are some. With two items checked and the cursor on a group, Delete is enabled and OK is not.
template <class Item>
void TformLibrary<Item>::setButtonsState(Node *current)
{
    const Item *item = current ? current->item : nullptr;
    m_ui.buttonOk->setEnabled(item);
    m_ui.buttonReplace->setEnabled(item && m_library.isUserItem(*item));

    const Choice<Item> choice = m_tree.choiceOf(rowsActedOn(current));
    const bool hasItems = !choice.items.empty();
    const bool hasGroups = !choice.groups.empty();
    gui::actionNamed(*this, "actionGroup").setEnabled(hasItems);
    gui::actionNamed(*this, "actionUngroup").setEnabled(hasGroups);
    gui::actionNamed(*this, "actionDelete").setEnabled(hasItems || hasGroups);
    gui::actionNamed(*this, "actionExport").setEnabled(choice.touchesUserLibrary);
    // Moving needs a group to move to, besides an item.
    const bool canMove = hasItems && !m_library.groups().empty();
    m_ui.buttonMoveToGroup->setEnabled(canMove);
    m_ui.itemMoveToGroup->setEnabled(canMove);
}

// The chosen rows

template <class Item>
LibraryNode<Item> *TformLibrary<Item>::currentRow() const
{
    return Node::of(m_ui.grid->get_current_node());
}

template <class Item>
Item *TformLibrary<Item>::currentItem() const
{
    return currentRow() ? currentRow()->item : nullptr;
}

// Checked rows take precedence, and the current row counts only when nothing is checked. The
// result may be empty, but holds no null.
template <class Item>
std::vector<LibraryNode<Item> *> TformLibrary<Item>::rowsActedOn(Node *current) const
{
    std::vector<Node *> rows;
    if (m_ui.grid->IsChecked()) {
        GridIterator checked(m_ui.grid);
        for (int row = checked.GetFirst(); row != -1; row = checked.GetNext())
            rows.push_back(Node::of(m_ui.grid->getNode(row)));
    } else {
        rows.push_back(current);
    }
    // Null comes from a grid without a current row or from a checked row without a node.
    std::erase(rows, nullptr);
    return rows;
}

// Commands get their rows here, so that a rename still open takes effect before they act. The
// refresh after a rename is posted, not run at once, so the rows read here are still those on the
// screen.
template <class Item>
Choice<Item> TformLibrary<Item>::takeChoice()
{
    m_ui.grid->CheckFinishEditing(m_ui.editGroupName);
    return m_tree.choiceOf(rowsActedOn(currentRow()));
}

// Handlers

template <class Item>
void TformLibrary<Item>::gridCellData(GridCellData &cell) const
{
    // The heading row keeps the text from its column definition.
    if (cell.row < m_ui.grid->FixedRows())
        return;
    const Node *row = Node::of(static_cast<Smp_Node *>(cell.data));
    if (!row) {
        cell.SetEmptyText("No data");
        return;
    }
    cell.AddTextFlag(DT_VCENTER);
    if (cell.colId == CheckColumn) {
        cell.cellType = ctHeaderLike;
    } else if (cell.colId == NameColumn) {
        // The editor gets the plain name, or the highlighting would end up in the text being
        // edited.
        const bool highlights = m_settings.filterHighlightResults && !cell.forEditor;
        cell.text = highlights ? m_tree.highlightedName(*row) : row->displayName();
        // Only rows of groups can be renamed; items and the libraries' own rows cannot.
        if (!m_tree.groupOf(row))
            cell.DisableEditor();
    } else if (row->item && row->item->date != 0) {
        cell.text = dateText(row->item->date);
    }
}

// Lets the user filter without leaving the grid: characters typed there are added to the filter,
// Backspace shortens it and Enter presses the default button.
template <class Item>
void TformLibrary<Item>::gridKeyPress(char16_t &character)
{
    constexpr char16_t escape = 27;
    QPushButton *defaultButton = mode() == Mode::Save ? m_ui.buttonInsert : m_ui.buttonOk;
    // Escape is the window's, and an Enter that chooses nothing opens a group's name.
    if (character == escape || (character == u'\r' && !defaultButton->isEnabled()))
        return;

    // Taken away from the grid from here on, also when no branch below uses the character.
    const char16_t typed = std::exchange(character, 0);
    const QString filter = m_ui.editFilter->text();
    if (typed == u'\r')
        defaultButton->click();
    else if (typed == u'\b' && !filter.isEmpty())
        m_ui.editFilter->setText(filter.chopped(filter.back().isLowSurrogate() && filter.size() > 1 ? 2 : 1));
    else if (QChar(typed).isPrint())
        m_ui.editFilter->setText(filter + QChar(typed));
}

template <class Item>
void TformLibrary<Item>::editGroupNameExit()
{
    const Group<Item> *group = m_tree.groupOf(currentRow());
    const QString text = m_ui.editGroupName->text();
    // A blank or unchanged name leaves the group as it was, without a refresh.
    if (!group || text == group->name() || platform::trim(text).isEmpty())
        return;
    // The old name is passed as a copy, so it stays intact while the group is being renamed. The
    // new one is read back from the library, so that the caption and the later search use the name
    // as stored.
    const QString name = m_library.changeGroupName(QString(group->name()), text)->name();
    currentRow()->caption = name;
    // Later: the grid is in the middle of a click or a key.
    platform::post(this, [this, name] { refresh(m_library.findGroup(name)); });
}

template <class Item>
void TformLibrary<Item>::fillMoveMenu(gui::PopupMenu &menu)
{
    delete_links_with_items(menu.links());
    for (const auto &[name, group] : m_library.groups()) {
        gui::BarItem &entry = menu.links().addItem(gui::captionText(name));
        entry.setIcon(m_images.icon(FolderImage));
        // The entry keeps its own copy of the name, because it is clicked long after this loop has
        // ended.
        entry.OnClick = [this, target = name](gui::BarItem *) { m_commands.moveToGroup(takeChoice(), target); };
    }
}

template <class Item>
void TformLibrary<Item>::insertClick()
{
    const Node *row = currentRow();
    const QPointer<QWidget> alive = this;
    // An item stands for the group around it: with the cursor on an item in "Walls", the new one
    // goes into "Walls" too. A row that is no item is taken as it is.
    m_commands.insert(*m_itemToSave, m_ui.editSaveName->text(), m_tree.groupOf(row && row->item ? row->parent() : row));
    // The pointer turns null if the dialog was destroyed while the command ran; accept() would
    // then touch a dead object.
    if (alive)
        accept();
}

template <class Item>
void TformLibrary<Item>::replaceClick()
{
    // The dialog stays open when there is no current item or the command reports false.
    if (currentItem() && m_commands.replace(*currentItem(), *m_itemToSave, m_ui.editSaveName->text()))
        accept();
}

template <class Item>
void TformLibrary<Item>::deleteClick()
{
    // Must precede the next line: it ends a rename, so the name passed on is the new one.
    const Choice<Item> choice = takeChoice();
    const std::vector<Node *> rows = rowsActedOn(currentRow());
    // A single row is passed by name; for several rows the name stays empty.
    m_commands.remove(choice, rows.size() == 1 ? rows.front()->displayName() : QString());
}

// The member functions are defined in this source file, so each item type the dialog is used with
// needs its own line here, or linking fails.
template class TformLibrary<predicate::Selector>;

} // namespace library
