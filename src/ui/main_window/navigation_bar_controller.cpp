/*
 * Rebuilds the bar from scratch for each selected node: the chain of parents is collected into
 * m_path, then each entry becomes a button. The menus stay empty until they pop up and are filled
 * from the tree at that moment. A click only fires onButtonClick; moving the selection is left to
 * the listener, who calls setSelectedNode() again. Buttons and menus hold plain pointers to nodes.
 */
#include "ui/main_window/navigation_bar_controller.h"

#include "frame/bar_helpers.h"
#include "frame/vcl_qv/plugin_base.h"
#include "platform/core/format.h"
#include "platform/gui/image_list.h"
#include "platform/gui/ribbon/bar.h"
#include "platform/gui/ribbon/popup_menu.h"
#include "platform/gui/widgets.h"
#include "ui/main_window/node.h"

namespace {

// Counted in UTF-16 units, without the ellipsis that follows a cut.
constexpr int maxCaptionLength = 30;
// Bounds the work of one popup, as a text row can have a huge number of objects under it.
constexpr int maxMenuEntries = 1001;

} // namespace

NavigationBarController::NavigationBarController(gui::Bar &bar, gui::ScreenTipRepository *screenTipRepository)
    : m_bar(bar)
    , m_screenTipRepository(screenTipRepository)
{
}

NavigationBarController::~NavigationBarController()
{
    // The handlers of the buttons and menus capture this controller, so they must not outlive it
    // on the bar.
    clearItemLinks(m_bar.links());
}

void NavigationBarController::setSelectedNode(Node *node)
{
    m_selectedNode = node;
    recreateNodesData();
    recreateButtons();
}

void NavigationBarController::recreateNodesData()
{
    m_path.clear();
    for (Node *node = m_selectedNode; node; node = node->getParent()) {
        // The root has type None and gets no button. For a selected object the path is its group,
        // the text row and the object.
        if (node->getType() != Node::Type::None)
            m_path.push_front(node);
    }
}

void NavigationBarController::recreateButtons()
{
    gui::ItemLinks &links = m_bar.links();
    clearItemLinks(links);
    for (Node *node : m_path) {
        gui::BarItem &button = createButton(*node, links, node == m_selectedNode);
        button.setIcon(imageOf(*node));
        // A group's parent is the root, which is absent from the path but still supplies the menu
        // of all groups.
        if (Node *parent = node->getParent())
            addDropDownMenu(button, *parent, node);
    }
    // No entry is current here, since the selection lies above these children.
    if (!m_path.empty() && m_path.back()->getFirstChild())
        addDropDownMenu(links.addItem(">", gui::BarItem::Kind::SubMenu), *m_path.back(), nullptr);
}

gui::BarItem &NavigationBarController::createButton(Node &node, gui::ItemLinks &links, bool down)
{
    gui::BarItem &button = links.addItem(gui::captionText(getCaption(node)));
    button.setDown(down);
    // The sender is used only before the event, because a listener that calls setSelectedNode()
    // clears the links of this bar.
    button.OnClick = [this, &node](gui::BarItem *sender) {
        sender->setDown(true);
        platform::fire(onButtonClick, &node);
    };
    createTip(button, node);
    return button;
}

void NavigationBarController::addDropDownMenu(gui::BarItem &button, Node &parent, const Node *current)
{
    auto *menu = new gui::PopupMenu(button.manager());
    // Runs at every popup, so the menu shows the children as they are then.
    menu->OnPopup = [this, &parent, current](gui::PopupMenu *sender) {
        createChildrenButtons(parent, current, sender->links());
    };
    button.setDropDown(menu);
}

void NavigationBarController::createChildrenButtons(const Node &parent, const Node *current, gui::ItemLinks &links)
{
    // Removes what the previous popup left; otherwise the entries would pile up and count towards
    // the limit.
    clearItemLinks(links);
    for (Node *child = parent.getFirstChild(); child && links.count() < maxMenuEntries; child = child->getNextSibling())
        createButton(*child, links, child == current);
}

void NavigationBarController::createTip(gui::BarItem &button, Node &node)
{
    if (!m_screenTipRepository)
        return;
    const auto textOf = &vcl_qv::PluginBase::getText;
    gui::ScreenTip *tip = m_screenTipRepository->add(node.getName());
    tip->header.glyph = imageOf(node);
    // Objects are tested first because groupNodeOf() would find a group for them too. A text row
    // gets the count of the group above it.
    if (node.getType() == Node::Type::Object)
        tip->description.text = platform::format(textOf("text.Guid"), node.getGuid());
    else if (const GroupNode *group = groupNodeOf(&node))
        tip->description.text = platform::format(textOf("text.ObjectsCount"), group->getObjectsCount());
    button.setScreenTip(tip);
}

QString NavigationBarController::getCaption(const Node &node)
{
    const QString name = node.getName().replace(u'\n', u' ');
    if (name.size() <= maxCaptionLength)
        return name;
    // Index 30 exists because the name is longer than 30. If it holds the second half of a
    // surrogate pair, the cut moves to 29 so that the pair is not split.
    const bool cutsPair = name[maxCaptionLength].isLowSurrogate();
    return name.first(maxCaptionLength - (cutsPair ? 1 : 0)) + u'…';
}

QIcon NavigationBarController::imageOf(const Node &node) const
{
    return images && getImageIndex ? images->icon(getImageIndex(&node)) : QIcon();
}

void NavigationBarController::clearItemLinks(gui::ItemLinks &links)
{
    // The menus go first, while the links still lead to their items. Menus and links clear each
    // other recursively, down to items without a menu.
    for (const auto &link : links)
        clearDropDownMenu(link->item()->dropDown());
    delete_links_with_items_and_tips(links);
}

void NavigationBarController::clearDropDownMenu(gui::PopupMenu *menu)
{
    if (!menu)
        return;
    clearItemLinks(menu->links());
    delete menu;
}
