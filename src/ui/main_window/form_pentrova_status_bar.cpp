// The status bar: the way to the current row, and the counts of what is chosen.
#include "controls/grids/qv_tree_grid.h"
#include "engine/model/group_manager.h"
#include "platform/core/format.h"
#include "platform/gui/icons.h"
#include "platform/gui/ribbon/bar_manager.h"
#include "platform/gui/ribbon/status_bar.h"
#include "ui/main_window/form_pentrova.h"
#include "ui/main_window/navigation_bar_controller.h"

namespace {

/// The caption and the tip's description are formats that take the same numbers.
struct Counter {
    // The item is created under this name, and updateStatusBar finds it again by the same name.
    const char *item;
    const char *tip;
    const char *icon;
    // This is a text key. The text behind it is filled with numbers only when updateStatusBar
    // runs.
    const char *caption;
    const char *tipHeader;
    const char *tipDescription;
};

// This one takes a single number, the count of open editor windows. The three after it take two:
// how many are chosen and how many there are.
constexpr Counter editedGroups{"staticEditedGroupsCount",
                               "tipEditedGroupsCount",
                               "edit",
                               "text.EditedGroupsCount",
                               "text.TipEditedGroupsCount.header",
                               "text.TipEditedGroupsCount.description"};
constexpr Counter groupRows{"staticGroupNodesSummary",
                            "tipGroupNodesSummary",
                            "group",
                            "text.GroupNodesSummary",
                            "text.TipGroupNodesSummary.header",
                            "text.TipGroupNodesSummary.description"};
constexpr Counter textRows{"staticTextNodesSummary",
                           "tipTextNodesSummary",
                           "group-rules",
                           "text.TextNodesSummary",
                           "text.TipTextNodesSummary.header",
                           "text.TipTextNodesSummary.description"};
constexpr Counter objectRows{"staticObjectNodesSummary",
                             "tipObjectNodesSummary",
                             "object",
                             "text.ObjectNodesSummary",
                             "text.TipObjectNodesSummary.header",
                             "text.TipObjectNodesSummary.description"};
// This one takes four numbers: chosen and total rows, then matching and unique objects. Its texts
// must fit that order.
constexpr Counter allRows{"staticAllNodesSummary",
                          "tipAllNodesSummary",
                          "rows",
                          "text.AllNodesSummary",
                          "text.TipAllNodesSummary.header",
                          "text.TipAllNodesSummary.description"};

} // namespace

gui::StatusBar *TformPentrova::createStatusBar()
{
    for (const Counter &counter : {editedGroups, groupRows, textRows, objectRows, allRows}) {
        gui::BarItem &item = m_manager->addItem(counter.item, gui::BarItem::Kind::Static, counter.caption);
        // The hint's key derives from the caption's, as in "text.AllNodesSummary.hint", so each
        // counter needs such a text too.
        item.setHint(counter.caption + QString(".hint"));
        item.setIcon(gui::icon(counter.icon));
        item.setScreenTip(m_tips->add(counter.tipHeader, {}, counter.tip));
    }

    auto *statusBar = new gui::StatusBar(*m_manager);
    // The navigation bar takes the width that the other bars leave.
    gui::ToolBar &barNavigation = statusBar->addToolBar("barNavigation", {}, gui::StatusBar::Width::Rest);
    // The bar is kept in a member because it is shown only while editor windows are open, and it
    // starts hidden.
    m_barEditedGroupsCount = &statusBar->addToolBar("barEditedGroupsCount", {editedGroups.item});
    m_barEditedGroupsCount->hide();
    statusBar->addToolBar("barSummary", {groupRows.item, textRows.item, objectRows.item, allRows.item});

    // The controller works on the bar just created. It shares the grid's image list and
    // getImageIndex, so a group has the same icon in the path as in the Type column.
    m_navigation = std::make_unique<NavigationBarController>(barNavigation, m_tips);
    m_navigation->onButtonClick = [this](Node *node) { m_grid->select_node(node); };
    m_navigation->getImageIndex = getImageIndex;
    m_navigation->images = &m_imagesSmallGrid;
    return statusBar;
}

void TformPentrova::updateStatusBar()
{
    // The same numbers go to the caption and the tip, so both texts of a counter must accept the
    // same arguments.
    const auto show = [this](const Counter &counter, auto... numbers) {
        gui::BarItem &item = m_manager->item(counter.item);
        item.setCaption(platform::format(getText(counter.caption), numbers...));
        item.screenTip()->description.text = platform::format(getText(counter.tipDescription), numbers...);
    };

    // The path follows the cursor even when checked rows decide the counts.
    m_navigation->setSelectedNode(currentNode());

    const std::size_t editorCount = m_editors.windows().size();
    show(editedGroups, editorCount);
    m_barEditedGroupsCount->setVisible(editorCount > 0);

    // One reference serves all the counters, because without checks a further call to choice()
    // would rebuild the summary and invalidate it.
    const ChoiceSummary &chosen = choice();
    const std::size_t groupCount = groups().getGroupsCount();
    const std::size_t objectCount = groups().getObjectsCount();
    show(groupRows, chosen.groups.size(), groupCount);
    // Each group has one text row, so the number of groups is also the total of text rows.
    show(textRows, chosen.textCount, groupCount);
    show(objectRows, chosen.objectCount, objectCount);
    // A group adds two rows besides its objects, its own and its text row: 3 groups listing 10
    // objects make 10 + 2 * 3 = 16 rows.
    show(allRows, chosen.rowCount(), objectCount + 2 * groupCount, chosen.matchingCount,
         groups().getUniqueObjectsCount());
}
